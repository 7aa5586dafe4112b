#pragma once

#include "Object/Class.h"
#include "World/SceneComponent.h"

class AActor;

// A component that holds one actor of ChildActorClass, its child actor. The component spawns it in
// its world when it is registered, attached to itself and owned by the component's owner, and
// destroys it when it is destroyed itself. A valid ChildActorTemplate of exactly the child's class
// gives the new actor its settings before its construction script runs.
class UChildActorComponent : public USceneComponent
{
public:
    using USceneComponent::USceneComponent;

    static UClass* StaticClass();

    // Sets the class and re-creates the child actor: the current one is destroyed, and a registered
    // component spawns one of the new class (none for no class). A class that is not an actor class
    // is refused with a logged warning and taken as none.
    void SetChildActorClass(UClass* NewClass);
    AActor* GetChildActor() const { return ChildActor; }

    // Reflected settings, under the engine's names.
    TSubclassOf<AActor> ChildActorClass;
    AActor* ChildActorTemplate = nullptr;

protected:
    void OnRegister() override;
    void OnOwnerDestroyed() override;

private:
    static void Reflect(UClass* Class);

    void CreateChildActor();
    void DestroyChildActor();

    AActor* ChildActor = nullptr;
};
