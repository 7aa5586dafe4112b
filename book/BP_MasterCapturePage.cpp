/*
 * Renders the front and back widgets of a page side by side into one render target and shows the
 * result on the page's mesh. The constructor builds a small scene, a capture component with two
 * widget components in front of it. SetRenderTextureSettings stores what the target is made from,
 * so it has to run before CreateCapture, which places the widgets, makes the target, binds it to a
 * material and starts a timer. Each timer call renders once more, until the random steps summed in
 * WidgetCaptureTimer end the burst. RecapturePage renders again with the same widgets, target and
 * material.
 */
#include "book/BP_MasterCapturePage.h"

#include "book/BP_MasterPage.h"
#include "book/ComponentSetup.h"
#include "module/UsedAssets.h"

#include "Core/Math.h"
#include "UI/UserWidget.h"
#include "UI/WidgetComponent.h"
#include "World/KismetRenderingLibrary.h"
#include "World/KismetSystemLibrary.h"
#include "World/MaterialInstanceDynamic.h"
#include "World/MaterialInterface.h"
#include "World/SceneCaptureComponent2D.h"
#include "World/SkeletalMeshComponent.h"
#include "World/TextureRenderTarget2D.h"

namespace
{
// Every show flag the capture sets, in order: everything off but temporal anti-aliasing, so that
// only the flat widgets come out.
constexpr const char* DisabledShowFlags[] = {
    "BSP",
    "Decals",
    "Fog",
    "Landscape",
    "Particles",
    "StaticMeshes",
    "SkeletalMeshes",
    "Translucency",
    "AtmosphericFog",
    "DeferredLighting",
    "InstancedFoliage",
    "InstancedGrass",
    "InstancedStaticMeshes",
    "TextRender",
    "Paper2DSprites",
    "Bloom",
    "EyeAdaptation",
    "SkyLighting",
    "AmbientOcclusion",
    "AmbientCubemap",
    "DynamicShadows",
    "DistanceFieldAO",
    "LightFunctions",
    "LightShafts",
    "ReflectionEnvironment",
    "ScreenSpaceReflections",
    "TexturedLightProfiles",
    "VolumetricFog",
    "PostProcessing",
    "Lighting",
};
constexpr const char* EnabledShowFlag = "TemporalAA";

// The widget components stand 100 units in front of the capture, 600 apart, turned to face it
// (the yaw is the single-precision value just short of -180).
constexpr float WidgetDistance = 100.0f;
// Half the distance between the two widget centres. The capture is 1200 units wide and covers -600
// to 600, so centres at -300 and 300 fall in the middle of its left and right halves.
constexpr float WidgetSideOffset = 300.0f;
constexpr float WidgetYaw = -179.9999542236328125f;

// The capture timer, and the random step each of its calls adds: 0.1 to 0.5, both included.
constexpr float CapturePeriod = 0.1f;
constexpr float CaptureStepMin = 0.1f;
constexpr float CaptureStepRange = 0.4f;
// A burst ends once the steps add up to this.
constexpr float BurstLength = 3.0f;

// Render target edges by size class; the larger class is 2018, not 2048.
constexpr int32 SmallTargetSize = 1024;
constexpr int32 LargeTargetSize = 2018;

// The edge is in pixels and serves as both width and height, so targets are square. A size class
// not listed gives 0, for which the engine creates no target.
int32 RenderTargetSize(E_WidgetPageResolution Resolution)
{
    switch (Resolution)
    {
    case WidgetPageResolution_1024x1024:
        return SmallTargetSize;
    case WidgetPageResolution_2048x2048:
        return LargeTargetSize;
    default:
        return 0;
    }
}

// Has to match the name of the texture parameter in the page material. It is used both for a
// page's own dynamic material and for the one made here; with a wrong name the mesh would not show
// the target.
const FName PageRenderTextureName("PageRenderTexture");
} // namespace

// ============================================================================================
// Construction
// ============================================================================================

