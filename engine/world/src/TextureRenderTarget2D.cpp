/*
 * Registers the render target class and its size, format, clear color and mip settings for
 * reflection.
 */
#include "World/TextureRenderTarget2D.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"

using namespace EngineReflection;

UClass* UTextureRenderTarget2D::StaticClass()
{
    // UTexture is named as the base, so CompressionSettings and LODGroup are registered there and
    // not repeated in Reflect below.
    return EngineClass<UTextureRenderTarget2D, UTexture>("TextureRenderTarget2D", &Reflect);
}

void UTextureRenderTarget2D::Reflect(UClass* Class)
{
    ReflectClass<UTextureRenderTarget2D>(Class)
        .Property<&UTextureRenderTarget2D::SizeX>("SizeX", Setting)
        .Property<&UTextureRenderTarget2D::SizeY>("SizeY", Setting)
        .Property<&UTextureRenderTarget2D::RenderTargetFormat>("RenderTargetFormat", Setting)
        .Property<&UTextureRenderTarget2D::ClearColor>("ClearColor", Setting)
        .Property<&UTextureRenderTarget2D::bAutoGenerateMips>("bAutoGenerateMips", Setting);
}
