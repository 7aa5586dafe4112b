/*
 * Creates render target objects for scripts and registers the library that exposes this. A new
 * target is owned by the world found through the context object and only has its settings stored
 * here.
 */
#include "World/KismetRenderingLibrary.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "World/TextureRenderTarget2D.h"
#include "World/World.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

UTextureRenderTarget2D* UKismetRenderingLibrary::CreateRenderTarget2D(const UObject* WorldContextObject, int32 Width, int32 Height,
                                                                      ETextureRenderTargetFormat Format, FLinearColor ClearColor,
                                                                      bool bAutoGenerateMipMaps)
{
    // A size such as 0 by 256 is refused without a log message and before the world is looked up.
    if (Width <= 0 || Height <= 0)
    {
        return nullptr;
    }
    UWorld* World = GetWorldFromContextObject(WorldContextObject);
    if (World == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning, Printf("CreateRenderTarget2D: there is no world to make a render target in"));
        return nullptr;
    }
    UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(World);
    // These assignments replace the defaults of the new object; none of them allocates anything
    // for the given size at this point.
    Target->SizeX = Width;
    Target->SizeY = Height;
    Target->RenderTargetFormat = Format;
    Target->ClearColor = ClearColor;
    Target->bAutoGenerateMips = bAutoGenerateMipMaps;
    return Target;
}

UClass* UKismetRenderingLibrary::StaticClass()
{
    return EngineClass<UKismetRenderingLibrary, UBlueprintFunctionLibrary>("KismetRenderingLibrary", [](UClass* Class) {
        ReflectClass<UKismetRenderingLibrary>(Class).Function<&UKismetRenderingLibrary::CreateRenderTarget2D>(
            "CreateRenderTarget2D", Callable, {"WorldContextObject", "Width", "Height", "Format", "ClearColor", "bAutoGenerateMipMaps"});
    });
}
