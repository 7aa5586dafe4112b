/*
 * Stores the mesh of a static mesh component and registers that property and its setter for
 * reflection, with UPrimitiveComponent as the base class.
 */
#include "World/StaticMeshComponent.h"

#include "EngineReflection.h"
#include "World/Meshes.h"

using namespace EngineReflection;

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    StaticMesh = NewMesh;
    // True in every case, also for null or the mesh already set.
    return true;
}

UClass* UStaticMeshComponent::StaticClass()
{
    return EngineClass<UStaticMeshComponent, UPrimitiveComponent>("StaticMeshComponent", &Reflect);
}

void UStaticMeshComponent::Reflect(UClass* Class)
{
    ReflectClass<UStaticMeshComponent>(Class)
        .Property<&UStaticMeshComponent::StaticMesh>("StaticMesh", Setting)
        .Function<&UStaticMeshComponent::SetStaticMesh>("SetStaticMesh", Callable, {"NewMesh"});
}
