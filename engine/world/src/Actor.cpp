/*
 * Carries an actor from spawning to destruction and leaves its place in the world to its root
 * component. FinishSpawning places the root, binds delegates, runs the construction script and, in
 * a world already in play, goes on to DispatchBeginPlay; K2_DestroyActor takes attachments and
 * components apart before the actor leaves the world. Flags guard these steps, because the events
 * they call can run content that calls back into the actor. No transform is stored here: without a
 * root component the getters give neutral values and the setters move nothing.
 */
#include "World/Actor.h"

#include "CollectedReferences.h"
#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "World/ComponentDelegateBinding.h"
#include "World/SceneComponent.h"
#include "World/World.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

namespace
{
const FName UserConstructionScriptName("UserConstructionScript");
const FName ReceiveBeginPlayName("ReceiveBeginPlay");
} // namespace

template <>
UScriptStruct* StaticStruct<FActorTickFunction>()
{
    return EngineStruct<FActorTickFunction>("ActorTickFunction", [](UScriptStruct* Struct) {
        ReflectStruct<FActorTickFunction>(Struct)
            .Property<&FActorTickFunction::bCanEverTick>("bCanEverTick", Setting)
            .Property<&FActorTickFunction::bStartWithTickEnabled>("bStartWithTickEnabled", Setting);
    });
}

AActor::AActor(const FObjectInitializer& Initializer) : UObject(Initializer)
{
}

void AActor::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    ReportAndDropCleared(Collector, static_cast<AActor*>(This)->OwnedComponents);
}

UWorld* AActor::FindWorld() const
{
    return FindWorldKeptFromOuters(this, WorldOfOuters);
}

// None is accepted and leaves the actor without a root; a component of another actor is refused
// and the present root stays.
void AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
    if (NewRootComponent != nullptr && NewRootComponent->GetOwner() != this)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetRootComponent: %s does not belong to %s", NewRootComponent->GetPathName().c_str(),
                          GetPathName().c_str()));
        return;
    }
    // A root primitive may be a pawn's body, which overlaps are worked out for.
    if (RootComponent != nullptr)
    {
        // The old root may have counted for overlaps only because it was the root, so its tree is
        // told as well as the new one's.
        RootComponent->NoteTreeChange();
    }
    RootComponent = NewRootComponent;
    if (RootComponent != nullptr)
    {
        RootComponent->NoteTreeChange();
    }
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void AActor::FinishSpawning(const FTransform& Transform)
{
    if (bFinishedSpawning)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning, Printf("FinishSpawning: %s has finished spawning already", GetPathName().c_str()));
        return;
    }
    // Set before content runs: a construction script that calls FinishSpawning again gets the
    // warning instead of a second run.
    bFinishedSpawning = true;
    // Transform is a world transform, and only for an unattached root is that also the relative
    // one. A root attached already keeps its place: with an unrotated, unscaled parent at X = 100
    // and a relative X of 0, writing 100 here would move the child to 200.
    if (RootComponent != nullptr && RootComponent->GetAttachParent() == nullptr)
    {
        RootComponent->SetRelativeTransform(Transform);
    }
    // The delegates are bound first, so that they are in place for whatever the construction
    // script sets off.
    UComponentDelegateBinding::BindClassDelegates(this);
    CallEventIfPresent(UserConstructionScriptName);
    const UWorld* World = GetWorld();
    if (World != nullptr && World->HasBegunPlay())
    {
        DispatchBeginPlay();
    }
}

// Takes effect once per actor. An actor between the two spawn steps is passed over here and begins
// play from FinishSpawning instead; one destroyed by its construction script does not begin play.
void AActor::DispatchBeginPlay()
{
    if (bActorHasBegunPlay || !bFinishedSpawning || IsPendingKill())
    {
        return;
    }
    // Set before BeginPlay, so that a nested call returns at once.
    bActorHasBegunPlay = true;
    BeginPlay();
    // Asked again because BeginPlay may have destroyed the actor. Overlaps come last, so that
    // their begin events follow the actor's own BeginPlay.
    if (UWorld* World = GetWorld(); World != nullptr && !IsPendingKill())
    {
        World->GetOverlaps().OnActorBeganPlay(this);
    }
}

void AActor::BeginPlay()
{
    CallEventIfPresent(ReceiveBeginPlayName);
}

void AActor::PostLoadSubobjects(FObjectInstancingGraph*)
{
    // Nothing of the actor's own to fix up after a load; classes add theirs.
}

void AActor::CallEventIfPresent(FName EventName)
{
    if (IsPendingKill())
    {
        return;
    }
    if (UFunction* Event = FindFunction(EventName))
    {
        ProcessEvent(Event, nullptr);
    }
}

// The order matters: other actors are detached while the components are still valid, the root then
// leaves its own parent, the components are told, and only then is the actor marked and taken off
// the world's list. A second call on a marked actor does nothing.
void AActor::K2_DestroyActor()
{
    // Destroying is the business of the actor's world: an actor that lives in none (a class's default
    // object, say) is left as it is, so content cannot take a class's defaults from it.
    UWorld* World = GetTypedOuter<UWorld>();
    if (IsPendingKill() || World == nullptr)
    {
        return;
    }
    DetachAttachedActors();
    if (RootComponent != nullptr)
    {
        RootComponent->K2_DetachFromComponent(EDetachmentRule::KeepWorld, EDetachmentRule::KeepWorld,
                                              EDetachmentRule::KeepWorld, false);
    }
    for (UActorComponent* Component : OwnedComponents)
    {
        if (Component != nullptr)
        {
            // A component does its own cleanup here: the base version marks it pending kill, a
            // child actor component destroys the actor it spawned.
            Component->OnOwnerDestroyed();
        }
    }
    MarkPendingKill();
    if (World != nullptr)
    {
        World->RemoveActor(this);
    }
}

