/*
 * Keeps a world running from creation to destruction. A world is created together with its player
 * character and then holds the list of its actors, the clock, the timers, the playing animations
 * and the overlap records. One tick passes through them in a fixed order: clock, timers,
 * animations, overlaps. Removed actors leave null gaps in the list, which are closed before
 * GetActors hands it out or the collector walks it. A file-wide pointer names the current world
 * and answers for objects whose outers lead to no world.
 */
#include "World/World.h"

#include "CollectedReferences.h"
#include "EngineReflection.h"
#include "World/Actor.h"
#include "World/Character.h"
#include "World/SceneComponent.h"
#include "World/SkeletalMeshComponent.h"
#include "World/WorldLog.h"

#include <cmath>

using namespace EngineReflection;

namespace
{
// A plain pointer that keeps nothing alive; both the destructor and DestroyWorld clear it, so it
// does not outlast its world.
UWorld* CurrentWorld = nullptr;
} // namespace

UWorld::UWorld(const FObjectInitializer& Initializer) : UObject(Initializer), Overlaps(*this), References(*this)
{
}

UWorld::~UWorld()
{
    // A later CreateWorld may have taken the pointer over: after creating A and then B, the end of
    // A must leave B current.
    if (CurrentWorld == this)
    {
        CurrentWorld = nullptr;
    }
}

UWorld* UWorld::CreateWorld()
{
    UWorld* World = NewObject<UWorld>(GetTransientPackage());
    // Set before the spawn, so a null context asked about while the character is being made
    // already resolves to this world.
    CurrentWorld = World;
    World->PlayerCharacter = World->SpawnActor<ACharacter>();
    return World;
}

UWorld* UWorld::GetCurrentWorld()
{
    return CurrentWorld;
}

// Destroys the actors first and the world last. A second call returns at once, since the first
// leaves the world pending kill.
void UWorld::DestroyWorld()
{
    if (IsPendingKill())
    {
        return;
    }
    // A copy: each destruction leaves the list.
    const TArray<AActor*> Doomed = GetActors();
    for (AActor* Actor : Doomed)
    {
        Actor->K2_DestroyActor();
    }
    PlayerCharacter = nullptr;
    // Marked only after the actors are gone, so their destruction still runs in a live world. From
    // here on Tick and SpawnActorDeferred refuse, and the collector is no longer told of the world
    // or its contents.
    MarkPendingKill();
    if (CurrentWorld == this)
    {
        CurrentWorld = nullptr;
    }
}

