/*
 * Implements the base object: its class, outer, name and flags, and the queries that follow from
 * them. Constructing an object registers it, and the chain of outers then answers for its path,
 * its package and whether it is a template. Type and function queries go to its class. Default
 * subobjects go through the shared construction path with this object as their outer.
 */
#include "Object/Object.h"

#include "ObjectRegistry.h"
#include "Object/Class.h"
#include "Object/Function.h"
#include "Object/ObjectGlobals.h"
#include "Object/ObjectInitializer.h"
#include "Object/ObjectLog.h"
#include "Object/Package.h"

UObject::UObject(const FObjectInitializer& Initializer)
    : ClassPrivate(Initializer.GetClass()),
      OuterPrivate(Initializer.GetOuter()),
      NamePrivate(Initializer.GetName()),
      ObjectFlags(Initializer.GetFlags())
{
    // Register files the object by outer and name and reads its class and flags, so it has to come
    // after the member initialisers.
    FObjectRegistry::Get().Register(this);
}

UObject::~UObject() = default;

void UObject::AddToRoot()
{
    bRooted = true;
    FObjectRegistry::Get().NoteRootCandidate(this);
}

void UObject::AddReferencedObjects(UObject*, FReferenceCollector&)
{
}

FString UObject::GetPathName() const
{
    if (OuterPrivate == nullptr)
    {
        return GetName();
    }
    const UObject* OuterOuter = OuterPrivate->GetOuter();
    const bool bOuterIsPackage = OuterPrivate->IsA<UPackage>();
    // The first object below one that sits directly in its package is a subobject: "Pkg.Outer:Sub".
    const char Separator = !bOuterIsPackage && OuterOuter != nullptr && OuterOuter->IsA<UPackage>() ? ':' : '.';
    // One level deeper the dot returns, as in "Pkg.Outer:Sub.Deep", because Sub's outer is not a
    // package.
    return OuterPrivate->GetPathName() + Separator + GetName();
}

UPackage* UObject::GetOutermost() const
{
    const UObject* Top = this;
    while (Top->GetOuter() != nullptr)
    {
        Top = Top->GetOuter();
    }
    // Null when the topmost object is not a package, as for a class object that has no outer yet.
    return const_cast<UPackage*>(Cast<UPackage>(Top));
}

bool UObject::IsIn(const UObject* Outer) const
{
    // The walk starts at the outer, so an object is not in itself.
    for (const UObject* Current = OuterPrivate; Current != nullptr; Current = Current->GetOuter())
    {
        if (Current == Outer)
        {
            return true;
        }
    }
    return false;
}

UObject* UObject::GetTypedOuter(const UClass* Class) const
{
    for (UObject* Current = OuterPrivate; Current != nullptr; Current = Current->GetOuter())
    {
        if (Current->IsA(Class))
        {
            return Current;
        }
    }
    return nullptr;
}

bool UObject::IsTemplate() const
{
    // The walk starts at the object itself and climbs, so a subobject of a default object counts
    // as a template even when it carries neither flag.
    for (const UObject* Current = this; Current != nullptr; Current = Current->GetOuter())
    {
        if (Current->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
        {
            return true;
        }
    }
    return false;
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return ClassPrivate->IsChildOf(SomeBase);
}

UFunction* UObject::FindFunction(FName Name) const
{
    return ClassPrivate->FindFunctionByName(Name);
}

UObject* UObject::CreateDefaultSubobject(FName Name, UClass* Class, bool bTransient)
{
    // Inside a template the subobject becomes an archetype, and it is public only if its owner is.
    const EObjectFlags Flags = (IsTemplate() ? RF_ArchetypeObject : RF_NoFlags) | (bTransient ? RF_Transient : RF_NoFlags) |
                               (ObjectFlags & RF_Public);
    return ObjectPrivate::ConstructObjectOfKind(Class, Class, this, Name, Flags);
}

UObject* FObjectInitializer::CreateDefaultSubobject(FName SubobjectName, UClass* SubobjectClass, bool bTransient) const
{
    return Obj != nullptr ? Obj->CreateDefaultSubobject(SubobjectName, SubobjectClass, bTransient) : nullptr;
}
