// A page's capture actor: its components and settings, the render target and the material it binds,
// the widgets it shows, its bursts of renders on the game clock, and the page's begin play that
// spawns it.

#include "BookWorldFixture.h"
#include "ReflectedDefaults.h"
#include "ForcedDraws.h"

#include "book/BP_MasterCapturePage.h"
#include "book/E_WidgetPageResolution.h"
#include "content/Widget_SamplePage.h"

#include "Core/Logging.h"
#include "Core/Math.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "UI/UserWidget.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "UI/WidgetComponent.h"
#include "World/KismetSystemLibrary.h"
#include "World/MaterialInstanceDynamic.h"
#include "World/SceneCaptureComponent2D.h"
#include "World/SkeletalMeshComponent.h"
#include "World/TextureRenderTarget2D.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

// The capture timer's period: ticks of exactly this length make one timer call each.
constexpr float CapturePeriod = 0.1f;
// The random steps a draw gives.
constexpr int32 LongestStepDraw = 32767;
// The two ends of the draw range give the two ends of the step: 0 gives 0.1 and 32767 gives 0.5,
// as StepsAddUpInSinglePrecision checks.
constexpr int32 ShortestStepDraw = 0;

// A fixed place for each capture, wherever its page stands, so the captures of several pages lie
// on top of each other.
const FVector CaptureLocation(0.0f, 0.0f, -10000.0f);

// Fixture of the capture tests. A test either spawns a page with widgets, whose begin play makes
// and starts the capture, or a bare capture whose events it calls one by one. Time moves only
// through World ticks, and the random step of each timer call is forced, so the number and times
// of renders are exact.
class CapturePageTest : public FBookWorldTest
{
protected:
    // A page whose faces show the sample widget where asked; its begin play spawns its capture actor.
    ABP_MasterPage_C* SpawnWidgetPage(bool bFront, bool bBack, const std::function<void(ABP_MasterPage_C&)>& Settings = {})
    {
        // The widget classes are set before begin play, which decides from them whether to spawn a
        // capture. Settings runs after them and can therefore override them.
        return SpawnWith<ABP_MasterPage_C>(ABP_MasterPage_C::StaticClass(), [&](ABP_MasterPage_C& Page) {
            Page.Widget_Front = bFront ? UWidget_SamplePage_C::StaticClass() : nullptr;
            Page.Widget_Back = bBack ? UWidget_SamplePage_C::StaticClass() : nullptr;
            // The default argument is an empty std::function, and calling one throws.
            if (Settings)
            {
                Settings(Page);
            }
        });
    }

    // A bare capture has no page, no render target and no running timer until a test calls its
    // events.
    ABP_MasterCapturePage_C* SpawnCapture() { return World->SpawnActor<ABP_MasterCapturePage_C>(); }

    static int32 RendersOf(const ABP_MasterCapturePage_C* Capture)
    {
        // The count belongs to the render target, not to the capture: it is 0 before a target
        // exists, and a new target starts its own count.
        return IsValid(Capture->PageRenderTarget) ? Capture->PageRenderTarget->GetRenderCount() : 0;
    }

    // Ticks one capture period at a time, every timer call drawing Draw, until the capture timer has
    // stopped or Limit periods have passed. The game times at which the renders came, one per entry.
    std::vector<double> TickBurst(const ABP_MasterCapturePage_C* Capture, int32 Draw, int32 Limit = 100)
    {
        std::vector<double> RenderTimes;
        // The handle is checked before each tick, so a burst that has already ended gives an empty
        // result. Limit keeps a timer that never stops from hanging the test, and lets a test halt
        // in the middle of a burst.
        for (int32 Period = 0; Period < Limit && Capture->Timer_CaptureWidget.IsValid(); ++Period)
        {
            const int32 Before = RendersOf(Capture);
            // Forced anew before each tick because each timer call makes its own draw; without
            // this, later steps would come from the generator.
            ForceNextDraw(Draw);
            World->Tick(CapturePeriod);
            // Adds one entry per render, so two renders within one tick would show up as the same
            // time twice instead of going unnoticed.
            for (int32 Render = Before; Render < RendersOf(Capture); ++Render)
            {
                RenderTimes.push_back(World->GetTimerManager().GetTime());
            }
        }
        return RenderTimes;
    }

    // The game time after Periods ticks of one capture period from a clock at Start.
    static double TimeAfter(double Start, int32 Periods)
    {
        double Time = Start;
        for (int32 Period = 0; Period < Periods; ++Period)
        {
            // Adds step by step, as ticking does, instead of multiplying. The period is a float
            // widened to double, and the rounding of repeated sums can differ from that of one
            // product; the callers compare the times for exact equality.
            Time += static_cast<double>(CapturePeriod);
        }
        return Time;
    }
};

// --- Components and settings ---

