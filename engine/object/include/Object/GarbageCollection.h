#pragma once

#include "Core/Array.h"
#include "Object/Object.h"

#include <type_traits>

class FGarbageCollector;
class FReferenceTokenStream;

// Handed to everything that reports references during a collection. A reference to an object
// pending destruction is set to null; any other object it names is kept.
class FReferenceCollector
{
public:
    void AddReferencedObject(UObject*& Object);

    template <class T>
    void AddReferencedObject(T*& Object)
    {
        static_assert(std::is_base_of_v<UObject, T>);
        UObject* Reference = Object;
        AddReferencedObject(Reference);
        Object = static_cast<T*>(Reference);
    }

    template <class T>
    void AddReferencedObjects(TArray<T*>& Objects)
    {
        for (T*& Object : Objects)
        {
            AddReferencedObject(Object);
        }
    }

    // The references of a value laid out as Tokens says.
    void AddReferencedObjectsInValue(const FReferenceTokenStream& Tokens, void* Value);

private:
    friend class FGarbageCollector;
    explicit FReferenceCollector(FGarbageCollector& InCollector) : Collector(InCollector) {}

    FGarbageCollector& Collector;
};

// Something outside the object graph that keeps objects alive (a world, a viewport, a timer list).
// Registered for as long as it lives.
class FGCRootProvider
{
public:
    FGCRootProvider();
    virtual ~FGCRootProvider();
    FGCRootProvider(const FGCRootProvider&) = delete;
    FGCRootProvider& operator=(const FGCRootProvider&) = delete;

    virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
};

// Mark and sweep. Roots: rooted objects, packages, type objects and default objects, and the root
// providers; from each marked object its outer, its class, its reflected object references and its
// class's extra-references hook. References to objects pending destruction are cleared during the
// mark; unmarked objects are destroyed and freed. Refused (with a warning) while a reflected call
// runs. Returns the number of objects freed.
int32 CollectGarbage();
