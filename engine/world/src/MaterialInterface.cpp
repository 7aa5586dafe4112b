/*
 * Looks up and stores named vector and texture parameters on materials, and registers the material
 * classes and parameter structs with reflection. A read starts at the material itself and climbs
 * through its parents, taking the first entry with the name, so a child's value hides its
 * parent's. A write touches just the material it is called on. Both kinds of parameter go through
 * the same two templates, which work on whichever value list they are given.
 */
#include "World/MaterialInterface.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "World/Texture.h"

using namespace EngineReflection;

namespace
{
// Parents are set by content; a chain that loops back on itself must still end.
constexpr int32 MaxParentDepth = 64;

// OutValue is written just on success, so a default the caller put there survives a false result.
template <class ValueList, class Value>
bool FindInChain(const UMaterialInterface* Material, ValueList UMaterialInterface::*Values, FName ParameterName, Value& OutValue)
{
    // The starting material counts as depth 0, so the search covers at most that material and 63
    // ancestors. Two materials that are each other's parent are searched 32 times each before the
    // result is false.
    for (int32 Depth = 0; Material != nullptr && Depth < MaxParentDepth; ++Depth, Material = Material->GetParentMaterial())
    {
        for (const auto& Entry : Material->*Values)
        {
            if (Entry.ParameterName == ParameterName)
            {
                OutValue = Entry.ParameterValue;
                return true;
            }
        }
    }
    return false;
}

// Overwrites the first entry with the name or appends a new one, so repeated stores of one name do
// not lengthen the list.
template <class ValueList, class Value>
void Store(ValueList& Values, FName ParameterName, const Value& NewValue)
{
    for (auto& Entry : Values)
    {
        if (Entry.ParameterName == ParameterName)
        {
            Entry.ParameterValue = NewValue;
            return;
        }
    }
    Values.Add({ParameterName, NewValue});
}
} // namespace

template <>
UScriptStruct* StaticStruct<FVectorParameterValue>()
{
    return EngineStruct<FVectorParameterValue>("VectorParameterValue", [](UScriptStruct* Struct) {
        ReflectStruct<FVectorParameterValue>(Struct)
            .Property<&FVectorParameterValue::ParameterName>("ParameterName", Setting)
            .Property<&FVectorParameterValue::ParameterValue>("ParameterValue", Setting);
    });
}

template <>
UScriptStruct* StaticStruct<FTextureParameterValue>()
{
    return EngineStruct<FTextureParameterValue>("TextureParameterValue", [](UScriptStruct* Struct) {
        ReflectStruct<FTextureParameterValue>(Struct)
            .Property<&FTextureParameterValue::ParameterName>("ParameterName", Setting)
            .Property<&FTextureParameterValue::ParameterValue>("ParameterValue", Setting);
    });
}

bool UMaterialInterface::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
    return FindInChain(this, &UMaterialInterface::VectorParameterValues, ParameterName, OutValue);
}

bool UMaterialInterface::GetTextureParameterValue(FName ParameterName, UTexture*& OutValue) const
{
    return FindInChain(this, &UMaterialInterface::TextureParameterValues, ParameterName, OutValue);
}

void UMaterialInterface::StoreVectorParameterValue(FName ParameterName, const FLinearColor& Value)
{
    Store(VectorParameterValues, ParameterName, Value);
}

// A null texture is stored as an entry like any other. A later lookup then succeeds with null and
// does not go on to the parent's texture.
void UMaterialInterface::StoreTextureParameterValue(FName ParameterName, UTexture* Value)
{
    Store(TextureParameterValues, ParameterName, Value);
}

UClass* UMaterialInterface::StaticClass()
{
    return EngineClass<UMaterialInterface, UObject>("MaterialInterface", &Reflect, CLASS_Abstract);
}

void UMaterialInterface::Reflect(UClass* Class)
{
    ReflectClass<UMaterialInterface>(Class)
        .Property<&UMaterialInterface::VectorParameterValues>("VectorParameterValues", Setting)
        .Property<&UMaterialInterface::TextureParameterValues>("TextureParameterValues", Setting);
}

UClass* UMaterial::StaticClass()
{
    return EngineClass<UMaterial, UMaterialInterface>("Material");
}
