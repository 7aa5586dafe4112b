#pragma once

#include "Object/Object.h"

#include <string_view>

class UPackage;

// Creates an object of Class (which must not be abstract) inside Outer (null: the transient
// package). An unnamed object is named ClassName_N, N counting from 0 for each class. A name already
// taken inside Outer, or a class that is not of the requested kind, is logged and refused (null).
// The class's default object is built first, once.
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags);

template <class T>
T* NewObject(UObject* Outer, UClass* Class = T::StaticClass(), FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags);

template <class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
    return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

// A copy of Source named Name inside Outer, together with a copy of every object inside Source that
// Source reaches through reflected object references (and of their outers inside Source), each of
// the same class, name and flags but the default-object and archetype flags. Each copy is built
// through its class's constructor, then takes the values of the reflected properties of its source
// but those flagged CPF_DuplicateTransient; references between the sources point at the copies.
// Null when Name is taken inside Outer (logged, as NewObject logs it).
UObject* StaticDuplicateObject(const UObject* Source, UObject* Outer, FName Name);

template <class T>
T* DuplicateObject(const T* Source, UObject* Outer, FName Name)
{
    static_assert(std::is_base_of_v<UObject, T>);
    return static_cast<T*>(StaticDuplicateObject(Source, Outer, Name));
}

// The object named Name directly inside Outer, of Class or a class derived from it (any class
// when Class is null). Builds nothing.
UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name, bool bExactClass = false);
// As above, where Name may be a path below Outer ("Outer.Sub"); with a null Outer, Name is a whole
// object path. Builds nothing.
UObject* StaticFindObject(UClass* Class, UObject* Outer, std::string_view Name, bool bExactClass = false);

template <class T>
T* FindObject(UObject* Outer, std::string_view Name)
{
    return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name));
}

// The object at an object path ("/Game/Folder/Package.Object") or the package at a
// package path. A dynamic type registered under that path and not yet built is built now, and a
// loadable asset (Object/LoadableAssets.h) not in memory is loaded.
UObject* FindObjectByPath(std::string_view Path);

// As FindObjectByPath, and the object must be of Class (any when null). Logs a warning and returns
// null when nothing of that class is there.
UObject* StaticLoadObject(UClass* Class, std::string_view Path);

template <class T>
T* LoadObject(std::string_view Path)
{
    return static_cast<T*>(StaticLoadObject(T::StaticClass(), Path));
}

// Finds or creates the package of that path (a name such as "/Game/Folder/Package").
UPackage* CreatePackage(std::string_view PackagePath);
UPackage* FindPackage(std::string_view PackagePath);
// Where objects made without an outer go.
UPackage* GetTransientPackage();

// Number of live objects (types included), for tests and benchmarks.
int32 GetNumObjects();

// For test fixtures: destroys every object but the types compiled into the program (the classes,
// structures and enumerations of "/Script/..." packages, with their default objects), forgets loaded
// modules and loadable assets and restarts the per-class name counters. Dynamic types are built again on their next
// request; statically registered records are kept.
void ResetObjectSystemForTests();

namespace ObjectPrivate
{
// StaticConstructObject that also refuses a Class not derived from RequiredBase.
UObject* ConstructObjectOfKind(UClass* Class, UClass* RequiredBase, UObject* Outer, FName Name, EObjectFlags Flags);
}

template <class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name, EObjectFlags Flags)
{
    static_assert(std::is_base_of_v<UObject, T>);
    return static_cast<T*>(ObjectPrivate::ConstructObjectOfKind(Class, T::StaticClass(), Outer, Name, Flags));
}
