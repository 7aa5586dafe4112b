/*
 * Owns the memory of all registered objects and the tables that track them: a list in creation
 * order, a parallel list of root candidate flags, and the map by outer and name. Construct
 * allocates cleared memory and runs the class constructor, during which the UObject constructor
 * calls Register. Class objects are placed in memory directly, since they have to exist before
 * other objects can be made. Destroy takes a batch, first removing it from the tables and only
 * then running destructors and freeing memory.
 */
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
    ENGINE_CHECK(Size >= static_cast<int32>(sizeof(UObject)));
    // Memory from aligned new must go back through aligned delete with the same alignment, as
    // FreeObjectMemory does.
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
    ENGINE_CHECK(Class != nullptr && Class->ClassConstructor != nullptr && !Name.IsNone());
    ENGINE_CHECK(Class->GetMinAlignment() <= static_cast<int32>(ObjectAlignment));
    if (bEnsureDefaultObject)
    {
        Class->GetDefaultObject();
    }
    void* Memory = AllocateObjectMemory(Class->GetPropertiesSize());
    // The UObject constructor that runs within this call registers the object, which sets the
    // InternalIndex checked below.
    Class->ClassConstructor(FObjectInitializer(static_cast<UObject*>(Memory), Class, Outer, Name, Flags));
    UObject* Object = static_cast<UObject*>(Memory);
    // The object's UObject part sits at the start of its memory (single inheritance from UObject).
    ENGINE_CHECK(Object->InternalIndex >= 0 && Objects[static_cast<std::size_t>(Object->InternalIndex)] == Object);
    return Object;
}

UClass* FObjectRegistry::ConstructClassObject(UClass* MetaClass, FName Name, bool bDynamic)
{
    const int32 Size = static_cast<int32>(bDynamic ? sizeof(UDynamicClass) : sizeof(UClass));
    void* Memory = AllocateObjectMemory(Size);
    // Without a metaclass the object becomes its own class. Only its address is used here, as
    // nothing has been constructed yet.
    UClass* OfClass = MetaClass != nullptr ? MetaClass : static_cast<UClass*>(Memory);
    const FObjectInitializer Initializer(static_cast<UObject*>(Memory), OfClass, nullptr, Name, RF_Public | RF_Transient);
    UClass* Class = bDynamic ? ::new (Memory) UDynamicClass(Initializer) : ::new (Memory) UClass(Initializer);
    Class->SetPropertiesSize(0, 1);
    return Class;
}

void FObjectRegistry::Register(UObject* Object)
{
    const bool bInserted = NameMap.Add(Object->OuterPrivate, Object->NamePrivate, Object);
    ENGINE_CHECK(bInserted);
    // InternalIndex is the object's position in Objects, and RootCandidateFlags has the same
    // positions; Destroy keeps all three in step.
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
    // The outer is part of the key, so the entry must be removed before the field changes. The new
    // outer must not hold that name yet.
    NameMap.Remove(Object->OuterPrivate, Object->NamePrivate, Object);
    Object->OuterPrivate = NewOuter;
    const bool bInserted = NameMap.Add(Object->OuterPrivate, Object->NamePrivate, Object);
    ENGINE_CHECK(bInserted);
}

UObject* FObjectRegistry::FindFast(const UObject* Outer, FName Name) const
{
    return NameMap.Find(Outer, Name);
}

FName FObjectRegistry::MakeUniqueName(UClass* Class, const UObject* Outer)
{
    // The class name's entry and a number: no text is built.
    const FName Base = Class->GetFName();
    for (;;)
    {
        // The counter belongs to the class, not to the outer. If it stands at 3 and that name is
        // taken in Outer, the name numbered 4 is returned and the counter is left at 5.
        const FName Candidate(Base, Class->NextNameNumber++);
        if (FindFast(Outer, Candidate) == nullptr)
        {
            return Candidate;
        }
    }
}

void FObjectRegistry::ResetNameCounters()
{
    const UClass* ClassClass = UClass::StaticClass();
    for (UObject* Object : Objects)
    {
        if (Object->IsA(ClassClass))
        {
            static_cast<UClass*>(Object)->NextNameNumber = 0;
        }
    }
}

// Doomed must hold each object only once, since every entry is destroyed and freed.
void FObjectRegistry::Destroy(const std::vector<UObject*>& Doomed)
{
    if (Doomed.empty())
    {
        return;
    }
    // Most of the map going: refilling it with the rest costs less than a removal for each.
    const bool bRefillNames = Doomed.size() * 2 >= NameMap.Num();
    // With 100 names in the map, 50 doomed objects lead to a refill and 49 to single removals.
    for (UObject* Object : Doomed)
    {
        if (!bRefillNames)
        {
            NameMap.Remove(Object->OuterPrivate, Object->NamePrivate, Object);
        }
        Objects[static_cast<std::size_t>(Object->InternalIndex)] = nullptr;
        // The class's pointer is cleared while all doomed objects, perhaps the class among them,
        // are still in memory.
        if (Object->HasAnyFlags(RF_ClassDefaultObject) && PeekDefaultObject(Object->ClassPrivate) == Object)
        {
            SetDefaultObject(Object->ClassPrivate, nullptr);
        }
    }
    // Closes the gaps in one pass, keeping creation order (the collector's walk follows it).
    std::size_t Kept = 0;
    for (std::size_t Index = 0; Index < Objects.size(); ++Index)
    {
        UObject* Object = Objects[Index];
        if (Object == nullptr)
        {
            continue;
        }
        if (Kept != Index)
        {
            // The list A, gap, C, D becomes A, C, D: C moves from 2 to 1 and takes its flag and
            // its InternalIndex along.
            Objects[Kept] = Object;
            RootCandidateFlags[Kept] = RootCandidateFlags[Index];
            Object->InternalIndex = static_cast<int32>(Kept);
        }
        ++Kept;
    }
    Objects.resize(Kept);
    RootCandidateFlags.resize(Kept);
    if (bRefillNames)
    {
        NameMap.Reset(Kept);
        for (UObject* Object : Objects)
        {
            NameMap.Add(Object->OuterPrivate, Object->NamePrivate, Object);
        }
    }
    // Comes last because the steps above still read the doomed objects and their classes, and
    // UObject's own destructor unregisters nothing.
    for (UObject* Object : Doomed)
    {
        Object->~UObject();
        FreeObjectMemory(Object);
    }
}
