#pragma once

#include "Core/ChunkedArray.h"
#include "Core/FlatIndexMap.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "Core/Types.h"
#include "Object/Function.h"
#include "World/TimerHandle.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

class FReferenceCollector;
class UObject;

// The timers of one world. A timer calls a reflected function without parameters on an object, by
// name: first Period + InitialDelay after it was set, then, when looping, once every Period. When the
// world ticks, every call due by the new world time is made, several per tick when the period is
// shorter than the tick, in order of expiry across all timers (ties in the order the timers were
// set). A timer set during a tick starts at that tick's world time.
//
// Timers wait in groups: the timers of one period due at one time, in the order they were set, wait as
// one entry and stay together from one call to the next, so a call costs the same whether 10 or
// 10,000 timers are pending and moves nothing. Groups wait in lanes, first-in first-out queues of
// groups of one period in order of expiry: a looping group that has made its calls is due one period
// later, after all others of its lane, so it goes to the back, and a call costs the same whether 100
// or 100,000 groups are pending. A group due before the back of its period's lane (one set with a
// longer initial delay went in meanwhile) starts another lane of that period. Only the lanes' fronts
// are ordered, in a heap; groups of one period that meet at one time are merged.
class FTimerManager
{
public:
    // A looping timer whose period is so short that one tick would owe it more calls than this is
    // reported once and cleared at its first call of that tick, so that a tick always ends. Below it,
    // every period gets its call.
    static constexpr int32 MaxCallsPerTick = 1'000'000;

    FTimerManager() = default;
    FTimerManager(const FTimerManager&) = delete;
    FTimerManager& operator=(const FTimerManager&) = delete;

    // The function is found once, here. Refused with a logged warning (unset handle, no timer) for an
    // object that is null or pending destruction or a function it lacks or that takes parameters.
    // A period of 0 or less sets no timer and gives an unset handle. A timer already set for the same
    // object and function name is replaced: it stops and its handle is no longer active.
    FTimerHandle SetTimer(UObject* Object, FName FunctionName, float Period, bool bLoop, float InitialDelay = 0.0f);
    // The name of a function given by its text, as the script library is given it. The names of the
    // texts given lately are kept: content sets the timers of a few functions over and over.
    FName FunctionNameOf(const FString& Text)
    {
        FFunctionNameOfText& Kept = FunctionNamesOfTexts[PlaceOfFunctionText(Text)];
        return Text == Kept.Text ? Kept.Name : KeepFunctionName(Kept, Text);
    }
    // Stops the timer, if it still runs, and unsets the handle. Calls of the timer still due in the
    // tick that is running are dropped.
    void ClearTimer(FTimerHandle& Handle);
    // True from a successful set until the timer is cleared, replaced or, for a timer that does not
    // loop, has made its call.
    bool IsTimerActive(FTimerHandle Handle) const;
    int32 GetNumActiveTimers() const { return NumActive; }

    // The world's part: moves the clock to Now and makes every call due by then (see MaxCallsPerTick).
    // A timer whose object is pending destruction or gone is dropped when it falls due.
    void Tick(double Now);
    double GetTime() const { return Time; }
    // Reports the timers' objects to the garbage collector (an object pending destruction is cleared
    // and its timer dropped).
    void AddReferencedObjects(FReferenceCollector& Collector);

private:
    static constexpr std::size_t NumFunctionNamesKept = 8;

    // A timer's place in its group: what a call needs. The object is null once the timer is cleared.
    struct FEntry
    {
        UObject* Object = nullptr;
        // The entry routine of the object's function.
        FParameterlessFuncPtr Routine = nullptr;
        // When the timer was set among all timers: breaks ties of expiry.
        uint64 Order = 0;
        int32 Slot = -1;
        bool bLoop = false;
        // The object is an actor (its class never changes): its memory is asked for ahead of the call.
        bool bActor = false;
    };

    // A timer by handle: where its entry is, and what finds it by object and function name (the
    // object is never dereferenced through it). Active while its serial is set; parked (still in the
    // lookup) once stopped, until the slot is given up.
    struct FTimer
    {
        const UObject* KeyObject = nullptr;
        FName FunctionName;
        // Changes whenever the slot is used again; 0 while the slot is free.
        uint32 Serial = 0;
        int32 Group = -1;
        int32 Position = -1;
    };

    // Timers of one period due at one expiry time, in the order they were set; the time is kept where
    // the group waits (its lane's slot, or the time of the calls being made). Entries of cleared timers
    // stay until the group is compacted. While its timers are called in turn, a group's record is only
    // read.
    struct FGroup
    {
        std::vector<FEntry> Entries;
        float Period = 0.0f;
        int32 NumLive = 0;
        // Changes whenever the group is freed, so that a lane's stale mention of it is known.
        uint32 Generation = 0;
        // The lane it waits in; while it runs, the lane it came from, where it goes back first.
        int32 Lane = -1;
    };

    struct FLaneSlot
    {
        double ExpireTime = 0.0;
        int32 Group = -1;
        uint32 Generation = 0;
    };

