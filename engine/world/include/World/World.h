#pragma once

#include "Core/Array.h"
#include "Core/Math.h"
#include "Object/GarbageCollection.h"
#include "Object/Object.h"
#include "World/EngineTypes.h"
#include "World/TimerManager.h"
#include "World/WorldOverlaps.h"

class AActor;
class ACharacter;
class USkeletalMeshComponent;

// A level being played: its actors, player 0's character, a simulated game clock and the timers.
// Tick advances the clock and runs, in this order, the timers that fall due, the playing animations
// and the overlap updates (see FWorldOverlaps). Nothing ticks per frame besides: a world of idle
// actors ticks as fast as an empty one.
//
// The world keeps itself, its actors, player 0's character, its timers' objects, its playing
// components and its overlaps alive for the garbage collector until it is destroyed.
//
//   UWorld* World = UWorld::CreateWorld();
//   World->BeginPlay();
//   AMyActor* Actor = World->SpawnActor<AMyActor>();
//   World->Tick(1.0f / 60.0f);
class UWorld : public UObject
{
public:
    explicit UWorld(const FObjectInitializer& Initializer);
    ~UWorld() override;

    static UClass* StaticClass();

    // A new world in the transient package with player 0's character, made the current world.
    static UWorld* CreateWorld();
    // The world that world-context lookups fall back on: the last one made and not yet destroyed.
    static UWorld* GetCurrentWorld();
    // Destroys every actor and marks the world pending destruction; it is no longer current.
    void DestroyWorld();

    // Begin play for every actor finished so far; actors finished later begin play at once.
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }
    // A negative or not-a-number delta is refused with a logged warning; so is a tick from inside a tick.
    void Tick(float DeltaSeconds);
    float GetTimeSeconds() const { return static_cast<float>(TimeSeconds); }
    FTimerManager& GetTimerManager() { return TimerManager; }
    FWorldOverlaps& GetOverlaps() { return Overlaps; }

    // The first spawn step: constructs an actor of Class in this world (named ClassName_N) with its
    // root at Transform. Its construction script has not run yet: set properties, then call
    // FinishSpawning. A class that is not an actor class, or a destroyed world, is refused with a
    // logged warning (none). Every spawn succeeds whatever overlaps; CollisionHandling is not used.
    AActor* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr,
                               ESpawnActorCollisionHandlingMethod CollisionHandling = ESpawnActorCollisionHandlingMethod::Undefined);
    // The second spawn step (AActor::FinishSpawning). Returns the actor; none for none or for an actor
    // destroyed on the way (by its construction script, say).
    static AActor* FinishSpawning(AActor* Actor, const FTransform& Transform);
    // Both spawn steps at once.
    template <class T>
    T* SpawnActor(UClass* Class = T::StaticClass(), const FTransform& Transform = FTransform::Identity);

    // The actors in the world, destroyed ones excluded, in spawn order.
    const TArray<AActor*>& GetActors() const;
    ACharacter* GetPlayerCharacter() const;

    // For skeletal mesh components: the animations the animation step moves on. A component that
    // stops, or is destroyed, leaves at the next animation step.
    void AddPlayingAnimation(USkeletalMeshComponent* Component);

private:
    friend class AActor;

    // Keeps the world's objects alive.
    class FWorldReferences : public FGCRootProvider
    {
    public:
        explicit FWorldReferences(UWorld& InWorld) : World(InWorld) {}
        void AddReferencedObjects(FReferenceCollector& Collector) override;

    private:
        UWorld& World;
    };


    void TickAnimations(float DeltaSeconds);
    void UpdateOverlaps();
    // A destroyed actor leaves a gap in the list, closed when the gaps are half of it or when the
    // list is read, so that a destruction costs the same whatever the number of actors.
    void RemoveActor(AActor* Actor);
    void CloseActorGaps() const;

    mutable TArray<AActor*> Actors;
    mutable int32 NumActorGaps = 0;
    ACharacter* PlayerCharacter = nullptr;
    TArray<USkeletalMeshComponent*> PlayingAnimations;
    FTimerManager TimerManager;
    FWorldOverlaps Overlaps;
    FWorldReferences References;
    double TimeSeconds = 0.0;
    bool bBegunPlay = false;
    bool bTicking = false;
};

// The world an object lives in: the first world among its outers, or else the current world (an
// object outside every world, or none, names the current world). A default object, an archetype
// and what lies inside them belong to no world: none, so that nothing is spawned, created or timed
// in a world on their behalf (they would keep it alive past the world).
UWorld* GetWorldFromContextObject(const UObject* WorldContextObject);
// GetWorldFromContextObject(Object) for an actor or a component that keeps in Kept the world its
// outers name and has none kept yet: the first world among them (the object itself included), none
// when there is none or a default object or an archetype lies on the way. An object's outers and
// template flags are set when it is made, so that world stands for the object's life. Without one,
// Kept stays none and the current world stands in.
UWorld* FindWorldKeptFromOuters(const UObject* Object, UWorld*& Kept);

template <class T>
T* UWorld::SpawnActor(UClass* Class, const FTransform& Transform)
{
    return Cast<T>(FinishSpawning(SpawnActorDeferred(Class, Transform), Transform));
}