TEST_F(CapturePageTest, ComponentsFormTheCaptureRigBelowTheRoot)
{
    ABP_MasterCapturePage_C* Capture = SpawnCapture();
    EXPECT_EQ(Capture->GetRootComponent(), Capture->DefaultSceneRoot);
    EXPECT_EQ(Capture->CapturePage->GetAttachParent(), Capture->DefaultSceneRoot);
    EXPECT_EQ(Capture->CapturePage->GetRelativeTransform().GetLocation(), FVector::ZeroVector);
    EXPECT_EQ(Capture->CapturePage->RelativeRotation, FRotator::ZeroRotator);
    // The actor does not start with a tick of its own; its repeated renders come from the timer.
    EXPECT_FALSE(Capture->PrimaryActorTick.bStartWithTickEnabled);
    const TArray<UActorComponent*> Expected = {Capture->DefaultSceneRoot, Capture->CapturePage, Capture->PageWidgetIndex0,
                                               Capture->PageWidgetIndex1};
    EXPECT_EQ(Capture->GetComponents(), Expected) << "made in this order";
    for (UActorComponent* Component : Expected)
    {
        SCOPED_TRACE(Component->GetName());
        EXPECT_FALSE(static_cast<USceneComponent*>(Component)->bCanEverAffectNavigation);
        // Set to Instance so that the Native expected below can come only from PostLoadSubobjects.
        Component->CreationMethod = EComponentCreationMethod::Instance;
    }
    Capture->PostLoadSubobjects(nullptr);
    for (UActorComponent* Component : Expected)
    {
        EXPECT_EQ(Component->CreationMethod, EComponentCreationMethod::Native) << Component->GetName();
    }
    // Neither a construction script nor a begin play of its own.
    EXPECT_EQ(Capture->FindFunction(FName("UserConstructionScript")), nullptr);
    EXPECT_EQ(Capture->FindFunction(FName("ReceiveBeginPlay")), nullptr);
}

