#pragma once

#include "book/E_AddPage.h"
#include "book/E_BookPhysics.h"
#include "book/E_GoToSelection.h"
#include "book/E_PageSide.h"
#include "book/E_Spawn.h"
#include "book/E_TurnDirection.h"

#include "Core/Array.h"
#include "Core/String.h"
#include "World/Actor.h"
#include "World/HitResult.h"
#include "World/TimerHandle.h"

class ABP_MasterPage_C;
class UArrowComponent;
class UBoxComponent;
class UDynamicClass;
class UMaterialInterface;
class UPrimitiveComponent;
class USceneComponent;
class USkeletalMeshComponent;
class USphereComponent;
class UStaticMeshComponent;
class UUserWidget;
class UWidget_Book_Debug_C;

// The book: a cover with page actors in numbered slots. Slot 0 and the last slot stand for the
// front and the back cover and never hold a page; a slot holds a page while its PageArray entry is
// valid. Nothing ticks per frame: everything runs from engine events, timers and calls by name.
//
// The class is declared in the sections of its sources, in their order (the index opens
// BP_MasterBook.cpp): each section's reflected functions, then the helpers they share. The
// reflected functions are virtual, so that a class derived in content overrides them; content calls
// them by their reflected names (module/BP_MasterBookRecord.cpp).
class ABP_MasterBook_C : public AActor
{
public:
    // The class getter: /Game/Velloquint/BP_MasterBook.BP_MasterBook_C. The class data, filled
    // once, while the default object of exactly this class is built (module/BP_MasterBookRecord.cpp).
    static UClass* StaticClass();
    static void FillClassData(UDynamicClass* Class);

    // ============================================================================================
    // BP_MasterBook.cpp
    // ============================================================================================

