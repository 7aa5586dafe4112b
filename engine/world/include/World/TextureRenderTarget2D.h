#pragma once

#include "Core/Math.h"
#include "World/Texture.h"

// A texture that scene captures render into. It holds no pixels: it keeps its size, format and
// clear colour, and counts the renders it has received, which is what there is to observe of a
// picture here.
class UTextureRenderTarget2D : public UTexture
{
public:
    using UTexture::UTexture;

    static UClass* StaticClass();

    // Renders received since the target was made.
    int32 GetRenderCount() const { return RenderCount; }

    // Reflected settings, under the engine's names; UKismetRenderingLibrary::CreateRenderTarget2D
    // sets them.
    int32 SizeX = 0;
    int32 SizeY = 0;
    ETextureRenderTargetFormat RenderTargetFormat = RTF_RGBA8;
    FLinearColor ClearColor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
    bool bAutoGenerateMips = false;

private:
    friend class USceneCaptureComponent2D;

    static void Reflect(UClass* Class);

    void ReceiveRender() { ++RenderCount; }

    int32 RenderCount = 0;
};
