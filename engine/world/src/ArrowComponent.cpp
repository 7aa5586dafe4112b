/*
 * Registers the arrow as a primitive component class whose colour and size are settings; nothing
 * here draws it or gives it behaviour.
 */
#include "World/ArrowComponent.h"

#include "EngineReflection.h"

using namespace EngineReflection;

UClass* UArrowComponent::StaticClass()
{
    return EngineClass<UArrowComponent, UPrimitiveComponent>("ArrowComponent", &Reflect);
}

void UArrowComponent::Reflect(UClass* Class)
{
    ReflectClass<UArrowComponent>(Class)
        .Property<&UArrowComponent::ArrowColor>("ArrowColor", Setting)
        .Property<&UArrowComponent::ArrowSize>("ArrowSize", Setting);
}
