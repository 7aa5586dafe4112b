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
// Entries of cleared timers are swept out of a group once they outnumber its live ones (and this).
constexpr std::size_t MinStaleToCompact = 16;
// How many calls ahead of the one being made a group's objects are asked for.
constexpr std::size_t PrefetchDistance = 8;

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

std::size_t FTimerManager::FGroupKeyHash::operator()(const FGroupKey& Key) const noexcept
{
    const uint64 Bits = std::bit_cast<uint64>(Key.ExpireTime) ^ (static_cast<uint64>(std::bit_cast<uint32>(Key.Period)) << 17);
    return static_cast<std::size_t>((Bits * 0x9E3779B97F4A7C15ull) >> 16);
}

std::size_t FTimerManager::FObjectFunctionKeyHash::operator()(const FObjectFunctionKey& Key) const noexcept
{
    return std::hash<const void*>()(Key.Object) ^ std::hash<FName>()(Key.Name);
}

// ---------------------------------------------------------------------------------------------
// Setting and clearing

FTimerHandle FTimerManager::SetTimer(UObject* Object, FName FunctionName, float Period, bool bLoop, float InitialDelay)
{
    if (!IsValid(Object))
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: no valid object to call '%s' on; no timer set", FunctionName.ToString().c_str()));
        return FTimerHandle();
    }
    UFunction* Function = Object->FindFunction(FunctionName);
    if (Function == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: %s has no function '%s'; no timer set", Object->GetName().c_str(), FunctionName.ToString().c_str()));
        return FTimerHandle();
    }
    if (Function->NumParms > 0)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: function '%s' of %s takes parameters; no timer set", FunctionName.ToString().c_str(),
                          Object->GetName().c_str()));
        return FTimerHandle();
    }

    const FObjectFunctionKey Key{Object, FunctionName};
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
                          FunctionName.ToString().c_str(), Object->GetName().c_str()));
        return FTimerHandle();
    }

    const auto [Lookup, bNew] = SlotByObjectFunction.try_emplace(Key, None);
    const int32 Replaced = bNew ? None : Lookup->second;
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
    Timer.Order = NextOrder++;
    Timer.Serial = TakeSerial();
    Timer.bLoop = bLoop;
    TimerKeys[static_cast<std::size_t>(Slot)] = FTimerKey{Object, FunctionName};
    ++NumActive;
    Lookup->second = Slot;
    // In before the replaced timer leaves: a timer set again at the same time keeps its group.
    JoinGroup(Slot, Time + FirstDelay, Period);
    if (Replaced != None)
    {
        FreeTimer(Replaced);
    }
    return MakeHandle(Slot, Timers[static_cast<std::size_t>(Slot)].Serial);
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
    SlotByObjectFunction.erase(FObjectFunctionKey{Key.Object, Key.FunctionName});
    FreeTimer(Slot);
}

void FTimerManager::FreeTimer(int32 Slot)
{
    FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    // The serial goes first: from here on the timer's group entry is stale.
    const int32 GroupIndex = Timer.Group;
    Timer = FTimer();
    TimerKeys[static_cast<std::size_t>(Slot)] = FTimerKey();
    FreeSlots.push_back(Slot);
    --NumActive;
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    --Group.NumLive;
    if (Group.bRunning)
    {
        return;
    }
    if (Group.NumLive == 0)
    {
        ReleaseGroup(GroupIndex);
    }
    else
    {
        CompactIfMostlyStale(Group);
    }
}

// ---------------------------------------------------------------------------------------------
// Groups of one period and expiry time

void FTimerManager::JoinGroup(int32 Slot, double ExpireTime, float Period)
{
    const FGroupKey Key{ExpireTime, Period};
    const int32 GroupIndex = CachedGroup != None && CachedKey == Key ? CachedGroup : FindOrAddGroup(Key);
    FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    // The newest timer was set last of all: appended, the entries stay in the order of setting.
    Groups[static_cast<std::size_t>(GroupIndex)].Entries.push_back(FGroupEntry{Slot, Timer.Serial});
    ++Groups[static_cast<std::size_t>(GroupIndex)].NumLive;
    Timer.Group = GroupIndex;
}

