#include "World/TimerManager.h"

#include "EngineReflection.h"
#include "Object/Function.h"
#include "Object/GarbageCollection.h"
#include "World/WorldLog.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
constexpr int32 None = INDEX_NONE;

double NextExpireTime(double ExpireTime, float Period)
{
    const double Next = ExpireTime + static_cast<double>(Period);
    // A period too small to move the clock still moves it, so a tick always ends.
    return Next > ExpireTime ? Next : std::nextafter(ExpireTime, std::numeric_limits<double>::infinity());
}
// Entries of cleared timers are swept out of a bucket once they outnumber its live ones (and this).
constexpr std::size_t MinStaleToCompact = 16;
// Emptied buckets are released once they outnumber the active timers (and this).
constexpr int32 MinEmptiedToRelease = 64;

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

std::size_t FTimerManager::FExpireTimeHash::operator()(double ExpireTime) const noexcept
{
    return static_cast<std::size_t>((std::bit_cast<uint64>(ExpireTime) * 0x9E3779B97F4A7C15ull) >> 16);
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

    const FObjectFunctionKey Key{Object, FunctionName.GetComparisonIndex()};
    if (!(Period > 0.0f))
    {
        // Setting a timer again replaces it, here by nothing.
        const auto Existing = SlotByObjectFunction.find(Key);
        if (Existing != SlotByObjectFunction.end())
        {
            RemoveTimer(Existing->second);
        }
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: period %g for '%s' of %s is not positive; no timer set", static_cast<double>(Period),
                          Name.c_str(), Object->GetName().c_str()));
        return FTimerHandle();
    }

    const auto [Lookup, bNew] = SlotByObjectFunction.try_emplace(Key, None);
    if (!bNew)
    {
        FreeTimer(Lookup->second);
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
    Timer.Function = Function;
    Timer.Period = Period;
    Timer.Serial = TakeSerial();
    Timer.bLoop = bLoop;
    TimerKeys[static_cast<std::size_t>(Slot)] = FTimerKey{Object, FunctionName};
    ++NumActive;
    Lookup->second = Slot;
    Schedule(Slot, Time + FirstDelay, NextOrder++);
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
    TimerKeys.emplace_back();
    return static_cast<int32>(Timers.size() - 1);
}

void FTimerManager::RemoveTimer(int32 Slot)
{
    const FTimerKey& Key = TimerKeys[static_cast<std::size_t>(Slot)];
    SlotByObjectFunction.erase(FObjectFunctionKey{Key.Object, Key.FunctionName.GetComparisonIndex()});
    FreeTimer(Slot);
}

void FTimerManager::FreeTimer(int32 Slot)
{
    FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    // The serial goes first: from here on the timer's bucket entry is stale.
    const int32 BucketIndex = Timer.Bucket;
    Timer = FTimer();
    TimerKeys[static_cast<std::size_t>(Slot)] = FTimerKey();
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
        Bucket.Entries.clear();
        Bucket.bEmptied = true;
        ++NumEmptiedBuckets;
        // Emptied buckets are few unless timers are set and cleared without time passing.
        if (NumEmptiedBuckets > std::max(NumActive, MinEmptiedToRelease))
        {
            ReleaseEmptiedBuckets();
        }
    }
    else if (Bucket.Entries.size() - static_cast<std::size_t>(Bucket.NumLive) >
             std::max(static_cast<std::size_t>(Bucket.NumLive), MinStaleToCompact))
    {
        CompactBucket(Bucket);
    }
}

// ---------------------------------------------------------------------------------------------
// Buckets of expiry times

// Inline: every looping call schedules the next one.
inline void FTimerManager::Schedule(int32 Slot, double ExpireTime, uint64 Order)
{
    FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    // Consecutive schedules mostly land in one bucket.
    const int32 BucketIndex = CachedBucket != None && CachedExpireTime == ExpireTime ? CachedBucket : FindOrAddBucket(ExpireTime);
    FBucket& Bucket = Buckets[static_cast<std::size_t>(BucketIndex)];
    if (Bucket.bEmptied)
    {
        Bucket.bEmptied = false;
        --NumEmptiedBuckets;
    }
    const FBucketEntry Entry{Slot, Timer.Serial, Order};
    if (!Bucket.Entries.empty() && Bucket.Entries.back().Order > Order)
    {
        InsertInTieOrder(Bucket.Entries, Entry);
    }
    else
    {
        Bucket.Entries.push_back(Entry);
    }
    ++Bucket.NumLive;
    Timer.Bucket = BucketIndex;
}

void FTimerManager::InsertInTieOrder(std::vector<FBucketEntry>& Entries, const FBucketEntry& Entry)
{
    auto Place = Entries.end();
    while (Place != Entries.begin() && (Place - 1)->Order > Entry.Order)
    {
        --Place;
    }
    Entries.insert(Place, Entry);
}

int32 FTimerManager::FindOrAddBucket(double ExpireTime)
{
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
    if (Bucket.bEmptied)
    {
        Bucket.bEmptied = false;
        --NumEmptiedBuckets;
    }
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

void FTimerManager::ReleaseEmptiedBuckets()
{
    std::vector<int32> Emptied;
    for (int32 BucketIndex : Heap)
    {
        if (Buckets[static_cast<std::size_t>(BucketIndex)].bEmptied)
        {
            Emptied.push_back(BucketIndex);
        }
    }
    for (int32 BucketIndex : Emptied)
    {
        ReleaseBucket(BucketIndex);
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
    const double ExpireTime = Buckets[static_cast<std::size_t>(BucketIndex)].ExpireTime;
    // Calls may add buckets (moving this one) and, with a first delay of 0, entries to this one: the
    // bucket and its size are read again on every pass.
    for (std::size_t Index = 0; Index < Buckets[static_cast<std::size_t>(BucketIndex)].Entries.size(); ++Index)
    {
        const FBucketEntry Entry = Buckets[static_cast<std::size_t>(BucketIndex)].Entries[Index];
        FTimer& Timer = Timers[static_cast<std::size_t>(Entry.Slot)];
        if (Timer.Serial != Entry.Serial)
        {
            continue;
        }
        Timer.Bucket = None;
        UObject* const Object = Timer.Object;
        UFunction* const Function = Timer.Function;
        if (!IsValid(Object))
        {
            RemoveTimer(Entry.Slot);
            continue;
        }
        // The next call is queued before this one runs, so that the call may clear or replace its timer.
        if (Timer.bLoop)
        {
            Schedule(Entry.Slot, NextExpireTime(ExpireTime, Timer.Period), Entry.Order);
        }
        else
        {
            RemoveTimer(Entry.Slot);
        }
        Object->ProcessEvent(Function, nullptr);
    }
    RunningBucket = None;
    ReleaseBucket(BucketIndex);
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
