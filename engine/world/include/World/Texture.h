#pragma once

#include "Core/Types.h"
#include "Object/Enum.h"
#include "Object/Object.h"

// Textures and the texture settings content stores on them. Only the values something here uses
// are listed.

enum TextureGroup : uint8
{
    TEXTUREGROUP_World = 0,
    TEXTUREGROUP_UI = 16,
};

enum TextureMipGenSettings : uint8
{
    TMGS_FromTextureGroup = 0,
    TMGS_NoMipmaps = 13,
};

enum TextureCompressionSettings : uint8
{
    TC_Default = 0,
};

enum ETextureRenderTargetFormat : uint8
{
    RTF_RGBA8 = 2,
};

template <>
UEnum* StaticEnum<TextureGroup>();
template <>
UEnum* StaticEnum<TextureMipGenSettings>();
template <>
UEnum* StaticEnum<TextureCompressionSettings>();
template <>
UEnum* StaticEnum<ETextureRenderTargetFormat>();

// A texture asset (abstract).
class UTexture : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();

    TextureCompressionSettings CompressionSettings = TC_Default;
    TextureGroup LODGroup = TEXTUREGROUP_World;

private:
    static void Reflect(UClass* Class);
};

class UTexture2D : public UTexture
{
public:
    using UTexture::UTexture;
    static UClass* StaticClass();
};