    // Groups of one period in order of expiry, first-in first-out, in a ring whose size is a power of
    // two, counted from the first group ever added. Its front and back groups are live whenever it
    // holds any; groups freed in between stay as stale mentions until it is compacted.
    struct FLane
    {
        float Period = 0.0f;
        std::vector<FLaneSlot> Ring;
        uint64 Head = 0;
        uint64 Tail = 0;
        int32 NumStale = 0;
        int32 HeapIndex = -1;
        bool bFree = false;
    };

    struct FLaneHeapItem
    {
        double FrontExpire;
        int32 Lane;
    };

    // A group whose calls are being made, and its entry whose turn is next.
    struct FRunningGroup
    {
        int32 Group;
        std::size_t NextEntry;
    };

    struct FObjectFunctionKey
    {
        const UObject* Object = nullptr;
        FName Name;
        friend bool operator==(const FObjectFunctionKey&, const FObjectFunctionKey&) = default;
    };
    struct FObjectFunctionKeyHash
    {
        uint64 operator()(const FObjectFunctionKey& Key) const noexcept;
    };
    struct FPeriodHash
    {
        uint64 operator()(uint32 PeriodBits) const noexcept;
    };
    // The keys of the two lookups, kept by what they find: a slot's object and function name, a
    // lane's period.
    struct FKeyOfSlot
    {
        const FTimerManager* Timers;
        FObjectFunctionKey operator()(int32 Slot) const;
    };
    struct FPeriodOfLane
    {
        const FTimerManager* Timers;
        uint32 operator()(int32 Lane) const;
    };

    struct FFunctionNameOfText
    {
        FString Text;
        FName Name;
    };
    static std::size_t PlaceOfFunctionText(const FString& Text)
    {
        const std::size_t Last = Text.empty() ? 0u : static_cast<unsigned char>(Text.back());
        return (Text.size() * 31 + Last) % NumFunctionNamesKept;
    }
    static FName KeepFunctionName(FFunctionNameOfText& Kept, const FString& Text);

    static FTimerHandle MakeHandle(int32 Slot, uint32 Serial);
    // The slot of an active timer, or INDEX_NONE.
    int32 FindSlot(FTimerHandle Handle) const;
    // The slot kept under the object and function, or INDEX_NONE; LastSlotFor only tries the slot set
    // or stopped last.
    int32 FindKeySlot(const FObjectFunctionKey& Key) const;
    int32 LastSlotFor(const FObjectFunctionKey& Key) const;
    int32 AllocateSlot();
    // Stops the timer; its slot stays parked under the timer's object and function, for the next timer
    // of that pair, so that clearing and setting again costs the lookup nothing.
    void RemoveTimer(int32 Slot);
    // Frees the parked slots and takes them out of the lookup.
    void ReleaseParkedSlots();
    // A timer set again: its entry moves to where the new expiry time and period put it.
    void Replace(const FEntry& Entry, double ExpireTime, float Period);
    // True for the last entry of the group at the back of its lane, due at that time with that period.
    bool IsLastOfBackGroup(int32 GroupIndex, int32 Position, double ExpireTime, float Period);
    // Marks an entry cleared; SettleGroup then frees the group when none is left, or compacts it when
    // mostly stale (not while it runs).
    void ClearEntry(int32 GroupIndex, int32 Position);
    void SettleGroup(int32 GroupIndex);
    FEntry& EntryOf(int32 Slot);

    // Puts a newly set timer in the group of its expiry time and period, made when missing.
    void Place(const FEntry& Entry, double ExpireTime, float Period);
    void AddEntry(int32 GroupIndex, const FEntry& Entry);
    int32 NewGroup(float Period);
    // Frees a group that waits nowhere, or one that waits in a lane, taking it out first.
    void FreeGroup(int32 GroupIndex);
    void ReleaseWaitingGroup(int32 GroupIndex);
    // Moves the live entries of Source into Target (same period and expiry), in the order of setting,
    // and frees Source, which waits nowhere.
    void MergeInto(int32 Target, int32 Source);
    // Entries of cleared timers are swept out once they outnumber the live ones (and this); so are
    // stale mentions of groups out of a lane.
    static constexpr std::size_t MinStaleToCompact = 16;
    // A group that loses its timers one by one, between its calls, waits until its cleared entries are
    // this many times the live ones: it is often losing all of them (a turn sets every page's timer
    // again), and each sweep moves every live entry.
    static constexpr std::size_t StalePerLiveWhileClearing = 3;
    void CompactIfMostlyStale(int32 GroupIndex) { CompactIfStaleBeyond(GroupIndex, 1); }
    void CompactIfStaleBeyond(int32 GroupIndex, std::size_t StalePerLive)
    {
        const FGroup& Group = Groups[static_cast<std::size_t>(GroupIndex)];
        const std::size_t NumLive = static_cast<std::size_t>(Group.NumLive);
        if (Group.Entries.size() - NumLive > std::max(NumLive * StalePerLive, MinStaleToCompact))
        {
            Compact(GroupIndex);
        }
    }
    void Compact(int32 GroupIndex);
    bool IsRunning(int32 GroupIndex) const { return GroupIsRunning[static_cast<std::size_t>(GroupIndex)] != 0; }

