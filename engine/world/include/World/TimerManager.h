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
// Timers wait in a priority queue of expiry times; the timers due at one time share one entry, so a
// call costs the same whether 10 or 10,000 timers are pending.
class FTimerManager
{
public:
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

    // The world's part: moves the clock to Now and makes every call due by then. A timer whose
    // object is pending destruction or gone is dropped when it falls due.
    void Tick(double Now);
    double GetTime() const { return Time; }
    // Reports the timers' objects to the garbage collector (an object pending destruction is cleared
    // and its timer dropped).
    void AddReferencedObjects(FReferenceCollector& Collector);

private:
    // What a call needs, kept small: the timers are walked in bulk when they fall due. A timer's
    // expiry time is that of the bucket it waits in.
    struct FTimer
    {
        UObject* Object = nullptr;
        UFunction* Function = nullptr;
        float Period = 0.0f;
        // Changes whenever the slot is used again; 0 while the slot is free.
        uint32 Serial = 0;
        // The bucket it waits in; -1 while its call is being made.
        int32 Bucket = -1;
        bool bLoop = false;
    };

    // What finds a timer by object and function name; the object is never dereferenced.
    struct FTimerKey
    {
        const UObject* Object = nullptr;
        FName FunctionName;
    };

    struct FBucketEntry
    {
        int32 Slot;
        uint32 Serial;
        // When the timer was set among all timers: breaks ties of expiry.
        uint64 Order;
    };

    // The timers due at one expiry time, in tie order. Entries of cleared timers stay until the
    // bucket runs or is compacted.
    struct FBucket
    {
        double ExpireTime = 0.0;
        std::vector<FBucketEntry> Entries;
        int32 NumLive = 0;
        int32 HeapIndex = -1;
        // Every timer of it was cleared: it waits, empty, for timers set again at its time (as a
        // timer replaced by itself is) or to fall due.
        bool bEmptied = false;
    };

    struct FObjectFunctionKey
    {
        const UObject* Object;
        int32 Name;
        friend bool operator==(const FObjectFunctionKey&, const FObjectFunctionKey&) = default;
    };
    struct FObjectFunctionKeyHash
    {
        std::size_t operator()(const FObjectFunctionKey& Key) const noexcept;
    };
    struct FExpireTimeHash
    {
        std::size_t operator()(double ExpireTime) const noexcept;
    };

    static FTimerHandle MakeHandle(int32 Slot, uint32 Serial);
    // The slot of an active timer, or INDEX_NONE.
    int32 FindSlot(FTimerHandle Handle) const;
    int32 AllocateSlot();
    // Takes the timer out of the lookup, then frees it.
    void RemoveTimer(int32 Slot);
    // Takes the timer out of its bucket and frees the slot; the lookup is the caller's.
    void FreeTimer(int32 Slot);
    void ReleaseEmptiedBuckets();
    void Schedule(int32 Slot, double ExpireTime, uint64 Order);
    // The bucket of that expiry time, made when missing.
    int32 FindOrAddBucket(double ExpireTime);
    static void InsertInTieOrder(std::vector<FBucketEntry>& Entries, const FBucketEntry& Entry);
    void ReleaseBucket(int32 BucketIndex);
    void CompactBucket(FBucket& Bucket);
    void RunBucket(int32 BucketIndex);

    bool HeapLess(int32 A, int32 B) const;
    void HeapSwap(int32 A, int32 B);
    void HeapUp(int32 Index);
    void HeapDown(int32 Index);
    void HeapRemove(int32 Index);

    std::vector<FTimer> Timers;
    // By slot, as Timers.
    std::vector<FTimerKey> TimerKeys;
    std::vector<int32> FreeSlots;
    std::vector<FBucket> Buckets;
    std::vector<int32> FreeBuckets;
    // Bucket indices ordered as a binary min-heap of expiry time.
    std::vector<int32> Heap;
    std::unordered_map<double, int32, FExpireTimeHash> BucketByTime;
    std::unordered_map<FObjectFunctionKey, int32, FObjectFunctionKeyHash> SlotByObjectFunction;
    // The last bucket found by expiry time: consecutive schedules mostly land in one bucket.
    double CachedExpireTime = -1.0;
    int32 CachedBucket = -1;
    // The bucket whose calls are being made, which nothing may release meanwhile.
    int32 RunningBucket = -1;
    int32 NumEmptiedBuckets = 0;
    double Time = 0.0;
    uint64 NextOrder = 1;
    int32 NumActive = 0;
};
