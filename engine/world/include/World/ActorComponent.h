#pragma once

#include "Object/Object.h"
#include "World/EngineTypes.h"

class AActor;
class UWorld;

// A part of an actor. A component made with an actor as its outer (CreateDefaultSubobject in the
// actor's constructor, or NewObject) belongs to that actor: the actor keeps it alive and destroys it
// with itself.
class UActorComponent : public UObject
{
public:
    explicit UActorComponent(const FObjectInitializer& Initializer);

    static UClass* StaticClass();

    // The actor it belongs to: its outer, when that is an actor.
    AActor* GetOwner() const;
    // Every move asks: the world the outers name is found once. Without one, the current world stands
    // in, and that may change.
    UWorld* GetWorld() const { return WorldOfOuters != nullptr ? WorldOfOuters : FindWorld(); }

    // Brings the component into its owner's world, once (AActor::AddComponent does it for the
    // components it adds). Nothing happens for a component pending destruction or without an owner
    // in a world (a template's component, say).
    void RegisterComponent();
    bool IsRegistered() const { return bRegistered; }

    // Reflected settings, under the engine's names.
    EComponentCreationMethod CreationMethod = EComponentCreationMethod::Native;
    bool bCanEverAffectNavigation = false;

protected:
    friend class AActor;
    // The owner is being destroyed: the component is marked pending destruction with it.
    virtual void OnOwnerDestroyed();
    // What a class adds to its components' registration.
    virtual void OnRegister() {}

private:
    static void Reflect(UClass* Class);

    UWorld* FindWorld() const;

    bool bRegistered = false;
    // The world its outers name (FindWorldKeptFromOuters), once they named one; none until then.
    mutable UWorld* WorldOfOuters = nullptr;
};
