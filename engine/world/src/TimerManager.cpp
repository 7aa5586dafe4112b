#include "World/TimerManager.h"

#include "EngineReflection.h"
#include "Object/Class.h"
#include "Object/Function.h"
#include "Object/GarbageCollection.h"
#include "World/Actor.h"
#include "World/PrimitiveComponent.h"
#include "World/SceneComponent.h"
#include "World/WorldLog.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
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
// Slots parked by timers that ran out are given up once they outnumber the active ones (and this).
constexpr int32 MinParkedToRelease = 1024;
// Lanes left empty outside a tick are freed in batches of this many.
constexpr std::size_t EmptyLanesToRelease = 64;
constexpr std::size_t FirstRingSize = 4;

inline void PrefetchBytes(const void* Start, std::size_t Bytes)
{
    const std::uintptr_t Address = reinterpret_cast<std::uintptr_t>(Start);
    for (std::size_t Offset = 0; Offset < Bytes; Offset += 64)
    {
        __builtin_prefetch(reinterpret_cast<const void*>(Address + Offset));
    }
    __builtin_prefetch(reinterpret_cast<const void*>(Address + Bytes - 1));
}

// Asks for the object's base: where the call finds its class and whether it is pending destruction,
// which may lie in two cache lines. Null (a cleared timer's) is asked for too: asking never faults,
// and a test costs more than the odd request for nothing.
inline void PrefetchObject(const UObject* Object)
{
    PrefetchBytes(Object, sizeof(UObject));
}

// The calls of a big group are mostly calls on actors that move them. Ahead of each call its memory
// is asked for in three stages, each reading only what the one before asked for: the object's base;
// then an actor's own first fields and its root component's scene part; then, of the shapes a move
// of that root updates, the first one's overlap settings.

// The bytes of an actor asked for: its actor part and the first of the fields its class adds.
constexpr std::size_t ActorBytesAskedFor = sizeof(AActor) + 128;

// The entry's object as an actor, when the entry noted that it is one; null otherwise, and for a
// cleared timer (whose object is null).
inline const AActor* ActorOf(const UObject* Object, bool bActor)
{
    return bActor ? static_cast<const AActor*>(Object) : nullptr;
}

inline void PrefetchActorAndRoot(const AActor* Actor)
{
    if (Actor != nullptr)
    {
        PrefetchBytes(Actor, ActorBytesAskedFor);
        if (const USceneComponent* Root = Actor->GetRootComponent())
        {
            PrefetchBytes(Root, sizeof(USceneComponent));
        }
    }
}

inline void PrefetchShapeSettings(const AActor* Actor)
{
    const USceneComponent* Root = Actor != nullptr ? Actor->GetRootComponent() : nullptr;
    if (const UPrimitiveComponent* Shape = Root != nullptr ? Root->GetFirstOverlapCandidate() : nullptr)
    {
        __builtin_prefetch(&Shape->bGenerateOverlapEvents);
    }
}

// An index from the free list, or that of a new element.
template <class TItems>
int32 TakeIndex(std::vector<int32>& FreeIndices, TItems& Items)
{
    if (!FreeIndices.empty())
    {
        const int32 Index = FreeIndices.back();
        FreeIndices.pop_back();
        return Index;
    }
    Items.emplace_back();
    return static_cast<int32>(Items.size() - 1);
}

uint64 Mix(uint64 Value)
{
    Value ^= Value >> 33;
    Value *= 0xFF51AFD7ED558CCDull;
    Value ^= Value >> 33;
    Value *= 0xC4CEB9FE1A85EC53ull;
    Value ^= Value >> 33;
    return Value;
}

// How many calls apart the stages of asking for a group's objects are.
constexpr std::size_t PrefetchDistance = 4;
// How many groups ahead of the one due a long lane's groups are asked for, in two stages.
constexpr uint64 GroupPrefetchDistance = 8;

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

uint64 FTimerManager::FObjectFunctionKeyHash::operator()(const FObjectFunctionKey& Key) const noexcept
{
    return Mix(static_cast<uint64>(reinterpret_cast<std::uintptr_t>(Key.Object)) ^
               static_cast<uint64>(std::hash<FName>()(Key.Name)));
}

