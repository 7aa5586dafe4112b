#include "Runner/ValueCompare.h"

#include "Runner/ValueText.h"

#include "Core/Math.h"
#include "Object/CoreStructs.h"
#include "Object/ScriptStruct.h"

#include <cmath>

namespace
{
bool IsTransform(const UProperty* Property)
{
    const UStructProperty* Struct = Cast<UStructProperty>(Property);
    return Struct != nullptr && Struct->Struct == StaticStruct<FTransform>();
}

// The fields a comparison walks: none for a transform, whose rotation has two equal forms, nor for
// a structure that shows no fields (a timer handle); those compare whole.
TArray<UProperty*> FieldsToWalk(const UProperty* Property)
{
    const UStructProperty* Struct = Cast<UStructProperty>(Property);
    return Struct != nullptr && !IsTransform(Property) ? CollectFields(Struct->Struct) : TArray<UProperty*>();
}

// Walks two values of the same property in step: LeafEqual decides for every property that is
// neither an array nor a structure with fields to walk.
template <class FLeafEqual>
bool Compare(const UProperty* Property, const void* A, const void* B, const FLeafEqual& LeafEqual)
{
    if (const UArrayProperty* Array = Cast<UArrayProperty>(Property))
    {
        const int32 Count = UArrayProperty::Num(A);
        if (Count != UArrayProperty::Num(B))
        {
            return false;
        }
        for (int32 Index = 0; Index < Count; ++Index)
        {
            if (!Compare(Array->Inner, Array->GetElementPtr(A, Index), Array->GetElementPtr(B, Index), LeafEqual))
            {
                return false;
            }
        }
        return true;
    }
    const TArray<UProperty*> Fields = FieldsToWalk(Property);
    if (!Fields.IsEmpty())
    {
        for (const UProperty* Field : Fields)
        {
            if (!Compare(Field, Field->ContainerPtrToValuePtr<void>(A), Field->ContainerPtrToValuePtr<void>(B), LeafEqual))
            {
                return false;
            }
        }
        return true;
    }
    return LeafEqual(Property, A, B);
}

// A script writes "nan" to expect what a computation gave no number for: it compares as itself.
bool BothNaN(const UProperty* Leaf, const void* A, const void* B)
{
    return Cast<UFloatProperty>(Leaf) != nullptr && std::isnan(*static_cast<const float*>(A)) &&
           std::isnan(*static_cast<const float*>(B));
}
} // namespace

bool ValuesEqual(const UProperty* Property, const void* A, const void* B)
{
    return Compare(Property, A, B, [](const UProperty* Leaf, const void* LeafA, const void* LeafB) {
        if (Cast<UTextProperty>(Leaf) != nullptr)
        {
            return static_cast<const FText*>(LeafA)->ToString() == static_cast<const FText*>(LeafB)->ToString();
        }
        return Leaf->Identical(LeafA, LeafB) || BothNaN(Leaf, LeafA, LeafB);
    });
}

bool IsNearComparable(const UProperty* Property)
{
    if (const UArrayProperty* Array = Cast<UArrayProperty>(Property))
    {
        return IsNearComparable(Array->Inner);
    }
    if (const UStructProperty* Struct = Cast<UStructProperty>(Property))
    {
        const TArray<UProperty*> Fields = CollectFields(Struct->Struct);
        bool bAllFloats = !Fields.IsEmpty();
        for (const UProperty* Field : Fields)
        {
            bAllFloats = bAllFloats && IsNearComparable(Field);
        }
        return bAllFloats;
    }
    return Cast<UFloatProperty>(Property) != nullptr;
}

bool ValuesNear(const UProperty* Property, const void* A, const void* B, float Tolerance)
{
    return Compare(Property, A, B, [Tolerance](const UProperty* Leaf, const void* LeafA, const void* LeafB) {
        if (IsTransform(Leaf))
        {
            return static_cast<const FTransform*>(LeafA)->Equals(*static_cast<const FTransform*>(LeafB), Tolerance);
        }
        const float Difference = *static_cast<const float*>(LeafA) - *static_cast<const float*>(LeafB);
        return FMath::Abs(Difference) <= Tolerance || BothNaN(Leaf, LeafA, LeafB);
    });
}