void AActor::DetachAttachedActors()
{
    for (UActorComponent* Component : OwnedComponents)
    {
        const USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
        if (SceneComponent == nullptr)
        {
            continue;
        }
        // A copy: detaching changes the list.
        const TArray<USceneComponent*> Children = SceneComponent->GetAttachChildren();
        for (USceneComponent* Child : Children)
        {
            // Only other actors' components are let go, at their present world transform; the
            // actor's own go down with it.
            if (Child->GetOwner() != this)
            {
                Child->K2_DetachFromComponent(EDetachmentRule::KeepWorld, EDetachmentRule::KeepWorld, EDetachmentRule::KeepWorld,
                                              false);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Transform

FTransform AActor::GetActorTransform() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorLocation() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FVector AActor::GetActorScale3D() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentScale() : FVector::OneVector;
}

// Relative to the attach parent, unlike GetActorScale3D: under a parent scaled by 2, a root with
// relative scale 3 gives 3 here and 6 there.
FVector AActor::GetActorRelativeScale3D() const
{
    return RootComponent != nullptr ? RootComponent->RelativeScale3D : FVector::OneVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation)
{
    if (RootComponent == nullptr)
    {
        return false;
    }
    RootComponent->SetWorldLocation(NewLocation);
    return true;
}

// The sweep and teleport arguments are ignored. The hit result is reset so that the caller reads
// an empty one and not what an earlier call left there.
bool AActor::K2_SetActorLocation(FVector NewLocation, bool, FHitResult& SweepHitResult, bool)
{
    SweepHitResult = FHitResult();
    return SetActorLocation(NewLocation);
}

bool AActor::K2_SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool, FHitResult& SweepHitResult, bool)
{
    SweepHitResult = FHitResult();
    if (RootComponent == nullptr)
    {
        return false;
    }
    RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation);
    return true;
}

void AActor::SetActorRelativeScale3D(FVector NewRelativeScale)
{
    if (RootComponent != nullptr)
    {
        RootComponent->SetRelativeScale3D(NewRelativeScale);
    }
}

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
    bHidden = bNewHidden;
}

void AActor::K2_AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule LocationRule,
                                  EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies)
{
    if (RootComponent == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Cannot attach %s: the actor has no root component", GetPathName().c_str()));
        return;
    }
    RootComponent->K2_AttachToComponent(Parent, SocketName, LocationRule, RotationRule, ScaleRule, bWeldSimulatedBodies);
}

void AActor::K2_DetachFromActor(EDetachmentRule LocationRule, EDetachmentRule RotationRule, EDetachmentRule ScaleRule)
{
    if (RootComponent != nullptr)
    {
        RootComponent->K2_DetachFromComponent(LocationRule, RotationRule, ScaleRule, true);
    }
}

// ---------------------------------------------------------------------------------------------

UClass* AActor::StaticClass()
{
    // AddReferencedObjects is handed over because OwnedComponents is not among the properties
    // Reflect lists; the collector learns of it through this function.
    return EngineClass<AActor, UObject>("Actor", &Reflect, CLASS_None, EnginePackage, &AActor::AddReferencedObjects);
}

void AActor::Reflect(UClass* Class)
{
    // The name lists must follow the order of the C++ parameters: K2_SetActorLocation takes the
    // location, the sweep flag, the hit result and the teleport flag. The setters with a
    // SweepHitResult are registered as CallableWithOutputs.
    ReflectClass<AActor>(Class)
        .Property<&AActor::PrimaryActorTick>("PrimaryActorTick", Setting)
        .Property<&AActor::bHidden>("bHidden", Setting)
        .Property<&AActor::RootComponent>("RootComponent", State)
        .Property<&AActor::Owner>("Owner", State)
        .Function<&AActor::K2_GetRootComponent>("K2_GetRootComponent", Pure)
        .Function<&AActor::GetOwner>("GetOwner", Pure)
        .Function<&AActor::K2_DestroyActor>("K2_DestroyActor", Callable)
        .Function<&AActor::K2_AttachToComponent>(
            "K2_AttachToComponent", Callable,
            {"Parent", "SocketName", "LocationRule", "RotationRule", "ScaleRule", "bWeldSimulatedBodies"})
        .Function<&AActor::K2_DetachFromActor>("K2_DetachFromActor", Callable, {"LocationRule", "RotationRule", "ScaleRule"})
        .Function<&AActor::K2_GetActorLocation>("K2_GetActorLocation", Pure)
        .Function<&AActor::K2_GetActorRotation>("K2_GetActorRotation", Pure)
        .Function<&AActor::GetActorRelativeScale3D>("GetActorRelativeScale3D", Pure)
        .Function<&AActor::K2_SetActorLocation>("K2_SetActorLocation", CallableWithOutputs,
                                                {"NewLocation", "bSweep", "SweepHitResult", "bTeleport"})
        .Function<&AActor::K2_SetActorLocationAndRotation>("K2_SetActorLocationAndRotation", CallableWithOutputs,
                                                           {"NewLocation", "NewRotation", "bSweep", "SweepHitResult", "bTeleport"})
        .Function<&AActor::K2_SetActorRelativeLocation>("K2_SetActorRelativeLocation", CallableWithOutputs,
                                                        {"NewRelativeLocation", "bSweep", "SweepHitResult", "bTeleport"})
        .Function<&AActor::SetActorRelativeScale3D>("SetActorRelativeScale3D", Callable, {"NewRelativeScale"})
        .Function<&AActor::SetActorHiddenInGame>("SetActorHiddenInGame", Callable, {"bNewHidden"});
}
