// ABP_MasterBook_C, the book. Its code lies in three sources cut by section banners; its header
// declares the class in the same sections, in the same order. Each section opens with the class's
// reflected functions, in the order of the behaviour, followed by the helpers they share.
//
// Index
//   BP_MasterBook.cpp (this source)
//     Construction                       the components and their settings
//     Set-up and page spawning           construction script, begin play, the trigger sphere
//     Adding pages                       AddPageToBook: the slot, the pose, the re-stack
//     Slot finders and accessors         the slots' flags, the turned and unturned stacks
//     Pick-up, drop and visibility
//     Page widgets
//   BP_MasterBookTurning.cpp
//     Turning one page: the turn queues
//     Cover motion
//     Jumping to a page
//   BP_MasterBookDebugPanel.cpp
//     The debug panel
//
// One forward turn through the code:
//   1. Request: GoToNextPage cancels the backward queue and asks FindNextIndex for the slot.
//   2. Queue: AddToForwardQueue appends the slot (AddToTurnQueue), marks it queued and starts the
//      looping "PlayQueueForward" timer, QueueTimerLoop seconds apart.
//   3. Timer: each call of PlayQueueForward (PlayTurnQueue) adds QueueTimerLoop to QueueClock; the
//      call that brings it to QueueDelay plays the first queued slot.
//   4. Played turn: TurnSlot turns the slot's page (ABP_MasterPage_C::TurnPageForward), or the front
//      or back cover for the first and last slots; SetPageStartedTurn marks the slot turned.
//   5. Cover: CoverTransition starts the cover's move to the spread of the turned slot
//      (SetCoverLerpSettings); the "LerpCover" timer moves it a hundredth at a time (LerpCover).
//   6. Re-stack: StackPageOrder gives every page its place in the turned or the unturned stack.
//   7. Panel refresh: the slot leaves the queue and WidgetDebugUpdate refreshes the debug panel.
//   The first call that finds the queue empty stops the timer (ClearQueueForwards).

#include "book/BP_MasterBook.h"

#include "book/BP_MasterPage.h"
#include "book/BookDebugPrint.h"
#include "book/ComponentSetup.h"
#include "book/RandomDraw.h"
#include "module/UsedAssets.h"

#include "Core/Math.h"
#include "UI/UserWidget.h"
#include "World/AnimationAsset.h"
#include "World/ArrowComponent.h"
#include "World/BoxComponent.h"
#include "World/Character.h"
#include "World/EnginePlainClasses.h"
#include "World/GameplayStatics.h"
#include "World/KismetArrayLibrary.h"
#include "World/KismetMathLibrary.h"
#include "World/KismetSystemLibrary.h"
#include "World/MaterialInterface.h"
#include "World/Meshes.h"
#include "World/SkeletalMeshComponent.h"
#include "World/SphereComponent.h"
#include "World/StaticMeshComponent.h"

namespace
{
// FindPageClassIndex's index when no slot matches.
constexpr int32 NoPageClassIndex = 999;

// The page count as scripts count: content may set it to anything, and the largest count wraps
// round instead of overflowing (the smallest one, counting down).
int32 CountOnePageMore(int32 Count)
{
    return static_cast<int32>(static_cast<uint32>(Count) + 1u);
}

int32 CountOnePageLess(int32 Count)
{
    return static_cast<int32>(static_cast<uint32>(Count) - 1u);
}
} // namespace

// ============================================================================================
// Construction
// ============================================================================================

ABP_MasterBook_C::ABP_MasterBook_C(const FObjectInitializer& Initializer) : AActor(Initializer)
{
    if (Initializer.IsClassDefaultObjectOf(StaticClass()))
    {
        FillClassData(Cast<UDynamicClass>(StaticClass()));
    }
    CreateComponents(Initializer);
    PrimaryActorTick.bStartWithTickEnabled = false;
    PageArray.SetNum(4);
    CoverMaterial = GetUsedAsset<UMaterialInterface>(StaticClass(), BookUsedAsset::M_Book_Cover);
    FakePagesMaterial = GetUsedAsset<UMaterialInterface>(StaticClass(), BookUsedAsset::MI_Book_Pages_Fake);
}

void ABP_MasterBook_C::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph)
{
    AActor::PostLoadSubobjects(OuterInstanceGraph);
    MarkComponentsNative();
}

