#include "World/TimerManager.h"

#include "EngineReflection.h"
#include "Object/Function.h"
#include "Object/GarbageCollection.h"
#include "World/WorldLog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
constexpr int32 None = INDEX_NONE;
// Entries of cleared timers are swept out of a bucket once they outnumber its live ones (and this).
constexpr std::size_t MinStaleToCompact = 16;

// Serials are unique across all timer managers, so a handle of one world never names a timer of
// another.
uint32 TakeSerial()
{
    static uint32 NextSerial = 0;
    if (++NextSerial == 0)
    {
        NextSerial = 1;
    }
    return NextSerial;
}
} // namespace

template <>
UScriptStruct* StaticStruct<FTimerHandle>()
{
    return EngineReflection::EngineStruct<FTimerHandle>("TimerHandle");
}

std::size_t FTimerManager::FObjectFunctionKeyHash::operator()(const FObjectFunctionKey& Key) const noexcept
{
    return std::hash<const void*>()(Key.Object) ^ (static_cast<std::size_t>(Key.Name) * 0x9E3779B97F4A7C15ull);
}

// ---------------------------------------------------------------------------------------------
// Setting and clearing

FTimerHandle FTimerManager::SetTimer(UObject* Object, FName FunctionName, float Period, bool bLoop, float InitialDelay)
{
    const FString& Name = FunctionName.ToString();
    if (!IsValid(Object))
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: no valid object to call '%s' on; no timer set", Name.c_str()));
        return FTimerHandle();
    }
    UFunction* Function = Object->FindFunction(FunctionName);
    if (Function == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: %s has no function '%s'; no timer set", Object->GetName().c_str(), Name.c_str()));
        return FTimerHandle();
    }
    if (Function->NumParms > 0)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: function '%s' of %s takes parameters; no timer set", Name.c_str(),
                          Object->GetName().c_str()));
        return FTimerHandle();
    }

    const auto Existing = SlotByObjectFunction.find(FObjectFunctionKey{Object, FunctionName.GetComparisonIndex()});
    if (!(Period > 0.0f))
    {
        // Setting a timer again replaces it, here by nothing.
        if (Existing != SlotByObjectFunction.end())
        {
            RemoveTimer(Existing->second);
        }
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: period %g for '%s' of %s is not positive; no timer set", static_cast<double>(Period),
                          Name.c_str(), Object->GetName().c_str()));
        return FTimerHandle();
    }

    if (Existing != SlotByObjectFunction.end())
    {
        const int32 OldSlot = Existing->second;
        SlotByObjectFunction.erase(Existing);
        RemoveTimer(OldSlot);
    }
    // A first call due before now comes at the next tick.
    double FirstDelay = static_cast<double>(Period) + static_cast<double>(InitialDelay);
    if (!(FirstDelay >= 0.0))
    {
        FirstDelay = 0.0;
    }

    const int32 Slot = AllocateSlot();
    FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    Timer.Object = Object;
    Timer.KeyObject = Object;
    Timer.Function = Function;
    Timer.FunctionName = FunctionName;
    Timer.ExpireTime = Time + FirstDelay;
    Timer.Period = static_cast<double>(Period);
    Timer.Order = NextOrder++;
    Timer.Serial = TakeSerial();
    Timer.bLoop = bLoop;
    ++NumActive;
    SlotByObjectFunction.emplace(FObjectFunctionKey{Object, FunctionName.GetComparisonIndex()}, Slot);
    Schedule(Slot);
    return MakeHandle(Slot, Timer.Serial);
}

void FTimerManager::ClearTimer(FTimerHandle& Handle)
{
    const int32 Slot = FindSlot(Handle);
    if (Slot != None)
    {
        RemoveTimer(Slot);
    }
    Handle.Invalidate();
}

bool FTimerManager::IsTimerActive(FTimerHandle Handle) const
{
    return FindSlot(Handle) != None;
}

FTimerHandle FTimerManager::MakeHandle(int32 Slot, uint32 Serial)
{
    FTimerHandle Handle;
    Handle.Handle = (static_cast<uint64>(Serial) << 32) | static_cast<uint64>(static_cast<uint32>(Slot) + 1u);
    return Handle;
}

int32 FTimerManager::FindSlot(FTimerHandle Handle) const
{
    const uint32 Serial = static_cast<uint32>(Handle.Handle >> 32);
    const int64 Slot = static_cast<int64>(Handle.Handle & 0xFFFFFFFFull) - 1;
    if (Serial == 0 || Slot < 0 || Slot >= static_cast<int64>(Timers.size()) ||
        Timers[static_cast<std::size_t>(Slot)].Serial != Serial)
    {
        return None;
    }
    return static_cast<int32>(Slot);
}

