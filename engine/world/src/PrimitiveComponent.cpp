/*
 * Keeps the collision settings, overlap events and material overrides of a scene component and
 * exposes them to scripts through reflection. The collision setters write to BodyInstance first
 * and call UpdateOverlaps after, so that the world's overlaps are worked out from the new
 * settings. Material overrides live in a list that grows when an element past its end is set.
 * Dynamic material instances are read from and put into that same list through GetMaterial and
 * SetMaterial. The overlap delegates are not reflected properties: they are found by name and
 * report their references through a separate callback.
 */
#include "World/PrimitiveComponent.h"

#include "EngineReflection.h"
#include "World/MaterialInstanceDynamic.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

namespace
{
const FName ProfileCustom("Custom");
const FName ProfileNoCollision("NoCollision");
const FName BeginOverlapEventName("OnComponentBeginOverlap");
const FName EndOverlapEventName("OnComponentEndOverlap");
} // namespace

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& Initializer) : USceneComponent(Initializer)
{
    bCanEverAffectNavigation = true;
}

// ---------------------------------------------------------------------------------------------
// Collision and physics

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
    // NoCollision is the one profile that changes a setting besides the name. Choosing Custom
    // afterwards records the new name but leaves collision off until SetCollisionEnabled turns it
    // on again.
    if (InCollisionProfileName == ProfileNoCollision)
    {
        BodyInstance.CollisionEnabled = ECollisionEnabled::NoCollision;
    }
    else if (InCollisionProfileName != ProfileCustom)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetCollisionProfileName on %s: no collision profile '%s'; the settings are unchanged",
                          GetPathName().c_str(), InCollisionProfileName.ToString().c_str()));
        // Returning here keeps the old profile name in BodyInstance and skips the overlap update,
        // since nothing has changed.
        return;
    }
    BodyInstance.CollisionProfileName = InCollisionProfileName;
    UpdateOverlaps();
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
    BodyInstance.CollisionEnabled = NewType;
    // Turning collision on or off can begin or end overlaps without the component moving, so they
    // are updated at once.
    UpdateOverlaps();
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
    BodyInstance.ObjectType = Channel;
    UpdateOverlaps();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    // Changes the response to this one channel; the responses to the other channels stay as they
    // were.
    BodyInstance.CollisionResponses.SetResponse(Channel, NewResponse);
    UpdateOverlaps();
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
    return BodyInstance.CollisionResponses.GetResponse(Channel);
}

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
    // Just the flag is stored. Unlike the collision setters, this does not update overlaps.
    BodyInstance.bSimulatePhysics = bSimulate;
}

// ---------------------------------------------------------------------------------------------
// Events

FMulticastScriptDelegate* UPrimitiveComponent::FindEventDelegate(FName DelegateName)
{
    if (DelegateName == BeginOverlapEventName)
    {
        return &OnComponentBeginOverlap;
    }
    if (DelegateName == EndOverlapEventName)
    {
        return &OnComponentEndOverlap;
    }
    // Null tells the caller that the component has no event of that name. A pointer returned above
    // leads into this component, so it must not be kept longer than the component lives.
    return nullptr;
}

// Reports the objects the two overlap delegates refer to. Reflect does not list the delegates as
// properties, so this is where the collector learns of them; a new delegate member has to be added
// here and in FindEventDelegate. The function is static and takes the object as This because it is
// registered as a plain function pointer in StaticClass.
void UPrimitiveComponent::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    // The base class has references of its own to report, so its version has to run too.
    USceneComponent::AddReferencedObjects(This, Collector);
    UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(This);
    Component->OnComponentBeginOverlap.AddReferencedObjects(Collector);
    Component->OnComponentEndOverlap.AddReferencedObjects(Collector);
}

// ---------------------------------------------------------------------------------------------
// Materials

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32 ElementIndex) const
{
    // Null has two meanings here: the index lies outside the list, or the element exists but holds
    // no override.
    return OverrideMaterials.IsValidIndex(ElementIndex) ? OverrideMaterials[ElementIndex] : nullptr;
}

void UPrimitiveComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
    // Elements are made up to the one set, so the index is bounded as a script's resize is.
    if (ElementIndex < 0 || ElementIndex >= MaxScriptArrayNum)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetMaterial on %s: no material element %d (elements are 0 to %d)", GetPathName().c_str(), ElementIndex,
                          MaxScriptArrayNum - 1));
        return;
    }
    if (ElementIndex >= OverrideMaterials.Num())
    {
        // Grows the list just far enough. Setting element 3 of an empty list makes four elements,
        // 0 to 3, and the assignment below fills the last one.
        OverrideMaterials.SetNum(ElementIndex + 1);
    }
    // A null Material clears the override but keeps the element, so the list does not get shorter.
    OverrideMaterials[ElementIndex] = Material;
}

