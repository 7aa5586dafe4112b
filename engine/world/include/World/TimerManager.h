#pragma once

#include "Core/Name.h"
#include "Core/Types.h"
#include "World/TimerHandle.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class FReferenceCollector;
class UFunction;
class UObject;

// The timers of one world. A timer calls a reflected function without parameters on an object, by
// name: first Period + InitialDelay after it was set, then, when looping, once every Period. When the
// world ticks, every call due by the new world time is made, several per tick when the period is
// shorter than the tick, in order of expiry across all timers (ties in the order the timers were
// set). A timer set during a tick starts at that tick's world time.
//
// Timers wait in a priority queue of expiry times. Timers of one period due at one time form a group,
// which waits as one entry and stays together from one call to the next, so a call costs the same
// whether 10 or 10,000 timers are pending and moves nothing.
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
    // What a call needs, kept small: the timers of a group are walked in bulk when they fall due.
    struct FTimer
    {
        UObject* Object = nullptr;
        UFunction* Function = nullptr;
        // When the timer was set among all timers: breaks ties of expiry.
        uint64 Order = 0;
        // Changes whenever the slot is used again; 0 while the slot is free.
        uint32 Serial = 0;
        // The group it belongs to.
        int32 Group = -1;
        bool bLoop = false;
    };

    // What finds a timer by object and function name; the object is never dereferenced.
    struct FTimerKey
    {
        const UObject* Object = nullptr;
        FName FunctionName;
    };

    struct FGroupEntry
    {
        int32 Slot;
        uint32 Serial;
    };

    // Timers of one period due at one expiry time, in the order they were set. Entries of cleared
    // timers stay until the group is compacted.
    struct FGroup
    {
        double ExpireTime = 0.0;
        float Period = 0.0f;
        std::vector<FGroupEntry> Entries;
        int32 NumLive = 0;
        int32 HeapIndex = -1;
        // While its calls are being made: out of the heap, and the entry whose turn is next.
        bool bRunning = false;
        std::size_t NextEntry = 0;
    };

    struct FGroupKey
    {
        double ExpireTime;
        float Period;
        friend bool operator==(const FGroupKey&, const FGroupKey&) = default;
    };
    struct FGroupKeyHash
    {
        std::size_t operator()(const FGroupKey& Key) const noexcept;
    };
    struct FObjectFunctionKey
    {
        const UObject* Object;
        FName Name;
        friend bool operator==(const FObjectFunctionKey&, const FObjectFunctionKey&) = default;
    };
    struct FObjectFunctionKeyHash
    {
        std::size_t operator()(const FObjectFunctionKey& Key) const noexcept;
    };

    static FTimerHandle MakeHandle(int32 Slot, uint32 Serial);
    // The slot of an active timer, or INDEX_NONE.
    int32 FindSlot(FTimerHandle Handle) const;
    int32 AllocateSlot();
    // Takes the timer out of the lookup, then frees it.
    void RemoveTimer(int32 Slot);
    // Takes the timer out of its group and frees the slot; the lookup is the caller's.
    void FreeTimer(int32 Slot);

    // Puts the timer in the group of its expiry time and period, made when missing.
    void JoinGroup(int32 Slot, double ExpireTime, float Period);
    int32 FindOrAddGroup(const FGroupKey& Key);
    void ReleaseGroup(int32 GroupIndex);
    // Takes the group's key out of the lookup when new timers of that key would join this group.
    void ForgetKey(int32 GroupIndex);
    // Entries of cleared timers are swept out once they outnumber the live ones.
    void CompactIfMostlyStale(FGroup& Group);

    // Makes the calls of the groups due first, then moves each group on by its period.
    void RunDueGroups();
    // The running group whose next live entry was set first, or INDEX_NONE when all are done.
    int32 PickInTieOrder();
    void CallIfLive(FGroupEntry Entry);
    void MoveOn(int32 GroupIndex);
    // Clears every timer of a group that has just run, each with a warning.
    void ClearRunawayGroup(int32 GroupIndex);

    bool HeapLess(int32 A, int32 B) const;
    void HeapPush(int32 GroupIndex);
    void HeapSwap(int32 A, int32 B);
    void HeapUp(int32 Index);
    void HeapDown(int32 Index);
    void HeapRemove(int32 Index);

    std::vector<FTimer> Timers;
    // By slot, as Timers.
    std::vector<FTimerKey> TimerKeys;
    std::vector<int32> FreeSlots;
    std::vector<FGroup> Groups;
    std::vector<int32> FreeGroups;
    // Group indices ordered as a binary min-heap of expiry time; groups whose calls are being made
    // are out of it.
    std::vector<int32> Heap;
    // The group new timers of a period and expiry time join.
    std::unordered_map<FGroupKey, int32, FGroupKeyHash> GroupByKey;
    std::unordered_map<FObjectFunctionKey, int32, FObjectFunctionKeyHash> SlotByObjectFunction;
    // The group found last: timers set one after another mostly join one group.
    FGroupKey CachedKey{-1.0, 0.0f};
    int32 CachedGroup = -1;
    // The groups whose calls are being made, all due at RunningTime; nothing may release them meanwhile.
    std::vector<int32> RunningGroups;
    double RunningTime = -1.0;
    double Time = 0.0;
    uint64 NextOrder = 1;
    int32 NumActive = 0;
};
