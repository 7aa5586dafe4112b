/*
 * Starts, ends, copies and compares property values that are known only by address. The base
 * versions treat a value as ElementSize raw bytes, while array values go through FScriptArray with
 * ElementOps and struct values go to their UScriptStruct. Storage must be initialized before it is
 * copied into, compared or destroyed, because the array versions expect a live FScriptArray there.
 */
#include "Object/Property.h"

#include "Object/ScriptStruct.h"

#include <cstring>

void UProperty::InitializeValue(void* Dest) const
{
    std::memset(Dest, 0, static_cast<std::size_t>(ElementSize));
}

void UProperty::DestroyValue(void*) const
{
}

void UProperty::CopyValue(void* Dest, const void* Source) const
{
    std::memcpy(Dest, Source, static_cast<std::size_t>(ElementSize));
}

bool UProperty::Identical(const void* A, const void* B) const
{
    // Bits decide here, not numeric value: 0.0f and -0.0f would differ in a type that keeps this
    // version.
    return std::memcmp(A, B, static_cast<std::size_t>(ElementSize)) == 0;
}

// ---------------------------------------------------------------------------------------------
// UArrayProperty

void* UArrayProperty::GetElementPtr(void* Value, int32 Index) const
{
    return static_cast<FScriptArray*>(Value)->GetElement(Index, Inner->GetElementSize());
}

const void* UArrayProperty::GetElementPtr(const void* Value, int32 Index) const
{
    return static_cast<const FScriptArray*>(Value)->GetElement(Index, Inner->GetElementSize());
}

void UArrayProperty::Resize(void* Value, int32 NewNum) const
{
    static_cast<FScriptArray*>(Value)->Resize(NewNum, *ElementOps);
}

void UArrayProperty::InitializeValue(void* Dest) const
{
    ::new (Dest) FScriptArray();
}

void UArrayProperty::DestroyValue(void* Dest) const
{
    static_cast<FScriptArray*>(Dest)->Empty(*ElementOps);
}

void UArrayProperty::CopyValue(void* Dest, const void* Source) const
{
    static_cast<FScriptArray*>(Dest)->CopyFrom(*static_cast<const FScriptArray*>(Source), *ElementOps);
}

bool UArrayProperty::Identical(const void* A, const void* B) const
{
    const int32 Count = Num(A);
    // Equal counts make each index below valid in both arrays; two empty arrays skip the loop and
    // are identical.
    if (Count != Num(B))
    {
        return false;
    }
    for (int32 Index = 0; Index < Count; ++Index)
    {
        // Inner compares the elements, so nested arrays match by content even though their storage
        // addresses differ.
        if (!Inner->Identical(GetElementPtr(A, Index), GetElementPtr(B, Index)))
        {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// UStructProperty

void UStructProperty::InitializeValue(void* Dest) const
{
    Struct->InitializeStruct(Dest);
}

void UStructProperty::DestroyValue(void* Dest) const
{
    Struct->DestroyStruct(Dest);
}

void UStructProperty::CopyValue(void* Dest, const void* Source) const
{
    Struct->CopyScriptStruct(Dest, Source);
}

bool UStructProperty::Identical(const void* A, const void* B) const
{
    return Struct->CompareScriptStruct(A, B);
}