ABP_MasterCapturePage_C::ABP_MasterCapturePage_C(const FObjectInitializer& Initializer) : AActor(Initializer)
{
    // Class data belongs to the class and not to an instance, so only the construction of the
    // class default object fills it.
    if (Initializer.IsClassDefaultObjectOf(StaticClass()))
    {
        FillClassData(Cast<UDynamicClass>(StaticClass()));
    }
    CreateComponents(Initializer);
    PrimaryActorTick.bStartWithTickEnabled = false;
}

void ABP_MasterCapturePage_C::CreateComponents(const FObjectInitializer& Initializer)
{
    DefaultSceneRoot = Initializer.CreateDefaultSubobject<USceneComponent>(FName("DefaultSceneRoot"));
    CapturePage = Initializer.CreateDefaultSubobject<USceneCaptureComponent2D>(FName("CapturePage"));
    PageWidgetIndex0 = Initializer.CreateDefaultSubobject<UWidgetComponent>(FName("PageWidgetIndex0"));
    PageWidgetIndex1 = Initializer.CreateDefaultSubobject<UWidgetComponent>(FName("PageWidgetIndex1"));

    SetRootComponent(DefaultSceneRoot);
    CapturePage->SetupAttachment(DefaultSceneRoot);
    // The widgets hang on the capture, not on the root, so their offsets are measured from it and
    // they stay in view wherever it is moved or turned.
    PageWidgetIndex0->SetupAttachment(CapturePage);
    PageWidgetIndex1->SetupAttachment(CapturePage);
    MarkComponentsNative();

    for (USceneComponent* Component : {DefaultSceneRoot, static_cast<USceneComponent*>(CapturePage),
                                       static_cast<USceneComponent*>(PageWidgetIndex0), static_cast<USceneComponent*>(PageWidgetIndex1)})
    {
        Component->bCanEverAffectNavigation = false;
    }
    SetUpCapture();
    // The back face on the negative Y side, the front face on the positive one.
    SetUpWidgetComponent(PageWidgetIndex0, -WidgetSideOffset);
    SetUpWidgetComponent(PageWidgetIndex1, WidgetSideOffset);
}

void ABP_MasterCapturePage_C::SetUpCapture()
{
    // Renders only when asked, only the two widget components, flat and unlit.
    CapturePage->ProjectionType = ECameraProjectionMode::Orthographic;
    CapturePage->OrthoWidth = 1200.0f;
    CapturePage->PostProcessBlendWeight = 0.0f;
    CapturePage->PrimitiveRenderMode = ESceneCapturePrimitiveRenderMode::PRM_UseShowOnlyList;
    CapturePage->bCaptureEveryFrame = false;
    CapturePage->bCaptureOnMovement = false;
    // Captures happen only on request, and this keeps the view state alive between them. Temporal
    // anti-aliasing needs that state, since it blends each render with the history of earlier
    // ones.
    CapturePage->bAlwaysPersistRenderingState = true;
    CapturePage->MaxViewDistanceOverride = 150.0f;
    // Emptied first, so that the list holds exactly the flags added below.
    CapturePage->ShowFlagSettings.Empty();
    for (const char* Flag : DisabledShowFlags)
    {
        CapturePage->ShowFlagSettings.Add({Flag, false});
    }
    CapturePage->ShowFlagSettings.Add({EnabledShowFlag, true});
}

void ABP_MasterCapturePage_C::SetUpWidgetComponent(UWidgetComponent* Component, float Y)
{
    Component->SetRelativeLocation(FVector(WidgetDistance, Y, 0.0f));
    Component->SetRelativeRotation(FRotator(0.0f, WidgetYaw, 0.0f));
    Component->DrawSize = FVector2D(1000.0f, 1000.0f);
    Component->bWindowFocusable = false;
    Component->bVisibleInReflectionCaptures = false;
    Component->bVisibleInRayTracing = false;
    Component->SetCollisionProfileName(FName("NoCollision"));
}

void ABP_MasterCapturePage_C::MarkComponentsNative()
{
    MarkNativeCreationMethod({DefaultSceneRoot, CapturePage, PageWidgetIndex0, PageWidgetIndex1});
}