namespace
{
// One walk up the outers: the object itself or its first world outer (none without one), unless a
// default object or an archetype lies on the way (bInTemplate).
UWorld* WalkOutersToWorld(const UObject* Object, bool& bInTemplate)
{
    const UClass* WorldClass = UWorld::StaticClass();
    UWorld* Found = nullptr;
    bInTemplate = false;
    for (const UObject* Current = Object; Current != nullptr; Current = Current->GetOuter())
    {
        // The walk goes on past the first world it meets, because a template further up still
        // voids the answer: for an actor in a world whose outer is an archetype, the result is
        // null with bInTemplate set.
        if (Current->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
        {
            bInTemplate = true;
            return nullptr;
        }
        // Only the first match is kept, so with nested worlds the innermost one wins.
        if (Found == nullptr && Current->GetClass()->IsChildOf(WorldClass))
        {
            Found = static_cast<UWorld*>(const_cast<UObject*>(Current));
        }
    }
    return Found;
}

// The world of an object that is not null, its outers walked once; InOuters gets the world among
// them (none without one).
UWorld* WorldOfOuters(const UObject* Object, UWorld*& InOuters)
{
    bool bInTemplate = false;
    InOuters = WalkOutersToWorld(Object, bInTemplate);
    // A null result has two meanings, told apart by bInTemplate: an object inside a template gets
    // no world at all, while one that merely has no world among its outers falls back to the
    // current world.
    return InOuters != nullptr || bInTemplate ? InOuters : CurrentWorld;
}
} // namespace

UWorld* GetWorldFromContextObject(const UObject* WorldContextObject)
{
    if (WorldContextObject == nullptr)
    {
        return CurrentWorld;
    }
    // The class test inline, with the actor class as built: every timer set and cleared asks. (While
    // that class is still being built, the walk below gives an actor the same answer.)
    const UClass* ActorClass = FindBuiltNativeClass<AActor>();
    if (ActorClass != nullptr && WorldContextObject->GetClass()->IsChildOf(ActorClass))
    {
        return static_cast<const AActor*>(WorldContextObject)->GetWorld();
    }
    UWorld* InOuters = nullptr;
    return WorldOfOuters(WorldContextObject, InOuters);
}

// Kept receives only a world found among the outers. A null Kept beside a non-null result means
// the answer came from CurrentWorld and may be different at the next call.
UWorld* FindWorldKeptFromOuters(const UObject* Object, UWorld*& Kept)
{
    return WorldOfOuters(Object, Kept);
}

// ---------------------------------------------------------------------------------------------
// Play and time

void UWorld::BeginPlay()
{
    if (bBegunPlay)
    {
        return;
    }
    // Set before the loop, so an actor that calls BeginPlay on the world again returns at the
    // guard instead of starting a second round.
    bBegunPlay = true;
    // A copy: begin play may spawn (those actors begin play as they finish) or destroy actors.
    const TArray<AActor*> Present = GetActors();
    for (AActor* Actor : Present)
    {
        Actor->DispatchBeginPlay();
    }
}

void UWorld::Tick(float DeltaSeconds)
{
    // A NaN or infinite delta would stay in the clock for good, and a negative one would run it
    // backwards. Zero is accepted and still runs timers, animations and overlaps.
    if (!std::isfinite(DeltaSeconds) || DeltaSeconds < 0.0f)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Tick: a delta of %g seconds is refused; the clock stays at %g", static_cast<double>(DeltaSeconds),
                          TimeSeconds));
        return;
    }
    // A timer or overlap handler can call Tick again from inside a tick; the flag stops that
    // before the clock advances twice.
    if (bTicking || IsPendingKill())
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Tick: %s is %s; not ticked", GetName().c_str(), bTicking ? "ticking already" : "destroyed"));
        return;
    }
    bTicking = true;
    TimeSeconds += static_cast<double>(DeltaSeconds);
    // Timers get the absolute clock, animations the step. Overlaps come last, so they are judged
    // by where timers and animations have put things in this same tick.
    TimerManager.Tick(TimeSeconds);
    TickAnimations(DeltaSeconds);
    UpdateOverlaps();
    bTicking = false;
}

void UWorld::TickAnimations(float DeltaSeconds)
{
    // No copy is made and Num is read afresh each round, so a component added while another ticks
    // is appended and gets its turn in the same pass.
    for (int32 Index = 0; Index < PlayingAnimations.Num();)
    {
        USkeletalMeshComponent* Component = PlayingAnimations[Index];
        if (IsValid(Component) && Component->TickAnimation(DeltaSeconds))
        {
            ++Index;
        }
        else
        {
            // The index stays put because the next entry moves into the freed place: when B of A,
            // B, C ends at index 1, C is then read at index 1.
            PlayingAnimations.RemoveAt(Index);
        }
    }
}

void UWorld::UpdateOverlaps()
{
    Overlaps.Tick();
}

void UWorld::AddPlayingAnimation(USkeletalMeshComponent* Component)
{
    // A component listed twice would be advanced twice by each tick.
    if (!PlayingAnimations.Contains(Component))
    {
        PlayingAnimations.Add(Component);
    }
}

// ---------------------------------------------------------------------------------------------
// Actors