    // --- Construction ---
    explicit ABP_MasterBook_C(const FObjectInitializer& Initializer);
    // Components loaded with the actor come back marked as made by this constructor.
    void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;

private:
    void CreateComponents(const FObjectInitializer& Initializer);
    void SetUpCollision();
    void SetUpCover();
    void SetUpArrows();
    void SetUpSpawnRadius();
    void SetUpPagesFake();
    void MarkComponentsNative();
    // The print of the book's debug switches.
    void PrintDebug(const FString& Text) const;

public:
    // --- Set-up and page spawning ---
    // Sizes the slot arrays and the book, dresses the cover and the stand-in pages, and sets up the
    // trigger sphere by spawn mode.
    virtual void UserConstructionScript();
    // Physics, then the pages or the trigger sphere as PagesSpawnState asks.
    virtual void ReceiveBeginPlay();
    // The book's uniform scale: BookSize, or one random draw between BookRandomSizeMin and
    // BookRandomSizeMax, both ends included.
    virtual void SetBookSize();
    // Whether the collision box simulates physics before a pick-up.
    virtual void SetBookPhysics();
    // One page of each class in Pages, into the first free slots, stacked at once; a page that finds
    // no free slot is destroyed.
    virtual void SpawnPages();
    // Destroys every page in a slot and counts it out; the slots keep their entries, which then count
    // as empty, and their flags.
    virtual void RemovePages();
    // The trigger sphere's begin and end overlap: player 0's character entering the sphere spawns the
    // pages, leaving it removes them, each through its gate, while SpawnRadiusOn? holds.
    virtual void BndEvt__Sphere_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature(
        UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
        const FHitResult& SweepResult);
    virtual void BndEvt__Sphere_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature(
        UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);
    // Re-arm the do-once gate of page spawning on entering the trigger sphere (of page removal on
    // leaving it).
    virtual void ResetStart();
    virtual void ResetEnd();

private:
    // One page of Class spawned at the origin and handed to AddPageToBook; OutPage holds it. A page
    // the book could not place is destroyed.
    void SpawnPageIntoBook(UClass* Class, ABP_MasterPage_C*& OutPage);
    // Destroys a page this book spawned when AddPageToBook left it out of every slot.
    void DestroyIfNotPlaced(ABP_MasterPage_C* Page);
    // Whether an overlap of the trigger sphere by OtherActor counts: the sphere is on, and the actor
    // is player 0's character.
    bool IsTriggeredByPlayer(const AActor* OtherActor) const;

public:
    // --- Adding pages ---
    // Puts Page into a free slot or the slot SpecificIndex, poses it on the side where the book is
    // opened and re-stacks every page. A picked-up page's class joins Pages when its slot lies
    // beyond them.
    virtual void AddPageToBook(E_AddPage AddPageMethod, ABP_MasterPage_C* const& Page, bool IsPagePickedUp, int32 SpecificIndex);

private:
    // Whether the book's pages hang below a component of the actor (a page holding the book): such a
    // page cannot be attached to them.
    bool IsCarriedBy(const AActor* Actor) const;
    // The slot AddPageToBook fills; false after its refusal.
    bool ChooseSlotForNewPage(E_AddPage AddPageMethod, int32 SpecificIndex, int32& OutSlot) const;
    void PlaceNewPage(ABP_MasterPage_C* Page, int32 Slot, bool bTurned);

public:
    // --- Slot finders and accessors ---
    // The first page slot that holds no page.
    virtual void FindFreePageSlot(bool& FoundFreeSlot, int32& Index) const;
    // The slot the next forward turn takes: the lowest turnable slot neither turned nor queued forward.
    virtual void FindNextIndex(bool& CurrentIndexFound, int32& CurrentIndex) const;
    // The slot the next backward turn takes: the highest turnable slot below the next index on the
    // turned side; the back cover once every slot is on that side.
    virtual void FindPreviousIndex(bool& PreviousIndexFound, int32& CurrentIndex) const;
    virtual void SetPageQueueAdded(int32 Index, bool AddToQueue);
    virtual void GetPageAddedToQueue(int32 Index, bool& HasBeenAddedToQueue) const;
    // The highest slot that holds a page.
    virtual void FindLastValidPage(bool& Found, int32& Index) const;
    // Turned slots holding a page, and every other slot.
    virtual void FindNumberOfTurnPages(int32& StartedTurnedPages, int32& NotStartedTurnedPages) const;
    // Hands every page its order in the turned or the unturned stack and the spread of the book
    // opened at CurrentIndex; the pages move there at once or glide.
    virtual void StackPageOrder(int32 CurrentIndex, bool Lerp);
    virtual void SetPageStartedTurn(int32 Index, bool StartedTurn);
    virtual void GetPageStartTurn(int32 Index, bool& HasBeenTurned) const;
    // The slot's entry as stored (a page pending destruction included); IsValid only when it holds a page.
    virtual void GetPageFromIndex(int32 Index, bool& IsValid, ABP_MasterPage_C*& Page) const;
    // Whether the page about to turn on PageSide is exactly of the class CheckIfThisPage.
    virtual void IsCurrentPage(E_PageSide PageSide, UClass* CheckIfThisPage, bool& Success, int32& PageIndex);
    // The first slot whose entry is exactly of the class Page (an empty entry's class is none).
    virtual void FindPageClassIndex(UClass* Page, bool& PageFound, int32& Index);

private:
    // The next slot to turn forward; the back cover once every slot is turned or queued.
    int32 NextSlotOrBackCover() const;
    bool SlotHoldsPage(int32 Slot) const;
    int32 LastSlot() const { return PageArray.Num() - 1; }
    bool IsCoverSlot(int32 Slot) const { return Slot == 0 || Slot == LastSlot(); }
    bool IsTurnableSlot(int32 Slot) const { return SlotHoldsPage(Slot) || IsCoverSlot(Slot); }

public:
    // --- Pick-up, drop and visibility ---
    // Hands the book to a holder: spawns its pages in SpawnOnPickUp mode, stops the collision box's
    // physics and collision and attaches it, with everything visible on it, to SceneComponent.
    // Nothing while CanPickUpBook? is false.
    virtual void PickUpBook(USceneComponent* SceneComponent);
    // Closes the book, lets the collision box go where the holder held it, moves the actor's root to
    // Transform (its scale unused) and switches physics on as BookPhysics asks; a SpawnOnPickUp book
    // loses its pages.
    virtual void DropBook(FTransform Transform);
    // Shows or hides the pages and the cover; a book shown again opens at IndexOnVisible when that
    // slot holds a page, else closed at the front.
    virtual void SetBookVisibility(bool BookVisibility, int32 IndexOnVisible);

private:
    // The slots emptied to BookPageLimit null entries and the count reset, the folding and cover
    // animations set on everything the book holds, the collision box taken and let go.
    void ResetSlotsForPickUpPages();
    void SpawnPickUpPages();
    void HoldCollision(USceneComponent* Holder);
    void SetCoverAnimation(bool bHeld);
    void SetPageAnimations(bool bHeld);
    void DestroyHeldPages();
    void ReleaseCollision(const FTransform& Transform);

public:
    // --- Page widgets ---
    // The widget a page shows on Side, when the page has both the widget and its class.
    virtual void GetPageWidget(int32 Index, E_PageSide Side, bool& Success, UUserWidget*& Widget);
    // Asks the page in slot Index to render its widgets again, when a face has a widget and its class.
    virtual void CapturePageWidget(int32 Index, bool& Success);