TEST_F(CapturePageTest, WidgetComponentsFaceTheCaptureFromEitherSide)
{
    const ABP_MasterCapturePage_C* Capture = SpawnCapture();
    // Index 0 lies on the negative Y side and shows the back of the page, index 1 on the positive
    // side and shows the front. Swapping the two would swap the faces on the page.
    const std::pair<const UWidgetComponent*, float> Sides[] = {{Capture->PageWidgetIndex0, -300.0f}, {Capture->PageWidgetIndex1, 300.0f}};
    for (const auto& [Component, Y] : Sides)
    {
        SCOPED_TRACE(Component->GetName());
        EXPECT_EQ(Component->GetAttachParent(), Capture->CapturePage);
        // The 100 along X lies within the capture's MaxViewDistanceOverride of 150; a component
        // moved beyond that would no longer be captured.
        EXPECT_EQ(Component->RelativeLocation, FVector(100.0f, Y, 0.0f));
        // The yaw is three single-precision steps short of a half turn: floats between 128 and 256
        // are 0.0000152587890625 apart, and three times that is what is left to 180. Both checks
        // are exact, so a rounded -180 fails.
        EXPECT_EQ(Component->RelativeRotation, FRotator(0.0f, -179.9999542236328125f, 0.0f)) << "not -180";
        EXPECT_NE(Component->RelativeRotation.Yaw, -180.0f);
        EXPECT_EQ(Component->DrawSize, FVector2D(1000.0f, 1000.0f));
        EXPECT_FALSE(Component->bWindowFocusable);
        EXPECT_FALSE(Component->bVisibleInReflectionCaptures);
        EXPECT_FALSE(Component->bVisibleInRayTracing);
        EXPECT_EQ(Component->GetCollisionProfileName(), FName("NoCollision"));
        EXPECT_EQ(Component->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
        EXPECT_EQ(Component->GetUserWidgetObject(), nullptr);
    }
}

TEST_F(CapturePageTest, CaptureRendersOnlyWhenAskedAndOnlyItsList)
{
    const USceneCaptureComponent2D* Capture = SpawnCapture()->CapturePage;
    EXPECT_EQ(Capture->ProjectionType, ECameraProjectionMode::Orthographic);
    EXPECT_EQ(Capture->OrthoWidth, 1200.0f);
    EXPECT_EQ(Capture->PostProcessBlendWeight, 0.0f);
    // With the show-only list as the render mode, an empty list means that nothing is drawn. The
    // list is empty on a fresh capture and is filled once the widgets are handed over.
    EXPECT_EQ(Capture->PrimitiveRenderMode, ESceneCapturePrimitiveRenderMode::PRM_UseShowOnlyList);
    // With captures per frame and on movement both off, the target changes only when a capture is
    // asked for. The render counts of the burst tests depend on that.
    EXPECT_FALSE(Capture->bCaptureEveryFrame);
    EXPECT_FALSE(Capture->bCaptureOnMovement);
    EXPECT_TRUE(Capture->bAlwaysPersistRenderingState);
    EXPECT_EQ(Capture->MaxViewDistanceOverride, 150.0f);
    EXPECT_EQ(Capture->CaptureSource, SCS_SceneColorHDR);
    EXPECT_EQ(Capture->TextureTarget, nullptr);
    EXPECT_TRUE(Capture->ShowOnlyComponents.IsEmpty());

    const char* Disabled[] = {"BSP",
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
                              "Lighting"};
    TArray<FEngineShowFlagsSetting> Expected;
    // The order of the names matters, since the arrays are compared element by element. The 30
    // flags switched off come first and TemporalAA, the one switched on, comes last, which makes
    // the 31 settings.
    for (const char* Flag : Disabled)
    {
        Expected.Add({Flag, false});
    }
    Expected.Add({"TemporalAA", true});
    EXPECT_EQ(Capture->ShowFlagSettings.Num(), 31);
    EXPECT_EQ(Capture->ShowFlagSettings, Expected);
}

TEST_F(CapturePageTest, FreshCaptureActorHasItsDefaults)
{
    // The settings exist twice: in the members in effect and in the K2Node_CustomEvent_ members,
    // which hold the arguments of the last call. The two start out differently: MipMapSettings is
    // TMGS_NoMipmaps, its argument TMGS_FromTextureGroup.
    ExpectReflectedDefaults(SpawnCapture(),
                            {
                                {"PageRenderTarget", Zero{}},
                                {"ParentPage", Zero{}},
                                {"TextureResolution", Enumerator{"1024x1024"}},
                                {"MipMapSettings", uint8{TMGS_NoMipmaps}},
                                {"TextureGroupSetting", uint8{TEXTUREGROUP_UI}},
                                {"Format", uint8{RTF_RGBA8}},
                                {"DynamicMaterial", Zero{}},
                                {"PageTexture", Zero{}},
                                {"Timer_CaptureWidget", Zero{}},
                                {"WidgetCaptureTimer", 0.0f},
                                {"K2Node_CustomEvent_ParentPage", Zero{}},
                                {"K2Node_CustomEvent_WidgetFront", Zero{}},
                                {"K2Node_CustomEvent_WidgetBack", Zero{}},
                                {"K2Node_CustomEvent_TextureResolution", Enumerator{"1024x1024"}},
                                {"K2Node_CustomEvent_MipMapSettings", uint8{TMGS_FromTextureGroup}},
                                {"K2Node_CustomEvent_TextureGroup", uint8{TEXTUREGROUP_World}},
                                {"K2Node_CustomEvent_Format", uint8{0}},
                                {"K2Node_CustomEvent_MaskTexture", Zero{}},
                            });
}

// --- The page's begin play ---

TEST_F(CapturePageTest, PageWithWidgetsSpawnsItsCaptureFarBelowAndHandsItEverything)
{
    // Resolution and texture group differ from the capture's own defaults, 1024x1024 and
    // TEXTUREGROUP_UI, so finding them on the capture proves that the page handed them over.
    ABP_MasterPage_C* Page = SpawnWidgetPage(true, true, [](ABP_MasterPage_C& Settings) {
        Settings.WidgetResolution = WidgetPageResolution_2048x2048;
        Settings.WidgetMipMapSetting = TMGS_NoMipmaps;
        Settings.WidgetTextureGroup = TEXTUREGROUP_World;
        Settings.WidgetFormat = RTF_RGBA8;
    });
    ABP_MasterCapturePage_C* Capture = Page->CapturePageReference;
    ASSERT_TRUE(IsValid(Capture));
    EXPECT_EQ(Capture->GetClass(), ABP_MasterCapturePage_C::StaticClass());
    EXPECT_EQ(Capture->GetActorLocation(), CaptureLocation);
    EXPECT_EQ(Capture->GetActorRotation(), FRotator::ZeroRotator);
    EXPECT_EQ(Capture->GetActorScale3D(), FVector::OneVector);
    // Without an attachment, moving the page leaves the capture where it is. It also means that
    // destroying the capture with its page can't rely on attachment.
    EXPECT_EQ(Capture->GetRootComponent()->GetAttachParent(), nullptr) << "not attached to the page";
    EXPECT_EQ(Capture->GetOwner(), nullptr);

    // The settings, as the last call kept them, and in effect.
    EXPECT_EQ(Capture->K2Node_CustomEvent_TextureResolution, WidgetPageResolution_2048x2048);
    EXPECT_EQ(Capture->K2Node_CustomEvent_MipMapSettings, TMGS_NoMipmaps);
    EXPECT_EQ(Capture->K2Node_CustomEvent_TextureGroup, TEXTUREGROUP_World);
    EXPECT_EQ(Capture->K2Node_CustomEvent_Format, RTF_RGBA8);
    EXPECT_EQ(Capture->TextureResolution, WidgetPageResolution_2048x2048);
    EXPECT_EQ(Capture->TextureGroupSetting, TEXTUREGROUP_World);
    EXPECT_EQ(Capture->PageRenderTarget->SizeX, 2018);
    EXPECT_EQ(Capture->PageRenderTarget->LODGroup, TEXTUREGROUP_World);

    // The page and its widgets.
    EXPECT_EQ(Capture->ParentPage, Page);
    EXPECT_EQ(Capture->K2Node_CustomEvent_ParentPage, Page);
    ASSERT_NE(Page->FrontWidgetReference, nullptr);
    ASSERT_NE(Page->BackWidgetReference, nullptr);
    EXPECT_EQ(Capture->K2Node_CustomEvent_WidgetFront, Page->FrontWidgetReference);
    EXPECT_EQ(Capture->K2Node_CustomEvent_WidgetBack, Page->BackWidgetReference);
    // The widget is created but never added to the screen; the player sees it only as the texture
    // rendered from its widget component.
    EXPECT_FALSE(Page->FrontWidgetReference->IsInViewport());
    // The front's component, index 1, is added before the back's. The comparison includes the
    // order.
    const TArray<UPrimitiveComponent*> ShownFrontFirst = {Capture->PageWidgetIndex1, Capture->PageWidgetIndex0};
    EXPECT_EQ(Capture->CapturePage->ShowOnlyComponents, ShownFrontFirst);
    EXPECT_TRUE(Capture->Timer_CaptureWidget.IsValid());
}

TEST_F(CapturePageTest, PlainPageHasNoCaptureActor)
{
    ABP_MasterPage_C* Page = SpawnWidgetPage(false, false);
    EXPECT_EQ(Page->CapturePageReference, nullptr);
    // The null reference alone would not rule out a capture that was spawned and then forgotten,
    // so the whole actor list is searched.
    for (const AActor* Actor : World->GetActors())
    {
        EXPECT_NE(Actor->GetClass(), ABP_MasterCapturePage_C::StaticClass());
    }
}

TEST_F(CapturePageTest, EachFaceWidgetGoesToItsSide)
{
    struct FCase
    {
        const char* Name;
        bool bFront;
        bool bBack;
    };
    for (const FCase& Case : {FCase{"back only", false, true}, FCase{"front only", true, false}, FCase{"both", true, true}})
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterPage_C* Page = SpawnWidgetPage(Case.bFront, Case.bBack);
        const ABP_MasterCapturePage_C* Capture = Page->CapturePageReference;
        EXPECT_TRUE(IsValid(Capture));
        // Leaves this case without reading through an invalid pointer, while the other cases still
        // run.
        if (!IsValid(Capture))
        {
            continue;
        }
        // Checked first because the comparisons below use these references: for a face without a
        // widget the reference is null, and so its component must hold no widget either.
        EXPECT_EQ(Page->FrontWidgetReference != nullptr, Case.bFront);
        EXPECT_EQ(Page->BackWidgetReference != nullptr, Case.bBack);
        EXPECT_EQ(Capture->K2Node_CustomEvent_WidgetFront, Page->FrontWidgetReference);
        EXPECT_EQ(Capture->K2Node_CustomEvent_WidgetBack, Page->BackWidgetReference);
        // The back on the negative Y side, the front on the positive one.
        EXPECT_EQ(Capture->PageWidgetIndex0->GetUserWidgetObject(), Page->BackWidgetReference);
        EXPECT_EQ(Capture->PageWidgetIndex1->GetUserWidgetObject(), Page->FrontWidgetReference);
    }
}

