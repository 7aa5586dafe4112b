/*
 * Ties a component to the actor that is its outer: the constructor enters it in that actor's list,
 * and RegisterComponent later calls OnRegister, once.
 */
#include "World/ActorComponent.h"

#include "EngineReflection.h"
#include "World/Actor.h"
#include "World/World.h"

using namespace EngineReflection;

UActorComponent::UActorComponent(const FObjectInitializer& Initializer) : UObject(Initializer)
{
    if (AActor* Owner = GetOwner())
    {
        Owner->AddOwnedComponent(this);
    }
}

AActor* UActorComponent::GetOwner() const
{
    return Cast<AActor>(GetOuter());
}

UWorld* UActorComponent::FindWorld() const
{
    return FindWorldKeptFromOuters(this, WorldOfOuters);
}

void UActorComponent::RegisterComponent()
{
    const AActor* Owner = GetOwner();
    // The owner must sit inside a world, so the components of a class's default object do not
    // register.
    if (bRegistered || IsPendingKill() || !IsValid(Owner) || Owner->GetTypedOuter<UWorld>() == nullptr)
    {
        return;
    }
    // Set before OnRegister, so that a nested call returns at once and overrides already see the
    // component as registered.
    bRegistered = true;
    OnRegister();
}

void UActorComponent::OnOwnerDestroyed()
{
    MarkPendingKill();
}

UClass* UActorComponent::StaticClass()
{
    return EngineClass<UActorComponent, UObject>("ActorComponent", &Reflect, CLASS_Abstract);
}

void UActorComponent::Reflect(UClass* Class)
{
    ReflectClass<UActorComponent>(Class)
        .Property<&UActorComponent::bCanEverAffectNavigation>("bCanEverAffectNavigation", Setting)
        .Property<&UActorComponent::CreationMethod>("CreationMethod", Setting)
        .Function<&UActorComponent::GetOwner>("GetOwner", Pure);
}
