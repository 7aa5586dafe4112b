#pragma once

#include "Object/ClassDependencies.h"

#include <span>

class UClass;
class UDynamicClass;

// The data a class object of the module carries, filled once while the default object of exactly
// that class is built.

// One binding of a component's delegate to a reflected function of the class, applied by the
// engine to every instance.
struct FComponentDelegateBindingRecord
{
    const char* ComponentName;
    const char* DelegateName;
    const char* FunctionName;
};

// What a class of the module refers to and uses.
struct FClassReferenceData
{
    // Loaded by object path.
    std::span<const char* const> ReferencedEnumerations;
    // Class getters.
    std::span<UClass* (*const)()> ReferencedClasses;
    // Fills the used-asset list, by index; an asset that cannot be found stays none in its place.
    FDependencyListProvider UsedAssetProvider;
};

// The first steps of every class initialiser of the module, in order: the reference layout for the
// garbage collector, the referenced types (the enumerations, then the classes), the used-asset list.
void FillClassReferenceData(UDynamicClass* Class, const FClassReferenceData& Data);

// What an actor class of the module refers to and uses.
struct FActorClassData
{
    // Loaded by object path.
    std::span<const char* const> ReferencedEnumerations;
    // Class getters.
    std::span<UClass* (*const)()> ReferencedClasses;
    // Fills the used-asset list, by index; an asset that cannot be found stays none in its place.
    FDependencyListProvider UsedAssetProvider;
    // Whether the class owns the scene component template "DefaultSceneRoot_GEN_VARIABLE", which
    // nothing refers to.
    bool bDefaultSceneRootTemplate = true;
    // The bindings of the class's one component delegate binding object, "ComponentDelegateBinding_1",
    // in order; no object without bindings.
    std::span<const FComponentDelegateBindingRecord> DelegateBindings = {};
};

// The class initialiser's steps, in order: those of FillClassReferenceData, the scene component
// template, and the component delegate binding object, which the engine binds on every instance.
void FillActorClassData(UDynamicClass* Class, const FActorClassData& Data);
