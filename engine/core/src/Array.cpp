/*
 * Keeps a type-erased growable array in one aligned block, with element size, alignment and
 * lifetime work supplied by the caller's ops. Insertion opens a gap by relocating the tail, and
 * the value-adding calls then construct into it; removal destroys a range and closes the hole.
 * Removal keeps the capacity, while emptying frees the block. One array needs ops of the same
 * element type throughout, since neither size nor alignment is stored.
 */
#include "Core/Array.h"

#include <cstddef>
#include <limits>
#include <new>

namespace
{
std::byte* ElementAt(void* Data, int32 Index, int32 ElementSize)
{
    return static_cast<std::byte*>(Data) + static_cast<std::size_t>(Index) * static_cast<std::size_t>(ElementSize);
}

void* Allocate(int32 Count, const FScriptArrayElementOps& Ops)
{
    return ::operator new(static_cast<std::size_t>(Count) * static_cast<std::size_t>(Ops.Size),
                          std::align_val_t(static_cast<std::size_t>(Ops.Alignment)));
}

void Free(void* Data, const FScriptArrayElementOps& Ops)
{
    // Empty also comes here for an array that has no block. The alignment must equal the one given
    // to Allocate, as aligned new and delete have to match.
    if (Data != nullptr)
    {
        ::operator delete(Data, std::align_val_t(static_cast<std::size_t>(Ops.Alignment)));
    }
}

// Room for Needed elements with headroom, so repeated appends stay amortised constant.
int32 GrownCapacity(int32 CurrentMax, int32 Needed)
{
    // Summed in 64 bits so that it cannot overflow. A capacity of 4 that must hold 5 becomes 4 + 2
    // + 4 = 10.
    const int64 Grown = static_cast<int64>(CurrentMax) + CurrentMax / 2 + 4;
    const int64 Limit = std::numeric_limits<int32>::max();
    return static_cast<int32>(Grown < Needed ? Needed : (Grown > Limit ? Limit : Grown));
}
}

void* FScriptArray::GetElement(int32 Index, int32 ElementSize)
{
    ENGINE_CHECK(IsValidIndex(Index));
    return ElementAt(Data, Index, ElementSize);
}

const void* FScriptArray::GetElement(int32 Index, int32 ElementSize) const
{
    ENGINE_CHECK(IsValidIndex(Index));
    return ElementAt(Data, Index, ElementSize);
}

// The gap counts towards ArrayNum at once but holds raw memory, so the caller must construct it
// before anything reads or destroys those elements.
void FScriptArray::InsertUninitialized(int32 Index, int32 Count, const FScriptArrayElementOps& Ops)
{
    ENGINE_CHECK(Index >= 0 && Index <= ArrayNum && Count >= 0);
    ENGINE_CHECK(static_cast<int64>(ArrayNum) + Count <= std::numeric_limits<int32>::max());
    if (Count == 0)
    {
        return;
    }
    const int32 Tail = ArrayNum - Index;
    if (ArrayNum + Count > ArrayMax)
    {
        // Moves each element once, straight to its place in the new block.
        const int32 NewMax = GrownCapacity(ArrayMax, ArrayNum + Count);
        void* NewData = Allocate(NewMax, Ops);
        if (Data != nullptr)
        {
            Ops.Relocate(NewData, Data, Index);
            Ops.Relocate(ElementAt(NewData, Index + Count, Ops.Size), ElementAt(Data, Index, Ops.Size), Tail);
            Free(Data, Ops);
        }
        Data = NewData;
        ArrayMax = NewMax;
    }
    else
    {
        // With 5 elements, Index 2 and Count 2, elements 2..4 move to 4..6. The ranges overlap, so
        // Relocate must cope with that.
        Ops.Relocate(ElementAt(Data, Index + Count, Ops.Size), ElementAt(Data, Index, Ops.Size), Tail);
    }
    ArrayNum += Count;
}

void FScriptArray::InsertValues(int32 Index, int32 Count, const FScriptArrayElementOps& Ops)
{
    InsertUninitialized(Index, Count, Ops);
    if (Count > 0)
    {
        Ops.Construct(ElementAt(Data, Index, Ops.Size), Count);
    }
}

int32 FScriptArray::AddValues(int32 Count, const FScriptArrayElementOps& Ops)
{
    const int32 First = ArrayNum;
    InsertValues(First, Count, Ops);
    return First;
}

void FScriptArray::RemoveValues(int32 Index, int32 Count, const FScriptArrayElementOps& Ops)
{
    ENGINE_CHECK(Index >= 0 && Count >= 0 && static_cast<int64>(Index) + Count <= ArrayNum);
    if (Count == 0)
    {
        return;
    }
    Ops.Destruct(ElementAt(Data, Index, Ops.Size), Count);
    // Here the overlap runs downwards: removing 2 elements at index 1 of 6 moves 3..5 to 1..3.
    Ops.Relocate(ElementAt(Data, Index, Ops.Size), ElementAt(Data, Index + Count, Ops.Size), ArrayNum - Index - Count);
    ArrayNum -= Count;
}

void FScriptArray::Resize(int32 NewNum, const FScriptArrayElementOps& Ops)
{
    ENGINE_CHECK(NewNum >= 0);
    if (NewNum > ArrayNum)
    {
        AddValues(NewNum - ArrayNum, Ops);
    }
    else
    {
        // An unchanged size also lands here and removes nothing.
        RemoveValues(NewNum, ArrayNum - NewNum, Ops);
    }
}

void FScriptArray::Empty(const FScriptArrayElementOps& Ops)
{
    if (ArrayNum > 0)
    {
        Ops.Destruct(Data, ArrayNum);
    }
    Free(Data, Ops);
    Data = nullptr;
    ArrayNum = 0;
    ArrayMax = 0;
}

void FScriptArray::CopyFrom(const FScriptArray& Source, const FScriptArrayElementOps& Ops)
{
    // Emptying first would destroy the very elements to be copied.
    if (&Source == this)
    {
        return;
    }
    Empty(Ops);
    if (Source.ArrayNum == 0)
    {
        return;
    }
    Data = Allocate(Source.ArrayNum, Ops);
    Ops.CopyConstruct(Data, Source.Data, Source.ArrayNum);
    ArrayNum = Source.ArrayNum;
    ArrayMax = Source.ArrayNum;
}

void FScriptArray::MoveFrom(FScriptArray& Source, const FScriptArrayElementOps& Ops)
{
    if (&Source == this)
    {
        return;
    }
    Empty(Ops);
    // The block changes owner without its elements being touched; Source must then forget it, or
    // both arrays would free it.
    Data = Source.Data;
    ArrayNum = Source.ArrayNum;
    ArrayMax = Source.ArrayMax;
    Source.Data = nullptr;
    Source.ArrayNum = 0;
    Source.ArrayMax = 0;
}
