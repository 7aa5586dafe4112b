#pragma once

#include "book/E_WidgetPageResolution.h"

#include "World/Actor.h"
#include "World/Texture.h"
#include "World/TimerHandle.h"

class ABP_MasterPage_C;
class UDynamicClass;
class UMaterialInstanceDynamic;
class USceneCaptureComponent2D;
class USceneComponent;
class USkeletalMeshComponent;
class UTexture2D;
class UTextureRenderTarget2D;
class UUserWidget;
class UWidgetComponent;

// A page's hidden capture actor. It shows the page's two face widgets in two widget components and
// renders exactly those, with an orthographic capture, into a square render target that the page's
// material samples as "PageRenderTexture". It renders only in bursts: a looping 0.1 s timer renders
// once per call until the random steps it adds up reach 3.0. Nothing ticks per frame.
//
// The reflected functions are virtual, in the order of the class's function table, so that a class
// derived in content overrides them; content calls them by their reflected names (module/).
class ABP_MasterCapturePage_C : public AActor
{
public:
    explicit ABP_MasterCapturePage_C(const FObjectInitializer& Initializer);

    // The class getter (module/): /Game/Velloquint/BP_MasterCapturePage.BP_MasterCapturePage_C.
    static UClass* StaticClass();

    // Renders at once and starts a new burst from the sum reached so far.
    virtual void RecapturePage();
    virtual void SetTextures(UTexture2D* MaskTexture);
    // Kept for the next CreateRenderTarget2D.
    virtual void SetRenderTextureSettings(E_WidgetPageResolution InTextureResolution, TextureMipGenSettings InMipMapSettings,
                                          TextureGroup InTextureGroup, ETextureRenderTargetFormat InFormat);
    // The capture timer's function: one random step, one render, and the end of the burst at 3.0.
    virtual void StartWidgetCapture();
    // Takes the page and its widgets, makes the render target and the material, and starts a burst.
    virtual void CreateCapture(ABP_MasterPage_C* InParentPage, UUserWidget* WidgetFront, UUserWidget* WidgetBack);
    virtual void StopWidgetCapture();
    // Binds the render target to the page's own dynamic material, or makes one on the page's mesh.
    virtual void CreateDynamicMaterial();
    virtual void CreateRenderTarget2D();
    // The back widget on PageWidgetIndex0, the front one on PageWidgetIndex1; a widget that is not
    // valid leaves its component as it is.
    virtual void SetWidgets(UUserWidget* WidgetFront, UUserWidget* WidgetBack);
    virtual void SetCaptureTextures(UTexture2D* InPageTexture);

    // --- Components ---
    USceneComponent* DefaultSceneRoot = nullptr;
    USceneCaptureComponent2D* CapturePage = nullptr;
    UWidgetComponent* PageWidgetIndex0 = nullptr;
    UWidgetComponent* PageWidgetIndex1 = nullptr;

    // --- Settings and state ---
    UTextureRenderTarget2D* PageRenderTarget = nullptr;
    ABP_MasterPage_C* ParentPage = nullptr;
    E_WidgetPageResolution TextureResolution = WidgetPageResolution_1024x1024;
    // Stored only: the render target never takes it.
    TextureMipGenSettings MipMapSettings = TMGS_NoMipmaps;
    TextureGroup TextureGroupSetting = TEXTUREGROUP_UI;
    ETextureRenderTargetFormat Format = RTF_RGBA8;
    // Made here only when the page had no dynamic material of its own.
    UMaterialInstanceDynamic* DynamicMaterial = nullptr;
    // Handed in by content; nothing reads it.
    UTexture2D* PageTexture = nullptr;
    FTimerHandle Timer_CaptureWidget;
    // The random steps taken so far; it only grows, so a recapture after a finished burst renders twice.
    float WidgetCaptureTimer = 0.0f;

    // --- The arguments of the last calls, kept between calls ---
    ABP_MasterPage_C* K2Node_CustomEvent_ParentPage = nullptr;
    UUserWidget* K2Node_CustomEvent_WidgetFront = nullptr;
    UUserWidget* K2Node_CustomEvent_WidgetBack = nullptr;
    E_WidgetPageResolution K2Node_CustomEvent_TextureResolution{};
    TextureMipGenSettings K2Node_CustomEvent_MipMapSettings{};
    TextureGroup K2Node_CustomEvent_TextureGroup{};
    ETextureRenderTargetFormat K2Node_CustomEvent_Format{};
    UTexture2D* K2Node_CustomEvent_MaskTexture = nullptr;

    // Components loaded with the actor come back marked as made by this constructor.
    void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;

    // The class data (module/): filled once, while the default object of exactly this class is built.
    static void FillClassData(UDynamicClass* Class);

private:
    void CreateComponents(const FObjectInitializer& Initializer);
    void MarkComponentsNative();
    void SetUpCapture();
    void SetUpWidgetComponent(UWidgetComponent* Component, float Y);

    void RestartCaptureTimer();
    // The parent page's mesh while both are valid, else none.
    USkeletalMeshComponent* ParentPageMesh() const;
};