    // ============================================================================================
    // BP_MasterBookTurning.cpp
    // ============================================================================================

    // --- Turning one page: the turn queues ---
    // Queue one forward (backward) turn of the next (previous) slot, cancelling the other direction.
    // A hidden book does nothing.
    virtual void GoToNextPage();
    virtual void GoToPreviousPage();
    // Append Index once, mark it on the side it will turn to and start the direction's timer.
    virtual void AddToForwardQueue(int32 Index);
    virtual void AddToBackwardQueue(int32 Index);
    // One call of the direction's looping timer: counts QueueClock and plays the first queued turn
    // once QueueDelay has passed; stops the timer on a call that finds the queue empty.
    virtual void PlayQueueForward();
    virtual void PlayQueueBackwards();
    // Cancel a running direction: its timer stops, queued slots return to their side, the queue
    // empties. QueueClock is left as it is.
    virtual void ClearQueueForwards();
    virtual void ClearQueueBackwards();

private:
    // One direction of the turn queues: its queue, its timer and the functions that serve it.
    TArray<int32>& TurnQueue(E_TurnDirection Direction);
    FTimerHandle& QueueTimer(E_TurnDirection Direction);
    void AddToTurnQueue(E_TurnDirection Direction, int32 Index);
    void PlayTurnQueue(E_TurnDirection Direction);
    // The front cover for slot 0, the back cover for the last slot, else the page and the spread.
    void TurnSlot(E_TurnDirection Direction, int32 Slot);
    // The direction's reflected clear function, so that a derived class's override runs.
    void CallClearQueue(E_TurnDirection Direction);
    void ClearTurnQueue(E_TurnDirection Direction);

public:
    // --- Cover motion: the cover's animation position, 0 closed to 3 closed on the back ---
    // Start the move that turns the front (back) cover in TurnDirection.
    virtual void TurnFrontCover(E_TurnDirection TurnDirection);
    virtual void TurnBackCover(E_TurnDirection TurnDirection);
    // Start the spread that follows the turn of the page slot CurrentIndex.
    virtual void CoverTransition(int32 CurrentIndex, E_TurnDirection Direction);
    // One tick of the "LerpCover" timer: a hundredth of the move.
    virtual void LerpCover();
    // Start a move from FromPosition to MaxLerpTo, one tick every CoverTimerUpdate seconds,
    // replacing a running one.
    virtual void SetCoverLerpSettings(float InCoverClock, float FromPosition, float MaxLerpTo, float CoverTimerUpdate);

private:
    // The cover's animation position; 0 without a cover.
    float CurrentCoverPosition() const;
    // The cover position of the spread with every slot below Slot turned.
    float ForwardSpreadPosition(int32 Slot) const;
    struct FCoverMove
    {
        float Target;
        float Period;
    };
    void StartCoverMove(E_TurnDirection Direction, FCoverMove ForwardMove, FCoverMove BackwardMove);

public:
    // --- Jumping to a page ---
    // Bring the book to the slot GoTo selects, at once: every page's pose, the flags, the cover
    // and the stack. A hidden book does nothing.
    virtual void GoToPageInstantly(E_GoToSelection GoTo, int32 SpesificIndex);
    // Queue the turns that bring the book to the slot GoTo selects. A hidden book does nothing.
    virtual void TurnToPage(E_GoToSelection GoTo, int32 SpesificIndex);

private:
    int32 SelectJumpTarget(E_GoToSelection GoTo, int32 SpesificIndex) const;
    // The common start of both jumps: a visible book, an admitted target, both queues cancelled.
    // False, with nothing done, when the jump is refused.
    bool BeginJump(E_GoToSelection GoTo, int32 SpesificIndex, int32& OutTarget);
    // Both flags of a slot, queued first.
    void SetSlotSide(int32 Slot, bool bTurned);
    void SetCoverForJump(int32 Target);
    void QueueForwardRun(int32 Next, int32 Target, bool bIncludeTarget);
    void QueueBackwardRun(int32 Next, int32 Target);

public:
    // ============================================================================================
    // BP_MasterBookDebugPanel.cpp
    // ============================================================================================

