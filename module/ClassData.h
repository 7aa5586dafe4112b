#pragma once

#include <span>

class UClass;
class UDynamicClass;

// The data a class object of the module carries, filled once while the default object of exactly
// that class is built.

// One content asset a class uses, as its used-asset list names it: the object Name inside the
// package Folder/Name.
struct FUsedAssetRecord
{
    const char* Folder;
    const char* Name;
    UClass* (*AssetClass)();
};

// One binding of a component's delegate to a reflected function of the class, applied by the
// engine to every instance.
struct FComponentDelegateBindingRecord
{
    const char* ComponentName;
    const char* DelegateName;
    const char* FunctionName;
};

// What an actor class of the module refers to and uses.
struct FActorClassData
{
    // Loaded by object path.
    std::span<const char* const> ReferencedEnumerations;
    // Class getters.
    std::span<UClass* (*const)()> ReferencedClasses;
    // The used-asset list, by index; an asset that cannot be found stays none in its place.
    std::span<const FUsedAssetRecord> UsedAssets;
};

// The class initialiser's common steps, in order: the reference layout for the garbage collector,
// the referenced types (the enumerations, then the classes), the used-asset list, and the scene
// component template "DefaultSceneRoot_GEN_VARIABLE" owned by the class, which nothing refers to.
void FillActorClassData(UDynamicClass* Class, const FActorClassData& Data);

// The book's component delegate binding object and its bindings, in order: the trigger sphere's two
// overlap events. The engine binds them on every instance once it offers binding objects.
inline constexpr const char* BookDelegateBindingObjectName = "ComponentDelegateBinding_1";
std::span<const FComponentDelegateBindingRecord> GetBookDelegateBindings();
