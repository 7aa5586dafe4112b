#include "book/BP_MasterPage.h"

#include "book/BP_MasterBook.h"
#include "book/BP_MasterCapturePage.h"
#include "book/BookDebugPrint.h"
#include "book/ComponentSetup.h"
#include "module/UsedAssets.h"

#include "Core/Math.h"
#include "UI/UserWidget.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "World/ArrowComponent.h"
#include "World/BoxComponent.h"
#include "World/EnginePlainClasses.h"
#include "World/GameplayStatics.h"
#include "World/KismetMathLibrary.h"
#include "World/KismetSystemLibrary.h"
#include "World/MaterialInstanceDynamic.h"
#include "World/Meshes.h"
#include "World/SkeletalMeshComponent.h"

namespace
{
// The glide to a stack position: 20 timer calls 0.05 s apart, the last one only stops the timer.
constexpr float LerpPeriod = 0.05f;
constexpr float LerpStep = 0.05f;

// A random tint channel lies in 0.5 to 1.0: a draw of 0 to 32767 scaled by the float nearest 0.5 / 32767.
constexpr float TintScale = static_cast<float>(0.5 / 32767.0);

float RandomTintChannel()
{
    const float Scaled = static_cast<float>(FMath::Rand()) * TintScale;
    return Scaled + 0.5f;
}

const FColor ArrowColor(0, 180, 255, 255);

constexpr FVector CaptureActorLocation(0.0f, 0.0f, -10000.0f);
} // namespace

// ============================================================================================
// Construction
// ============================================================================================

ABP_MasterPage_C::ABP_MasterPage_C(const FObjectInitializer& Initializer) : AActor(Initializer)
{
    if (Initializer.IsClassDefaultObjectOf(StaticClass()))
    {
        FillClassData(Cast<UDynamicClass>(StaticClass()));
    }
    CreateComponents(Initializer);
    PrimaryActorTick.bStartWithTickEnabled = false;
    PageMaterial = GetUsedAsset<UMaterialInterface>(StaticClass(), PageUsedAsset::MI_Book_Page);
}

void ABP_MasterPage_C::CreateComponents(const FObjectInitializer& Initializer)
{
    Root = Initializer.CreateDefaultSubobject<USceneComponent>(FName("Root"));
    PageFrontSideArrow = Initializer.CreateDefaultSubobject<UArrowComponent>(FName("PageFrontSideArrow"));
    PageSkeletonMesh = Initializer.CreateDefaultSubobject<USkeletalMeshComponent>(FName("PageSkeletonMesh"));
    PageCollision = Initializer.CreateDefaultSubobject<UBoxComponent>(FName("PageCollision"));
    PageBottomSideArrow = Initializer.CreateDefaultSubobject<UArrowComponent>(FName("PageBottomSideArrow"));

    SetRootComponent(Root);
    PageFrontSideArrow->SetupAttachment(Root);
    PageSkeletonMesh->SetupAttachment(Root);
    PageCollision->SetupAttachment(Root);
    PageBottomSideArrow->SetupAttachment(Root);
    MarkComponentsNative();

    Root->bCanEverAffectNavigation = false;
    SetUpArrows();
    SetUpMesh();
    SetUpCollision();
}

void ABP_MasterPage_C::MarkComponentsNative()
{
    MarkNativeCreationMethod({Root, PageFrontSideArrow, PageSkeletonMesh, PageCollision, PageBottomSideArrow});
}

void ABP_MasterPage_C::SetUpArrows()
{
    PageFrontSideArrow->SetRelativeLocation(FVector(0.0f, -15.0f, 0.0f));
    PageBottomSideArrow->SetRelativeLocation(FVector(0.0f, -32.0f, 0.0f));
    PageBottomSideArrow->SetRelativeRotation(FRotator(-90.0f, 180.0f, 180.0f));
    for (UArrowComponent* Arrow : {PageFrontSideArrow, PageBottomSideArrow})
    {
        Arrow->ArrowColor = ArrowColor;
        Arrow->ArrowSize = 0.25f;
        Arrow->bCanEverAffectNavigation = false;
    }
}

void ABP_MasterPage_C::SetUpMesh()
{
    PageSkeletonMesh->SkeletalMesh = GetUsedAsset<USkeletalMesh>(StaticClass(), PageUsedAsset::SK_Page);
    // The book sets the folding animation and its position; the page plays it.
    PageSkeletonMesh->AnimationMode = EAnimationMode::AnimationSingleNode;
    PageSkeletonMesh->AnimationData.AnimToPlay = nullptr;
    PageSkeletonMesh->AnimationData.bSavedLooping = false;
    PageSkeletonMesh->AnimationData.bSavedPlaying = false;
    PageSkeletonMesh->VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones;
    PageSkeletonMesh->bPerBoneMotionBlur = false;
    PageSkeletonMesh->CastShadow = false;
    PageSkeletonMesh->ClothingSimulationFactory = UClothingSimulationFactoryNv::StaticClass();
    SetResponses(*PageSkeletonMesh, {ECC_Camera, ECC_Visibility}, ECR_Ignore);
    PageSkeletonMesh->bCanEverAffectNavigation = false;
}