AActor* UWorld::SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner, ESpawnActorCollisionHandlingMethod)
{
    // This first half of a spawn creates, places and lists the actor; FinishSpawning completes it.
    // Each refusal returns null with the list unchanged.
    if (IsPendingKill())
    {
        LogMessage(LogEngine, ELogVerbosity::Warning, Printf("SpawnActor: %s is destroyed; nothing spawned", GetName().c_str()));
        return nullptr;
    }
    if (Class == nullptr || !Class->IsChildOf(AActor::StaticClass()))
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SpawnActor: %s is not an actor class; nothing spawned",
                          Class == nullptr ? "none" : Class->GetPathName().c_str()));
        return nullptr;
    }
    AActor* Actor = NewObject<AActor>(this, Class);
    if (Actor == nullptr)
    {
        return nullptr;
    }
    Actor->SetOwner(Owner);
    // The root is placed before the actor joins the list. An actor without a root component at
    // this point takes no transform here.
    if (USceneComponent* Root = Actor->GetRootComponent())
    {
        Root->SetRelativeTransform(Transform);
    }
    // The actor remembers its own slot, so RemoveActor finds it without a search. CloseActorGaps
    // must rewrite this index whenever it moves an actor.
    Actor->WorldActorIndex = Actors.Add(Actor);
    return Actor;
}

AActor* UWorld::FinishSpawning(AActor* Actor, const FTransform& Transform)
{
    if (!IsValid(Actor))
    {
        return nullptr;
    }
    Actor->FinishSpawning(Transform);
    // Asked again because finishing can run code that destroys the actor; the caller then gets
    // null.
    return IsValid(Actor) ? Actor : nullptr;
}

ACharacter* UWorld::GetPlayerCharacter() const
{
    // A destroyed character can stay in the field for a while, so it is filtered at each request.
    return IsValid(PlayerCharacter) ? PlayerCharacter : nullptr;
}

// Returns the live list, with its gaps closed. Callers that run handlers while walking it take a
// copy first, as BeginPlay and DestroyWorld do.
const TArray<AActor*>& UWorld::GetActors() const
{
    CloseActorGaps();
    return Actors;
}

void UWorld::RemoveActor(AActor* Actor)
{
    const int32 Index = Actor->WorldActorIndex;
    // An actor that was never listed or has already been removed is ignored, so the gap count
    // grows once per removal.
    if (Index == INDEX_NONE || Actors[Index] != Actor)
    {
        return;
    }
    // The slot is only emptied, so the other actors keep their indices until the gaps are closed.
    Actors[Index] = nullptr;
    Actor->WorldActorIndex = INDEX_NONE;
    // Closes up once more than half the slots are gaps. With 10 slots the fifth removal gives 10 >
    // 10 and waits; the sixth gives 12 > 10 and compacts. A run of removals thus does not shift
    // the list each time.
    if (++NumActorGaps * 2 > Actors.Num())
    {
        CloseActorGaps();
    }
}

void UWorld::CloseActorGaps() const
{
    if (NumActorGaps == 0)
    {
        return;
    }
    int32 Kept = 0;
    for (int32 Index = 0; Index < Actors.Num(); ++Index)
    {
        // Kept never runs ahead of Index, so moving in place overwrites nothing unread and the
        // order holds: A, null, B becomes A at 0 and B at 1.
        if (AActor* Actor = Actors[Index])
        {
            Actor->WorldActorIndex = Kept;
            Actors[Kept++] = Actor;
        }
    }
    Actors.SetNum(Kept);
    NumActorGaps = 0;
}

void UWorld::FWorldReferences::AddReferencedObjects(FReferenceCollector& Collector)
{
    // A destroyed world keeps nothing alive, itself included.
    if (World.IsPendingKill())
    {
        return;
    }
    // Reporting itself keeps the world alive without any other holder until DestroyWorld marks it.
    UObject* Self = &World;
    Collector.AddReferencedObject(Self);
    // An actor marked pending destruction without being destroyed leaves the list here.
    World.CloseActorGaps();
    for (AActor*& Actor : World.Actors)
    {
        Collector.AddReferencedObject(Actor);
        // The gaps were closed just before, so a null here can only be an actor the collector has
        // cleared. Counting it lets the second CloseActorGaps remove it; with a count of zero that
        // call would return without doing anything.
        if (Actor == nullptr)
        {
            ++World.NumActorGaps;
        }
    }
    World.CloseActorGaps();
    Collector.AddReferencedObject(World.PlayerCharacter);
    ReportAndDropCleared(Collector, World.PlayingAnimations);
    World.TimerManager.AddReferencedObjects(Collector);
    World.Overlaps.AddReferencedObjects(Collector);
}

UClass* UWorld::StaticClass()
{
    return EngineClass<UWorld, UObject>("World");
}
