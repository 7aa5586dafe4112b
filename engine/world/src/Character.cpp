/*
 * Registers pawns and characters, and gives a character a capsule as its root, which makes the
 * capsule the body that overlap tests use.
 */
#include "World/Character.h"

#include "EngineReflection.h"
#include "World/CapsuleComponent.h"

using namespace EngineReflection;

UClass* APawn::StaticClass()
{
    return EngineClass<APawn, AActor>("Pawn");
}

ACharacter::ACharacter(const FObjectInitializer& Initializer) : APawn(Initializer)
{
    CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(FName("CollisionCylinder"));
    // Other components meet the character with their response to this object type.
    CapsuleComponent->SetCollisionObjectType(ECC_Pawn);
    SetRootComponent(CapsuleComponent);
}

UClass* ACharacter::StaticClass()
{
    return EngineClass<ACharacter, APawn>("Character", &Reflect);
}

void ACharacter::Reflect(UClass* Class)
{
    ReflectClass<ACharacter>(Class).Property<&ACharacter::CapsuleComponent>("CapsuleComponent", State);
}
