/*
 * Implements the hash table that finds objects by outer and name. HomeOf gives the slot where a
 * key's probe starts, and Find, Add and Remove walk on from there, wrapping at the end. A free
 * slot ends a probe, so the table must keep some free and must leave no gap between an entry and
 * its home.
 */
#include "ObjectNameMap.h"

#include "Core/Assert.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace
{
// A power of two, as the masking in HomeOf needs; bit_ceil in SlotsFor and the doubling in Grow
// keep it so.
constexpr std::size_t MinSlots = 1024;
}

std::size_t FObjectNameMap::HomeOf(const UObject* Outer, FName Name) const
{
    const uint64 Key = std::bit_cast<uintptr_t>(Outer) * 0x9E3779B97F4A7C15ull ^ std::hash<FName>()(Name);
    // The high bits are the best mixed.
    return static_cast<std::size_t>((Key * 0xC2B2AE3D27D4EB4Full) >> 20) & (Slots.size() - 1);
}

UObject* FObjectNameMap::Find(const UObject* Outer, FName Name) const
{
    if (Slots.empty())
    {
        return nullptr;
    }
    const std::size_t Mask = Slots.size() - 1;
    for (std::size_t Index = HomeOf(Outer, Name);; Index = (Index + 1) & Mask)
    {
        const FSlot& Slot = Slots[Index];
        if (Slot.Object == nullptr)
        {
            return nullptr;
        }
        if (Slot.Outer == Outer && Slot.Name == Name)
        {
            return Slot.Object;
        }
    }
}

// For 639 entries the sum is 1023, which gives 1024 slots; for 640 it is 1025, which gives 2048.
std::size_t FObjectNameMap::SlotsFor(std::size_t Entries)
{
    // At most five eighths full, so that probe runs stay short.
    return std::max(MinSlots, std::bit_ceil(Entries * 8 / 5 + 1));
}

bool FObjectNameMap::Add(const UObject* Outer, FName Name, UObject* Object)
{
    ENGINE_CHECK(Object != nullptr);
    // Also covers the first entry, when there are no slots yet. One doubling is enough, as Count
    // rises by one at a time.
    if (SlotsFor(Count + 1) > Slots.size())
    {
        Grow();
    }
    const std::size_t Mask = Slots.size() - 1;
    for (std::size_t Index = HomeOf(Outer, Name);; Index = (Index + 1) & Mask)
    {
        FSlot& Slot = Slots[Index];
        if (Slot.Object == nullptr)
        {
            Slot = FSlot{Outer, Name, Object};
            ++Count;
            return true;
        }
        if (Slot.Outer == Outer && Slot.Name == Name)
        {
            return false;
        }
    }
}

void FObjectNameMap::Remove(const UObject* Outer, FName Name, const UObject* Object)
{
    const std::size_t Mask = Slots.size() - 1;
    std::size_t Gap = HomeOf(Outer, Name);
    while (Slots[Gap].Object != Object)
    {
        ENGINE_CHECK(Slots[Gap].Object != nullptr);
        Gap = (Gap + 1) & Mask;
    }
    // Entries after the gap whose home lies at or before it move back into it.
    for (std::size_t Next = (Gap + 1) & Mask; Slots[Next].Object != nullptr; Next = (Next + 1) & Mask)
    {
        const std::size_t Home = HomeOf(Slots[Next].Outer, Slots[Next].Name);
        // Distances are counted round the end of the table. With 8 slots, the gap at 3 and an
        // entry at 5, a home of 3 gives 2 >= 2 and the entry moves; a home of 4 gives 1 >= 2 and
        // it stays, since a probe from 4 would miss it in slot 3.
        if (((Next - Home) & Mask) >= ((Next - Gap) & Mask))
        {
            Slots[Gap] = Slots[Next];
            Gap = Next;
        }
    }
    Slots[Gap] = FSlot{};
    --Count;
}

void FObjectNameMap::Reset(std::size_t Expected)
{
    Slots.assign(SlotsFor(Expected), FSlot{});
    Count = 0;
}

void FObjectNameMap::Grow()
{
    std::vector<FSlot> Old = std::move(Slots);
    Slots.assign(Old.empty() ? MinSlots : Old.size() * 2, FSlot{});
    const std::size_t Mask = Slots.size() - 1;
    for (const FSlot& Entry : Old)
    {
        if (Entry.Object == nullptr)
        {
            continue;
        }
        std::size_t Index = HomeOf(Entry.Outer, Entry.Name);
        // The old keys are distinct, so any free slot will do without comparing keys, and Count
        // stays as it is.
        while (Slots[Index].Object != nullptr)
        {
            Index = (Index + 1) & Mask;
        }
        Slots[Index] = Entry;
    }
}