TEST_F(CapturePageTest, SetWidgetsLeavesASideWhoseWidgetIsNotValid)
{
    ABP_MasterCapturePage_C* Capture = SpawnCapture();
    ABP_MasterPage_C* Page = SpawnPage();
    UUserWidget* First = UWidgetBlueprintLibrary::Create(Page, UWidget_SamplePage_C::StaticClass(), nullptr);
    UUserWidget* Second = UWidgetBlueprintLibrary::Create(Page, UWidget_SamplePage_C::StaticClass(), nullptr);
    FReflectedCall Both(Capture, "SetWidgets");
    Both.Set<UUserWidget*>("WidgetFront", First).Set<UUserWidget*>("WidgetBack", Second);
    ASSERT_TRUE(Both.Run());
    EXPECT_EQ(Capture->PageWidgetIndex1->GetUserWidgetObject(), First);
    EXPECT_EQ(Capture->PageWidgetIndex0->GetUserWidgetObject(), Second);

    // Taking the widget from its parent does not take it out of its widget component: it is still
    // expected there at the end.
    Second->RemoveFromParent();
    First->MarkPendingKill();
    FReflectedCall Neither(Capture, "SetWidgets");
    // Covers two ways of not being valid: a widget marked for destruction for the front and a null
    // for the back. In both cases the side keeps what it had and is not cleared, so SetWidgets
    // can't be used to empty a side.
    Neither.Set<UUserWidget*>("WidgetFront", First).Set<UUserWidget*>("WidgetBack", nullptr);
    ASSERT_TRUE(Neither.Run());
    EXPECT_EQ(Capture->PageWidgetIndex1->GetUserWidgetObject(), First) << "a widget pending destruction is not valid";
    EXPECT_EQ(Capture->PageWidgetIndex0->GetUserWidgetObject(), Second);
}