uint64 FTimerManager::FPeriodHash::operator()(uint32 Bits) const noexcept
{
    return Mix(Bits);
}

FTimerManager::FObjectFunctionKey FTimerManager::FKeyOfSlot::operator()(int32 Slot) const
{
    const FTimer& Timer = Timers->Timers[static_cast<std::size_t>(Slot)];
    return FObjectFunctionKey{Timer.KeyObject, Timer.FunctionName};
}

uint32 FTimerManager::FPeriodOfLane::operator()(int32 Lane) const
{
    return PeriodBits(Timers->Lanes[static_cast<std::size_t>(Lane)].Period);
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
    UFunction* Function = Object->GetClass()->FindFunctionByName(FunctionName);
    if (Function == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: %s has no function '%s'; no timer set", Object->GetName().c_str(), FunctionName.ToString().c_str()));
        return FTimerHandle();
    }
    // A function without parameters (nor return value) has an entry routine that needs no frame.
    const FParameterlessFuncPtr Routine = Function->GetParameterlessFunc();
    if (Routine == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: function '%s' of %s takes parameters; no timer set", FunctionName.ToString().c_str(),
                          Object->GetName().c_str()));
        return FTimerHandle();
    }
    if (EmptiedLanes.size() > EmptyLanesToRelease)
    {
        ReleaseEmptyLanes();
    }

    const FObjectFunctionKey Key{Object, FunctionName};
    if (!(Period > 0.0f))
    {
        // Setting a timer again replaces it, here by nothing.
        const int32 Existing = FindKeySlot(Key);
        if (Existing != None && Timers[static_cast<std::size_t>(Existing)].Serial != 0)
        {
            RemoveTimer(Existing);
        }
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: period %g for '%s' of %s is not positive; no timer set", static_cast<double>(Period),
                          FunctionName.ToString().c_str(), Object->GetName().c_str()));
        return FTimerHandle();
    }

    // A first call due before now comes at the next tick.
    double FirstDelay = static_cast<double>(Period) + static_cast<double>(InitialDelay);
    if (!(FirstDelay >= 0.0))
    {
        FirstDelay = 0.0;
    }

    const double ExpireTime = Time + FirstDelay;
    if (NumParked > std::max(NumActive, MinParkedToRelease))
    {
        ReleaseParkedSlots();
    }
    int32 Slot = LastSlotFor(Key);
    if (Slot == None)
    {
        int32& Mapped = SlotByObjectFunction.FindOrAdd(Key);
        if (Mapped == None)
        {
            // The key's own slot, parked under it until the timer takes it below.
            Mapped = AllocateSlot();
            FTimer& New = Timers[static_cast<std::size_t>(Mapped)];
            New.KeyObject = Object;
            New.FunctionName = FunctionName;
            ++NumParked;
        }
        Slot = Mapped;
    }
    LastSlot = Slot;
    FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    const bool bRunning = Timer.Serial != 0;
    // A new serial: the handle of a timer replaced is no longer active.
    Timer.Serial = TakeSerial();
    const FTimerHandle Handle = MakeHandle(Slot, Timer.Serial);
    const FEntry Entry{Object, Routine, NextOrder++, Slot, bLoop, Cast<AActor>(Object) != nullptr};
    if (bRunning)
    {
        Replace(Entry, ExpireTime, Period);
        return Handle;
    }
    // A timer of this object and function that ran out or was cleared left its slot parked under the
    // key: set again (as most are), it takes the slot back and the lookup stays as it is.
    ++NumActive;
    --NumParked;
    Place(Entry, ExpireTime, Period);
    return Handle;
}

FName FTimerManager::KeepFunctionName(FFunctionNameOfText& Kept, const FString& Text)
{
    Kept.Name = FName(Text);
    Kept.Text = Text;
    return Kept.Name;
}