int32 FTimerManager::FindOrAddGroup(const FGroupKey& Key)
{
    const auto [Found, bAdded] = GroupByKey.try_emplace(Key, None);
    if (bAdded)
    {
        int32 GroupIndex = None;
        if (!FreeGroups.empty())
        {
            GroupIndex = FreeGroups.back();
            FreeGroups.pop_back();
        }
        else
        {
            Groups.emplace_back();
            GroupIndex = static_cast<int32>(Groups.size() - 1);
        }
        FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
        Group.ExpireTime = Key.ExpireTime;
        Group.Period = Key.Period;
        Group.NumLive = 0;
        // Due at the time whose calls are being made: it joins them, so its calls come in tie order
        // with theirs.
        if (Key.ExpireTime == RunningTime)
        {
            Group.bRunning = true;
            Group.NextEntry = 0;
            RunningGroups.push_back(GroupIndex);
        }
        else
        {
            HeapPush(GroupIndex);
        }
        Found->second = GroupIndex;
    }
    CachedKey = Key;
    CachedGroup = Found->second;
    return Found->second;
}

void FTimerManager::ReleaseGroup(int32 GroupIndex)
{
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    if (Group.HeapIndex != None)
    {
        HeapRemove(Group.HeapIndex);
    }
    ForgetKey(GroupIndex);
    // The entries' memory is kept for the next group.
    Group.Entries.clear();
    Group.NumLive = 0;
    Group.HeapIndex = None;
    Group.bRunning = false;
    FreeGroups.push_back(GroupIndex);
}

void FTimerManager::ForgetKey(int32 GroupIndex)
{
    const FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    const auto Found = GroupByKey.find(FGroupKey{Group.ExpireTime, Group.Period});
    if (Found != GroupByKey.end() && Found->second == GroupIndex)
    {
        GroupByKey.erase(Found);
    }
    if (CachedGroup == GroupIndex)
    {
        CachedGroup = None;
    }
}

void FTimerManager::CompactIfMostlyStale(FGroup& Group)
{
    if (Group.Entries.size() - static_cast<std::size_t>(Group.NumLive) <=
        std::max(static_cast<std::size_t>(Group.NumLive), MinStaleToCompact))
    {
        return;
    }
    std::size_t Kept = 0;
    for (const FGroupEntry& Entry : Group.Entries)
    {
        if (Timers[static_cast<std::size_t>(Entry.Slot)].Serial == Entry.Serial)
        {
            Group.Entries[Kept++] = Entry;
        }
    }
    Group.Entries.resize(Kept);
}

// ---------------------------------------------------------------------------------------------
// Ticking

void FTimerManager::Tick(double Now)
{
    Time = Now;
    while (!Heap.empty() && Groups[static_cast<std::size_t>(Heap.front())].ExpireTime <= Time)
    {
        RunDueGroups();
    }
}

// Inline: it is the body of the loop that makes the calls.
inline void FTimerManager::CallIfLive(FGroupEntry Entry)
{
    FTimer& Timer = Timers[static_cast<std::size_t>(Entry.Slot)];
    if (Timer.Serial != Entry.Serial)
    {
        return;
    }
    UObject* const Object = Timer.Object;
    UFunction* const Function = Timer.Function;
    if (!IsValid(Object))
    {
        RemoveTimer(Entry.Slot);
        return;
    }
    // A timer that does not loop is done before its call, which may set it again.
    if (!Timer.bLoop)
    {
        RemoveTimer(Entry.Slot);
    }
    // The object's class was found to have the function, without parameters, when the timer was set.
    Function->Invoke(Object, nullptr);
}

void FTimerManager::RunDueGroups()
{
    // Every group due at the earliest time runs at once, so that calls due together come in the
    // order their timers were set.
    RunningTime = Groups[static_cast<std::size_t>(Heap.front())].ExpireTime;
    while (!Heap.empty() && Groups[static_cast<std::size_t>(Heap.front())].ExpireTime == RunningTime)
    {
        const int32 GroupIndex = Heap.front();
        HeapRemove(0);
        FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
        Group.bRunning = true;
        Group.NextEntry = 0;
        RunningGroups.push_back(GroupIndex);
    }
    // Calls may add groups (moving these) and entries to running ones: both are read again after
    // every call.
    for (;;)
    {
        if (RunningGroups.size() == 1)
        {
            // The common case: one group, its entries in order, for as long as no other joins it.
            const std::size_t GroupIndex = static_cast<std::size_t>(RunningGroups.front());
            std::size_t Next = Groups[GroupIndex].NextEntry;
            while (Next < Groups[GroupIndex].Entries.size())
            {
                const std::vector<FGroupEntry>& Entries = Groups[GroupIndex].Entries;
                // The objects of a big group are far apart: the one called a few entries on is asked
                // for now (a stale entry's slot may hold null, which asks for nothing).
                if (Next + PrefetchDistance < Entries.size())
                {
                    __builtin_prefetch(Timers[static_cast<std::size_t>(Entries[Next + PrefetchDistance].Slot)].Object);
                }
                CallIfLive(Entries[Next++]);
                if (RunningGroups.size() != 1)
                {
                    break;
                }
            }
            Groups[GroupIndex].NextEntry = Next;
            if (RunningGroups.size() == 1)
            {
                break;
            }
        }
        const int32 Picked = PickInTieOrder();
        if (Picked == None)
        {
            break;
        }
        FGroup& Group = Groups[static_cast<std::size_t>(Picked)];
        CallIfLive(Group.Entries[Group.NextEntry++]);
    }
    RunningTime = -1.0;
    for (int32 GroupIndex : RunningGroups)
    {
        MoveOn(GroupIndex);
    }
    RunningGroups.clear();
}

