/*
 * Provides the box, sphere and capsule components and registers them under a common abstract shape
 * class. Sizes are stored unscaled, and the scaled getters apply the component's world scale at
 * the time of the call. The box and sphere setters store the new size first and then update
 * overlaps if asked to.
 */
#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "World/BoxComponent.h"
#include "World/CapsuleComponent.h"
#include "World/SphereComponent.h"

using namespace EngineReflection;

UShapeComponent::UShapeComponent(const FObjectInitializer& Initializer) : UPrimitiveComponent(Initializer)
{
    // Set after the base constructor has run, so shapes start out hidden in game whatever the base
    // chose.
    bHiddenInGame = true;
}

UClass* UShapeComponent::StaticClass()
{
    return EngineClass<UShapeComponent, UPrimitiveComponent>("ShapeComponent", &Reflect, CLASS_Abstract);
}

void UShapeComponent::Reflect(UClass* Class)
{
    ReflectClass<UShapeComponent>(Class).Property<&UShapeComponent::ShapeColor>("ShapeColor", Setting);
}

// ---------------------------------------------------------------------------------------------

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
    BoxExtent = InBoxExtent;
    // With false, overlaps stay as they were until something else updates them, which lets a
    // caller make several changes and pay for one update.
    if (bUpdateOverlaps)
    {
        UpdateOverlaps();
    }
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
    // Multiplies axis by axis: an extent of (32, 32, 32) with a world scale of (2, 1, 0.5) gives
    // (64, 32, 16). The sign of the scale is kept, so a negative scale gives a negative extent on
    // that axis.
    return BoxExtent * GetComponentScale();
}

UClass* UBoxComponent::StaticClass()
{
    return EngineClass<UBoxComponent, UShapeComponent>("BoxComponent", &Reflect);
}

void UBoxComponent::Reflect(UClass* Class)
{
    ReflectClass<UBoxComponent>(Class)
        .Property<&UBoxComponent::BoxExtent>("BoxExtent", Setting)
        .Function<&UBoxComponent::SetBoxExtent>("SetBoxExtent", Callable, {"InBoxExtent", "bUpdateOverlaps"})
        .Function<&UBoxComponent::GetUnscaledBoxExtent>("GetUnscaledBoxExtent", Pure)
        .Function<&UBoxComponent::GetScaledBoxExtent>("GetScaledBoxExtent", Pure);
}

// ---------------------------------------------------------------------------------------------

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
    SphereRadius = InSphereRadius;
    if (bUpdateOverlaps)
    {
        // Must follow the assignment above, so that the update works with the new radius.
        UpdateOverlaps();
    }
}

float USphereComponent::GetScaledSphereRadius() const
{
    const FVector Scale = GetComponentScale();
    // A sphere has a single radius, so the axis with the smallest absolute scale decides it. A
    // radius of 10 with a scale of (2, -3, 0.5) gives 5, and a zero on one axis gives 0.
    return SphereRadius * FMath::Min(FMath::Abs(Scale.X), FMath::Min(FMath::Abs(Scale.Y), FMath::Abs(Scale.Z)));
}

UClass* USphereComponent::StaticClass()
{
    return EngineClass<USphereComponent, UShapeComponent>("SphereComponent", &Reflect);
}

void USphereComponent::Reflect(UClass* Class)
{
    ReflectClass<USphereComponent>(Class)
        .Property<&USphereComponent::SphereRadius>("SphereRadius", Setting)
        .Function<&USphereComponent::SetSphereRadius>("SetSphereRadius", Callable, {"InSphereRadius", "bUpdateOverlaps"})
        .Function<&USphereComponent::GetUnscaledSphereRadius>("GetUnscaledSphereRadius", Pure)
        .Function<&USphereComponent::GetScaledSphereRadius>("GetScaledSphereRadius", Pure);
}

// ---------------------------------------------------------------------------------------------

UClass* UCapsuleComponent::StaticClass()
{
    return EngineClass<UCapsuleComponent, UShapeComponent>("CapsuleComponent", &Reflect);
}

void UCapsuleComponent::Reflect(UClass* Class)
{
    // The capsule exposes its two sizes as properties alone, without script functions like those
    // of the box and the sphere.
    ReflectClass<UCapsuleComponent>(Class)
        .Property<&UCapsuleComponent::CapsuleHalfHeight>("CapsuleHalfHeight", Setting)
        .Property<&UCapsuleComponent::CapsuleRadius>("CapsuleRadius", Setting);
}
