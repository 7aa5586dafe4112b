#include "ObjectRegistry.h"

#include "Core/Assert.h"
#include "Object/ObjectInitializer.h"
#include "Object/Package.h"

#include <cstring>
#include <new>

FObjectRegistry& FObjectRegistry::Get()
{
    // Never destroyed: objects may be created during static initialisation and outlive every static.
    static FObjectRegistry* Registry = new FObjectRegistry();
    return *Registry;
}

namespace
{
void* AllocateObjectMemory(int32 Size)
{
    BOOK_CHECK(Size >= static_cast<int32>(sizeof(UObject)));
    void* Memory = ::operator new(static_cast<std::size_t>(Size), std::align_val_t(FObjectRegistry::ObjectAlignment));
    std::memset(Memory, 0, static_cast<std::size_t>(Size));
    return Memory;
}

void FreeObjectMemory(void* Memory)
{
    ::operator delete(Memory, std::align_val_t(FObjectRegistry::ObjectAlignment));
}
} // namespace

UObject* FObjectRegistry::Construct(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, bool bEnsureDefaultObject)
{
    BOOK_CHECK(Class != nullptr && Class->ClassConstructor != nullptr && !Name.IsNone());
    BOOK_CHECK(Class->GetMinAlignment() <= static_cast<int32>(ObjectAlignment));
    if (bEnsureDefaultObject)
    {
        Class->GetDefaultObject();
    }
    void* Memory = AllocateObjectMemory(Class->GetPropertiesSize());
    Class->ClassConstructor(FObjectInitializer(static_cast<UObject*>(Memory), Class, Outer, Name, Flags));
    UObject* Object = static_cast<UObject*>(Memory);
    // The object's UObject part sits at the start of its memory (single inheritance from UObject).
    BOOK_CHECK(Object->InternalIndex >= 0 && Objects[static_cast<std::size_t>(Object->InternalIndex)] == Object);
    return Object;
}

UClass* FObjectRegistry::ConstructClassObject(UClass* MetaClass, FName Name, bool bDynamic)
{
    const int32 Size = static_cast<int32>(bDynamic ? sizeof(UDynamicClass) : sizeof(UClass));
    void* Memory = AllocateObjectMemory(Size);
    UClass* OfClass = MetaClass != nullptr ? MetaClass : static_cast<UClass*>(Memory);
    const FObjectInitializer Initializer(static_cast<UObject*>(Memory), OfClass, nullptr, Name, RF_Public | RF_Transient);
    UClass* Class = bDynamic ? ::new (Memory) UDynamicClass(Initializer) : ::new (Memory) UClass(Initializer);
    Class->SetPropertiesSize(0, 1);
    return Class;
}

void FObjectRegistry::Register(UObject* Object)
{
    const FKey Key = KeyOf(Object);
    const bool bInserted = NameMap.emplace(Key, Object).second;
    BOOK_CHECK(bInserted);
    Object->InternalIndex = static_cast<int32>(Objects.size());
    Objects.push_back(Object);
    // The package class exists before the first package is made.
    const bool bPackage = Object->ClassPrivate == ObjectPrivate::NativeClassCache<UPackage>;
    RootCandidateFlags.push_back(bPackage || Object->HasAnyFlags(RF_ClassDefaultObject) ? 1 : 0);
    if (Object->HasAnyFlags(RF_ClassDefaultObject))
    {
        SetDefaultObject(Object->ClassPrivate, Object);
    }
}

void FObjectRegistry::MoveIntoOuter(UObject* Object, UObject* NewOuter)
{
    NameMap.erase(KeyOf(Object));
    Object->OuterPrivate = NewOuter;
    const bool bInserted = NameMap.emplace(KeyOf(Object), Object).second;
    BOOK_CHECK(bInserted);
}

UObject* FObjectRegistry::FindFast(const UObject* Outer, FName Name) const
{
    const auto Found = NameMap.find(FKey{Outer, Name.GetComparisonIndex()});
    return Found != NameMap.end() ? Found->second : nullptr;
}

FName FObjectRegistry::MakeUniqueName(UClass* Class, const UObject* Outer)
{
    int32& Counter = NameCounters[Class];
    for (;;)
    {
        const FName Candidate(Class->GetName() + "_" + LexToString(Counter++));
        if (FindFast(Outer, Candidate) == nullptr)
        {
            return Candidate;
        }
    }
}

void FObjectRegistry::Destroy(const std::vector<UObject*>& Doomed)
{
    for (UObject* Object : Doomed)
    {
        NameMap.erase(KeyOf(Object));
        // Swap the last object into the freed slot.
        const std::size_t Index = static_cast<std::size_t>(Object->InternalIndex);
        UObject* Last = Objects.back();
        Objects[Index] = Last;
        RootCandidateFlags[Index] = RootCandidateFlags.back();
        Last->InternalIndex = Object->InternalIndex;
        Objects.pop_back();
        RootCandidateFlags.pop_back();
        if (Object->HasAnyFlags(RF_ClassDefaultObject) && PeekDefaultObject(Object->ClassPrivate) == Object)
        {
            SetDefaultObject(Object->ClassPrivate, nullptr);
        }
    }
    if (!NameCounters.empty())
    {
        for (UObject* Object : Doomed)
        {
            NameCounters.erase(Object);
        }
    }
    for (UObject* Object : Doomed)
    {
        Object->~UObject();
        FreeObjectMemory(Object);
    }
}
