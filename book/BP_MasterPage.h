#pragma once

#include "book/E_AddPage.h"
#include "book/E_WidgetPageResolution.h"

#include "Core/Math.h"
#include "World/Actor.h"
#include "World/Texture.h"
#include "World/TimerHandle.h"

class ABP_MasterBook_C;
class ABP_MasterCapturePage_C;
class UArrowComponent;
class UBoxComponent;
class UDynamicClass;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class USceneComponent;
class USkeletalMeshComponent;
class UUserWidget;

// One leaf of a book. In a book it sits attached to the book's PagesSceneComponent at the stack
// position its order number gives, and folds by its single-node animation (position 0 unturned,
// 1 turned). A page may show a user widget on each face. Nothing ticks per frame.
//
// The reflected functions are virtual, in the order of the class's function table, so that a class
// derived in content overrides them; content calls them by their reflected names (module/).
class ABP_MasterPage_C : public AActor
{
public:
    explicit ABP_MasterPage_C(const FObjectInitializer& Initializer);

    // The class getter (module/): /Game/Velloquint/BP_MasterPage.BP_MasterPage_C.
    static UClass* StaticClass();

    // With a widget class: creates the face widgets and spawns the capture actor that renders them.
    virtual void ReceiveBeginPlay();
    // Asks the capture actor to render the page's widgets again.
    virtual void ReCaptureWidget();
    // The construction script: the page material, and a dynamic one when a face shows a widget.
    virtual void UserConstructionScript();
    // Plays the folding animation forward from where it stands.
    virtual void TurnPageForward();
    // Records the book, slot and (provisional) order number, and switches the page's collision off.
    // A page that lies in a slot keeps the book and slot it lies in.
    virtual void PageAddedToBook(ABP_MasterBook_C* InBookReference, int32 InPageIndex, int32 InOrderNumber);
    // Plays the folding animation backward from where it stands.
    virtual void TurnPageBackwards();
    // One step of the glide to PagePosition; the target of the "LerpPage" timer.
    virtual void LerpPage();
    // Takes the order number and the stack position it gives at SpreadValue, at once or gliding
    // over 20 timer calls.
    virtual void SetOrder(int32 Order, float SpreadValue, bool Lerp);
    virtual void CreatePageDynamicMaterial();
    // Gives the dynamic material a random tint when Debug_RandomColorTint asks for it.
    virtual void DebugSetPageColorTint();
    // Puts this loose page into Book, as its pick-up settings ask.
    virtual void PickUpPage(ABP_MasterBook_C* Book);
    // One widget instance for each face whose class is set.
    virtual void CreateWidgets();
    // Destroys the capture actor and the page and takes the widgets off their parents.
    virtual void DestroyPage();

    // The place in the book's stack of an order number at a spread of the book.
    static FVector StackPosition(int32 Order, float SpreadValue);

    // --- Components (created in the constructor, in another order) ---
    UArrowComponent* PageBottomSideArrow = nullptr;
    USceneComponent* Root = nullptr;
    UBoxComponent* PageCollision = nullptr;
    USkeletalMeshComponent* PageSkeletonMesh = nullptr;
    UArrowComponent* PageFrontSideArrow = nullptr;

    // --- Settings and state ---
    int32 PageIndex = 999;
    ABP_MasterBook_C* BookReference = nullptr;
    FVector PagePosition;
    FTimerHandle LerpTimer;
    float LerpCounter = 0.0f;
    int32 OrderNumber = 0;
    UClass* Widget_Front = nullptr;
    UClass* Widget_Back = nullptr;
    ABP_MasterCapturePage_C* CapturePageReference = nullptr;
    E_WidgetPageResolution WidgetResolution = WidgetPageResolution_1024x1024;
    TextureMipGenSettings WidgetMipMapSetting = TMGS_FromTextureGroup;
    TextureGroup WidgetTextureGroup = TEXTUREGROUP_UI;
    ETextureRenderTargetFormat WidgetFormat = RTF_RGBA8;
    UMaterialInstanceDynamic* PageDynamicMaterial = nullptr;
    bool Debug_RandomColorTint = false;
    UMaterialInterface* PageMaterial = nullptr;
    UUserWidget* BackWidgetReference = nullptr;
    UUserWidget* FrontWidgetReference = nullptr;
    E_AddPage PagePickUpMethod = AddPage_FindFreeSlot;
    int32 PageSpecificIndex = 0;
    UClass* LockedToBook = nullptr;

    // Components loaded with the actor come back marked as made by this constructor.
    void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;

    // Whether a valid book holds this page in the slot the page names: then it is no loose page.
    bool LiesInASlot() const;

    // The class data (module/): filled once, while the default object of exactly this class is built.
    static void FillClassData(UDynamicClass* Class);

private:
    void CreateComponents(const FObjectInitializer& Initializer);
    void MarkComponentsNative();
    void SetUpArrows();
    void SetUpMesh();
    void SetUpCollision();

    bool HasWidgetClass() const;
    void PlayFolding(float PlayRate);
    void StopLerpTimer();
};