TEST_F(CapturePageTest, TwoPagesEachHaveTheirOwnCaptureAtTheSamePlace)
{
    ABP_MasterPage_C* One = SpawnWidgetPage(true, false);
    ABP_MasterPage_C* Two = SpawnWidgetPage(false, true);
    ABP_MasterCapturePage_C* CaptureOne = One->CapturePageReference;
    ABP_MasterCapturePage_C* CaptureTwo = Two->CapturePageReference;
    ASSERT_TRUE(IsValid(CaptureOne));
    ASSERT_TRUE(IsValid(CaptureTwo));
    EXPECT_NE(CaptureOne, CaptureTwo);
    // Since both captures stand at the same place, each would see the other's widgets if it drew
    // the whole scene. The show-only lists keep them apart, which is what the loop over
    // ShowOnlyComponents checks.
    EXPECT_EQ(CaptureOne->GetActorLocation(), CaptureTwo->GetActorLocation());
    EXPECT_NE(CaptureOne->PageRenderTarget, CaptureTwo->PageRenderTarget);
    // Each shows only its own page's widgets, from its own components.
    EXPECT_EQ(CaptureOne->PageWidgetIndex1->GetUserWidgetObject(), One->FrontWidgetReference);
    EXPECT_EQ(CaptureTwo->PageWidgetIndex0->GetUserWidgetObject(), Two->BackWidgetReference);
    for (const ABP_MasterCapturePage_C* Capture : {CaptureOne, CaptureTwo})
    {
        for (const UPrimitiveComponent* Shown : Capture->CapturePage->ShowOnlyComponents)
        {
            EXPECT_EQ(Shown->GetOwner(), Capture);
        }
    }
    // Each page's material must sample the target of its own capture; a shared one would show the
    // same widgets on both pages.
    EXPECT_EQ(One->PageDynamicMaterial->K2_GetTextureParameterValue(FName("PageRenderTexture")), CaptureOne->PageRenderTarget);
    EXPECT_EQ(Two->PageDynamicMaterial->K2_GetTextureParameterValue(FName("PageRenderTexture")), CaptureTwo->PageRenderTarget);
}

// --- Render target and material ---

struct FRenderTargetCase
{
    const char* Name;
    E_WidgetPageResolution Resolution;
    // 0: no render target.
    int32 Size;
};

TEST_F(CapturePageTest, ResolutionGivesTheSquareTargetOrNone)
{
    // The last two are bytes that name no resolution. They give no target at all instead of
    // falling back to a default size.
    const FRenderTargetCase Cases[] = {
        {"1024x1024", WidgetPageResolution_1024x1024, 1024},
        {"2048x2048 is 2018 wide", WidgetPageResolution_2048x2048, 2018},
        {"the value after the last", E_WidgetPageResolution::E_MAX, 0},
        {"a byte far beyond", static_cast<E_WidgetPageResolution>(200), 0},
    };
    for (const FRenderTargetCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterPage_C* Page = SpawnWidgetPage(true, false, [&Case](ABP_MasterPage_C& Settings) {
            Settings.WidgetResolution = Case.Resolution;
            // Any mip setting leaves the target as it is.
            Settings.WidgetMipMapSetting = TMGS_FromTextureGroup;
        });
        const ABP_MasterCapturePage_C* Capture = Page->CapturePageReference;
        EXPECT_TRUE(IsValid(Capture));
        if (!IsValid(Capture))
        {
            continue;
        }
        const UTextureRenderTarget2D* Target = Capture->PageRenderTarget;
        // Both comparisons also hold for a null target: the capture component and the page's
        // material must then have none either, not an older one.
        EXPECT_EQ(Capture->CapturePage->TextureTarget, Target);
        EXPECT_EQ(Page->PageDynamicMaterial->K2_GetTextureParameterValue(FName("PageRenderTexture")), Target);
        if (Case.Size == 0)
        {
            EXPECT_EQ(Target, nullptr);
            continue;
        }
        EXPECT_NE(Target, nullptr);
        if (Target == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Target->SizeX, Case.Size);
        EXPECT_EQ(Target->SizeY, Case.Size);
        EXPECT_EQ(Target->RenderTargetFormat, RTF_RGBA8);
        EXPECT_EQ(Target->ClearColor, FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
        EXPECT_EQ(Target->CompressionSettings, TC_Default);
        EXPECT_EQ(Target->LODGroup, TEXTUREGROUP_UI);
        // Stays false although the page asked for TMGS_FromTextureGroup: the mip setting is stored
        // but does not reach the target.
        EXPECT_FALSE(Target->bAutoGenerateMips);
    }
}

TEST_F(CapturePageTest, NewSettingsTakeEffectAtTheNextRenderTarget)
{
    ABP_MasterCapturePage_C* Capture = SpawnCapture();
    const auto Format = static_cast<ETextureRenderTargetFormat>(6);
    FReflectedCall Settings(Capture, "SetRenderTextureSettings");
    Settings.Set<E_WidgetPageResolution>("TextureResolution", WidgetPageResolution_2048x2048)
        .Set<TextureMipGenSettings>("MipMapSettings", TMGS_FromTextureGroup)
        .Set<TextureGroup>("TextureGroup", TEXTUREGROUP_World)
        .Set<ETextureRenderTargetFormat>("Format", Format);
    ASSERT_TRUE(Settings.Run());
    // SetRenderTextureSettings merely stores the values. They take effect when
    // CreateRenderTarget2D reads them, so a change made afterwards needs another call of it.
    EXPECT_EQ(Capture->PageRenderTarget, nullptr) << "no target yet";
    EXPECT_EQ(Capture->MipMapSettings, TMGS_FromTextureGroup);
    ASSERT_TRUE(FReflectedCall(Capture, "CreateRenderTarget2D").Run());
    UTextureRenderTarget2D* First = Capture->PageRenderTarget;
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->SizeX, 2018);
    EXPECT_EQ(First->RenderTargetFormat, Format);
    EXPECT_EQ(First->LODGroup, TEXTUREGROUP_World);
    EXPECT_EQ(Capture->CapturePage->TextureTarget, First);

    // A size class without a target clears the capture's target too.
    Capture->SetRenderTextureSettings(E_WidgetPageResolution::E_MAX, TMGS_NoMipmaps, TEXTUREGROUP_UI, RTF_RGBA8);
    Capture->CreateRenderTarget2D();
    // The first target is dropped and not kept as a fallback. The component's TextureTarget has to
    // follow, or it would go on rendering into a texture the capture no longer refers to.
    EXPECT_EQ(Capture->PageRenderTarget, nullptr);
    EXPECT_EQ(Capture->CapturePage->TextureTarget, nullptr);
}