// The base class goes first; the marking made in the constructor is then repeated, so a loaded
// actor ends up marked like a newly built one.
void ABP_MasterCapturePage_C::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph)
{
    AActor::PostLoadSubobjects(OuterInstanceGraph);
    MarkComponentsNative();
}

// ============================================================================================
// Set-up by the page
// ============================================================================================

void ABP_MasterCapturePage_C::SetRenderTextureSettings(E_WidgetPageResolution InTextureResolution, TextureMipGenSettings InMipMapSettings,
                                                       TextureGroup InTextureGroup, ETextureRenderTargetFormat InFormat)
{
    K2Node_CustomEvent_TextureResolution = InTextureResolution;
    K2Node_CustomEvent_MipMapSettings = InMipMapSettings;
    K2Node_CustomEvent_TextureGroup = InTextureGroup;
    K2Node_CustomEvent_Format = InFormat;
    TextureResolution = InTextureResolution;
    MipMapSettings = InMipMapSettings;
    TextureGroupSetting = InTextureGroup;
    Format = InFormat;
}

// The order of the last three calls matters: the material samples the target, so the target is
// made first, and the timer starts once both are in place.
void ABP_MasterCapturePage_C::CreateCapture(ABP_MasterPage_C* InParentPage, UUserWidget* WidgetFront, UUserWidget* WidgetBack)
{
    K2Node_CustomEvent_ParentPage = InParentPage;
    K2Node_CustomEvent_WidgetFront = WidgetFront;
    K2Node_CustomEvent_WidgetBack = WidgetBack;
    ParentPage = InParentPage;
    SetWidgets(WidgetFront, WidgetBack);
    // This render comes before the render target exists; the first picture comes from the timer.
    if (IsValid(CapturePage))
    {
        // The capture draws nothing but its show-only list, so a widget component left out of it
        // would be missing from the picture.
        CapturePage->ShowOnlyComponent(PageWidgetIndex1);
    }
    if (IsValid(CapturePage))
    {
        CapturePage->ShowOnlyComponent(PageWidgetIndex0);
    }
    if (IsValid(CapturePage))
    {
        CapturePage->CaptureScene();
    }
    CreateRenderTarget2D();
    CreateDynamicMaterial();
    RestartCaptureTimer();
}

// The back widget goes to component 0 and the front widget to component 1. A null or invalid
// widget is skipped, and the component keeps the one it had.
void ABP_MasterCapturePage_C::SetWidgets(UUserWidget* WidgetFront, UUserWidget* WidgetBack)
{
    if (IsValid(WidgetBack) && IsValid(PageWidgetIndex0))
    {
        PageWidgetIndex0->SetWidget(WidgetBack);
    }
    if (IsValid(WidgetFront) && IsValid(PageWidgetIndex1))
    {
        PageWidgetIndex1->SetWidget(WidgetFront);
    }
}