// Puts a dynamic instance into the element and returns it. With a SourceMaterial, each call makes
// a new instance from it and replaces what the element held. Without one, the element's present
// material becomes the parent, and null is returned if there is none.
UMaterialInstanceDynamic* UPrimitiveComponent::CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial,
                                                                             FName OptionalName)
{
    UMaterialInterface* Parent = SourceMaterial;
    if (Parent == nullptr)
    {
        Parent = GetMaterial(ElementIndex);
        // An element that already holds a dynamic instance gives back that instance, so repeated
        // calls without a source share one object and keep the parameters set on it. OptionalName
        // is ignored in this case.
        if (UMaterialInstanceDynamic* Existing = Cast<UMaterialInstanceDynamic>(Parent))
        {
            return Existing;
        }
    }
    if (Parent == nullptr)
    {
        return nullptr;
    }
    UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Parent, this, OptionalName);
    // SetMaterial makes room when the index lies past the end of the list, so a given source can
    // fill an element that did not exist before.
    SetMaterial(ElementIndex, Instance);
    return Instance;
}

// ---------------------------------------------------------------------------------------------

UClass* UPrimitiveComponent::StaticClass()
{
    // EnginePackage is spelled out because the reference callback comes after it in the argument
    // list. Without the callback, the collector would not be told about the delegates' objects.
    return EngineClass<UPrimitiveComponent, USceneComponent>("PrimitiveComponent", &Reflect, CLASS_Abstract, EnginePackage,
                                                             &UPrimitiveComponent::AddReferencedObjects);
}

void UPrimitiveComponent::Reflect(UClass* Class)
{
    // Each name list gives the parameter names in the order of the C++ parameters, so a change to
    // a signature must be repeated here.
    ReflectClass<UPrimitiveComponent>(Class)
        .Property<&UPrimitiveComponent::BodyInstance>("BodyInstance", Setting)
        .Property<&UPrimitiveComponent::OverrideMaterials>("OverrideMaterials", Setting)
        .Property<&UPrimitiveComponent::bGenerateOverlapEvents>("bGenerateOverlapEvents", Setting)
        .Property<&UPrimitiveComponent::bMultiBodyOverlap>("bMultiBodyOverlap", Setting)
        .Property<&UPrimitiveComponent::bApplyImpulseOnDamage>("bApplyImpulseOnDamage", Setting)
        .Property<&UPrimitiveComponent::CanCharacterStepUpOn>("CanCharacterStepUpOn", Setting)
        .Property<&UPrimitiveComponent::CastShadow>("CastShadow", Setting)
        .Property<&UPrimitiveComponent::bVisibleInReflectionCaptures>("bVisibleInReflectionCaptures", Setting)
        .Property<&UPrimitiveComponent::bVisibleInRayTracing>("bVisibleInRayTracing", Setting)
        .Property<&UPrimitiveComponent::AreaClass>("AreaClass", Setting)
        .Function<&UPrimitiveComponent::SetCollisionProfileName>("SetCollisionProfileName", Callable, {"InCollisionProfileName"})
        .Function<&UPrimitiveComponent::GetCollisionProfileName>("GetCollisionProfileName", Pure)
        .Function<&UPrimitiveComponent::SetCollisionEnabled>("SetCollisionEnabled", Callable, {"NewType"})
        .Function<&UPrimitiveComponent::GetCollisionEnabled>("GetCollisionEnabled", Pure)
        .Function<&UPrimitiveComponent::SetCollisionObjectType>("SetCollisionObjectType", Callable, {"Channel"})
        .Function<&UPrimitiveComponent::GetCollisionObjectType>("GetCollisionObjectType", Pure)
        .Function<&UPrimitiveComponent::SetCollisionResponseToChannel>("SetCollisionResponseToChannel", Callable,
                                                                       {"Channel", "NewResponse"})
        .Function<&UPrimitiveComponent::GetCollisionResponseToChannel>("GetCollisionResponseToChannel", Pure, {"Channel"})
        .Function<&UPrimitiveComponent::SetSimulatePhysics>("SetSimulatePhysics", Callable, {"bSimulate"})
        .Function<&UPrimitiveComponent::IsSimulatingPhysics>("IsSimulatingPhysics", Pure)
        .Function<&UPrimitiveComponent::GetMaterial>("GetMaterial", Pure, {"ElementIndex"})
        .Function<&UPrimitiveComponent::SetMaterial>("SetMaterial", Callable, {"ElementIndex", "Material"})
        .Function<&UPrimitiveComponent::GetNumMaterials>("GetNumMaterials", Pure)
        .Function<&UPrimitiveComponent::CreateDynamicMaterialInstance>("CreateDynamicMaterialInstance", Callable,
                                                                       {"ElementIndex", "SourceMaterial", "OptionalName"});
}