void ABP_MasterBook_C::CreateComponents(const FObjectInitializer& Initializer)
{
    Scene = Initializer.CreateDefaultSubobject<USceneComponent>(FName("Scene"));
    BookCollision = Initializer.CreateDefaultSubobject<UBoxComponent>(FName("BookCollision"));
    CoverSkeletonMesh = Initializer.CreateDefaultSubobject<USkeletalMeshComponent>(FName("CoverSkeletonMesh"));
    PagesSceneComponent = Initializer.CreateDefaultSubobject<USceneComponent>(FName("PagesSceneComponent"));
    FrontPageUpArrow = Initializer.CreateDefaultSubobject<UArrowComponent>(FName("FrontPageUpArrow"));
    BottomSideDownArrow = Initializer.CreateDefaultSubobject<UArrowComponent>(FName("BottomSideDownArrow"));
    SpawnRadius = Initializer.CreateDefaultSubobject<USphereComponent>(FName("SpawnRadius"));
    PagesFake = Initializer.CreateDefaultSubobject<UStaticMeshComponent>(FName("PagesFake"));

    SetRootComponent(Scene);
    BookCollision->SetupAttachment(Scene);
    // Everything visible rides on the collision box, so that picking the box up carries the book.
    for (USceneComponent* Part : {static_cast<USceneComponent*>(CoverSkeletonMesh), PagesSceneComponent,
                                  static_cast<USceneComponent*>(FrontPageUpArrow), static_cast<USceneComponent*>(BottomSideDownArrow),
                                  static_cast<USceneComponent*>(SpawnRadius), static_cast<USceneComponent*>(PagesFake)})
    {
        Part->SetupAttachment(BookCollision);
    }
    MarkComponentsNative();

    Scene->bCanEverAffectNavigation = false;
    SetUpCollision();
    SetUpCover();
    PagesSceneComponent->SetRelativeLocation(FVector(-1.5f, 14.5f, 0.0f));
    PagesSceneComponent->bCanEverAffectNavigation = false;
    SetUpArrows();
    SetUpSpawnRadius();
    SetUpPagesFake();
}

void ABP_MasterBook_C::SetUpCollision()
{
    BookCollision->SetRelativeLocation(FVector(1.8f, 0.5f, 20.0f));
    BookCollision->BoxExtent = FVector(2.0f, 16.0f, 20.5f);
    BookCollision->AreaClass = UNavArea_Obstacle::StaticClass();
    BookCollision->bCanEverAffectNavigation = true;
    BookCollision->bGenerateOverlapEvents = false;
    BookCollision->bMultiBodyOverlap = true;
    BookCollision->bApplyImpulseOnDamage = false;
    BookCollision->CanCharacterStepUpOn = ECB_No;
    BookCollision->SetCollisionProfileName(FName("Custom"));
    BookCollision->BodyInstance.CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    BookCollision->BodyInstance.bOverrideMass = true;
    BookCollision->BodyInstance.MassInKgOverride = 1.0f;
    // A player's pawn walking into the book neither blocks it nor is blocked by it.
    SetResponses(*BookCollision, {ECC_Pawn}, ECR_Ignore);
}

void ABP_MasterBook_C::SetUpCover()
{
    CoverSkeletonMesh->SetRelativeLocation(FVector(-1.5f, 14.5f, 0.0f));
    CoverSkeletonMesh->SkeletalMesh = GetUsedAsset<USkeletalMesh>(StaticClass(), BookUsedAsset::SK_Cover);
    CoverSkeletonMesh->OverrideMaterials = {GetUsedAsset<UMaterialInterface>(StaticClass(), BookUsedAsset::M_Book_Cover)};
    // The cover's animation is never played: its position is set directly.
    CoverSkeletonMesh->AnimationMode = EAnimationMode::AnimationSingleNode;
    CoverSkeletonMesh->AnimationData.AnimToPlay = nullptr;
    CoverSkeletonMesh->AnimationData.bSavedLooping = false;
    CoverSkeletonMesh->AnimationData.bSavedPlaying = false;
    CoverSkeletonMesh->VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones;
    CoverSkeletonMesh->ClothingSimulationFactory = UClothingSimulationFactoryNv::StaticClass();
    CoverSkeletonMesh->bCanEverAffectNavigation = false;
}

void ABP_MasterBook_C::SetUpArrows()
{
    BottomSideDownArrow->SetRelativeLocation(FVector(0.0f, -17.0f, 0.0f));
    BottomSideDownArrow->SetRelativeRotation(FRotator(-90.0f, 180.0f, 180.0f));
    for (UArrowComponent* Arrow : {FrontPageUpArrow, BottomSideDownArrow})
    {
        Arrow->ArrowSize = 0.25f;
        Arrow->bCanEverAffectNavigation = false;
    }
}

void ABP_MasterBook_C::SetUpSpawnRadius()
{
    // Puts the sphere's centre on the origin of Scene.
    SpawnRadius->SetRelativeLocation(FVector(-1.8f, -0.5f, -20.0f));
    SpawnRadius->SphereRadius = 300.0f;
    SpawnRadius->ShapeColor = FColor(65, 255, 0, 255);
    SpawnRadius->AreaClass = UNavArea_Obstacle::StaticClass();
    SpawnRadius->bVisible = false;
    SpawnRadius->bCanEverAffectNavigation = true;
    SpawnRadius->SetCollisionProfileName(FName("Custom"));
    SpawnRadius->SetCollisionObjectType(ECC_WorldStatic);
    // The trigger answers player pawns only.
    SetResponses(*SpawnRadius, {ECC_WorldStatic, ECC_WorldDynamic, ECC_Visibility, ECC_Camera, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible},
                 ECR_Ignore);
    SetResponses(*SpawnRadius, {ECC_Pawn}, ECR_Overlap);
}