int32 FTimerManager::AllocateSlot()
{
    if (!FreeSlots.empty())
    {
        const int32 Slot = FreeSlots.back();
        FreeSlots.pop_back();
        return Slot;
    }
    Timers.emplace_back();
    return static_cast<int32>(Timers.size() - 1);
}

void FTimerManager::RemoveTimer(int32 Slot)
{
    FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    const auto Lookup = SlotByObjectFunction.find(FObjectFunctionKey{Timer.KeyObject, Timer.FunctionName.GetComparisonIndex()});
    if (Lookup != SlotByObjectFunction.end() && Lookup->second == Slot)
    {
        SlotByObjectFunction.erase(Lookup);
    }
    // The serial goes first: from here on the timer's bucket entry is stale.
    const int32 BucketIndex = Timer.Bucket;
    Timer = FTimer();
    FreeSlots.push_back(Slot);
    --NumActive;
    if (BucketIndex == None)
    {
        return;
    }
    FBucket& Bucket = Buckets[static_cast<std::size_t>(BucketIndex)];
    --Bucket.NumLive;
    if (BucketIndex == RunningBucket)
    {
        return;
    }
    if (Bucket.NumLive == 0)
    {
        ReleaseBucket(BucketIndex);
    }
    else if (Bucket.Entries.size() - static_cast<std::size_t>(Bucket.NumLive) >
             std::max(static_cast<std::size_t>(Bucket.NumLive), MinStaleToCompact))
    {
        CompactBucket(Bucket);
    }
}

// ---------------------------------------------------------------------------------------------
// Buckets of expiry times

void FTimerManager::Schedule(int32 Slot)
{
    FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    const int32 BucketIndex = FindOrAddBucket(Timer.ExpireTime);
    std::vector<FBucketEntry>& Entries = Buckets[static_cast<std::size_t>(BucketIndex)].Entries;
    Entries.push_back(FBucketEntry{Slot, Timer.Serial, Timer.Order});
    // Ties of expiry go in the order the timers were set; mostly the new entry is already last.
    for (std::size_t Index = Entries.size() - 1; Index > 0 && Entries[Index - 1].Order > Entries[Index].Order; --Index)
    {
        std::swap(Entries[Index - 1], Entries[Index]);
    }
    ++Buckets[static_cast<std::size_t>(BucketIndex)].NumLive;
    Timer.Bucket = BucketIndex;
}

int32 FTimerManager::FindOrAddBucket(double ExpireTime)
{
    if (CachedBucket != None && CachedExpireTime == ExpireTime)
    {
        return CachedBucket;
    }
    const auto [Found, bAdded] = BucketByTime.try_emplace(ExpireTime, None);
    if (bAdded)
    {
        int32 BucketIndex = None;
        if (!FreeBuckets.empty())
        {
            BucketIndex = FreeBuckets.back();
            FreeBuckets.pop_back();
        }
        else
        {
            Buckets.emplace_back();
            BucketIndex = static_cast<int32>(Buckets.size() - 1);
        }
        FBucket& Bucket = Buckets[static_cast<std::size_t>(BucketIndex)];
        Bucket.ExpireTime = ExpireTime;
        Bucket.NumLive = 0;
        Bucket.HeapIndex = static_cast<int32>(Heap.size());
        Heap.push_back(BucketIndex);
        HeapUp(Bucket.HeapIndex);
        Found->second = BucketIndex;
    }
    CachedExpireTime = ExpireTime;
    CachedBucket = Found->second;
    return Found->second;
}

void FTimerManager::ReleaseBucket(int32 BucketIndex)
{
    FBucket& Bucket = Buckets[static_cast<std::size_t>(BucketIndex)];
    HeapRemove(Bucket.HeapIndex);
    BucketByTime.erase(Bucket.ExpireTime);
    // The entries' memory is kept for the next bucket.
    Bucket.Entries.clear();
    Bucket.NumLive = 0;
    Bucket.HeapIndex = None;
    FreeBuckets.push_back(BucketIndex);
    if (CachedBucket == BucketIndex)
    {
        CachedBucket = None;
    }
}

void FTimerManager::CompactBucket(FBucket& Bucket)
{
    std::size_t Kept = 0;
    for (const FBucketEntry& Entry : Bucket.Entries)
    {
        if (Timers[static_cast<std::size_t>(Entry.Slot)].Serial == Entry.Serial)
        {
            Bucket.Entries[Kept++] = Entry;
        }
    }
    Bucket.Entries.resize(Kept);
}