void FTimerManager::Replace(const FEntry& Entry, double ExpireTime, float Period)
{
    const FTimer& Timer = Timers[static_cast<std::size_t>(Entry.Slot)];
    const int32 OldGroup = Timer.Group;
    const int32 OldPosition = Timer.Position;
    if (IsLastOfBackGroup(OldGroup, OldPosition, ExpireTime, Period))
    {
        // Set again for the time and period it had, it would join its own group last of all, where it is.
        Groups[static_cast<std::size_t>(OldGroup)].Entries[static_cast<std::size_t>(OldPosition)] = Entry;
        return;
    }
    // Cleared before the new timer is placed, but settled after: a timer set again at the same time
    // keeps its group.
    ClearEntry(OldGroup, OldPosition);
    Place(Entry, ExpireTime, Period);
    SettleGroup(OldGroup);
}

bool FTimerManager::IsLastOfBackGroup(int32 GroupIndex, int32 Position, double ExpireTime, float Period)
{
    const FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    if (IsRunning(GroupIndex) || Group.Period != Period || static_cast<std::size_t>(Position) + 1 != Group.Entries.size())
    {
        return false;
    }
    FLane& Lane = Lanes[static_cast<std::size_t>(Group.Lane)];
    if (Lane.Head == Lane.Tail)
    {
        return false;
    }
    const FLaneSlot& Back = LaneSlot(Lane, Lane.Tail - 1);
    return Back.Group == GroupIndex && !IsStale(Back) && Back.ExpireTime == ExpireTime;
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

inline int32 FTimerManager::LastSlotFor(const FObjectFunctionKey& Key) const
{
    if (LastSlot == None)
    {
        return None;
    }
    const FTimer& Timer = Timers[static_cast<std::size_t>(LastSlot)];
    return Timer.KeyObject == Key.Object && Timer.FunctionName == Key.Name ? LastSlot : None;
}

int32 FTimerManager::FindKeySlot(const FObjectFunctionKey& Key) const
{
    const int32 Slot = LastSlotFor(Key);
    return Slot != None ? Slot : SlotByObjectFunction.Find(Key);
}

int32 FTimerManager::AllocateSlot()
{
    return TakeIndex(FreeSlots, Timers);
}

void FTimerManager::RemoveTimer(int32 Slot)
{
    FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    const int32 GroupIndex = Timer.Group;
    const int32 Position = Timer.Position;
    // Parked: still found under its object and function, by nothing else.
    Timer.Serial = 0;
    LastSlot = Slot;
    Timer.Group = None;
    Timer.Position = None;
    --NumActive;
    ++NumParked;
    ClearEntry(GroupIndex, Position);
    SettleGroup(GroupIndex);
}

void FTimerManager::ReleaseParkedSlots()
{
    for (std::size_t Slot = 0; Slot < Timers.size(); ++Slot)
    {
        FTimer& Timer = Timers[Slot];
        if (Timer.Serial == 0 && Timer.KeyObject != nullptr)
        {
            SlotByObjectFunction.Remove(FObjectFunctionKey{Timer.KeyObject, Timer.FunctionName});
            Timer = FTimer();
            FreeSlots.push_back(static_cast<int32>(Slot));
        }
    }
    NumParked = 0;
}

void FTimerManager::ClearEntry(int32 GroupIndex, int32 Position)
{
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    Group.Entries[static_cast<std::size_t>(Position)].Object = nullptr;
    --Group.NumLive;
}

void FTimerManager::SettleGroup(int32 GroupIndex)
{
    if (IsRunning(GroupIndex))
    {
        return;
    }
    if (Groups[static_cast<std::size_t>(GroupIndex)].NumLive == 0)
    {
        ReleaseWaitingGroup(GroupIndex);
    }
    else
    {
        CompactIfStaleBeyond(GroupIndex, StalePerLiveWhileClearing);
    }
}

FTimerManager::FEntry& FTimerManager::EntryOf(int32 Slot)
{
    const FTimer& Timer = Timers[static_cast<std::size_t>(Slot)];
    return Groups[static_cast<std::size_t>(Timer.Group)].Entries[static_cast<std::size_t>(Timer.Position)];
}

// ---------------------------------------------------------------------------------------------
// Groups of one period and expiry time

void FTimerManager::Place(const FEntry& Entry, double ExpireTime, float Period)
{
    if (ExpireTime == RunningTime)
    {
        // Due at the time whose calls are being made: it joins them, after the calls already due.
        int32 GroupIndex = RunningGroupOf(Period);
        if (GroupIndex == None)
        {
            GroupIndex = NewGroup(Period);
            AddRunning(GroupIndex);
        }
        AddEntry(GroupIndex, Entry);
        ++RunningChanges;
        return;
    }
    // Timers set one after another mostly share their period and expiry: they join the group last
    // made for that period.
    const int32 LaneIndex = CurrentLane(Period);
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    if (Lane.Head != Lane.Tail)
    {
        const FLaneSlot& Back = LaneSlot(Lane, Lane.Tail - 1);
        if (Back.ExpireTime == ExpireTime)
        {
            AddEntry(Back.Group, Entry);
            return;
        }
    }
    const int32 GroupIndex = NewGroup(Period);
    AddEntry(GroupIndex, Entry);
    Enqueue(GroupIndex, ExpireTime, LaneIndex);
}

inline void FTimerManager::AddEntry(int32 GroupIndex, const FEntry& Entry)
{
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    FTimer& Timer = Timers[static_cast<std::size_t>(Entry.Slot)];
    Timer.Group = GroupIndex;
    Timer.Position = static_cast<int32>(Group.Entries.size());
    Group.Entries.push_back(Entry);
    ++Group.NumLive;
}

int32 FTimerManager::NewGroup(float Period)
{
    const int32 GroupIndex = TakeIndex(FreeGroups, Groups);
    GroupIsRunning.resize(Groups.size());
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    Group.Period = Period;
    Group.Lane = None;
    return GroupIndex;
}

void FTimerManager::FreeGroup(int32 GroupIndex)
{
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    // From here on any mention of the group in a lane is stale.
    ++Group.Generation;
    // The entries' memory is kept for the next group.
    Group.Entries.clear();
    Group.NumLive = 0;
    Group.Lane = None;
    GroupIsRunning[static_cast<std::size_t>(GroupIndex)] = 0;
    FreeGroups.push_back(GroupIndex);
}

void FTimerManager::ReleaseWaitingGroup(int32 GroupIndex)
{
    const int32 LaneIndex = Groups[static_cast<std::size_t>(GroupIndex)].Lane;
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    const auto Names = [&](uint64 Sequence) {
        const FLaneSlot& Slot = LaneSlot(Lane, Sequence);
        return Slot.Group == GroupIndex && !IsStale(Slot);
    };
    const bool bFront = Names(Lane.Head);
    const bool bBack = Names(Lane.Tail - 1);
    FreeGroup(GroupIndex);
    ++Lane.NumStale;
    if (bFront)
    {
        DropStaleFront(LaneIndex);
        LaneFrontChanged(LaneIndex);
    }
    else if (bBack)
    {
        DropStaleBack(LaneIndex);
    }
    else
    {
        CompactLane(LaneIndex);
    }
}

void FTimerManager::MergeInto(int32 Target, int32 Source)
{
    FGroup& Into = Groups[static_cast<std::size_t>(Target)];
    FGroup& From = Groups[static_cast<std::size_t>(Source)];
    const auto Earlier = [](const FEntry& A, const FEntry& B) { return A.Order < B.Order; };
    // The entries to add after those of Target: Source's when they were all set later, else both
    // groups' in the order of setting, Target emptied first.
    const std::vector<FEntry>* Added = &From.Entries;
    if (!(Into.Entries.empty() || From.Entries.empty() || Earlier(Into.Entries.back(), From.Entries.front())))
    {
        MergeScratch.clear();
        std::merge(Into.Entries.begin(), Into.Entries.end(), From.Entries.begin(), From.Entries.end(),
                   std::back_inserter(MergeScratch), Earlier);
        Into.Entries.clear();
        Into.NumLive = 0;
        Added = &MergeScratch;
    }
    for (const FEntry& Entry : *Added)
    {
        if (Entry.Object != nullptr)
        {
            AddEntry(Target, Entry);
        }
    }
    FreeGroup(Source);
}

void FTimerManager::Compact(int32 GroupIndex)
{
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    std::size_t Kept = 0;
    for (const FEntry& Entry : Group.Entries)
    {
        if (Entry.Object != nullptr)
        {
            Timers[static_cast<std::size_t>(Entry.Slot)].Position = static_cast<int32>(Kept);
            Group.Entries[Kept++] = Entry;
        }
    }
    Group.Entries.resize(Kept);
}

// ---------------------------------------------------------------------------------------------
// Lanes of one period

int32 FTimerManager::FindCurrentLane(float Period)
{
    const uint32 Bits = PeriodBits(Period);
    int32& Mapped = LaneByPeriod.FindOrAdd(Bits);
    if (Mapped == None)
    {
        Mapped = AllocateLane(Period);
    }
    CachedPeriodBits = Bits;
    CachedLane = Mapped;
    return Mapped;
}

int32 FTimerManager::NewLane(float Period)
{
    const int32 LaneIndex = AllocateLane(Period);
    LaneByPeriod.FindOrAdd(PeriodBits(Period)) = LaneIndex;
    CachedPeriodBits = PeriodBits(Period);
    CachedLane = LaneIndex;
    return LaneIndex;
}

int32 FTimerManager::AllocateLane(float Period)
{
    const int32 LaneIndex = TakeIndex(FreeLanes, Lanes);
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    Lane.Period = Period;
    Lane.Head = 0;
    Lane.Tail = 0;
    Lane.NumStale = 0;
    Lane.HeapIndex = None;
    Lane.bFree = false;
    return LaneIndex;
}

void FTimerManager::Enqueue(int32 GroupIndex, double ExpireTime, int32 PreferredLane)
{
    if (PreferredLane != None && TryEnqueue(GroupIndex, ExpireTime, PreferredLane))
    {
        return;
    }
    const float Period = Groups[static_cast<std::size_t>(GroupIndex)].Period;
    const int32 Current = CurrentLane(Period);
    if (Current != PreferredLane && TryEnqueue(GroupIndex, ExpireTime, Current))
    {
        return;
    }
    // Due before the back of every lane it could go to: it starts a lane, which new groups of the
    // period go to from now on.
    PushBack(NewLane(Period), GroupIndex, ExpireTime);
}

bool FTimerManager::TryEnqueue(int32 GroupIndex, double ExpireTime, int32 LaneIndex)
{
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    if (Lane.bFree || Lane.Period != Groups[static_cast<std::size_t>(GroupIndex)].Period)
    {
        return false;
    }
    if (Lane.Head != Lane.Tail)
    {
        const FLaneSlot& Back = LaneSlot(Lane, Lane.Tail - 1);
        if (Back.ExpireTime == ExpireTime)
        {
            MergeInto(Back.Group, GroupIndex);
            return true;
        }
        if (Back.ExpireTime > ExpireTime)
        {
            return false;
        }
    }
    PushBack(LaneIndex, GroupIndex, ExpireTime);
    return true;
}

void FTimerManager::PushBack(int32 LaneIndex, int32 GroupIndex, double ExpireTime)
{
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    if (Lane.Tail - Lane.Head == Lane.Ring.size())
    {
        GrowRing(LaneIndex);
    }
    FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    LaneSlot(Lane, Lane.Tail) = FLaneSlot{ExpireTime, GroupIndex, Group.Generation};
    // Written only when it changes: a group that goes back to its lane leaves its record as it was.
    if (Group.Lane != LaneIndex)
    {
        Group.Lane = LaneIndex;
    }
    ++Lane.Tail;
    if (Lane.Tail - Lane.Head == 1)
    {
        LaneFrontChanged(LaneIndex);
    }
}

int32 FTimerManager::PopFront(int32 LaneIndex)
{
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    const int32 GroupIndex = LaneSlot(Lane, Lane.Head).Group;
    ++Lane.Head;
    DropStaleFront(LaneIndex);
    LaneFrontChanged(LaneIndex);
    return GroupIndex;
}

bool FTimerManager::IsStale(const FLaneSlot& Slot) const
{
    return Groups[static_cast<std::size_t>(Slot.Group)].Generation != Slot.Generation;
}

void FTimerManager::DropStaleFront(int32 LaneIndex)
{
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    while (Lane.Head != Lane.Tail && IsStale(LaneSlot(Lane, Lane.Head)))
    {
        ++Lane.Head;
        --Lane.NumStale;
    }
}

void FTimerManager::DropStaleBack(int32 LaneIndex)
{
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    while (Lane.Head != Lane.Tail && IsStale(LaneSlot(Lane, Lane.Tail - 1)))
    {
        --Lane.Tail;
        --Lane.NumStale;
    }
    if (Lane.Head == Lane.Tail)
    {
        LaneFrontChanged(LaneIndex);
    }
}

void FTimerManager::GrowRing(int32 LaneIndex)
{
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    std::vector<FLaneSlot> Grown(std::max(FirstRingSize, Lane.Ring.size() * 2));
    for (uint64 Sequence = Lane.Head; Sequence != Lane.Tail; ++Sequence)
    {
        Grown[Sequence & (Grown.size() - 1)] = LaneSlot(Lane, Sequence);
    }
    Lane.Ring.swap(Grown);
}

void FTimerManager::CompactLane(int32 LaneIndex)
{
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    const std::size_t NumLive = Lane.Tail - Lane.Head - static_cast<std::size_t>(Lane.NumStale);
    if (static_cast<std::size_t>(Lane.NumStale) <= std::max(NumLive, MinStaleToCompact))
    {
        return;
    }
    uint64 Write = Lane.Head;
    for (uint64 Sequence = Lane.Head; Sequence != Lane.Tail; ++Sequence)
    {
        const FLaneSlot Slot = LaneSlot(Lane, Sequence);
        if (!IsStale(Slot))
        {
            LaneSlot(Lane, Write++) = Slot;
        }
    }
    Lane.Tail = Write;
    Lane.NumStale = 0;
}

void FTimerManager::LaneFrontChanged(int32 LaneIndex)
{
    FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
    if (Lane.Head == Lane.Tail)
    {
        if (Lane.HeapIndex != None)
        {
            HeapRemove(LaneIndex);
            EmptiedLanes.push_back(LaneIndex);
        }
        return;
    }
    if (Lane.HeapIndex == None)
    {
        HeapPush(LaneIndex);
    }
    Heap[static_cast<std::size_t>(Lane.HeapIndex)].FrontExpire = LaneSlot(Lane, Lane.Head).ExpireTime;
    HeapFix(Lane.HeapIndex);
}

void FTimerManager::ReleaseEmptyLanes()
{
    for (int32 LaneIndex : EmptiedLanes)
    {
        FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
        if (Lane.bFree || Lane.Head != Lane.Tail)
        {
            continue;
        }
        if (LaneByPeriod.Find(PeriodBits(Lane.Period)) == LaneIndex)
        {
            LaneByPeriod.Remove(PeriodBits(Lane.Period));
        }
        if (CachedLane == LaneIndex)
        {
            CachedLane = None;
        }
        Lane.bFree = true;
        FreeLanes.push_back(LaneIndex);
    }
    EmptiedLanes.clear();
}

// ---------------------------------------------------------------------------------------------
// Ticking

void FTimerManager::Tick(double Now)
{
    Time = Now;
    // Nothing but the timers' calls runs until the tick's are made: they count as one.
    const FReflectedCallScope Scope;
    while (!Heap.empty() && Heap.front().FrontExpire <= Time)
    {
        RunDueGroups();
    }
    ReleaseEmptyLanes();
}

// Inline: it is the body of the loop that makes the calls. The entry lies in its group, which the
// call may move: what the call needs is read first.
inline void FTimerManager::Call(const FEntry& Entry)
{
    UObject* const Object = Entry.Object;
    const FParameterlessFuncPtr Routine = Entry.Routine;
    if (Object->IsPendingKill())
    {
        RemoveTimer(Entry.Slot);
        return;
    }
    // A timer that does not loop is done before its call, which may set it again.
    if (!Entry.bLoop)
    {
        RemoveTimer(Entry.Slot);
    }
    // The object's class was found to have the function, without parameters, when the timer was set.
    Routine(Object);
}

void FTimerManager::RunDueGroups()
{
    // Every group due at the earliest time runs at once, so that calls due together come in the
    // order their timers were set.
    const double CallTime = Heap.front().FrontExpire;
    RunningTime = CallTime;
    while (!Heap.empty() && Heap.front().FrontExpire == CallTime)
    {
        const int32 LaneIndex = Heap.front().Lane;
        FLane& Lane = Lanes[static_cast<std::size_t>(LaneIndex)];
        // Groups called one by one from a long lane lie far apart in memory: the entries and then the
        // object of the groups some places on are asked for. (Written out here: the compiler drops a
        // call of a function that only asks for memory.)
        if (Lane.Tail - Lane.Head > 2 * GroupPrefetchDistance)
        {
            const FGroup& Far = Groups[static_cast<std::size_t>(LaneSlot(Lane, Lane.Head + 2 * GroupPrefetchDistance).Group)];
            __builtin_prefetch(Far.Entries.data());
            const FGroup& Near = Groups[static_cast<std::size_t>(LaneSlot(Lane, Lane.Head + GroupPrefetchDistance).Group)];
            if (!Near.Entries.empty())
            {
                PrefetchObject(Near.Entries.front().Object);
            }
        }
        StartRunning(PopFront(LaneIndex));
    }
    // Calls may add groups (moving these) and entries to running ones: both are read again after
    // every call.
    for (;;)
    {
        if (RunningGroups.size() == 1)
        {
            // The common case: one group, its entries in order, for as long as no other joins it.
            // Calls that add entries to a running group or groups to the running ones count a change,
            // after which the entries are read again.
            const std::size_t GroupIndex = static_cast<std::size_t>(RunningGroups.front().Group);
            std::size_t Next = RunningGroups.front().NextEntry;
            for (;;)
            {
                const FEntry* const Entries = Groups[GroupIndex].Entries.data();
                const std::size_t Count = Groups[GroupIndex].Entries.size();
                const uint32 Seen = RunningChanges;
                while (Next < Count && RunningChanges == Seen)
                {
                    // The objects of a big group are far apart: those called a few entries on are
                    // asked for now (near the end, the last one again: a branch here costs more).
                    PrefetchObject(Entries[std::min(Next + 3 * PrefetchDistance, Count - 1)].Object);
                    const FEntry& Second = Entries[std::min(Next + 2 * PrefetchDistance, Count - 1)];
                    PrefetchActorAndRoot(ActorOf(Second.Object, Second.bActor));
                    const FEntry& Third = Entries[std::min(Next + PrefetchDistance, Count - 1)];
                    PrefetchShapeSettings(ActorOf(Third.Object, Third.bActor));
                    const FEntry& Entry = Entries[Next++];
                    if (Entry.Object != nullptr)
                    {
                        Call(Entry);
                    }
                }
                if (RunningChanges == Seen || RunningGroups.size() != 1)
                {
                    break;
                }
            }
            RunningGroups.front().NextEntry = Next;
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
        FRunningGroup& Running = RunningGroups[static_cast<std::size_t>(Picked)];
        Call(Groups[static_cast<std::size_t>(Running.Group)].Entries[Running.NextEntry++]);
    }
    RunningTime = -1.0;
    for (const FRunningGroup& Running : RunningGroups)
    {
        MoveOn(Running.Group, CallTime);
    }
    RunningGroups.clear();
}

void FTimerManager::StartRunning(int32 GroupIndex)
{
    const int32 Running = RunningGroupOf(Groups[static_cast<std::size_t>(GroupIndex)].Period);
    if (Running != None)
    {
        MergeInto(Running, GroupIndex);
        return;
    }
    AddRunning(GroupIndex);
}

int32 FTimerManager::RunningGroupOf(float Period) const
{
    for (const FRunningGroup& Running : RunningGroups)
    {
        if (Groups[static_cast<std::size_t>(Running.Group)].Period == Period)
        {
            return Running.Group;
        }
    }
    return None;
}

void FTimerManager::AddRunning(int32 GroupIndex)
{
    GroupIsRunning[static_cast<std::size_t>(GroupIndex)] = 1;
    RunningGroups.push_back(FRunningGroup{GroupIndex, 0});
}

int32 FTimerManager::PickInTieOrder()
{
    int32 Picked = None;
    uint64 PickedOrder = 0;
    for (std::size_t Index = 0; Index < RunningGroups.size(); ++Index)
    {
        FRunningGroup& Running = RunningGroups[Index];
        const std::vector<FEntry>& Entries = Groups[static_cast<std::size_t>(Running.Group)].Entries;
        while (Running.NextEntry < Entries.size())
        {
            const FEntry& Entry = Entries[Running.NextEntry];
            if (Entry.Object != nullptr)
            {
                if (Picked == None || Entry.Order < PickedOrder)
                {
                    Picked = static_cast<int32>(Index);
                    PickedOrder = Entry.Order;
                }
                break;
            }
            ++Running.NextEntry;
        }
    }
    return Picked;
}

void FTimerManager::MoveOn(int32 GroupIndex, double CallTime)
{
    const FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
    if (Group.NumLive == 0)
    {
        FreeGroup(GroupIndex);
        return;
    }
    CompactIfMostlyStale(GroupIndex);
    // Every timer left was called and loops: all of them are due once more a period later.
    const double ExpireTime = NextExpireTime(CallTime, Group.Period);
    // One comparison per group and call time: the calls still owed this tick, beside the one made.
    if (Time - ExpireTime >= static_cast<double>(Group.Period) * (MaxCallsPerTick - 1))
    {
        ClearRunawayGroup(GroupIndex);
        return;
    }
    GroupIsRunning[static_cast<std::size_t>(GroupIndex)] = 0;
    Enqueue(GroupIndex, ExpireTime, Group.Lane);
}

void FTimerManager::ClearRunawayGroup(int32 GroupIndex)
{
    // Still marked running, the group keeps its entries in place while its timers leave one by one.
    for (std::size_t Index = 0; Index < Groups[static_cast<std::size_t>(GroupIndex)].Entries.size(); ++Index)
    {
        const FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
        const FEntry Entry = Group.Entries[Index];
        if (Entry.Object == nullptr)
        {
            continue;
        }
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Timer: '%s' of %s would be called more than %d times in one tick (period %g s); the timer is cleared",
                          Timers[static_cast<std::size_t>(Entry.Slot)].FunctionName.ToString().c_str(),
                          Entry.Object->GetName().c_str(), MaxCallsPerTick, static_cast<double>(Group.Period)));
        RemoveTimer(Entry.Slot);
    }
    FreeGroup(GroupIndex);
}

