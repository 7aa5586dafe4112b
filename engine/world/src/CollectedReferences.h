#pragma once

#include "Core/Array.h"
#include "Object/GarbageCollection.h"

// Reports a list of objects to the garbage collector and drops the entries it cleared (objects
// pending destruction).
template <class T>
void ReportAndDropCleared(FReferenceCollector& Collector, TArray<T*>& Objects)
{
    Collector.AddReferencedObjects(Objects);
    // One pass, keeping the order: many entries may go at once.
    int32 Kept = 0;
    for (int32 Index = 0; Index < Objects.Num(); ++Index)
    {
        if (Objects[Index] != nullptr)
        {
            Objects[Kept++] = Objects[Index];
        }
    }
    Objects.SetNum(Kept);
}
