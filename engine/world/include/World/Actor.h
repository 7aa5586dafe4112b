#pragma once

#include "Core/Array.h"
#include "Core/Math.h"
#include "Object/Object.h"
#include "Object/ScriptStruct.h"
#include "World/ActorComponent.h"
#include "World/EngineTypes.h"
#include "World/HitResult.h"
#include "World/SceneComponent.h"

class FObjectInstancingGraph;
class UWorld;

// An actor's per-frame tick settings. Nothing in this engine ticks per frame; the settings are kept
// as the classes set them.
struct FActorTickFunction
{
    bool bCanEverTick = false;
    bool bStartWithTickEnabled = true;

    friend bool operator==(const FActorTickFunction&, const FActorTickFunction&) = default;
};

template <>
UScriptStruct* StaticStruct<FActorTickFunction>();

// Something placed in a world: a tree of scene components under its root, and the components it
// owns. Actors are spawned by their world in two steps (UWorld::SpawnActorDeferred, then
// FinishSpawning) and live in the world until destroyed.
//
// Lifecycle events run through reflection, so that a class derived in content overrides them:
// FinishSpawning calls the class's reflected "UserConstructionScript" (the construction script), and
// begin play calls its reflected "ReceiveBeginPlay"; each only if the class has it.
class AActor : public UObject
{
public:
    explicit AActor(const FObjectInitializer& Initializer);

    static UClass* StaticClass();
    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

    // Every timer set on the actor asks: the world the outers name is found once. Without one, the
    // current world stands in, and that may change.
    UWorld* GetWorld() const { return WorldOfOuters != nullptr ? WorldOfOuters : FindWorld(); }
    USceneComponent* GetRootComponent() const { return RootComponent; }
    USceneComponent* K2_GetRootComponent() const { return RootComponent; }
    void SetRootComponent(USceneComponent* NewRootComponent);
    AActor* GetOwner() const { return Owner; }
    void SetOwner(AActor* NewOwner) { Owner = NewOwner; }
    // The components that belong to the actor, in the order they were made.
    const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
    template <class T>
    T* FindComponentByClass() const;
    // The construction script's way to add a component: a new component made from the template named
    // TemplateName among the component templates of ComponentTemplateContext's class and its bases
    // (this actor's class when null), with the template's settings. It takes RelativeTransform, is
    // attached to the root unless bManualAttachment, and is registered. Without such a template, or
    // on an actor pending destruction, the call is refused with a logged warning (none).
    UActorComponent* AddComponent(FName TemplateName, bool bManualAttachment, const FTransform& RelativeTransform,
                                  const UObject* ComponentTemplateContext);

    // --- Lifecycle ---
    // The second spawn step: the root takes Transform, the class's component delegate bindings are
    // bound (UComponentDelegateBinding), the construction script runs, then begin play if the world
    // is playing. Refused (logged) for an actor already finished.
    void FinishSpawning(const FTransform& Transform);
    bool HasFinishedSpawning() const { return bFinishedSpawning; }
    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
    // Begin play, once; the world calls it. The actor's overlaps count from then on.
    void DispatchBeginPlay();
    // The hook a loader calls once it has loaded the actor's subobjects. Spawning loads nothing, so the
    // world does not call it; tests call it as a load would.
    virtual void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph);
    // Marks the actor and its components pending destruction at once: the validity test fails from
    // now on, the objects stay addressable until the next garbage collection frees them. The actor
    // leaves its world and its parent; actors attached to it are detached, keeping their world
    // transforms. An actor outside every world (a default object) is left alone.
    virtual void K2_DestroyActor();

    // --- Transform (of the root component; an actor without a root stands at the origin) ---
    FTransform GetActorTransform() const;
    FVector GetActorLocation() const;
    FRotator GetActorRotation() const;
    FVector GetActorScale3D() const;
    FVector GetActorRelativeScale3D() const;
    FVector K2_GetActorLocation() const { return GetActorLocation(); }
    FRotator K2_GetActorRotation() const { return GetActorRotation(); }
    // Moves the root to a world location; false without a root.
    bool SetActorLocation(const FVector& NewLocation);
    // The script forms: nothing sweeps, so the hit result is reset to its default.
    bool K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
    bool K2_SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult,
                                        bool bTeleport);
    // Inline: glides call it on every step, and a caller's unused hit result is then not even reset.
    void K2_SetActorRelativeLocation(FVector NewRelativeLocation, [[maybe_unused]] bool bSweep, FHitResult& SweepHitResult,
                                     [[maybe_unused]] bool bTeleport)
    {
        SweepHitResult = FHitResult();
        if (RootComponent != nullptr)
        {
            RootComponent->SetRelativeLocation(NewRelativeLocation);
        }
    }
    void SetActorRelativeScale3D(FVector NewRelativeScale);
    void SetActorHiddenInGame(bool bNewHidden);
    bool IsHidden() const { return bHidden; }
    // Attaches the root component (see USceneComponent::K2_AttachToComponent); an actor without a
    // root is refused with a logged warning.
    void K2_AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule LocationRule,
                              EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies);
    void K2_DetachFromActor(EDetachmentRule LocationRule, EDetachmentRule RotationRule, EDetachmentRule ScaleRule);

    // Reflected settings, under the engine's names.
    FActorTickFunction PrimaryActorTick;
    bool bHidden = false;

protected:
    // Runs the class's "ReceiveBeginPlay", if it has one.
    virtual void BeginPlay();

private:
    friend class UActorComponent;
    friend class UWorld;

    static void Reflect(UClass* Class);

    void AddOwnedComponent(UActorComponent* Component) { OwnedComponents.Add(Component); }
    // Calls the class's reflected event of that name, when it has one.
    void CallEventIfPresent(FName EventName);
    void DetachAttachedActors();
    UWorld* FindWorld() const;

    // The world its outers name (FindWorldKeptFromOuters), once they named one; none until then.
    // First: near the object's own fields, which whoever asks for the world reads too.
    mutable UWorld* WorldOfOuters = nullptr;
    USceneComponent* RootComponent = nullptr;
    AActor* Owner = nullptr;
    TArray<UActorComponent*> OwnedComponents;
    // Where the actor stands in its world's list; INDEX_NONE outside it.
    int32 WorldActorIndex = INDEX_NONE;
    bool bFinishedSpawning = false;
    bool bActorHasBegunPlay = false;
};

template <class T>
T* AActor::FindComponentByClass() const
{
    for (UActorComponent* Component : OwnedComponents)
    {
        if (T* Found = Cast<T>(Component))
        {
            return Found;
        }
    }
    return nullptr;
}