TEST_F(CapturePageTest, PageWithItsOwnDynamicMaterialKeepsIt)
{
    ABP_MasterPage_C* Page = SpawnWidgetPage(false, true);
    UMaterialInstanceDynamic* Own = Page->PageDynamicMaterial;
    ASSERT_NE(Own, nullptr);
    const ABP_MasterCapturePage_C* Capture = Page->CapturePageReference;
    // The capture makes a material only for a page that has none. Here it sets PageRenderTexture
    // on the page's own instance, and its own member stays null.
    EXPECT_EQ(Capture->DynamicMaterial, nullptr);
    EXPECT_EQ(Page->PageSkeletonMesh->GetMaterial(0), Own);
    EXPECT_EQ(Own->K2_GetTextureParameterValue(FName("PageRenderTexture")), Capture->PageRenderTarget);
    EXPECT_EQ(Own->TextureParameterValues.Num(), 1) << "only the render texture changes";
}

TEST_F(CapturePageTest, PageWithoutDynamicMaterialGetsOneOfTheCapture)
{
    ABP_MasterPage_C* Page = SpawnPage();
    ABP_MasterCapturePage_C* Capture = SpawnCapture();
    // Only ParentPage is given; the widget arguments stay unset, and target and material are made
    // without them.
    FReflectedCall Create(Capture, "CreateCapture");
    Create.Set<ABP_MasterPage_C*>("ParentPage", Page);
    ASSERT_TRUE(Create.Run());
    UMaterialInstanceDynamic* Made = Capture->DynamicMaterial;
    ASSERT_NE(Made, nullptr);
    EXPECT_EQ(Made->GetParentMaterial(), FindObject<UMaterialInterface>(nullptr, "/Game/Velloquint/Materials/M_Book_Page.M_Book_Page"));
    EXPECT_EQ(Made->K2_GetTextureParameterValue(FName("PageRenderTexture")), Capture->PageRenderTarget);
    // The mesh shows the new instance in slot 0, but the page is not told: only the capture's
    // DynamicMaterial refers to it besides the mesh.
    EXPECT_EQ(Page->PageSkeletonMesh->GetMaterial(0), Made);
    EXPECT_EQ(Page->PageDynamicMaterial, nullptr) << "the page's own stays none";

    // Without a mesh no material is made, and the earlier one is dropped.
    USkeletalMeshComponent* Mesh = Page->PageSkeletonMesh;
    // The local Mesh pointer is needed from here on, because the page's member is the way by which
    // the capture finds the mesh.
    Page->PageSkeletonMesh = nullptr;
    ASSERT_TRUE(FReflectedCall(Capture, "CreateDynamicMaterial").Run());
    EXPECT_EQ(Capture->DynamicMaterial, nullptr);
    EXPECT_EQ(Mesh->GetMaterial(0), Made) << "the mesh is not reached any more";

    // Nor without a page.
    Capture->CreateCapture(nullptr, nullptr, nullptr);
    EXPECT_EQ(Capture->ParentPage, nullptr);
    EXPECT_EQ(Capture->DynamicMaterial, nullptr);
    // The render target does not depend on a page: it is made even when there is neither page,
    // mesh nor widget.
    EXPECT_NE(Capture->PageRenderTarget, nullptr);
}

// --- Bursts on the game clock ---

struct FBurstCase
{
    const char* Name;
    int32 Draw;
    // Timer calls until the sum reaches 3: six steps of 0.5 give exactly 3.0, and the call that
    // reaches it still renders.
    int32 Renders;
};