void ABP_MasterBook_C::SetUpPagesFake()
{
    PagesFake->SetRelativeLocation(FVector(-1.5f, 14.5f, 0.0f));
    PagesFake->StaticMesh = GetUsedAsset<UStaticMesh>(StaticClass(), BookUsedAsset::SM_PagesFake);
    PagesFake->SetCollisionProfileName(FName("NoCollision"));
    PagesFake->bCanEverAffectNavigation = true;
}

void ABP_MasterBook_C::MarkComponentsNative()
{
    MarkNativeCreationMethod({Scene, BookCollision, CoverSkeletonMesh, PagesSceneComponent, FrontPageUpArrow, BottomSideDownArrow, SpawnRadius,
                              PagesFake});
}

void ABP_MasterBook_C::PrintDebug(const FString& Text) const
{
    UKismetSystemLibrary::PrintString(this, Text, DebugPrintToScreen, DebugPrintToLog, BookDebugPrintColor, BookDebugPrintDuration);
}

// ============================================================================================
// Set-up and page spawning
// ============================================================================================

namespace
{
// A do-once gate: its steps run once, and again only after it has been re-armed.
bool PassGate(bool& bClosed, bool& bInitialised)
{
    if (!bInitialised)
    {
        bInitialised = true;
    }
    if (bClosed)
    {
        return false;
    }
    bClosed = true;
    return true;
}

void RearmGate(bool& bClosed, bool& bInitialised)
{
    bClosed = false;
    bInitialised = true;
}
} // namespace

void ABP_MasterBook_C::UserConstructionScript()
{
    UKismetArrayLibrary::Array_Resize(PageArray, BookPageLimit);
    UKismetArrayLibrary::Array_Resize(PageQueueAdded, BookPageLimit);
    UKismetArrayLibrary::Array_Resize(PageStartedTurn, BookPageLimit);
    SetBookSize();
    if (IsValid(CoverSkeletonMesh))
    {
        CoverSkeletonMesh->SetMaterial(0, CoverMaterial);
    }
    if (IsValid(PagesFake))
    {
        PagesFake->SetMaterial(0, FakePagesMaterial);
    }
    const bool bSpawnInRadius = PagesSpawnState == Spawn_SpawnInRadius;
    if (IsValid(SpawnRadius))
    {
        SpawnRadius->SetVisibility(bSpawnInRadius, true);
    }
    if (IsValid(SpawnRadius))
    {
        SpawnRadius->SetSphereRadius(PagesSpawnRadius, false);
    }
    // The stand-in pages show wherever the real ones come later.
    if (IsValid(PagesFake))
    {
        PagesFake->SetVisibility(bSpawnInRadius || PagesSpawnState == Spawn_SpawnOnPickUp, true);
    }
    if (IsValid(SpawnRadius))
    {
        SpawnRadius->SetCollisionEnabled(bSpawnInRadius ? ECollisionEnabled::QueryOnly : ECollisionEnabled::NoCollision);
    }
}

void ABP_MasterBook_C::ReceiveBeginPlay()
{
    SetBookPhysics();
    switch (PagesSpawnState)
    {
    case Spawn_SpawnOnEventBeginPlay:
        K2Node_SwitchEnum_CmpSuccess = false;
        SpawnPages();
        break;
    case Spawn_SpawnInRadius:
        K2Node_SwitchEnum_CmpSuccess = false;
        // From now on, changing the spawn mode no longer switches the sphere on or off.
        SpawnRadiusOn = true;
        break;
    default: // SpawnOnPickUp: the pick-up spawns them.
        K2Node_SwitchEnum_CmpSuccess = true;
        break;
    }
}

void ABP_MasterBook_C::SetBookSize()
{
    float Scale = BookSize;
    if (BookRandomSize)
    {
        const float Unit = static_cast<float>(FMath::Rand()) * RandToUnit;
        const float Range = BookRandomSizeMax - BookRandomSizeMin;
        const float Offset = Unit * Range;
        Scale = Offset + BookRandomSizeMin;
    }
    SetActorRelativeScale3D(FVector(Scale, Scale, Scale));
}

void ABP_MasterBook_C::SetBookPhysics()
{
    // Pick-up and drop switch physics themselves.
    if (IsValid(BookCollision))
    {
        BookCollision->SetSimulatePhysics(BookPhysics == BookPhysics_PrePickup || BookPhysics == BookPhysics_Both);
    }
}