int32 FTimerManager::PickInTieOrder()
{
    int32 Picked = None;
    uint64 PickedOrder = 0;
    for (int32 GroupIndex : RunningGroups)
    {
        FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
        while (Group.NextEntry < Group.Entries.size())
        {
            const FGroupEntry& Entry = Group.Entries[Group.NextEntry];
            const FTimer& Timer = Timers[static_cast<std::size_t>(Entry.Slot)];
            if (Timer.Serial == Entry.Serial)
            {
                if (Picked == None || Timer.Order < PickedOrder)
                {
                    Picked = GroupIndex;
                    PickedOrder = Timer.Order;
                }
                break;
            }
            ++Group.NextEntry;
        }
    }
    return Picked;
}

void FTimerManager::MoveOn(int32 GroupIndex)
{
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    Group.bRunning = false;
    if (Group.NumLive == 0)
    {
        ReleaseGroup(GroupIndex);
        return;
    }
    CompactIfMostlyStale(Group);
    // Every timer left was called and loops: all of them are due once more a period later. Timers
    // set meanwhile for the time it leaves start a group of their own.
    ForgetKey(GroupIndex);
    Group.ExpireTime = NextExpireTime(Group.ExpireTime, Group.Period);
    // One comparison per group and call time: the calls still owed this tick, beside the one made.
    if (Time - Group.ExpireTime >= static_cast<double>(Group.Period) * (MaxCallsPerTick - 1))
    {
        ClearRunawayGroup(GroupIndex);
        return;
    }
    // When a group of that time and period exists already, new timers keep joining that one.
    GroupByKey.try_emplace(FGroupKey{Group.ExpireTime, Group.Period}, GroupIndex);
    HeapPush(GroupIndex);
}

void FTimerManager::ClearRunawayGroup(int32 GroupIndex)
{
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    // Marked running, the group keeps its entries in place while its timers leave one by one.
    Group.bRunning = true;
    for (const FGroupEntry& Entry : Group.Entries)
    {
        const FTimer& Timer = Timers[static_cast<std::size_t>(Entry.Slot)];
        if (Timer.Serial != Entry.Serial)
        {
            continue;
        }
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Timer: '%s' of %s would be called more than %d times in one tick (period %g s); the timer is cleared",
                          TimerKeys[static_cast<std::size_t>(Entry.Slot)].FunctionName.ToString().c_str(),
                          Timer.Object->GetName().c_str(), MaxCallsPerTick, static_cast<double>(Group.Period)));
        RemoveTimer(Entry.Slot);
    }
    ReleaseGroup(GroupIndex);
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
// The heap of groups, earliest expiry first

bool FTimerManager::HeapLess(int32 A, int32 B) const
{
    return Groups[static_cast<std::size_t>(Heap[static_cast<std::size_t>(A)])].ExpireTime <
           Groups[static_cast<std::size_t>(Heap[static_cast<std::size_t>(B)])].ExpireTime;
}

void FTimerManager::HeapPush(int32 GroupIndex)
{
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    Group.HeapIndex = static_cast<int32>(Heap.size());
    Heap.push_back(GroupIndex);
    HeapUp(Group.HeapIndex);
}

void FTimerManager::HeapSwap(int32 A, int32 B)
{
    std::swap(Heap[static_cast<std::size_t>(A)], Heap[static_cast<std::size_t>(B)]);
    Groups[static_cast<std::size_t>(Heap[static_cast<std::size_t>(A)])].HeapIndex = A;
    Groups[static_cast<std::size_t>(Heap[static_cast<std::size_t>(B)])].HeapIndex = B;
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
    Groups[static_cast<std::size_t>(Heap.back())].HeapIndex = None;
    Heap.pop_back();
    if (Index < static_cast<int32>(Heap.size()))
    {
        HeapDown(Index);
        HeapUp(Index);
    }
}
