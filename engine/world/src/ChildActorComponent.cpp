/*
 * Keeps a spawned actor in step with the component: created when the component registers, replaced
 * when the class changes, destroyed with the owner. CreateChildActor uses the world's two spawn
 * steps, so that template settings and the attachment are in place before the construction script
 * runs. ChildActor holds the result for the later destruction.
 */
#include "World/ChildActorComponent.h"

#include "EngineReflection.h"
#include "TemplateSettings.h"
#include "World/Actor.h"
#include "World/World.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

void UChildActorComponent::SetChildActorClass(UClass* NewClass)
{
    if (NewClass != nullptr && !NewClass->IsChildOf(AActor::StaticClass()))
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetChildActorClass: %s is not an actor class; %s holds no child actor", NewClass->GetName().c_str(),
                          GetName().c_str()));
        NewClass = nullptr;
    }
    // Before registration only the class is stored, and OnRegister spawns from it later. None,
    // given or left by the refusal above, still removes the present child.
    ChildActorClass = NewClass;
    if (IsRegistered())
    {
        DestroyChildActor();
        CreateChildActor();
    }
}

void UChildActorComponent::OnRegister()
{
    CreateChildActor();
}

void UChildActorComponent::OnOwnerDestroyed()
{
    // The owner has detached the child by now, so it is found through ChildActor and not through
    // the attachment.
    DestroyChildActor();
    USceneComponent::OnOwnerDestroyed();
}

void UChildActorComponent::CreateChildActor()
{
    UClass* Class = ChildActorClass.Get();
    UWorld* World = GetWorld();
    if (Class == nullptr || World == nullptr || IsPendingKill())
    {
        return;
    }
    const FTransform Transform = GetComponentTransform();
    AActor* Actor = World->SpawnActorDeferred(Class, Transform, GetOwner());
    if (Actor == nullptr)
    {
        return;
    }
    // After SetChildActorClass the template may still be of an earlier class; it is used only on
    // an exact match.
    if (IsValid(ChildActorTemplate) && ChildActorTemplate->GetClass() == Class)
    {
        CopyTemplateSettings(*Actor, *ChildActorTemplate);
    }
    // Attached before its construction script runs, so that it sees where it stands.
    if (USceneComponent* ChildRoot = Actor->GetRootComponent())
    {
        ChildRoot->K2_AttachToComponent(this, NAME_None, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                        EAttachmentRule::SnapToTarget, false);
    }
    // None if the child was destroyed by its own construction script. Transform does not move a
    // root attached above.
    ChildActor = UWorld::FinishSpawning(Actor, Transform);
}

void UChildActorComponent::DestroyChildActor()
{
    AActor* Doomed = ChildActor;
    // Cleared first, so that whatever the destruction sets off no longer finds the child here.
    ChildActor = nullptr;
    if (IsValid(Doomed))
    {
        Doomed->K2_DestroyActor();
    }
}

UClass* UChildActorComponent::StaticClass()
{
    return EngineClass<UChildActorComponent, USceneComponent>("ChildActorComponent", &Reflect);
}

void UChildActorComponent::Reflect(UClass* Class)
{
    ReflectClass<UChildActorComponent>(Class)
        .Property<&UChildActorComponent::ChildActorClass>("ChildActorClass", Setting)
        .Property<&UChildActorComponent::ChildActorTemplate>("ChildActorTemplate", Setting)
        .Property<&UChildActorComponent::ChildActor>("ChildActor", State)
        .Function<&UChildActorComponent::SetChildActorClass>("SetChildActorClass", Callable, {"NewClass"});
}