void ABP_MasterBook_C::SpawnPages()
{
    if (Pages.IsEmpty())
    {
        return;
    }
    // The length is read anew before each pass.
    for (Temp_int_Loop_Counter_Variable = 0; Temp_int_Loop_Counter_Variable < Pages.Num(); ++Temp_int_Loop_Counter_Variable)
    {
        Temp_int_Array_Index_Variable_1 = Temp_int_Loop_Counter_Variable;
        CallFunc_Array_Get_Item = UKismetArrayLibrary::Array_Get(Pages, Temp_int_Array_Index_Variable_1);
        if (!IsValid(CallFunc_Array_Get_Item))
        {
            continue;
        }
        SpawnPageIntoBook(CallFunc_Array_Get_Item, CallFunc_FinishSpawningActor_ReturnValue);
    }
    StackPageOrder(0, false);
    ResetEnd();
}

void ABP_MasterBook_C::RemovePages()
{
    for (Temp_int_Loop_Counter_Variable_1 = 0; Temp_int_Loop_Counter_Variable_1 < PageArray.Num(); ++Temp_int_Loop_Counter_Variable_1)
    {
        Temp_int_Array_Index_Variable = Temp_int_Loop_Counter_Variable_1;
        CallFunc_Array_Get_Item_1 = UKismetArrayLibrary::Array_Get(PageArray, Temp_int_Array_Index_Variable);
        if (IsValid(CallFunc_Array_Get_Item_1))
        {
            CallFunc_Array_Get_Item_1->DestroyPage();
            // The count follows the pages held, so that a book filled again counts only its new pages.
            TotalAmountOfPages = CountOnePageLess(TotalAmountOfPages);
        }
    }
    ResetStart();
}

void ABP_MasterBook_C::BndEvt__Sphere_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature(
    UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
    const FHitResult& SweepResult)
{
    K2Node_ComponentBoundEvent_OverlappedComponent_1 = OverlappedComponent;
    K2Node_ComponentBoundEvent_OtherActor_1 = OtherActor;
    K2Node_ComponentBoundEvent_OtherComp_1 = OtherComp;
    K2Node_ComponentBoundEvent_OtherBodyIndex_1 = OtherBodyIndex;
    K2Node_ComponentBoundEvent_bFromSweep = bFromSweep;
    K2Node_ComponentBoundEvent_SweepResult = SweepResult;
    if (!IsTriggeredByPlayer(K2Node_ComponentBoundEvent_OtherActor_1) ||
        !PassGate(Temp_bool_IsClosed_Variable, Temp_bool_Has_Been_Initd_Variable))
    {
        return;
    }
    SpawnPages();
    if (IsValid(PagesFake))
    {
        PagesFake->SetVisibility(false, true);
    }
}

void ABP_MasterBook_C::BndEvt__Sphere_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature(
    UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex)
{
    K2Node_ComponentBoundEvent_OverlappedComponent = OverlappedComponent;
    K2Node_ComponentBoundEvent_OtherActor = OtherActor;
    K2Node_ComponentBoundEvent_OtherComp = OtherComp;
    K2Node_ComponentBoundEvent_OtherBodyIndex = OtherBodyIndex;
    if (!IsTriggeredByPlayer(K2Node_ComponentBoundEvent_OtherActor) ||
        !PassGate(Temp_bool_IsClosed_Variable_1, Temp_bool_Has_Been_Initd_Variable_1))
    {
        return;
    }
    RemovePages();
    if (IsValid(PagesFake))
    {
        PagesFake->SetVisibility(true, true);
    }
}

void ABP_MasterBook_C::ResetStart()
{
    RearmGate(Temp_bool_IsClosed_Variable, Temp_bool_Has_Been_Initd_Variable);
}

void ABP_MasterBook_C::ResetEnd()
{
    RearmGate(Temp_bool_IsClosed_Variable_1, Temp_bool_Has_Been_Initd_Variable_1);
}