    // --- The debug panel ---
    // With ShowDebugWidget, creates the book's one panel, shows it and refreshes it.
    virtual void AddWidgetDebug();
    // Refreshes the debug panel while there is one and ShowDebugWidget holds.
    virtual void WidgetDebugUpdate();
    // Takes the panel off the screen and lets it go, whatever ShowDebugWidget says.
    virtual void RemoveWidgetDebug();

private:
    // Widget_Book_Debug through the engine's record of it: the book does not see the panel's class.
    UUserWidget* GetDebugPanel() const;
    void SetDebugPanel(UUserWidget* Panel);

public:
    // ============================================================================================
    // Members, in the order of the class's property table
    // ============================================================================================

    // --- Components (created in the constructor, in another order) ---
    UStaticMeshComponent* PagesFake = nullptr;
    USphereComponent* SpawnRadius = nullptr;
    USceneComponent* Scene = nullptr;
    UBoxComponent* BookCollision = nullptr;
    UArrowComponent* BottomSideDownArrow = nullptr;
    UArrowComponent* FrontPageUpArrow = nullptr;
    USceneComponent* PagesSceneComponent = nullptr;
    USkeletalMeshComponent* CoverSkeletonMesh = nullptr;

    // --- Settings and state ---
    TArray<ABP_MasterPage_C*> PageArray;
    TArray<bool> PageQueueAdded;
    TArray<int32> TurnQueueForward;
    TArray<int32> TurnQueueBackwards;
    FTimerHandle Timer_QueueForward;
    FTimerHandle Timer_QueueBackward;
    // The book's debug panel; the book reaches its class by path and its functions by name.
    UWidget_Book_Debug_C* Widget_Book_Debug = nullptr;
    float QueueTimerLoop = 0.01f;
    int32 TotalAmountOfPages = 0;
    TArray<bool> PageStartedTurn;
    float QueueClock = 0.0f;
    float QueueDelay = 0.25f;
    int32 BookPageLimit = 27;
    bool DebugPrintToScreen = false;
    bool DebugPrintToLog = false;
    bool ShowDebugWidget = false;
    TArray<UClass*> Pages;
    float CoverClock = 0.0f;
    float CoverFromPosition = 0.0f;
    float CoverToPosition = 1.0f;
    FTimerHandle Timer_Cover;
    bool BookPickedUp = false;
    float BookSize = 1.0f;
    bool BookRandomSize = false;
    float BookRandomSizeMin = 0.8f;
    float BookRandomSizeMax = 1.2f;
    E_BookPhysics BookPhysics = BookPhysics_Both;
    UMaterialInterface* CoverMaterial = nullptr;
    bool BookVisible = true;
    E_Spawn PagesSpawnState = Spawn_SpawnOnPickUp;
    float PagesSpawnRadius = 250.0f;
    bool SpawnRadiusOn = false;
    bool CanPickUpBook = true;
    UMaterialInterface* FakePagesMaterial = nullptr;

    // --- Intermediate values of the event and loop code, kept between calls ---
    int32 Temp_int_Array_Index_Variable = 0;
    int32 Temp_int_Loop_Counter_Variable = 0;
    bool Temp_bool_IsClosed_Variable = false;
    bool Temp_bool_Has_Been_Initd_Variable = false;
    int32 Temp_int_Loop_Counter_Variable_1 = 0;
    bool Temp_bool_IsClosed_Variable_1 = false;
    bool Temp_bool_Has_Been_Initd_Variable_1 = false;
    int32 Temp_int_Array_Index_Variable_1 = 0;
    UClass* CallFunc_Array_Get_Item = nullptr;
    ABP_MasterPage_C* CallFunc_FinishSpawningActor_ReturnValue = nullptr;
    UPrimitiveComponent* K2Node_ComponentBoundEvent_OverlappedComponent_1 = nullptr;
    AActor* K2Node_ComponentBoundEvent_OtherActor_1 = nullptr;
    UPrimitiveComponent* K2Node_ComponentBoundEvent_OtherComp_1 = nullptr;
    int32 K2Node_ComponentBoundEvent_OtherBodyIndex_1 = 0;
    bool K2Node_ComponentBoundEvent_bFromSweep = false;
    FHitResult K2Node_ComponentBoundEvent_SweepResult;
    UPrimitiveComponent* K2Node_ComponentBoundEvent_OverlappedComponent = nullptr;
    AActor* K2Node_ComponentBoundEvent_OtherActor = nullptr;
    UPrimitiveComponent* K2Node_ComponentBoundEvent_OtherComp = nullptr;
    int32 K2Node_ComponentBoundEvent_OtherBodyIndex = 0;
    ABP_MasterPage_C* CallFunc_Array_Get_Item_1 = nullptr;
    bool K2Node_SwitchEnum_CmpSuccess = false;
};
