#pragma once

#include "Core/Name.h"
#include "Core/Types.h"

#include <cstddef>
#include <vector>

class UObject;

// Objects by outer and name: open addressing with linear probing, each slot holding its key, so
// that neither a lookup nor a removal looks at another object or allocates. Removal shifts the
// entries behind back into the gap, so that no slot is left marked as deleted.
class FObjectNameMap
{
public:
    UObject* Find(const UObject* Outer, FName Name) const;
    // False (and nothing added) when the key is taken.
    bool Add(const UObject* Outer, FName Name, UObject* Object);
    // Removes the entry of that key, which must hold Object.
    void Remove(const UObject* Outer, FName Name, const UObject* Object);
    // Empties the map, sized for Expected entries: cheaper than removing most entries one by one.
    void Reset(std::size_t Expected);
    std::size_t Num() const { return Count; }

private:
    struct FSlot
    {
        const UObject* Outer = nullptr;
        FName Name;
        // Null: the slot is free.
        UObject* Object = nullptr;
    };

    std::size_t HomeOf(const UObject* Outer, FName Name) const;
    void Grow();
    static std::size_t SlotsFor(std::size_t Entries);

    std::vector<FSlot> Slots;
    std::size_t Count = 0;
};
