#include "Object/GarbageCollection.h"

#include "GarbageCollectionInternal.h"
#include "ObjectRegistry.h"
#include "Object/Class.h"
#include "Object/ObjectLog.h"
#include "Object/Package.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<FGCRootProvider*>& RootProviders()
{
    static std::vector<FGCRootProvider*>* Providers = new std::vector<FGCRootProvider*>();
    return *Providers;
}
} // namespace

FGCRootProvider::FGCRootProvider()
{
    RootProviders().push_back(this);
}

FGCRootProvider::~FGCRootProvider()
{
    std::vector<FGCRootProvider*>& Providers = RootProviders();
    Providers.erase(std::remove(Providers.begin(), Providers.end(), this), Providers.end());
}

// One mark pass over the object graph; the sweep is left to the caller.
class FGarbageCollector
{
public:
    FGarbageCollector() : Collector(*this)
    {
        for (UObject* Object : FObjectRegistry::Get().AllObjects())
        {
            Object->bReachable = false;
        }
    }

    // Marks from every object for which IsRoot is true, then from the root providers.
    template <class RootTest>
    void Mark(RootTest IsRoot)
    {
        for (UObject* Object : FObjectRegistry::Get().AllObjects())
        {
            if (IsRoot(Object))
            {
                Keep(Object);
            }
        }
        for (FGCRootProvider* Provider : RootProviders())
        {
            Provider->AddReferencedObjects(Collector);
        }
        while (!Stack.empty())
        {
            UObject* Object = Stack.back();
            Stack.pop_back();
            Visit(Object);
        }
    }

    void AddReference(UObject*& Reference)
    {
        if (Reference == nullptr)
        {
            return;
        }
        if (Reference->bPendingKill)
        {
            Reference = nullptr;
            return;
        }
        Keep(Reference);
    }

    static bool IsReachable(const UObject* Object) { return Object->bReachable; }
    static bool IsPendingKill(const UObject* Object) { return Object->bPendingKill; }
    static bool IsRooted(const UObject* Object) { return Object->bRooted; }

private:
    void Keep(UObject* Object)
    {
        if (!Object->bReachable)
        {
            Object->bReachable = true;
            Stack.push_back(Object);
        }
    }

    void Visit(UObject* Object)
    {
        // An object keeps its outer, even one pending destruction, so its path stays sound.
        if (UObject* Outer = Object->GetOuter())
        {
            Keep(Outer);
        }
        UClass* Class = Object->GetClass();
        Keep(Class);
        Class->AddReferencedObjectsInValue(Object, Collector);
        if (Class->ClassAddReferencedObjects != nullptr)
        {
            Class->ClassAddReferencedObjects(Object, Collector);
        }
    }

    FReferenceCollector Collector;
    std::vector<UObject*> Stack;
};

void FReferenceCollector::AddReferencedObject(UObject*& Object)
{
    Collector.AddReference(Object);
}

int32 CollectGarbage()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    if (Registry.CallDepth > 0)
    {
        LogMessage(LogObject, ELogVerbosity::Warning, "CollectGarbage: not run during a reflected call");
        return 0;
    }
    const UClass* PackageClass = UPackage::StaticClass();
    FGarbageCollector Collector;
    Collector.Mark([PackageClass](const UObject* Object) {
        return !FGarbageCollector::IsPendingKill(Object) &&
               (FGarbageCollector::IsRooted(Object) || Object->HasAnyFlags(RF_ClassDefaultObject) ||
                Object->GetClass() == PackageClass);
    });
    std::vector<UObject*> Unreachable;
    for (UObject* Object : Registry.AllObjects())
    {
        if (!FGarbageCollector::IsReachable(Object))
        {
            Unreachable.push_back(Object);
        }
    }
    Registry.Destroy(Unreachable);
    return static_cast<int32>(Unreachable.size());
}

void ObjectPrivate::DestroyAllButCompiledInTypes()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    std::vector<UObject*> Doomed;
    for (UObject* Object : Registry.AllObjects())
    {
        const UPackage* Package = Object->GetOutermost();
        if (Package == nullptr || !Package->HoldsCompiledInTypes())
        {
            Object->MarkPendingKill();
            Doomed.push_back(Object);
        }
    }
    // Clears the references the kept objects and the root providers hold to the doomed ones.
    FGarbageCollector Collector;
    Collector.Mark([](const UObject* Object) { return !FGarbageCollector::IsPendingKill(Object); });
    Registry.Destroy(Doomed);
}