// ---------------------------------------------------------------------------------------------
// Ticking

void FTimerManager::Tick(double Now)
{
    Time = Now;
    while (!Heap.empty() && Buckets[static_cast<std::size_t>(Heap.front())].ExpireTime <= Time)
    {
        RunBucket(Heap.front());
    }
}

void FTimerManager::RunBucket(int32 BucketIndex)
{
    RunningBucket = BucketIndex;
    // Calls may add buckets (moving this one) but never add to this one past its end unseen: the
    // size is read again on every pass.
    for (std::size_t Index = 0; Index < Buckets[static_cast<std::size_t>(BucketIndex)].Entries.size(); ++Index)
    {
        const FBucketEntry Entry = Buckets[static_cast<std::size_t>(BucketIndex)].Entries[Index];
        if (Timers[static_cast<std::size_t>(Entry.Slot)].Serial == Entry.Serial)
        {
            Fire(Entry.Slot);
        }
    }
    RunningBucket = None;
    ReleaseBucket(BucketIndex);
}

void FTimerManager::Fire(int32 Slot)
{
    FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    --Buckets[static_cast<std::size_t>(Timer.Bucket)].NumLive;
    Timer.Bucket = None;
    UObject* const Object = Timer.Object;
    UFunction* const Function = Timer.Function;
    if (!IsValid(Object))
    {
        RemoveTimer(Slot);
        return;
    }
    // The next call is queued before this one runs, so that the call may clear or replace its timer.
    if (Timer.bLoop)
    {
        double NextExpireTime = Timer.ExpireTime + Timer.Period;
        if (!(NextExpireTime > Timer.ExpireTime))
        {
            // A period too small to move the clock still moves it, so a tick always ends.
            NextExpireTime = std::nextafter(Timer.ExpireTime, std::numeric_limits<double>::infinity());
        }
        Timer.ExpireTime = NextExpireTime;
        Schedule(Slot);
    }
    else
    {
        RemoveTimer(Slot);
    }
    Object->ProcessEvent(Function, nullptr);
}

void FTimerManager::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (std::size_t Slot = 0; Slot < Timers.size(); ++Slot)
    {
        FTimer& Timer = Timers[Slot];
        if (Timer.Serial == 0)
        {
            continue;
        }
        Collector.AddReferencedObject(Timer.Object);
        if (Timer.Object == nullptr)
        {
            RemoveTimer(static_cast<int32>(Slot));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The heap of buckets, earliest expiry first

bool FTimerManager::HeapLess(int32 A, int32 B) const
{
    return Buckets[static_cast<std::size_t>(Heap[static_cast<std::size_t>(A)])].ExpireTime <
           Buckets[static_cast<std::size_t>(Heap[static_cast<std::size_t>(B)])].ExpireTime;
}

void FTimerManager::HeapSwap(int32 A, int32 B)
{
    std::swap(Heap[static_cast<std::size_t>(A)], Heap[static_cast<std::size_t>(B)]);
    Buckets[static_cast<std::size_t>(Heap[static_cast<std::size_t>(A)])].HeapIndex = A;
    Buckets[static_cast<std::size_t>(Heap[static_cast<std::size_t>(B)])].HeapIndex = B;
}

void FTimerManager::HeapUp(int32 Index)
{
    while (Index > 0)
    {
        const int32 Parent = (Index - 1) / 2;
        if (!HeapLess(Index, Parent))
        {
            return;
        }
        HeapSwap(Index, Parent);
        Index = Parent;
    }
}

void FTimerManager::HeapDown(int32 Index)
{
    const int32 Count = static_cast<int32>(Heap.size());
    while (true)
    {
        const int32 Left = 2 * Index + 1;
        const int32 Right = Left + 1;
        int32 Smallest = Index;
        if (Left < Count && HeapLess(Left, Smallest))
        {
            Smallest = Left;
        }
        if (Right < Count && HeapLess(Right, Smallest))
        {
            Smallest = Right;
        }
        if (Smallest == Index)
        {
            return;
        }
        HeapSwap(Index, Smallest);
        Index = Smallest;
    }
}

void FTimerManager::HeapRemove(int32 Index)
{
    const int32 Last = static_cast<int32>(Heap.size()) - 1;
    if (Index != Last)
    {
        HeapSwap(Index, Last);
    }
    Heap.pop_back();
    if (Index < static_cast<int32>(Heap.size()))
    {
        HeapDown(Index);
        HeapUp(Index);
    }
}
