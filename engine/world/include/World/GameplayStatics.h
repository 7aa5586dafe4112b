#pragma once

#include "Core/Math.h"
#include "Object/Class.h"
#include "World/BlueprintFunctionLibrary.h"
#include "World/EngineTypes.h"

class AActor;
class ACharacter;

class UGameplayStatics : public UBlueprintFunctionLibrary
{
public:
    using UBlueprintFunctionLibrary::UBlueprintFunctionLibrary;
    static UClass* StaticClass();

    // The first spawn step in the context object's world (see UWorld::SpawnActorDeferred); none for no
    // class (logged) or no world (logged).
    static AActor* BeginDeferredActorSpawnFromClass(
        const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, const FTransform& SpawnTransform,
        ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined,
        AActor* Owner = nullptr);
    // The second step (AActor::FinishSpawning): the construction script runs, then begin play if the
    // world plays. Returns the actor, none for none or an actor destroyed on the way.
    static AActor* FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform);
    // Player 0's character of the context object's world; none for any other index.
    static ACharacter* GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex);
    // None for none.
    static UClass* GetObjectClass(const UObject* Object);
};
