/*
 * Implements material instances whose vector and texture parameters can be changed while the
 * program runs. Create makes an instance and links it to its parent material, the setters pass
 * values to the inherited store functions, and the K2 getters wrap lookups that write to an output
 * argument, so that scripts get a plain return value.
 */
#include "World/MaterialInstanceDynamic.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "World/Texture.h"

using namespace EngineReflection;

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* Outer, FName Name)
{
    UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(Outer, StaticClass(), Name);
    // A failed creation is passed on as null, so callers have to check the result.
    if (Instance != nullptr)
    {
        Instance->Parent = ParentMaterial;
    }
    return Instance;
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName ParameterName, FLinearColor Value)
{
    StoreVectorParameterValue(ParameterName, Value);
}

void UMaterialInstanceDynamic::SetTextureParameterValue(FName ParameterName, UTexture* Value)
{
    StoreTextureParameterValue(ParameterName, Value);
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValue(FName ParameterName) const
{
    // Starts at zero in all four channels, alpha included, so a parameter for which the lookup
    // writes nothing reads as transparent black.
    FLinearColor Value(0.0f, 0.0f, 0.0f, 0.0f);
    GetVectorParameterValue(ParameterName, Value);
    return Value;
}

UTexture* UMaterialInstanceDynamic::K2_GetTextureParameterValue(FName ParameterName) const
{
    // Null stays the answer when the lookup writes no texture.
    UTexture* Value = nullptr;
    GetTextureParameterValue(ParameterName, Value);
    return Value;
}

UClass* UMaterialInstanceDynamic::StaticClass()
{
    return EngineClass<UMaterialInstanceDynamic, UMaterialInstance>("MaterialInstanceDynamic", &Reflect);
}

void UMaterialInstanceDynamic::Reflect(UClass* Class)
{
    // The setters are registered as callable and the getters as pure.
    ReflectClass<UMaterialInstanceDynamic>(Class)
        .Function<&UMaterialInstanceDynamic::SetVectorParameterValue>("SetVectorParameterValue", Callable,
                                                                      {"ParameterName", "Value"})
        .Function<&UMaterialInstanceDynamic::SetTextureParameterValue>("SetTextureParameterValue", Callable,
                                                                       {"ParameterName", "Value"})
        .Function<&UMaterialInstanceDynamic::K2_GetVectorParameterValue>("K2_GetVectorParameterValue", Pure, {"ParameterName"})
        .Function<&UMaterialInstanceDynamic::K2_GetTextureParameterValue>("K2_GetTextureParameterValue", Pure,
                                                                          {"ParameterName"});
}
