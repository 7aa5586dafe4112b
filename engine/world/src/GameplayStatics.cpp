/*
 * Offers script-callable helpers for spawning actors in two steps and for looking up the player
 * character and an object's class. The spawning and player helpers are thin: they find the world
 * through a context object where they need one and leave the work to UWorld.
 * BeginDeferredActorSpawnFromClass starts a spawn, and FinishSpawningActor must follow to complete
 * it.
 */
#include "World/GameplayStatics.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "World/Actor.h"
#include "World/Character.h"
#include "World/World.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

AActor* UGameplayStatics::BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                                           const FTransform& SpawnTransform,
                                                           ESpawnActorCollisionHandlingMethod CollisionHandlingOverride,
                                                           AActor* Owner)
{
    UWorld* World = GetWorldFromContextObject(WorldContextObject);
    if (World == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning, "BeginDeferredActorSpawnFromClass: no world to spawn in; nothing spawned");
        return nullptr;
    }
    // The actor comes back with its spawn unfinished, which leaves the caller room to set it up
    // before finishing.
    return World->SpawnActorDeferred(ActorClass.Get(), SpawnTransform, Owner, CollisionHandlingOverride);
}

AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform)
{
    return UWorld::FinishSpawning(Actor, SpawnTransform);
}

ACharacter* UGameplayStatics::GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex)
{
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    // Only player index 0 is served: index 1 gives null even when the world has a player
    // character.
    return PlayerIndex == 0 && World != nullptr ? World->GetPlayerCharacter() : nullptr;
}

UClass* UGameplayStatics::GetObjectClass(const UObject* Object)
{
    return Object != nullptr ? Object->GetClass() : nullptr;
}

UClass* UGameplayStatics::StaticClass()
{
    return EngineClass<UGameplayStatics, UBlueprintFunctionLibrary>("GameplayStatics", [](UClass* Class) {
        // Each list names the parameters in the order of the function's signature, so a changed
        // signature needs its list changed too.
        ReflectClass<UGameplayStatics>(Class)
            .Function<&UGameplayStatics::BeginDeferredActorSpawnFromClass>(
                "BeginDeferredActorSpawnFromClass", Callable,
                {"WorldContextObject", "ActorClass", "SpawnTransform", "CollisionHandlingOverride", "Owner"})
            .Function<&UGameplayStatics::FinishSpawningActor>("FinishSpawningActor", Callable, {"Actor", "SpawnTransform"})
            .Function<&UGameplayStatics::GetPlayerCharacter>("GetPlayerCharacter", Pure, {"WorldContextObject", "PlayerIndex"})
            .Function<&UGameplayStatics::GetObjectClass>("GetObjectClass", Pure, {"Object"});
    });
}
