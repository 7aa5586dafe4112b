/*
 * Connects component events to functions of an actor, following the binding objects stored on its
 * dynamic classes. BindClassDelegates gathers those classes along the actor's inheritance chain
 * and hands each binding object to BindDynamicDelegates, which resolves a component name, an event
 * name and a function name into one binding on the component's multicast delegate. An entry whose
 * component or event can't be found is logged and skipped, so the remaining entries still bind.
 * The struct and class registrations make the entries and their array known to reflection.
 */
#include "World/ComponentDelegateBinding.h"

#include "EngineReflection.h"
#include "World/Actor.h"
#include "World/PrimitiveComponent.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

template <>
UScriptStruct* StaticStruct<FComponentDelegateBindingEntry>()
{
    return EngineStruct<FComponentDelegateBindingEntry>("ComponentDelegateBindingEntry", [](UScriptStruct* Struct) {
        ReflectStruct<FComponentDelegateBindingEntry>(Struct)
            .Property<&FComponentDelegateBindingEntry::ComponentName>("ComponentName", Setting)
            .Property<&FComponentDelegateBindingEntry::DelegateName>("DelegateName", Setting)
            .Property<&FComponentDelegateBindingEntry::FunctionName>("FunctionName", Setting);
    });
}

namespace
{
// The component the actor's reflected object property of that name refers to; none, logged, when
// there is no such property or it holds no primitive component.
UPrimitiveComponent* FindBoundComponent(AActor* Instance, FName ComponentName)
{
    // A missing name and a property of some other kind both end as null here, which is why one
    // message covers both cases.
    const UObjectProperty* Property = Cast<UObjectProperty>(Instance->GetClass()->FindPropertyByName(ComponentName));
    if (Property == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Component delegate binding on %s: the class has no object property '%s'", Instance->GetPathName().c_str(),
                          ComponentName.ToString().c_str()));
        return nullptr;
    }
    // The property only describes where the value lies, so its address inside this particular
    // actor has to be worked out before the object can be read.
    UObject* Value = UObjectProperty::GetObjectPropertyValue(Property->ContainerPtrToValuePtr<void>(Instance));
    UPrimitiveComponent* Component = Cast<UPrimitiveComponent>(Value);
    // Rejects an empty property, an object of another class and a component that is pending
    // destruction.
    if (!IsValid(Component))
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Component delegate binding on %s: '%s' holds no primitive component", Instance->GetPathName().c_str(),
                          ComponentName.ToString().c_str()));
        return nullptr;
    }
    return Component;
}
} // namespace

void UComponentDelegateBinding::BindDynamicDelegates(AActor* Instance) const
{
    for (const FComponentDelegateBindingEntry& Entry : ComponentDelegateBindings)
    {
        UPrimitiveComponent* Component = FindBoundComponent(Instance, Entry.ComponentName);
        if (Component == nullptr)
        {
            continue;
        }
        FMulticastScriptDelegate* Event = Component->FindEventDelegate(Entry.DelegateName);
        if (Event == nullptr)
        {
            LogMessage(LogEngine, ELogVerbosity::Warning,
                       Printf("Component delegate binding on %s: %s has no event '%s'", Instance->GetPathName().c_str(),
                              Component->GetName().c_str(), Entry.DelegateName.ToString().c_str()));
            continue;
        }
        // AddUnique does its own checks and logging for a missing or mismatched function. It also
        // keeps one binding when the same entry turns up twice.
        Event->AddUnique(Instance, Entry.FunctionName);
    }
}

void UComponentDelegateBinding::BindClassDelegates(AActor* Instance)
{
    TArray<const UDynamicClass*> Classes;
    for (const UClass* Class = Instance->GetClass(); Class != nullptr; Class = Class->GetSuperClass())
    {
        if (const UDynamicClass* Dynamic = Cast<UDynamicClass>(Class))
        {
            // The walk runs from the most derived class to its bases, so inserting at the front
            // reverses it: for C derived from B derived from A, the list ends as A, B, C and the
            // bindings of A are added first.
            Classes.Insert(Dynamic, 0);
        }
    }
    for (const UDynamicClass* Class : Classes)
    {
        for (const UObject* BindingObject : Class->DynamicBindingObjects)
        {
            if (const UComponentDelegateBinding* Binding = Cast<UComponentDelegateBinding>(BindingObject))
            {
                Binding->BindDynamicDelegates(Instance);
            }
        }
    }
}

UClass* UComponentDelegateBinding::StaticClass()
{
    return EngineClass<UComponentDelegateBinding, UObject>("ComponentDelegateBinding", &Reflect);
}

void UComponentDelegateBinding::Reflect(UClass* Class)
{
    ReflectClass<UComponentDelegateBinding>(Class).Property<&UComponentDelegateBinding::ComponentDelegateBindings>(
        "ComponentDelegateBindings", Setting);
}