TEST_F(CapturePageTest, BurstRendersUntilTheStepsReachThree)
{
    // Thirty single-precision steps of 0.1 stay just below 3.0, so the shortest steps take 31 calls.
    float Sum = 0.0f;
    for (int32 Step = 0; Step < 30; ++Step)
    {
        Sum += 0.1f;
    }
    ASSERT_LT(Sum, 3.0f);
    const FBurstCase Cases[] = {
        {"every step 0.5", LongestStepDraw, 6},
        {"every step 0.1", ShortestStepDraw, 31},
    };
    for (const FBurstCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterPage_C* Page = SpawnWidgetPage(true, true);
        const ABP_MasterCapturePage_C* Capture = Page->CapturePageReference;
        // Read right after the spawn, when begin play has just started the timer, so the first
        // render is due one full period later.
        const double Start = World->GetTimerManager().GetTime();
        // The render of CreateCapture came before the target existed.
        EXPECT_EQ(RendersOf(Capture), 0);

        const std::vector<double> Times = TickBurst(Capture, Case.Draw);
        EXPECT_EQ(Times.size(), static_cast<std::size_t>(Case.Renders));
        if (Times.size() != static_cast<std::size_t>(Case.Renders))
        {
            continue;
        }
        for (int32 Render = 0; Render < Case.Renders; ++Render)
        {
            // Render 0 is due after one period, hence the + 1. The exact comparison holds because
            // TimeAfter adds up the periods as the clock does.
            EXPECT_EQ(Times[static_cast<std::size_t>(Render)], TimeAfter(Start, Render + 1)) << "render " << Render;
        }
        EXPECT_FALSE(Capture->Timer_CaptureWidget.IsValid());
        // Not an equality, because the last step may overshoot: with steps of 0.1 the sum is still
        // below 3 after thirty calls and ends near 3.1.
        EXPECT_GE(Capture->WidgetCaptureTimer, 3.0f);
        // Idle from now on.
        TickFor(2.0f);
        EXPECT_EQ(RendersOf(Capture), Case.Renders);
    }
}

TEST_F(CapturePageTest, StepsAddUpInSinglePrecision)
{
    const std::pair<int32, float> Steps[] = {{LongestStepDraw, 0.5f}, {ShortestStepDraw, 0.1f}};
    for (const auto& [Draw, Step] : Steps)
    {
        SCOPED_TRACE(Draw);
        // A new capture for each step size, because the sum starts at 0 only on a fresh actor.
        ABP_MasterCapturePage_C* Capture = SpawnCapture();
        float Expected = 0.0f;
        for (int32 Call = 0; Call < 4; ++Call)
        {
            ForceNextDraw(Draw);
            ASSERT_TRUE(FReflectedCall(Capture, "StartWidgetCapture").Run());
            // Added up in float like the member itself. A double sum or a product of step and
            // count could differ in the last bits and fail the exact comparison.
            Expected += Step;
            EXPECT_EQ(Capture->WidgetCaptureTimer, Expected);
        }
    }
}

TEST_F(CapturePageTest, RecaptureAfterAFinishedBurstRendersExactlyTwice)
{
    ABP_MasterPage_C* Page = SpawnWidgetPage(true, false);
    const ABP_MasterCapturePage_C* Capture = Page->CapturePageReference;
    ASSERT_EQ(TickBurst(Capture, LongestStepDraw).size(), 6u);
    // Six steps of 0.5 have brought the sum to 3.0, the end of a burst, and the recapture starts
    // from there.
    const float Sum = Capture->WidgetCaptureTimer;
    const double Start = World->GetTimerManager().GetTime();

    ASSERT_TRUE(FReflectedCall(Page, "ReCaptureWidget").Run());
    EXPECT_EQ(RendersOf(Capture), 7) << "at once";
    EXPECT_TRUE(Capture->Timer_CaptureWidget.IsValid());
    const std::vector<double> Times = TickBurst(Capture, ShortestStepDraw);
    // The immediate render adds no step. The first timer call then takes the sum from 3.0 to 3.1,
    // which is past the end, so it renders once and stops: 6 + 1 + 1 = 8 renders in all.
    ASSERT_EQ(Times.size(), 1u);
    EXPECT_EQ(Times[0], TimeAfter(Start, 1));
    EXPECT_FALSE(Capture->Timer_CaptureWidget.IsValid());
    EXPECT_EQ(Capture->WidgetCaptureTimer, Sum + 0.1f) << "the sum is never set back";
    TickFor(1.0f);
    EXPECT_EQ(RendersOf(Capture), 8);
}

TEST_F(CapturePageTest, RecaptureDuringABurstRestartsTheTimerAndGoesOnFromTheSum)
{
    ABP_MasterPage_C* Page = SpawnWidgetPage(true, false);
    const ABP_MasterCapturePage_C* Capture = Page->CapturePageReference;
    ASSERT_EQ(TickBurst(Capture, ShortestStepDraw, 3).size(), 3u);
    // Half a period later the recapture restarts the timer from then.
    ForceNextDraw(ShortestStepDraw);
    // Half a period is too short for the timer to fire, so the count stays at 3. It puts the
    // recapture between two calls, where a restarted timer and one that simply ran on would fire
    // at different times.
    World->Tick(CapturePeriod / 2.0f);
    EXPECT_EQ(RendersOf(Capture), 3);
    const double Restart = World->GetTimerManager().GetTime();
    Page->ReCaptureWidget();
    EXPECT_EQ(RendersOf(Capture), 4);

    const std::vector<double> Times = TickBurst(Capture, ShortestStepDraw);
    // The three steps before the recapture still count, so 31 - 3 = 28 calls are left.
    ASSERT_EQ(Times.size(), 28u) << "31 timer calls in all";
    // A full period after the recapture. Without the restart, the next call would have come half a
    // period after it.
    EXPECT_EQ(Times[0], TimeAfter(Restart, 1));
    // Three renders before the recapture, one at once, and 28 from the timer.
    EXPECT_EQ(RendersOf(Capture), 32);
}

