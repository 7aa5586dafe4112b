#pragma once

#include "Core/Array.h"
#include "World/BlueprintFunctionLibrary.h"

// The array operations of scripts. An index outside the array is reported on the script message
// channel and the operation refused: a read yields the element type's default, a write, a removal or
// a resize to a negative size or beyond MaxScriptArrayNum changes nothing. The caller goes on in
// every case.
class UKismetArrayLibrary : public UBlueprintFunctionLibrary
{
public:
    using UBlueprintFunctionLibrary::UBlueprintFunctionLibrary;
    static UClass* StaticClass();

    // Error "Attempted to access index %d from array of length %d!" when out of range.
    template <class T>
    static T Array_Get(const TArray<T>& TargetArray, int32 Index)
    {
        if (!TargetArray.IsValidIndex(Index))
        {
            ReportInvalidGet(Index, TargetArray.Num());
            return T();
        }
        return TargetArray[Index];
    }

    // Warning "Attempted to set an invalid index on array [%d/%d]!" when out of range.
    template <class T>
    static void Array_Set(TArray<T>& TargetArray, int32 Index, const T& Item)
    {
        if (!TargetArray.IsValidIndex(Index))
        {
            ReportInvalidSet(Index, TargetArray.Num());
            return;
        }
        TargetArray[Index] = Item;
    }

    // Warning "Attempted to remove an item from an invalid index from array [%d/%d]!" when out of range.
    template <class T>
    static void Array_Remove(TArray<T>& TargetArray, int32 IndexToRemove)
    {
        if (!TargetArray.IsValidIndex(IndexToRemove))
        {
            ReportInvalidRemove(IndexToRemove, TargetArray.Num());
            return;
        }
        TargetArray.RemoveAt(IndexToRemove);
    }

    // New elements take the default value. Warning "Attempted to resize an array using negative size:
    // Size = %d!" for a negative size; a size above MaxScriptArrayNum is refused in the same way.
    template <class T>
    static void Array_Resize(TArray<T>& TargetArray, int32 Size)
    {
        if (Size < 0 || Size > MaxScriptArrayNum)
        {
            ReportRefusedResize(Size);
            return;
        }
        TargetArray.SetNum(Size);
    }

private:
    static void ReportInvalidGet(int32 Index, int32 Num);
    static void ReportInvalidSet(int32 Index, int32 Num);
    static void ReportInvalidRemove(int32 Index, int32 Num);
    static void ReportRefusedResize(int32 Size);
};
