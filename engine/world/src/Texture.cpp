/*
 * Registers the texture classes and the enums that describe texture settings. UTexture carries the
 * shared properties, and UTexture2D derives from it without adding any here.
 */
#include "World/Texture.h"

#include "EngineReflection.h"

using namespace EngineReflection;

template <>
UEnum* StaticEnum<TextureGroup>()
{
    // Values are given explicitly because they have gaps: UI is 16, not 1. Numbering the entries
    // by their place in the list would break the match between name and value.
    static constexpr FEnumeratorParam Enumerators[] = {{"TEXTUREGROUP_World", 0}, {"TEXTUREGROUP_UI", 16}};
    return EngineEnum<TextureGroup>("TextureGroup", UEnum::ECppForm::Regular, Enumerators);
}

template <>
UEnum* StaticEnum<TextureMipGenSettings>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"TMGS_FromTextureGroup", 0}, {"TMGS_NoMipmaps", 13}};
    return EngineEnum<TextureMipGenSettings>("TextureMipGenSettings", UEnum::ECppForm::Regular, Enumerators);
}

template <>
UEnum* StaticEnum<TextureCompressionSettings>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"TC_Default", 0}};
    return EngineEnum<TextureCompressionSettings>("TextureCompressionSettings", UEnum::ECppForm::Regular, Enumerators);
}

template <>
UEnum* StaticEnum<ETextureRenderTargetFormat>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"RTF_RGBA8", 2}};
    return EngineEnum<ETextureRenderTargetFormat>("ETextureRenderTargetFormat", UEnum::ECppForm::Regular, Enumerators);
}

UClass* UTexture::StaticClass()
{
    // Marked abstract, so the class serves as a base and objects are made from derived classes
    // such as UTexture2D.
    return EngineClass<UTexture, UObject>("Texture", &Reflect, CLASS_Abstract);
}

void UTexture::Reflect(UClass* Class)
{
    ReflectClass<UTexture>(Class)
        .Property<&UTexture::CompressionSettings>("CompressionSettings", Setting)
        .Property<&UTexture::LODGroup>("LODGroup", Setting);
}

UClass* UTexture2D::StaticClass()
{
    // No Reflect function is passed, as there are no properties to add to those of UTexture.
    return EngineClass<UTexture2D, UTexture>("Texture2D");
}
