#pragma once

#include "book/E_AddPage.h"
#include "book/E_BookPhysics.h"
#include "book/E_PageSide.h"
#include "book/E_Spawn.h"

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

// The book: a cover with page actors in numbered slots. Slot 0 and the last slot stand for the
// front and the back cover and never hold a page; a slot holds a page while its PageArray entry is
// valid. Nothing ticks per frame: everything runs from engine events, timers and calls by name.
//
// The reflected functions are virtual, in the order of the class's function table, so that a class
// derived in content overrides them; content calls them by their reflected names (module/).
class ABP_MasterBook_C : public AActor
{
public:
    explicit ABP_MasterBook_C(const FObjectInitializer& Initializer);

    // The class getter (module/): /Game/Velloquint/BP_MasterBook.BP_MasterBook_C.
    static UClass* StaticClass();

    // --- Adding pages ---
    // Puts Page into a free slot or the slot SpecificIndex, poses it on the side where the book is
    // opened and re-stacks every page. A picked-up page's class joins Pages when its slot lies
    // beyond them.
    virtual void AddPageToBook(E_AddPage AddPageMethod, ABP_MasterPage_C* const& Page, bool IsPagePickedUp, int32 SpecificIndex);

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
    // Refreshes the debug panel while there is one.
    virtual void WidgetDebugUpdate();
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
    // The debug panel's class comes with the panel; until then any user widget.
    UUserWidget* Widget_Book_Debug = nullptr;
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
    E_BookPhysics BookPhysics = E_BookPhysics::NewEnumerator3; // Both
    UMaterialInterface* CoverMaterial = nullptr;
    bool BookVisible = true;
    E_Spawn PagesSpawnState = E_Spawn::NewEnumerator4; // SpawnOnPickUp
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

    // Components loaded with the actor come back marked as made by this constructor.
    void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;

    // The class data (module/): filled once, while the default object of exactly this class is built.
    static void FillClassData(UDynamicClass* Class);

private:
    void CreateComponents(const FObjectInitializer& Initializer);
    void MarkComponentsNative();
    void SetUpCollision();
    void SetUpCover();
    void SetUpArrows();
    void SetUpSpawnRadius();
    void SetUpPagesFake();

    // The print of the book's debug switches.
    void PrintDebug(const FString& Text) const;

    int32 LastSlot() const { return PageArray.Num() - 1; }
    bool IsCoverSlot(int32 Slot) const { return Slot == 0 || Slot == LastSlot(); }
    bool SlotHoldsPage(int32 Slot) const;
    bool IsTurnableSlot(int32 Slot) const { return SlotHoldsPage(Slot) || IsCoverSlot(Slot); }
    // The slot AddPageToBook fills; false after its refusal.
    bool ChooseSlotForNewPage(E_AddPage AddPageMethod, int32 SpecificIndex, int32& OutSlot) const;
    void PlaceNewPage(ABP_MasterPage_C* Page, int32 Slot, bool bTurned);
};
