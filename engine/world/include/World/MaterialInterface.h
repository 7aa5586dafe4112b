#pragma once

#include "Core/Array.h"
#include "Core/Math.h"
#include "Core/Name.h"
#include "Object/Object.h"
#include "Object/ScriptStruct.h"

class UTexture;

struct FVectorParameterValue
{
    FName ParameterName;
    FLinearColor ParameterValue;

    friend bool operator==(const FVectorParameterValue&, const FVectorParameterValue&) = default;
};

struct FTextureParameterValue
{
    FName ParameterName;
    UTexture* ParameterValue = nullptr;

    friend bool operator==(const FTextureParameterValue&, const FTextureParameterValue&) = default;
};

template <>
UScriptStruct* StaticStruct<FVectorParameterValue>();
template <>
UScriptStruct* StaticStruct<FTextureParameterValue>();

// Something a primitive can be drawn with (abstract). Each material holds parameter values by name:
// a material the parameters it exposes with their defaults, an instance the values it overrides.
// A value not held is looked up in the parent material.
class UMaterialInterface : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();

    // The material this one derives its values from; none for a base material.
    virtual UMaterialInterface* GetParentMaterial() const { return nullptr; }

    // The value here or, if none, in the chain of parents. False when nobody in the chain has it.
    bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const;
    bool GetTextureParameterValue(FName ParameterName, UTexture*& OutValue) const;

    TArray<FVectorParameterValue> VectorParameterValues;
    TArray<FTextureParameterValue> TextureParameterValues;

protected:
    // Sets the value held by this material, adding it when missing.
    void StoreVectorParameterValue(FName ParameterName, const FLinearColor& Value);
    void StoreTextureParameterValue(FName ParameterName, UTexture* Value);

private:
    static void Reflect(UClass* Class);
};

// A base material asset; content fills its parameters (colours and textures).
class UMaterial : public UMaterialInterface
{
public:
    using UMaterialInterface::UMaterialInterface;
    static UClass* StaticClass();
};