    static uint32 PeriodBits(float Period) { return std::bit_cast<uint32>(Period); }
    // The lane new groups of the period go to, made when missing.
    int32 CurrentLane(float Period)
    {
        return CachedLane != INDEX_NONE && CachedPeriodBits == PeriodBits(Period) ? CachedLane : FindCurrentLane(Period);
    }
    int32 FindCurrentLane(float Period);
    int32 NewLane(float Period);
    int32 AllocateLane(float Period);
    // Puts a group that waits nowhere at the back of a lane of its period: the preferred one when the
    // group is due no earlier than its back, else the period's current lane, else a new one. A group
    // due with the back group of the lane joins it.
    void Enqueue(int32 GroupIndex, double ExpireTime, int32 PreferredLane);
    // True when the group went into the lane (or joined its back group).
    bool TryEnqueue(int32 GroupIndex, double ExpireTime, int32 LaneIndex);
    void PushBack(int32 LaneIndex, int32 GroupIndex, double ExpireTime);
    // Takes the front group out of a lane and drops the stale mentions that follow it.
    int32 PopFront(int32 LaneIndex);
    void DropStaleFront(int32 LaneIndex);
    void DropStaleBack(int32 LaneIndex);
    bool IsStale(const FLaneSlot& Slot) const;
    static FLaneSlot& LaneSlot(FLane& Lane, uint64 Sequence) { return Lane.Ring[Sequence & (Lane.Ring.size() - 1)]; }
    void GrowRing(int32 LaneIndex);
    void CompactLane(int32 LaneIndex);
    // After a lane's front changed: its place in the heap, or out of it when the lane is empty.
    void LaneFrontChanged(int32 LaneIndex);
    // Frees the lanes left empty.
    void ReleaseEmptyLanes();

    // Makes the calls of the groups due first, then moves each group on by its period.
    void RunDueGroups();
    // Among the groups due together, one per period: a second one of a period is merged into it.
    void StartRunning(int32 GroupIndex);
    // The running group of the period, or INDEX_NONE.
    int32 RunningGroupOf(float Period) const;
    void AddRunning(int32 GroupIndex);
    // The running group whose next live entry was set first, or INDEX_NONE when all are done.
    int32 PickInTieOrder();
    void Call(const FEntry& Entry);
    void MoveOn(int32 GroupIndex, double CallTime);
    // Clears every timer of a group that has just run, each with a warning.
    void ClearRunawayGroup(int32 GroupIndex);

    void HeapPush(int32 LaneIndex);
    void HeapRemove(int32 LaneIndex);
    void HeapFix(int32 Index);
    void HeapSwap(int32 A, int32 B);
    bool HeapLess(int32 A, int32 B) const
    {
        return Heap[static_cast<std::size_t>(A)].FrontExpire < Heap[static_cast<std::size_t>(B)].FrontExpire;
    }

    // In chunks: the first timers of many objects, set at once, make it grow in a frame.
    TChunkedArray<FTimer, 12> Timers;
    std::vector<int32> FreeSlots;
    std::vector<FGroup> Groups;
    // By group, as Groups: apart from the records, so that running a group writes none of them.
    std::vector<uint8> GroupIsRunning;
    std::vector<int32> FreeGroups;
    std::vector<FLane> Lanes;
    std::vector<int32> FreeLanes;
    // Lanes that became empty; freed at the end of a tick (or, between ticks, in batches) unless a
    // group came back to them.
    std::vector<int32> EmptiedLanes;
    // The lanes that hold groups, as a binary min-heap of their fronts' expiry times.
    std::vector<FLaneHeapItem> Heap;
    TFlatIndexMap<FObjectFunctionKey, FObjectFunctionKeyHash, FKeyOfSlot> SlotByObjectFunction{FKeyOfSlot{this}};
    // The slot set or stopped last: a timer is mostly set again right after it was cleared or set, so
    // its key is tried there before the lookup.
    int32 LastSlot = -1;
    TFlatIndexMap<uint32, FPeriodHash, FPeriodOfLane> LaneByPeriod{FPeriodOfLane{this}};
    // The lane found last: timers set one after another mostly share their period.
    uint32 CachedPeriodBits = 0;
    int32 CachedLane = -1;
    // Scratch room for merging the entries of two groups.
    std::vector<FEntry> MergeScratch;
    // The groups whose calls are being made, all due at RunningTime; nothing may release them meanwhile.
    std::vector<FRunningGroup> RunningGroups;
    double RunningTime = -1.0;
    // Counts the entries and groups that calls added to the running ones.
    uint32 RunningChanges = 0;
    // Texts given to FunctionNameOf, each in the place its length and last letter pick.
    FFunctionNameOfText FunctionNamesOfTexts[NumFunctionNamesKept];
    double Time = 0.0;
    uint64 NextOrder = 1;
    int32 NumActive = 0;
    int32 NumParked = 0;
};
