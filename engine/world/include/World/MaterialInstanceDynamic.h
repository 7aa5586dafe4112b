#pragma once

#include "World/MaterialInstance.h"

// An instance made at run time, whose values scripts set.
class UMaterialInstanceDynamic : public UMaterialInstance
{
public:
    using UMaterialInstance::UMaterialInstance;
    static UClass* StaticClass();

    // A new instance of ParentMaterial inside Outer (named MaterialInstanceDynamic_N without a name).
    static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* Outer, FName Name = NAME_None);

    void SetVectorParameterValue(FName ParameterName, FLinearColor Value);
    void SetTextureParameterValue(FName ParameterName, UTexture* Value);
    // The value in effect (this instance's, else the parent chain's); black / none when nobody has it.
    FLinearColor K2_GetVectorParameterValue(FName ParameterName) const;
    UTexture* K2_GetTextureParameterValue(FName ParameterName) const;

private:
    static void Reflect(UClass* Class);
};
