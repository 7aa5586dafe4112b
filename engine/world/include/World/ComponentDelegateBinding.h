#pragma once

#include "Core/Array.h"
#include "Core/Name.h"
#include "Object/Object.h"
#include "Object/ScriptStruct.h"

class AActor;

// One binding: the event DelegateName of the component that the actor's reflected property
// ComponentName refers to calls the actor's reflected function FunctionName.
struct FComponentDelegateBindingEntry
{
    FName ComponentName;
    FName DelegateName;
    FName FunctionName;

    friend bool operator==(const FComponentDelegateBindingEntry&, const FComponentDelegateBindingEntry&) = default;
};

template <>
UScriptStruct* StaticStruct<FComponentDelegateBindingEntry>();

// Class data that binds events of an actor's components to functions of the actor by name. A class
// keeps it among its dynamic binding objects (UDynamicClass::DynamicBindingObjects); the engine binds
// it on every actor of the class, and of the classes derived from it, when the actor is spawned.
//
//   UComponentDelegateBinding* Binding = NewObject<UComponentDelegateBinding>(Class, FName("ComponentDelegateBinding_1"));
//   Binding->ComponentDelegateBindings.Add({FName("Sphere"), FName("OnComponentBeginOverlap"), FName("OnSphereEntered")});
//   Class->DynamicBindingObjects.Add(Binding);
class UComponentDelegateBinding : public UObject
{
public:
    using UObject::UObject;

    static UClass* StaticClass();

    // Binds every entry on Instance, in order. An entry naming no object property of the actor, a
    // property that holds no component, an event the component lacks, or a function the actor lacks
    // or whose parameters are not the event's, is logged and skipped.
    void BindDynamicDelegates(AActor* Instance) const;

    // Binds the binding objects of Instance's class and of its bases, the base's first.
    static void BindClassDelegates(AActor* Instance);

    TArray<FComponentDelegateBindingEntry> ComponentDelegateBindings;

private:
    static void Reflect(UClass* Class);
};
