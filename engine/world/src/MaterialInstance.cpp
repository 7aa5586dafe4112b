/*
 * Registers the abstract material instance class, which reflects its parent material, and the
 * constant instance class derived from it, which adds no reflected members.
 */
#include "World/MaterialInstance.h"

#include "EngineReflection.h"

using namespace EngineReflection;

UClass* UMaterialInstance::StaticClass()
{
    return EngineClass<UMaterialInstance, UMaterialInterface>("MaterialInstance", &Reflect, CLASS_Abstract);
}

void UMaterialInstance::Reflect(UClass* Class)
{
    ReflectClass<UMaterialInstance>(Class).Property<&UMaterialInstance::Parent>("Parent", Setting);
}

UClass* UMaterialInstanceConstant::StaticClass()
{
    return EngineClass<UMaterialInstanceConstant, UMaterialInstance>("MaterialInstanceConstant");
}