void ABP_MasterPage_C::SetUpCollision()
{
    // The box a loose page collides with; a book switches it off when it takes the page.
    PageCollision->SetRelativeLocation(FVector(0.0f, -15.0f, 0.0f));
    PageCollision->BoxExtent = FVector(0.657073974609375f, 15.0f, 20.0f);
    PageCollision->AreaClass = UNavArea_Obstacle::StaticClass();
    PageCollision->bCanEverAffectNavigation = true;
    PageCollision->bGenerateOverlapEvents = false;
    PageCollision->CanCharacterStepUpOn = ECB_No;
    PageCollision->SetCollisionProfileName(FName("Custom"));
    PageCollision->BodyInstance.ObjectType = ECC_WorldStatic;
    PageCollision->BodyInstance.CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    SetResponses(*PageCollision, {ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_Camera, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible},
                 ECR_Ignore);
}

void ABP_MasterPage_C::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph)
{
    AActor::PostLoadSubobjects(OuterInstanceGraph);
    MarkComponentsNative();
}

// ============================================================================================
// Widgets and materials
// ============================================================================================

void ABP_MasterPage_C::ReceiveBeginPlay()
{
    if (!HasWidgetClass())
    {
        return;
    }
    CreateWidgets();
    // Far below the level, where nothing else is seen; every page with widgets puts its own there.
    const FTransform CaptureTransform(FRotator::ZeroRotator, CaptureActorLocation, FVector::OneVector);
    AActor* Spawning = UGameplayStatics::BeginDeferredActorSpawnFromClass(this, ABP_MasterCapturePage_C::StaticClass(), CaptureTransform,
                                                                          ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
    CapturePageReference = Cast<ABP_MasterCapturePage_C>(UGameplayStatics::FinishSpawningActor(Spawning, CaptureTransform));
    if (IsValid(CapturePageReference))
    {
        CapturePageReference->SetRenderTextureSettings(WidgetResolution, WidgetMipMapSetting, WidgetTextureGroup, WidgetFormat);
    }
    if (IsValid(CapturePageReference))
    {
        CapturePageReference->CreateCapture(this, FrontWidgetReference, BackWidgetReference);
    }
}

void ABP_MasterPage_C::ReCaptureWidget()
{
    if (IsValid(CapturePageReference))
    {
        CapturePageReference->RecapturePage();
    }
}

void ABP_MasterPage_C::UserConstructionScript()
{
    if (IsValid(PageSkeletonMesh))
    {
        PageSkeletonMesh->SetMaterial(0, PageMaterial);
    }
    if (HasWidgetClass())
    {
        CreatePageDynamicMaterial();
    }
}

bool ABP_MasterPage_C::HasWidgetClass() const
{
    return IsValid(Widget_Front) || IsValid(Widget_Back);
}

void ABP_MasterPage_C::CreatePageDynamicMaterial()
{
    UMaterialInstanceDynamic* Material =
        IsValid(PageSkeletonMesh) ? PageSkeletonMesh->CreateDynamicMaterialInstance(0, PageMaterial, NAME_None) : nullptr;
    PageDynamicMaterial = Material;
    if (IsValid(PageSkeletonMesh))
    {
        PageSkeletonMesh->SetMaterial(0, Material);
    }
    DebugSetPageColorTint();
}

void ABP_MasterPage_C::DebugSetPageColorTint()
{
    if (!IsValid(PageDynamicMaterial) || !Debug_RandomColorTint)
    {
        return;
    }
    const float Blue = RandomTintChannel();
    const float Green = RandomTintChannel();
    const float Red = RandomTintChannel();
    if (IsValid(PageDynamicMaterial))
    {
        PageDynamicMaterial->SetVectorParameterValue(FName("ColorTint"), FLinearColor(Red, Green, Blue, 1.0f));
    }
}

void ABP_MasterPage_C::CreateWidgets()
{
    // Not added to the viewport: the capture actor shows them.
    if (IsValid(Widget_Back))
    {
        BackWidgetReference = UWidgetBlueprintLibrary::Create(this, Widget_Back, nullptr);
    }
    if (IsValid(Widget_Front))
    {
        FrontWidgetReference = UWidgetBlueprintLibrary::Create(this, Widget_Front, nullptr);
    }
}

// ============================================================================================
// In a book: stacking and turning
// ============================================================================================

void ABP_MasterPage_C::TurnPageForward()
{
    PlayFolding(1.0f);
}

void ABP_MasterPage_C::PageAddedToBook(ABP_MasterBook_C* InBookReference, int32 InPageIndex, int32 InOrderNumber)
{
    // Its book calls this before it takes the page in; a call while the page lies in a slot would
    // leave the slot holding a page that names another.
    if (LiesInASlot())
    {
        return;
    }
    PageIndex = InPageIndex;
    BookReference = InBookReference;
    // Provisional: the book re-stacks its pages right after.
    OrderNumber = InOrderNumber;
    if (IsValid(PageCollision))
    {
        PageCollision->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    }
}

bool ABP_MasterPage_C::LiesInASlot() const
{
    if (!IsValid(BookReference))
    {
        return false;
    }
    const TArray<ABP_MasterPage_C*>& Slots = BookReference->PageArray;
    return Slots.IsValidIndex(PageIndex) && Slots[PageIndex] == this;
}

void ABP_MasterPage_C::TurnPageBackwards()
{
    PlayFolding(-1.0f);
}

void ABP_MasterPage_C::PlayFolding(float PlayRate)
{
    // From the present pose, whatever animation the book has set.
    if (!IsValid(PageSkeletonMesh))
    {
        return;
    }
    const float Position = PageSkeletonMesh->GetPosition();
    PageSkeletonMesh->SetPosition(Position, false);
    PageSkeletonMesh->SetPlayRate(PlayRate);
    PageSkeletonMesh->Play(false);
}

void ABP_MasterPage_C::LerpPage()
{
    // Off on both outputs, whatever the book's debug switches say.
    UKismetSystemLibrary::PrintString(this, "Lerping Page", false, false, BookDebugPrintColor, BookDebugPrintDuration);
    const float Sum = LerpCounter + LerpStep;
    LerpCounter = UKismetMathLibrary::FClamp(Sum, 0.0f, 1.0f);
    if (LerpCounter < 1.0f)
    {
        // Each step eases from where the page stands, so a new target mid-glide starts a fresh approach.
        const FVector From = IsValid(Root) ? Root->GetRelativeTransform().GetLocation() : FVector::ZeroVector;
        const FVector To = UKismetMathLibrary::VEase(From, PagePosition, LerpCounter, EEasingFunc::Linear, 2.0f, 2);
        FHitResult SweepHitResult;
        K2_SetActorRelativeLocation(To, false, SweepHitResult, false);
        return;
    }
    UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(this, LerpTimer);
    LerpCounter = 0.0f;
}

void ABP_MasterPage_C::SetOrder(int32 Order, float SpreadValue, bool Lerp)
{
    OrderNumber = Order;
    if (Lerp)
    {
        LerpCounter = 0.0f;
        PagePosition = StackPosition(OrderNumber, SpreadValue);
        StopLerpTimer();
        LerpTimer = UKismetSystemLibrary::K2_SetTimer(this, "LerpPage", LerpPeriod, true, 0.0f, 0.0f);
        return;
    }
    StopLerpTimer();
    FHitResult SweepHitResult;
    K2_SetActorRelativeLocation(StackPosition(OrderNumber, SpreadValue), false, SweepHitResult, false);
}

void ABP_MasterPage_C::StopLerpTimer()
{
    if (UKismetSystemLibrary::K2_IsValidTimerHandle(LerpTimer))
    {
        UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(this, LerpTimer);
    }
}

FVector ABP_MasterPage_C::StackPosition(int32 Order, float SpreadValue)
{
    // Unturned pages (order above 0) stack towards negative Y, turned ones towards positive Y; every
    // step of order away from the opening lowers X by 0.1. The spacing widens towards the middle
    // of the book on either side.
    const bool bUnturned = Order > 0;
    const float Depth = static_cast<float>(Order) * 0.1f;
    const float X = bUnturned ? 3.0f - Depth : 3.0f + Depth;
    const float Spacing = bUnturned ? UKismetMathLibrary::MapRangeClamped(SpreadValue, 0.0f, 0.5f, 0.1f, 0.18f)
                                    : UKismetMathLibrary::MapRangeClamped(SpreadValue, 0.5f, 1.0f, 0.18f, 0.1f);
    // Negated as scripts negate a 32-bit integer, wrapping round: the smallest order stays negative.
    const int32 Negated = static_cast<int32>(0u - static_cast<uint32>(Order));
    const float Y = static_cast<float>(Negated) * Spacing;
    return FVector(X, Y, 0.0f);
}

// ============================================================================================
// Entering and leaving a book
// ============================================================================================

void ABP_MasterPage_C::PickUpPage(ABP_MasterBook_C* Book)
{
    // A page locked to a book class goes only into a book of exactly that class.
    if (IsValid(LockedToBook) && UGameplayStatics::GetObjectClass(Book) != LockedToBook)
    {
        return;
    }
    if (IsValid(Book))
    {
        Book->AddPageToBook(PagePickUpMethod, this, true, PageSpecificIndex);
    }
}

void ABP_MasterPage_C::DestroyPage()
{
    if (IsValid(CapturePageReference))
    {
        CapturePageReference->K2_DestroyActor();
    }
    if (IsValid(BackWidgetReference))
    {
        BackWidgetReference->RemoveFromParent();
    }
    if (IsValid(FrontWidgetReference))
    {
        FrontWidgetReference->RemoveFromParent();
    }
    K2_DestroyActor();
}