void FTimerManager::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (std::size_t Slot = 0; Slot < Timers.size(); ++Slot)
    {
        if (Timers[Slot].Serial == 0)
        {
            continue;
        }
        FEntry& Entry = EntryOf(static_cast<int32>(Slot));
        Collector.AddReferencedObject(Entry.Object);
        if (Entry.Object == nullptr)
        {
            RemoveTimer(static_cast<int32>(Slot));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The heap of lanes, earliest front first

void FTimerManager::HeapPush(int32 LaneIndex)
{
    Lanes[static_cast<std::size_t>(LaneIndex)].HeapIndex = static_cast<int32>(Heap.size());
    Heap.push_back(FLaneHeapItem{0.0, LaneIndex});
}

void FTimerManager::HeapRemove(int32 LaneIndex)
{
    const int32 Index = Lanes[static_cast<std::size_t>(LaneIndex)].HeapIndex;
    const int32 Last = static_cast<int32>(Heap.size()) - 1;
    if (Index != Last)
    {
        HeapSwap(Index, Last);
    }
    Heap.pop_back();
    Lanes[static_cast<std::size_t>(LaneIndex)].HeapIndex = None;
    if (Index < static_cast<int32>(Heap.size()))
    {
        HeapFix(Index);
    }
}

void FTimerManager::HeapFix(int32 Index)
{
    while (Index > 0)
    {
        const int32 Parent = (Index - 1) / 2;
        if (!HeapLess(Index, Parent))
        {
            break;
        }
        HeapSwap(Index, Parent);
        Index = Parent;
    }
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

void FTimerManager::HeapSwap(int32 A, int32 B)
{
    std::swap(Heap[static_cast<std::size_t>(A)], Heap[static_cast<std::size_t>(B)]);
    Lanes[static_cast<std::size_t>(Heap[static_cast<std::size_t>(A)].Lane)].HeapIndex = A;
    Lanes[static_cast<std::size_t>(Heap[static_cast<std::size_t>(B)].Lane)].HeapIndex = B;
}