TEST_F(CapturePageTest, CaptureCalledByAScriptWithoutATimerStepsAndRenders)
{
    ABP_MasterCapturePage_C* Capture = SpawnCapture();
    // Without a target there would be nothing to render into and RendersOf would stay at 0.
    ASSERT_TRUE(FReflectedCall(Capture, "CreateRenderTarget2D").Run());
    // One step of 0.5 takes this past 3, to 3.25, so a single call goes through the step, the
    // render and the end of the burst.
    Capture->WidgetCaptureTimer = 2.75f;
    FScopedLogCapture Log;
    ForceNextDraw(LongestStepDraw);
    ASSERT_TRUE(FReflectedCall(Capture, "StartWidgetCapture").Run());
    EXPECT_EQ(RendersOf(Capture), 1);
    EXPECT_EQ(Capture->WidgetCaptureTimer, 3.25f);
    // Reaching the end cleared a handle that was never set, which changes nothing.
    EXPECT_FALSE(Capture->Timer_CaptureWidget.IsValid());
    EXPECT_TRUE(Log.Lines().IsEmpty());
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 0);
}

TEST_F(CapturePageTest, StopClearsTheTimerAndTheBurstEnds)
{
    ABP_MasterPage_C* Page = SpawnWidgetPage(true, false);
    const ABP_MasterCapturePage_C* Capture = Page->CapturePageReference;
    // Two steps of 0.1 leave the sum far below 3, so the timer is certainly still running when it
    // is stopped.
    ASSERT_EQ(TickBurst(Capture, ShortestStepDraw, 2).size(), 2u);
    ASSERT_TRUE(FReflectedCall(Page->CapturePageReference, "StopWidgetCapture").Run());
    EXPECT_FALSE(Capture->Timer_CaptureWidget.IsValid());
    TickFor(1.0f);
    // The second of game time would have room for about ten more calls, so an unchanged count
    // shows that none came.
    EXPECT_EQ(RendersOf(Capture), 2);
}

// --- What the capture keeps ---

TEST_F(CapturePageTest, TexturesHandedInAreKeptAndNothingElse)
{
    ABP_MasterCapturePage_C* Capture = SpawnCapture();
    UTexture2D* Mask = NewObject<UTexture2D>(World);
    FReflectedCall Call(Capture, "SetTextures");
    Call.Set<UTexture2D*>("MaskTexture", Mask);
    ASSERT_TRUE(Call.Run());
    EXPECT_EQ(Capture->K2Node_CustomEvent_MaskTexture, Mask);
    // The texture lands in PageTexture and in the kept argument, and neither the target nor the
    // component's TextureTarget is touched.
    EXPECT_EQ(Capture->PageTexture, Mask);
    EXPECT_EQ(Capture->PageRenderTarget, nullptr);
    EXPECT_EQ(Capture->CapturePage->TextureTarget, nullptr);
}

TEST_F(CapturePageTest, CaptureKeepsItsWidgetsForTheCollector)
{
    ABP_MasterPage_C* Page = SpawnWidgetPage(true, true);
    ABP_MasterCapturePage_C* Capture = Page->CapturePageReference;
    // The paths are kept as strings because a string does not hold an object alive, and because
    // the pointers must not be read once the widgets are collected.
    const std::string FrontPath = Page->FrontWidgetReference->GetPathName();
    const std::string BackPath = Page->BackWidgetReference->GetPathName();
    // Only the capture's kept arguments refer to the widgets now.
    Page->FrontWidgetReference = nullptr;
    Page->BackWidgetReference = nullptr;
    // The widget components refer to the widgets as well, so they are emptied before the
    // collection; otherwise they could be what keeps the widgets alive.
    Capture->PageWidgetIndex0->SetWidget(nullptr);
    Capture->PageWidgetIndex1->SetWidget(nullptr);
    CollectGarbage();
    EXPECT_NE(FindObjectByPath(FrontPath), nullptr);
    EXPECT_NE(FindObjectByPath(BackPath), nullptr);

    // Clearing the last two references and collecting again shows that it was these members that
    // kept the widgets, and not some other reference.
    Capture->K2Node_CustomEvent_WidgetFront = nullptr;
    Capture->K2Node_CustomEvent_WidgetBack = nullptr;
    CollectGarbage();
    EXPECT_EQ(FindObjectByPath(FrontPath), nullptr);
    EXPECT_EQ(FindObjectByPath(BackPath), nullptr);
}

TEST_F(CapturePageTest, DestroyedPageTakesItsCaptureAndTheTimerStops)
{
    ABP_MasterPage_C* Page = SpawnWidgetPage(true, true);
    ABP_MasterCapturePage_C* Capture = Page->CapturePageReference;
    // The page is destroyed in the middle of a burst, while the capture's timer still has calls to
    // make.
    ASSERT_EQ(TickBurst(Capture, ShortestStepDraw, 2).size(), 2u);
    Page->DestroyPage();
    // Has to be checked before CollectGarbage, after which the pointer may no longer be read.
    EXPECT_FALSE(IsValid(Capture));
    // Ticks past several periods, in which a timer still bound to the destroyed capture would come
    // due.
    TickFor(1.0f);
    CollectGarbage();
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 0);
}
} // namespace
