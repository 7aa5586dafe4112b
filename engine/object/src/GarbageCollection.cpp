#include "Object/GarbageCollection.h"

#include "GarbageCollectionInternal.h"
#include "ObjectRegistry.h"
#include "Object/Class.h"
#include "Object/ObjectLog.h"
#include "Object/Package.h"

#include <algorithm>
#include <memory>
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
// index, so clearing them and finding the unmarked touches no object. A finger walks the indices in
// order and visits each marked object (its outer, its class, the places of its class's reference
// token stream, the class's hook): an object marked ahead of the finger is visited when the finger
// gets there, one behind it waits on a stack. Indices follow creation, so the walk mostly follows
// memory.
class FGarbageCollector
{
public:
    FGarbageCollector() : Collector(*this), Objects(FObjectRegistry::Get().AllObjects()), Marks(new bool[Objects.size()]()) {}

    // Marks from the roots and the root providers, then walks the finger.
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
        for (Finger = 0; Finger < Objects.size(); ++Finger)
        {
            if (Marks[Finger])
            {
                // Live objects mostly come in runs: the walk through one looks ahead.
                if (Finger + LookAhead < Objects.size())
                {
                    PrefetchObject(Objects[Finger + LookAhead]);
                }
                Visit(Objects[Finger]);
                while (!Stack.empty())
                {
                    UObject* Object = Stack.back();
                    Stack.pop_back();
                    Visit(Object);
                }
            }
        }
    }

    void AddReference(UObject*& Reference)
    {
        UObject* Object = Reference;
        if (Object == nullptr)
        {
            return;
        }
        if (Object->bPendingKill)
        {
            Reference = nullptr;
            return;
        }
        Keep(Object);
    }

    void AddReferencesInValue(const FReferenceToken* Token, const FReferenceToken* End, uint8* Value)
    {
        for (; Token != End; ++Token)
        {
            uint8* Place = Value + Token->Offset;
            switch (Token->Kind)
            {
            case FReferenceToken::EKind::Object:
                AddReference(*reinterpret_cast<UObject**>(Place));
                break;
            case FReferenceToken::EKind::ObjectArray:
            {
                FScriptArray& Array = *reinterpret_cast<FScriptArray*>(Place);
                UObject** Elements = static_cast<UObject**>(Array.GetData());
                const int32 Count = Array.Num();
                for (int32 Index = 0; Index < Count; ++Index)
                {
                    AddReference(Elements[Index]);
                }
                break;
            }
            case FReferenceToken::EKind::Array:
            {
                FScriptArray& Array = *reinterpret_cast<FScriptArray*>(Place);
                uint8* Element = static_cast<uint8*>(Array.GetData());
                const FReferenceToken* ElementEnd = Token + 1 + Token->NumElementTokens;
                const int32 Count = Array.Num();
                for (int32 Index = 0; Index < Count; ++Index, Element += Token->ElementSize)
                {
                    AddReferencesInValue(Token + 1, ElementEnd, Element);
                }
                Token = ElementEnd - 1;
                break;
            }
            }
        }
    }

    bool IsMarked(std::size_t Index) const { return Marks[Index]; }

    static bool IsRoot(const UObject* Object, const UClass* PackageClass)
    {
        return !Object->bPendingKill &&
               (Object->bRooted || Object->HasAnyFlags(RF_ClassDefaultObject) || Object->GetClass() == PackageClass);
    }

private:
    // An object found behind the finger waits on the stack; one ahead of it is visited when the
    // finger gets there.
    void Keep(UObject* Object)
    {
        const std::size_t Index = static_cast<std::size_t>(Object->InternalIndex);
        bool& Marked = Marks[Index];
        if (!Marked)
        {
            Marked = true;
            if (Index < Finger)
            {
                Stack.push_back(Object);
            }
        }
    }

    // Objects made one after another mostly lie one after another: asking for the memory of the
    // object some indices ahead, from its start, lets it arrive before the finger gets there.
    static void PrefetchObject(const UObject* Object)
    {
        const char* Start = reinterpret_cast<const char*>(Object);
        for (std::size_t Offset = 0; Offset < PrefetchBytes; Offset += CacheLineBytes)
        {
            __builtin_prefetch(Start + Offset);
        }
    }

    void Visit(UObject* Object)
    {
        // An object keeps its outer, even one pending destruction, so its path stays sound.
        if (UObject* Outer = Object->OuterPrivate)
        {
            Keep(Outer);
        }
        UClass* Class = Object->ClassPrivate;
        Keep(Class);
        const FReferenceTokenStream& Tokens = Class->GetReferenceTokenStream();
        AddReferencesInValue(Tokens.begin(), Tokens.end(), reinterpret_cast<uint8*>(Object));
        // Most classes report nothing beyond their reflected references.
        const UClass::FAddReferencedObjects Hook = Class->ClassAddReferencedObjects;
        if (Hook != nullptr && Hook != &UObject::AddReferencedObjects)
        {
            Hook(Object, Collector);
        }
    }

    static constexpr std::size_t LookAhead = 16;
    static constexpr std::size_t PrefetchBytes = 320;
    static constexpr std::size_t CacheLineBytes = 64;

    FReferenceCollector Collector;
    const std::vector<UObject*>& Objects;
    std::unique_ptr<bool[]> Marks;
    std::vector<UObject*> Stack;
    // Objects below it have been visited, or wait on the stack.
    std::size_t Finger = 0;
};

void FReferenceCollector::AddReferencedObject(UObject*& Object)
{
    Collector.AddReference(Object);
}

void FReferenceCollector::AddReferencedObjectsInValue(const FReferenceTokenStream& Tokens, void* Value)
{
    Collector.AddReferencesInValue(Tokens.begin(), Tokens.end(), static_cast<uint8*>(Value));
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
    for (std::size_t Index = 0; Index < Objects.size(); ++Index)
    {
        if (!Collector.IsMarked(Index))
        {
            Unreachable.push_back(Objects[Index]);
        }
    }
    Registry.Destroy(Unreachable);
    return static_cast<int32>(Unreachable.size());
}

void ObjectPrivate::DestroyAllButCompiledInTypes()
{
    ++DynamicTypesGeneration;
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