void ABP_MasterBook_C::SpawnPageIntoBook(UClass* Class, ABP_MasterPage_C*& OutPage)
{
    AActor* Spawning = UGameplayStatics::BeginDeferredActorSpawnFromClass(this, Class, FTransform::Identity,
                                                                          ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
    OutPage = Cast<ABP_MasterPage_C>(UGameplayStatics::FinishSpawningActor(Spawning, FTransform::Identity));
    AddPageToBook(AddPage_FindFreeSlot, OutPage, false, 0);
    DestroyIfNotPlaced(OutPage);
}

void ABP_MasterBook_C::DestroyIfNotPlaced(ABP_MasterPage_C* Page)
{
    // A page the book spawned for itself but could not place would stand loose at the origin, and
    // nothing would ever remove it.
    if (IsValid(Page) && !PageArray.Contains(Page))
    {
        Page->DestroyPage();
    }
}

bool ABP_MasterBook_C::IsTriggeredByPlayer(const AActor* OtherActor) const
{
    return SpawnRadiusOn && OtherActor == UGameplayStatics::GetPlayerCharacter(this, 0);
}

// ============================================================================================
// Adding pages
// ============================================================================================

void ABP_MasterBook_C::AddPageToBook(E_AddPage AddPageMethod, ABP_MasterPage_C* const& Page, bool IsPagePickedUp, int32 SpecificIndex)
{
    // A page that lies in a slot (of this book or another) is no loose page: put into a second slot,
    // it would name only one of the two. A page that holds the book could not be attached to it.
    if (IsValid(Page) && (Page->LiesInASlot() || IsCarriedBy(Page)))
    {
        return;
    }
    int32 Slot = 0;
    if (!ChooseSlotForNewPage(AddPageMethod, SpecificIndex, Slot))
    {
        return;
    }
    // Where the book is opened before the page arrives decides its side.
    const int32 Next = NextSlotOrBackCover();
    const bool bTurned = Slot < Next;
    PlaceNewPage(Page, Slot, bTurned);
    SetPageStartedTurn(Slot, bTurned);
    SetPageQueueAdded(Slot, bTurned);
    StackPageOrder(Next, false);
    // A page picked up into a slot beyond the spawn list is remembered there, so the book spawns
    // it again.
    if (IsPagePickedUp && !Pages.IsValidIndex(Slot))
    {
        Pages.Add(UGameplayStatics::GetObjectClass(Page));
    }
    WidgetDebugUpdate();
}

bool ABP_MasterBook_C::IsCarriedBy(const AActor* Actor) const
{
    for (const USceneComponent* Component = PagesSceneComponent; Component != nullptr; Component = Component->GetAttachParent())
    {
        if (Component->GetOwner() == Actor)
        {
            return true;
        }
    }
    return false;
}

bool ABP_MasterBook_C::ChooseSlotForNewPage(E_AddPage AddPageMethod, int32 SpecificIndex, int32& OutSlot) const
{
    switch (AddPageMethod)
    {
    case AddPage_FindFreeSlot:
    {
        bool bFound = false;
        FindFreePageSlot(bFound, OutSlot);
        if (!bFound)
        {
            PrintDebug("No free slots in this book");
        }
        return bFound;
    }
    case AddPage_SpecificIndex:
        OutSlot = SpecificIndex;
        // A slot outside the array is refused like a cover: a page there would be counted and
        // attached without holding a slot.
        if (SlotHoldsPage(OutSlot) || IsCoverSlot(OutSlot) || !PageArray.IsValidIndex(OutSlot))
        {
            PrintDebug("Index is already valid");
            return false;
        }
        return true;
    default:
        return false;
    }
}

void ABP_MasterBook_C::PlaceNewPage(ABP_MasterPage_C* Page, int32 Slot, bool bTurned)
{
    // The page is tested again before every step on it: any of them may end it.
    if (IsValid(Page))
    {
        Page->PageAddedToBook(this, Slot, CountOnePageMore(TotalAmountOfPages));
    }
    UKismetArrayLibrary::Array_Set(PageArray, Slot, Page);
    if (IsValid(Page))
    {
        Page->K2_AttachToComponent(PagesSceneComponent, NAME_None, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                   EAttachmentRule::SnapToTarget, false);
    }
    TotalAmountOfPages = CountOnePageMore(TotalAmountOfPages);
    if (IsValid(Page))
    {
        Page->SetActorHiddenInGame(!BookVisible);
    }
    // The folding animation belongs to a held book; a book lying about shows poses only.
    if (IsValid(Page) && IsValid(Page->PageSkeletonMesh))
    {
        UAnimationAsset* Folding = BookPickedUp ? GetUsedAsset<UAnimationAsset>(StaticClass(), BookUsedAsset::Anim_Page_Folding) : nullptr;
        Page->PageSkeletonMesh->SetAnimation(Folding);
    }
    if (IsValid(Page) && IsValid(Page->PageSkeletonMesh))
    {
        Page->PageSkeletonMesh->SetPosition(bTurned ? 1.0f : 0.0f, false);
    }
}

// ============================================================================================
// Slot finders and accessors
// ============================================================================================

void ABP_MasterBook_C::FindFreePageSlot(bool& FoundFreeSlot, int32& Index) const
{
    for (int32 Slot = 0; Slot < PageArray.Num(); ++Slot)
    {
        if (!IsCoverSlot(Slot) && !SlotHoldsPage(Slot))
        {
            FoundFreeSlot = true;
            Index = Slot;
            return;
        }
    }
    FoundFreeSlot = false;
    Index = 0;
}

void ABP_MasterBook_C::FindNextIndex(bool& CurrentIndexFound, int32& CurrentIndex) const
{
    for (int32 Slot = 0; Slot < PageQueueAdded.Num(); ++Slot)
    {
        if (!UKismetArrayLibrary::Array_Get(PageQueueAdded, Slot) && IsTurnableSlot(Slot))
        {
            CurrentIndexFound = true;
            CurrentIndex = Slot;
            return;
        }
    }
    CurrentIndexFound = false;
    CurrentIndex = 0;
}

void ABP_MasterBook_C::FindPreviousIndex(bool& PreviousIndexFound, int32& CurrentIndex) const
{
    bool bNextFound = false;
    int32 Next = 0;
    FindNextIndex(bNextFound, Next);
    if (!bNextFound)
    {
        // Everything lies on the turned side: the back cover turns back first.
        PreviousIndexFound = true;
        CurrentIndex = LastSlot();
        return;
    }
    PreviousIndexFound = false;
    CurrentIndex = 0;
    for (int32 Slot = 0; Slot < PageQueueAdded.Num(); ++Slot)
    {
        if (Slot < Next && UKismetArrayLibrary::Array_Get(PageQueueAdded, Slot) && IsTurnableSlot(Slot))
        {
            PreviousIndexFound = true;
            CurrentIndex = Slot;
        }
    }
}

void ABP_MasterBook_C::SetPageQueueAdded(int32 Index, bool AddToQueue)
{
    UKismetArrayLibrary::Array_Set(PageQueueAdded, Index, AddToQueue);
}

void ABP_MasterBook_C::GetPageAddedToQueue(int32 Index, bool& HasBeenAddedToQueue) const
{
    HasBeenAddedToQueue = UKismetArrayLibrary::Array_Get(PageQueueAdded, Index);
}

void ABP_MasterBook_C::FindLastValidPage(bool& Found, int32& Index) const
{
    Found = false;
    Index = 0;
    for (int32 Slot = 0; Slot < PageArray.Num(); ++Slot)
    {
        if (SlotHoldsPage(Slot))
        {
            Found = true;
            Index = Slot;
        }
    }
}

void ABP_MasterBook_C::FindNumberOfTurnPages(int32& StartedTurnedPages, int32& NotStartedTurnedPages) const
{
    StartedTurnedPages = 0;
    NotStartedTurnedPages = 0;
    for (int32 Slot = 0; Slot < PageStartedTurn.Num(); ++Slot)
    {
        if (UKismetArrayLibrary::Array_Get(PageStartedTurn, Slot) && SlotHoldsPage(Slot))
        {
            ++StartedTurnedPages;
        }
        else
        {
            ++NotStartedTurnedPages;
        }
    }
}

void ABP_MasterBook_C::StackPageOrder(int32 CurrentIndex, bool Lerp)
{
    int32 TurnedPages = 0;
    int32 OtherSlots = 0;
    FindNumberOfTurnPages(TurnedPages, OtherSlots);
    // Near 0 with the book open at its start, near 1 at its end.
    const float Spread = UKismetMathLibrary::MapRangeClamped(static_cast<float>(CurrentIndex), 0.0f,
                                                             static_cast<float>(static_cast<int64>(TotalAmountOfPages) - 1), 0.0f, 1.0f);
    // Both stacks count away from the opening: the top pages of both carry order 0.
    int32 TurnedDepth = TurnedPages - 1;
    int32 UnturnedDepth = 0;
    for (int32 Slot = 0; Slot < PageStartedTurn.Num(); ++Slot)
    {
        bool bHoldsPage = false;
        ABP_MasterPage_C* Page = nullptr;
        GetPageFromIndex(Slot, bHoldsPage, Page);
        if (!bHoldsPage)
        {
            continue;
        }
        if (UKismetArrayLibrary::Array_Get(PageStartedTurn, Slot))
        {
            Page->SetOrder(-TurnedDepth, Spread, Lerp);
            --TurnedDepth;
        }
        else
        {
            Page->SetOrder(UnturnedDepth, Spread, Lerp);
            ++UnturnedDepth;
        }
    }
}

void ABP_MasterBook_C::SetPageStartedTurn(int32 Index, bool StartedTurn)
{
    UKismetArrayLibrary::Array_Set(PageStartedTurn, Index, StartedTurn);
}

void ABP_MasterBook_C::GetPageStartTurn(int32 Index, bool& HasBeenTurned) const
{
    HasBeenTurned = UKismetArrayLibrary::Array_Get(PageStartedTurn, Index);
}

void ABP_MasterBook_C::GetPageFromIndex(int32 Index, bool& IsValid, ABP_MasterPage_C*& Page) const
{
    Page = UKismetArrayLibrary::Array_Get(PageArray, Index);
    IsValid = ::IsValid(Page);
}

void ABP_MasterBook_C::IsCurrentPage(E_PageSide PageSide, UClass* CheckIfThisPage, bool& Success, int32& PageIndex)
{
    bool bFound = false;
    int32 Slot = 0;
    switch (PageSide)
    {
    case PageSide_Front:
        FindNextIndex(bFound, Slot);
        break;
    case PageSide_Back:
        FindPreviousIndex(bFound, Slot);
        break;
    default:
        return;
    }
    Success = false;
    PageIndex = 0;
    if (!bFound || IsCoverSlot(Slot))
    {
        return;
    }
    bool bHoldsPage = false;
    ABP_MasterPage_C* Page = nullptr;
    GetPageFromIndex(Slot, bHoldsPage, Page);
    if (UGameplayStatics::GetObjectClass(Page) == CheckIfThisPage)
    {
        Success = true;
        PageIndex = Slot;
    }
}

void ABP_MasterBook_C::FindPageClassIndex(UClass* Page, bool& PageFound, int32& Index)
{
    // Classes compare exactly, and the validity test is not applied: an empty entry's class is none.
    for (int32 Slot = 0; Slot < PageArray.Num(); ++Slot)
    {
        if (UGameplayStatics::GetObjectClass(UKismetArrayLibrary::Array_Get(PageArray, Slot)) == Page)
        {
            PageFound = true;
            Index = Slot;
            return;
        }
    }
    PageFound = false;
    Index = NoPageClassIndex;
}

int32 ABP_MasterBook_C::NextSlotOrBackCover() const
{
    bool bNextFound = false;
    int32 Next = 0;
    FindNextIndex(bNextFound, Next);
    return bNextFound ? Next : LastSlot();
}

bool ABP_MasterBook_C::SlotHoldsPage(int32 Slot) const
{
    bool bHoldsPage = false;
    ABP_MasterPage_C* Page = nullptr;
    GetPageFromIndex(Slot, bHoldsPage, Page);
    return bHoldsPage;
}

// ============================================================================================
// Pick-up, drop and visibility
// ============================================================================================

void ABP_MasterBook_C::PickUpBook(USceneComponent* SceneComponent)
{
    if (!CanPickUpBook)
    {
        return;
    }
    BookPickedUp = true;
    switch (PagesSpawnState)
    {
    case Spawn_SpawnOnEventBeginPlay:
        break;
    case Spawn_SpawnInRadius:
        if (IsValid(PagesFake))
        {
            PagesFake->SetVisibility(false, true);
        }
        break;
    case Spawn_SpawnOnPickUp:
        // A book picked up while held would otherwise lose its pages from the slots while they stay
        // attached and shown, and no drop would ever remove them.
        DestroyHeldPages();
        ResetSlotsForPickUpPages();
        // A book with nothing to spawn stays where it lies, only marked as held.
        if (Pages.IsEmpty())
        {
            return;
        }
        SpawnPickUpPages();
        StackPageOrder(0, false);
        if (IsValid(PagesFake))
        {
            PagesFake->SetVisibility(false, true);
        }
        break;
    default:
        return;
    }
    HoldCollision(SceneComponent);
    SetCoverAnimation(true);
    SetPageAnimations(true);
    AddWidgetDebug();
}

void ABP_MasterBook_C::DropBook(FTransform Transform)
{
    // No pick-up while the drop runs.
    CanPickUpBook = false;
    BookPickedUp = false;
    switch (PagesSpawnState)
    {
    case Spawn_SpawnOnEventBeginPlay:
    case Spawn_SpawnInRadius:
        GoToPageInstantly(GoToSelection_SpecificIndex, 0);
        SetCoverAnimation(false);
        SetPageAnimations(false);
        ReleaseCollision(Transform);
        break;
    case Spawn_SpawnOnPickUp: // The pages live only while the book is held.
        GoToPageInstantly(GoToSelection_SpecificIndex, 0);
        SetCoverAnimation(false);
        DestroyHeldPages();
        ResetSlotsForPickUpPages();
        ReleaseCollision(Transform);
        if (IsValid(PagesFake))
        {
            PagesFake->SetVisibility(true, true);
        }
        break;
    default:
        return;
    }
    CanPickUpBook = true;
    RemoveWidgetDebug();
}

void ABP_MasterBook_C::SetBookVisibility(bool BookVisibility, int32 IndexOnVisible)
{
    BookVisible = BookVisibility;
    if (BookVisible)
    {
        bool bHoldsPage = false;
        ABP_MasterPage_C* Page = nullptr;
        GetPageFromIndex(IndexOnVisible, bHoldsPage, Page);
        // A cover or an empty slot closes the book at the front.
        GoToPageInstantly(GoToSelection_SpecificIndex, bHoldsPage ? IndexOnVisible : 0);
    }
    for (int32 Slot = 0; Slot < PageArray.Num(); ++Slot)
    {
        bool bHoldsPage = false;
        ABP_MasterPage_C* Page = nullptr;
        GetPageFromIndex(Slot, bHoldsPage, Page);
        if (bHoldsPage)
        {
            Page->SetActorHiddenInGame(!BookVisible);
        }
    }
    // Only the pages and the cover: the stand-in block, the box and the sphere stay as they are.
    if (IsValid(CoverSkeletonMesh))
    {
        CoverSkeletonMesh->SetHiddenInGame(!BookVisible, true);
    }
}

void ABP_MasterBook_C::ResetSlotsForPickUpPages()
{
    // The flags of the slots stay as they were.
    PageArray.Empty();
    UKismetArrayLibrary::Array_Resize(PageArray, BookPageLimit);
    TotalAmountOfPages = 0;
}

void ABP_MasterBook_C::SpawnPickUpPages()
{
    // The length is read anew before each pass.
    for (int32 Index = 0; Index < Pages.Num(); ++Index)
    {
        if (IsValid(Pages[Index]))
        {
            ABP_MasterPage_C* Page = nullptr;
            SpawnPageIntoBook(Pages[Index], Page);
        }
    }
}

void ABP_MasterBook_C::HoldCollision(USceneComponent* Holder)
{
    // The box carries everything visible, so the whole book follows the holder.
    if (IsValid(BookCollision))
    {
        BookCollision->SetSimulatePhysics(false);
    }
    if (IsValid(BookCollision))
    {
        BookCollision->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    }
    if (IsValid(BookCollision))
    {
        BookCollision->K2_AttachToComponent(Holder, NAME_None, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                            EAttachmentRule::SnapToTarget, false);
    }
}

void ABP_MasterBook_C::SetCoverAnimation(bool bHeld)
{
    if (IsValid(CoverSkeletonMesh))
    {
        CoverSkeletonMesh->SetAnimation(bHeld ? GetUsedAsset<UAnimationAsset>(StaticClass(), BookUsedAsset::Anim_Cover_Play) : nullptr);
    }
}

void ABP_MasterBook_C::SetPageAnimations(bool bHeld)
{
    UAnimationAsset* Folding = bHeld ? GetUsedAsset<UAnimationAsset>(StaticClass(), BookUsedAsset::Anim_Page_Folding) : nullptr;
    for (int32 Slot = 0; Slot < PageArray.Num(); ++Slot)
    {
        bool bHoldsPage = false;
        ABP_MasterPage_C* Page = nullptr;
        GetPageFromIndex(Slot, bHoldsPage, Page);
        if (bHoldsPage && IsValid(Page->PageSkeletonMesh))
        {
            Page->PageSkeletonMesh->SetAnimation(Folding);
        }
    }
}

void ABP_MasterBook_C::DestroyHeldPages()
{
    for (int32 Slot = 0; Slot < PageArray.Num(); ++Slot)
    {
        bool bHoldsPage = false;
        ABP_MasterPage_C* Page = nullptr;
        GetPageFromIndex(Slot, bHoldsPage, Page);
        if (bHoldsPage)
        {
            Page->DestroyPage();
        }
    }
}

void ABP_MasterBook_C::ReleaseCollision(const FTransform& Transform)
{
    // The box is let go first, so the move below places the actor's root alone: the visible book
    // stays where the holder held it, and falls from there under physics.
    if (IsValid(BookCollision))
    {
        BookCollision->K2_DetachFromComponent(EDetachmentRule::KeepWorld, EDetachmentRule::KeepWorld, EDetachmentRule::KeepRelative, true);
    }
    FHitResult SweepHitResult;
    K2_SetActorLocationAndRotation(Transform.GetLocation(), Transform.Rotator(), false, SweepHitResult, false);
    if (IsValid(BookCollision))
    {
        BookCollision->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    }
    if (IsValid(BookCollision))
    {
        BookCollision->SetSimulatePhysics(BookPhysics == BookPhysics_OnDrop || BookPhysics == BookPhysics_Both);
    }
}

// ============================================================================================
// Page widgets
// ============================================================================================

void ABP_MasterBook_C::GetPageWidget(int32 Index, E_PageSide Side, bool& Success, UUserWidget*& Widget)
{
    bool bHoldsPage = false;
    ABP_MasterPage_C* Page = nullptr;
    GetPageFromIndex(Index, bHoldsPage, Page);
    if (!bHoldsPage)
    {
        Success = false;
        Widget = nullptr;
        return;
    }
    UUserWidget* FaceWidget = nullptr;
    UClass* FaceClass = nullptr;
    switch (Side)
    {
    case PageSide_Front:
        FaceWidget = Page->FrontWidgetReference;
        FaceClass = Page->Widget_Front;
        break;
    case PageSide_Back:
        FaceWidget = Page->BackWidgetReference;
        FaceClass = Page->Widget_Back;
        break;
    default:
        // Neither output is written.
        return;
    }
    // A widget without its class does not count: the page does not show it.
    Success = IsValid(FaceWidget) && IsValid(FaceClass);
    Widget = Success ? FaceWidget : nullptr;
}

void ABP_MasterBook_C::CapturePageWidget(int32 Index, bool& Success)
{
    bool bHoldsPage = false;
    ABP_MasterPage_C* Page = nullptr;
    GetPageFromIndex(Index, bHoldsPage, Page);
    Success = bHoldsPage && ((IsValid(Page->FrontWidgetReference) && IsValid(Page->Widget_Front)) ||
                             (IsValid(Page->BackWidgetReference) && IsValid(Page->Widget_Back)));
    if (Success)
    {
        Page->ReCaptureWidget();
    }
}
