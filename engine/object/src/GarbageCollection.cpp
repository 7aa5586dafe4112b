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

// One mark pass over the object graph; the sweep is left to the caller. Marks are kept by object
// index, so clearing them and finding the unmarked touches no object.
class FGarbageCollector
{
public:
    FGarbageCollector() : Collector(*this), Marks(FObjectRegistry::Get().AllObjects().size(), 0) {}

    // Marks from the roots, then from the root providers.
    void Mark(const std::vector<UObject*>& Roots)
    {
        for (UObject* Root : Roots)
        {
            Keep(Root);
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

    const std::vector<uint8>& GetMarks() const { return Marks; }

    static bool IsRoot(const UObject* Object, const UClass* PackageClass)
    {
        return !Object->bPendingKill &&
               (Object->bRooted || Object->HasAnyFlags(RF_ClassDefaultObject) || Object->GetClass() == PackageClass);
    }

private:
    void Keep(UObject* Object)
    {
        uint8& Marked = Marks[static_cast<std::size_t>(FObjectRegistry::IndexOf(Object))];
        if (Marked == 0)
        {
            Marked = 1;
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
    std::vector<uint8> Marks;
    std::vector<UObject*> Stack;
};

void FReferenceCollector::AddReferencedObject(UObject*& Object)
{
    Collector.AddReference(Object);
}

int32 CollectGarbage()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    if (ObjectPrivate::ReflectedCallDepth > 0)
    {
        LogMessage(LogObject, ELogVerbosity::Warning, "CollectGarbage: not run during a reflected call");
        return 0;
    }
    const UClass* PackageClass = UPackage::StaticClass();
    const std::vector<UObject*>& Objects = Registry.AllObjects();
    const std::vector<uint8>& Candidates = Registry.RootCandidates();
    std::vector<UObject*> Roots;
    for (std::size_t Index = 0; Index < Objects.size(); ++Index)
    {
        if (Candidates[Index] != 0 && FGarbageCollector::IsRoot(Objects[Index], PackageClass))
        {
            Roots.push_back(Objects[Index]);
        }
    }
    FGarbageCollector Collector;
    Collector.Mark(Roots);
    std::vector<UObject*> Unreachable;
    const std::vector<uint8>& Marks = Collector.GetMarks();
    for (std::size_t Index = 0; Index < Objects.size(); ++Index)
    {
        if (Marks[Index] == 0)
        {
            Unreachable.push_back(Objects[Index]);
        }
    }
    Registry.Destroy(Unreachable);
    return static_cast<int32>(Unreachable.size());
}

void ObjectPrivate::DestroyAllButCompiledInTypes()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    std::vector<UObject*> Doomed;
    std::vector<UObject*> Kept;
    for (UObject* Object : Registry.AllObjects())
    {
        const UPackage* Package = Object->GetOutermost();
        if (Package == nullptr || !Package->HoldsCompiledInTypes())
        {
            Object->MarkPendingKill();
            Doomed.push_back(Object);
        }
        else
        {
            Kept.push_back(Object);
        }
    }
    // Clears the references the kept objects and the root providers hold to the doomed ones.
    FGarbageCollector Collector;
    Collector.Mark(Kept);
    Registry.Destroy(Doomed);
}
