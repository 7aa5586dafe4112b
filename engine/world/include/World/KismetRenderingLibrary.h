#pragma once

#include "Core/Math.h"
#include "World/BlueprintFunctionLibrary.h"
#include "World/Texture.h"

class UTextureRenderTarget2D;

class UKismetRenderingLibrary : public UBlueprintFunctionLibrary
{
public:
    using UBlueprintFunctionLibrary::UBlueprintFunctionLibrary;
    static UClass* StaticClass();

    // A new render target of Width by Height in the context object's world, of that format and clear
    // colour. None when the width or the height is 0 or less, and (logged) when there is no world.
    static UTextureRenderTarget2D* CreateRenderTarget2D(const UObject* WorldContextObject, int32 Width, int32 Height,
                                                        ETextureRenderTargetFormat Format, FLinearColor ClearColor,
                                                        bool bAutoGenerateMipMaps = false);
};
