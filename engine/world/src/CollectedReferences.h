#pragma once

#include "Core/Array.h"
#include "Object/GarbageCollection.h"

// Reports a list of objects to the garbage collector and drops the entries it cleared (objects
// pending destruction).
template <class T>
void ReportAndDropCleared(FReferenceCollector& Collector, TArray<T*>& Objects)
{
    Collector.AddReferencedObjects(Objects);
    for (int32 Index = Objects.Num() - 1; Index >= 0; --Index)
    {
        if (Objects[Index] == nullptr)
        {
            Objects.RemoveAt(Index);
        }
    }
}