void ABP_MasterCapturePage_C::CreateRenderTarget2D()
{
    const int32 Size = RenderTargetSize(TextureResolution);
    // Cleared to opaque black, and with the actor as world context.
    PageRenderTarget = UKismetRenderingLibrary::CreateRenderTarget2D(this, Size, Size, Format, FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
    if (IsValid(PageRenderTarget))
    {
        PageRenderTarget->CompressionSettings = TC_Default;
    }
    if (IsValid(PageRenderTarget))
    {
        PageRenderTarget->LODGroup = TextureGroupSetting;
    }
    // Cleared too when there is no target.
    if (IsValid(CapturePage))
    {
        CapturePage->TextureTarget = PageRenderTarget;
    }
}

// Makes the page's mesh show the render target, in one of two ways. It runs after
// CreateRenderTarget2D because it hands over the current PageRenderTarget; a new target needs a
// new call, or the material would go on sampling the old one.
void ABP_MasterCapturePage_C::CreateDynamicMaterial()
{
    // A page with a dynamic material of its own keeps it and only samples the new target.
    if (IsValid(ParentPage) && IsValid(ParentPage->PageDynamicMaterial))
    {
        ParentPage->PageDynamicMaterial->SetTextureParameterValue(PageRenderTextureName, PageRenderTarget);
        return;
    }
    USkeletalMeshComponent* Mesh = ParentPageMesh();
    UMaterialInterface* PageMaterial = GetUsedAsset<UMaterialInterface>(StaticClass(), CapturePageUsedAsset::M_Book_Page);
    // Material slot 0 of the page's mesh receives an instance of the shared page material. Having
    // its own instance lets each page show its own picture.
    DynamicMaterial = Mesh != nullptr ? Mesh->CreateDynamicMaterialInstance(0, PageMaterial, NAME_None) : nullptr;
    if (IsValid(DynamicMaterial))
    {
        DynamicMaterial->SetTextureParameterValue(PageRenderTextureName, PageRenderTarget);
    }
    if (USkeletalMeshComponent* Target = ParentPageMesh())
    {
        Target->SetMaterial(0, DynamicMaterial);
    }
}

// Null when the page or its mesh is missing or being destroyed, so callers need one test only.
USkeletalMeshComponent* ABP_MasterCapturePage_C::ParentPageMesh() const
{
    return IsValid(ParentPage) && IsValid(ParentPage->PageSkeletonMesh) ? ParentPage->PageSkeletonMesh : nullptr;
}

// ============================================================================================
// Bursts
// ============================================================================================

void ABP_MasterCapturePage_C::RestartCaptureTimer()
{
    // The timer finds its function by this string, so renaming StartWidgetCapture means changing
    // it here too. Setting a timer again for the same object and function replaces the running
    // one, so a restart in the middle of a burst does not double the calls.
    Timer_CaptureWidget = UKismetSystemLibrary::K2_SetTimer(this, "StartWidgetCapture", CapturePeriod, true, 0.0f, 0.0f);
}

void ABP_MasterCapturePage_C::StartWidgetCapture()
{
    // Both sides are cast before dividing; an integer division would give 0 for nearly every draw.
    // A fraction of 0.5 gives a step of 0.1 + 0.4 * 0.5 = 0.3.
    const float Fraction = static_cast<float>(FMath::Rand()) / static_cast<float>(FMath::RandMax);
    const float Step = CaptureStepMin + CaptureStepRange * Fraction;
    // This sum is not elapsed time: the calls come every 0.1 seconds, whatever the step. Counted
    // from zero, steps of 0.5 reach 3.0 on the 6th call, steps of 0.3 take about 10 calls and
    // steps of 0.1 about 30, so a burst lasts from about 0.6 to 3 seconds.
    WidgetCaptureTimer = WidgetCaptureTimer + Step;
    if (IsValid(CapturePage))
    {
        CapturePage->CaptureScene();
    }
    // The call that reaches the end still renders.
    if (WidgetCaptureTimer >= BurstLength)
    {
        StopWidgetCapture();
    }
}

// Ends the calls but leaves the render target alone, so the page keeps showing the last picture.
void ABP_MasterCapturePage_C::StopWidgetCapture()
{
    UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(this, Timer_CaptureWidget);
}

// Renders at once, because the restarted timer makes its first call only after a full period of
// 0.1 seconds.
void ABP_MasterCapturePage_C::RecapturePage()
{
    if (IsValid(CapturePage))
    {
        CapturePage->CaptureScene();
    }
    RestartCaptureTimer();
}

// ============================================================================================
// Textures offered to content
// ============================================================================================

void ABP_MasterCapturePage_C::SetTextures(UTexture2D* MaskTexture)
{
    K2Node_CustomEvent_MaskTexture = MaskTexture;
    SetCaptureTextures(MaskTexture);
}

// Keeps the pointer and nothing more: no render is started and no material is changed.
void ABP_MasterCapturePage_C::SetCaptureTextures(UTexture2D* InPageTexture)
{
    PageTexture = InPageTexture;
}
