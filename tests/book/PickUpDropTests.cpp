// A book handled as an object: picked up into a holder, dropped where it is let go, hidden and shown;
// the widgets of a page's faces and their new capture; the debug panel's removal.

#include "BookTestClasses.h"
#include "BookWorldFixture.h"
#include "TestEnvironment.h"

#include "book/BP_MasterCapturePage.h"
#include "book/E_BookPhysics.h"
#include "book/E_GoToSelection.h"
#include "book/E_PageSide.h"
#include "book/E_Spawn.h"
#include "content/BP_PagePlain.h"
#include "content/BP_PageWidgets.h"
#include "content/Widget_SamplePage.h"
#include "debug_overlay/Widget_Book_Debug.h"

#include "Core/Logging.h"
#include "Core/ScriptMessages.h"
#include "Object/ObjectGlobals.h"
#include "UI/GameViewport.h"
#include "UI/UserWidget.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "World/AnimationAsset.h"
#include "World/BoxComponent.h"
#include "World/Character.h"
#include "World/SkeletalMeshComponent.h"
#include "World/SphereComponent.h"
#include "World/StaticMeshComponent.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// Last index of a book's 27 slots. Slots 0 and 26 stand for the covers, which leaves 1 to 25, or
// 25 places, for pages.
constexpr int32 BackCover = 26;
// For locations and rotations that have gone through several transforms, where exact equality
// would fail on rounding.
constexpr float Tolerance = 1.0e-4f;

const FVector FarAway(5000.0f, 0.0f, 0.0f);

TArray<UClass*> PlainPages(int32 Count)
{
    TArray<UClass*> Classes;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Classes.Add(ABP_PagePlain_C::StaticClass());
    }
    return Classes;
}

// The animation the cover has to carry while the book is held. The tests expect none before the
// pick-up and none after the drop.
UAnimationAsset* CoverPlay()
{
    return FindObject<UAnimationAsset>(nullptr, "/Game/Velloquint/Mesh/Animation/Anim_Cover_Play.Anim_Cover_Play");
}

UAnimationAsset* PageFolding()
{
    return FindObject<UAnimationAsset>(nullptr, "/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding");
}

// Walks all actors in the world and counts subclasses too, so a page that no book holds is found
// as well. That is how the tests notice pages left loose by a pick-up or a drop.
int32 CountActorsOf(UWorld* World, UClass* Class)
{
    int32 Count = 0;
    for (const AActor* Actor : World->GetActors())
    {
        Count += Actor->GetClass()->IsChildOf(Class) ? 1 : 0;
    }
    return Count;
}

// Returns the valid pages in slot order and leaves out empty slots and destroyed pages. Num() is
// therefore the number of pages really held, and two results compare equal only if the same pages
// come in the same order.
TArray<ABP_MasterPage_C*> HeldPages(const ABP_MasterBook_C* Book)
{
    TArray<ABP_MasterPage_C*> Pages;
    for (ABP_MasterPage_C* Page : Book->PageArray)
    {
        if (IsValid(Page))
        {
            Pages.Add(Page);
        }
    }
    return Pages;
}

// Builds the full array of 27 flags with just the given slots set, so that a comparison also
// catches flags set elsewhere. A book opened at slot 3 has TurnedSlots({0, 1, 2}). Slots must lie
// between 0 and 26.
TArray<bool> TurnedSlots(const std::vector<int32>& Slots)
{
    TArray<bool> Turned;
    Turned.SetNum(27);
    for (int32 Slot : Slots)
    {
        Turned[Slot] = true;
    }
    return Turned;
}

// Spawns a book in one of the spawn modes, picks it up into a component of the player, drops it,
// hides it or asks it for page widgets, then compares its components, slots and pages with what
// that mode should leave. The calls that change a book go by name through reflection, as scripts
// make them. PanelAdds and PanelRemovals of the derived book count the debug panel calls, which
// shows whether a pick-up or drop ran through or stopped early. Mode, pages and player position
// must be set before the book begins play.
class PickUpDropTest : public FBookWorldTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since Player() reads the world.
        FBookWorldTest::SetUp();
        // Far from every trigger sphere.
        Player()->SetActorLocation(FarAway);
    }

    ACharacter* Player() const { return World->GetPlayerCharacter(); }
    // The player's root serves as the holder, so moving or rotating the player moves whatever has
    // been attached to it.
    USceneComponent* Hand() const { return Player()->GetRootComponent(); }

    ADerivedBook_C* SpawnHandledBook(E_Spawn Mode, const TArray<UClass*>& Pages,
                                     const std::function<void(ABP_MasterBook_C&)>& Settings = {})
    {
        // The settings are written before the book begins play, which matters for modes that spawn
        // their pages at that moment. The caller's Settings run last and can override the mode and
        // the page list. The cast holds because the class spawned is the derived book.
        return static_cast<ADerivedBook_C*>(SpawnWith<ABP_MasterBook_C>(ADerivedBook_C::StaticClass(), [&](ABP_MasterBook_C& Book) {
            Book.PagesSpawnState = Mode;
            Book.Pages = Pages;
            if (Settings)
            {
                Settings(Book);
            }
        }));
    }

    // A refused pick-up still counts as a call that ran, so this assertion says nothing about
    // success; the tests read that from the book's state.
    static void PickUp(ABP_MasterBook_C* Book, USceneComponent* Holder)
    {
        FReflectedCall Call(Book, "PickUpBook");
        Call.Set<USceneComponent*>("SceneComponent", Holder);
        ASSERT_TRUE(Call.Run());
    }

    // Without a transform the book is dropped at the origin, for tests that do not look at the
    // place.
    static void Drop(ABP_MasterBook_C* Book, const FTransform& Where = FTransform::Identity)
    {
        FReflectedCall Call(Book, "DropBook");
        Call.Set<FTransform>("Transform", Where);
        ASSERT_TRUE(Call.Run());
    }

    // The index is where a shown book opens. When hiding it has no effect, so callers pass any
    // value.
    static void SetVisibility(ABP_MasterBook_C* Book, bool bVisible, int32 Index)
    {
        FReflectedCall Call(Book, "SetBookVisibility");
        Call.Set("BookVisibility", bVisible).Set<int32>("IndexOnVisible", Index);
        ASSERT_TRUE(Call.Run());
    }

    // A page whose faces show the sample widget where asked; the classes given afterwards replace
    // the ones its begin play made its widgets from.
    template <class T = ABP_MasterPage_C>
    T* SpawnFacedPage(bool bFront, bool bBack)
    {
        // A null class makes begin play create no widget for that face. T has to derive from the
        // master page for the cast to hold.
        return static_cast<T*>(SpawnWith<ABP_MasterPage_C>(T::StaticClass(), [&](ABP_MasterPage_C& Page) {
            Page.Widget_Front = bFront ? UWidget_SamplePage_C::StaticClass() : nullptr;
            Page.Widget_Back = bBack ? UWidget_SamplePage_C::StaticClass() : nullptr;
        }));
    }
};

// --- Picking up ---

TEST_F(PickUpDropTest, PickUpRefusedChangesNothingAtAll)
{
    for (E_Spawn Mode : {Spawn_SpawnOnEventBeginPlay, Spawn_SpawnInRadius, Spawn_SpawnOnPickUp})
    {
        SCOPED_TRACE(static_cast<int32>(Mode));
        ADerivedBook_C* Book = SpawnHandledBook(Mode, PlainPages(3));
        Book->CanPickUpBook = false;
        // The state is copied for each mode because it differs: a book that spawns at begin play
        // already holds its three pages, while the others are still empty.
        const TArray<ABP_MasterPage_C*> Slots = Book->PageArray;
        const int32 Count = Book->TotalAmountOfPages;
        const bool bFakeVisible = Book->PagesFake->IsVisible();
        // Counted anew in each round, so whatever earlier rounds left in the world does not
        // matter.
        const int32 Pages = CountActorsOf(World, ABP_MasterPage_C::StaticClass());

        PickUp(Book, Hand());
        EXPECT_FALSE(Book->BookPickedUp);
        EXPECT_EQ(Book->PageArray, Slots);
        EXPECT_EQ(Book->TotalAmountOfPages, Count);
        EXPECT_EQ(CountActorsOf(World, ABP_MasterPage_C::StaticClass()), Pages);
        EXPECT_EQ(Book->PagesFake->IsVisible(), bFakeVisible);
        // A held book's box hangs on the holder. Still hanging on its own scene component, with
        // physics and collision on, it was never taken up.
        EXPECT_EQ(Book->BookCollision->GetAttachParent(), Book->Scene);
        EXPECT_TRUE(Book->BookCollision->IsSimulatingPhysics());
        EXPECT_EQ(Book->BookCollision->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
        EXPECT_EQ(Book->CoverSkeletonMesh->GetAnimationAsset(), nullptr);
        EXPECT_EQ(Book->PanelAdds, 0);
        Book->K2_DestroyActor();
    }
}

TEST_F(PickUpDropTest, EmptyPageListOnPickUpOnlyMarksTheBookHeldAndResetsItsSlots)
{
    ADerivedBook_C* Book = SpawnHandledBook(Spawn_SpawnOnPickUp, {});
    // Puts the book in a state that the reset has to clear: a page in slot 3, a 28th slot and a
    // count of 5. The flags set below are the part that the reset must leave alone.
    Book->PageArray[3] = SpawnPage();
    Book->PageArray.Add(nullptr);
    Book->TotalAmountOfPages = 5;
    Book->PageStartedTurn[2] = true;
    Book->PageQueueAdded[2] = true;

    PickUp(Book, Hand());
    EXPECT_TRUE(Book->BookPickedUp);
    TArray<ABP_MasterPage_C*> Empty;
    Empty.SetNum(27);
    // The array is back to 27 empty slots, so the pick-up both cut off the extra slot and emptied
    // slot 3.
    EXPECT_EQ(Book->PageArray, Empty);
    EXPECT_EQ(Book->TotalAmountOfPages, 0);
    EXPECT_EQ(Book->PageStartedTurn, TurnedSlots({2})) << "the flags keep their contents";
    EXPECT_EQ(Book->PageQueueAdded, TurnedSlots({2}));
    // From here on the book must look as if it had never been touched: with no pages to spawn, the
    // pick-up ends before attaching, animating and adding the panel.
    EXPECT_EQ(Book->BookCollision->GetAttachParent(), Book->Scene) << "not attached";
    EXPECT_TRUE(Book->BookCollision->IsSimulatingPhysics());
    EXPECT_EQ(Book->BookCollision->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
    EXPECT_EQ(Book->CoverSkeletonMesh->GetAnimationAsset(), nullptr);
    EXPECT_TRUE(Book->PagesFake->IsVisible());
    EXPECT_EQ(Book->PanelAdds, 0) << "no panel";
}

TEST_F(PickUpDropTest, PagesOfAPickUpBookComeWithThePickUpAndGoWithTheDrop)
{
    // The page with widgets sits in the middle, so a mix-up of the order would show in the class
    // check, and its capture actor can be told from the plain pages, which have none.
    ADerivedBook_C* Book = SpawnHandledBook(
        Spawn_SpawnOnPickUp, {ABP_PagePlain_C::StaticClass(), ABP_PageWidgets_C::StaticClass(), ABP_PagePlain_C::StaticClass()});
    EXPECT_TRUE(Book->PagesFake->IsVisible());
    EXPECT_TRUE(Book->BookCollision->IsSimulatingPhysics()) << "Both: physics before the pick-up";

    PickUp(Book, Hand());
    EXPECT_TRUE(Book->BookPickedUp);
    EXPECT_EQ(Book->PageArray.Num(), 27);
    EXPECT_EQ(Book->TotalAmountOfPages, 3);
    const UClass* Expected[] = {ABP_PagePlain_C::StaticClass(), ABP_PageWidgets_C::StaticClass(), ABP_PagePlain_C::StaticClass()};
    TArray<ABP_MasterPage_C*> Pages;
    TArray<AActor*> Captures;
    // The list fills the slots from 1 on, since slot 0 is the front cover: list entry 0 goes to
    // slot 1, entry 2 to slot 3.
    for (int32 Slot = 1; Slot <= 3; ++Slot)
    {
        SCOPED_TRACE(Slot);
        ABP_MasterPage_C* Page = Book->PageArray[Slot];
        EXPECT_TRUE(IsValid(Page));
        // Skips the slot instead of ending the test, so that the remaining slots are still checked
        // and reported.
        if (!IsValid(Page))
        {
            continue;
        }
        EXPECT_EQ(Page->GetClass(), Expected[Slot - 1]);
        EXPECT_EQ(Page->Root->GetAttachParent(), Book->PagesSceneComponent);
        EXPECT_EQ(Page->PageSkeletonMesh->GetAnimationAsset(), PageFolding());
        // No page is turned yet, so the orders count up from 0 at slot 1.
        EXPECT_EQ(Page->OrderNumber, Slot - 1);
        Pages.Add(Page);
        if (IsValid(Page->CapturePageReference))
        {
            Captures.Add(Page->CapturePageReference);
        }
    }
    // Asserted because the check after the drop reads the first entry.
    ASSERT_EQ(Captures.Num(), 1);
    EXPECT_EQ(HeldPages(Book).Num(), 3);
    EXPECT_FALSE(Book->PagesFake->IsVisible());
    EXPECT_EQ(Book->CoverSkeletonMesh->GetAnimationAsset(), CoverPlay());
    EXPECT_EQ(Book->BookCollision->GetAttachParent(), Hand());
    // Snapped to the hand.
    EXPECT_EQ(Book->BookCollision->RelativeLocation, FVector::ZeroVector);
    EXPECT_EQ(Book->BookCollision->RelativeRotation, FRotator::ZeroRotator);
    EXPECT_EQ(Book->BookCollision->RelativeScale3D, FVector::OneVector);
    EXPECT_FALSE(Book->BookCollision->IsSimulatingPhysics());
    EXPECT_EQ(Book->BookCollision->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    EXPECT_EQ(Book->PanelAdds, 1);

    // The mode spawns pages for the pick-up only, so the drop must destroy them, empty the slots
    // and undo the attachment and the cover animation.
    Drop(Book, FTransform(FRotator::ZeroRotator, FVector(300.0f, 0.0f, 0.0f)));
    for (ABP_MasterPage_C* Page : Pages)
    {
        EXPECT_FALSE(IsValid(Page));
    }
    EXPECT_FALSE(IsValid(Captures[0])) << "with the page, its capture actor";
    EXPECT_EQ(CountActorsOf(World, ABP_MasterPage_C::StaticClass()), 0);
    TArray<ABP_MasterPage_C*> Empty;
    Empty.SetNum(27);
    EXPECT_EQ(Book->PageArray, Empty);
    EXPECT_EQ(Book->TotalAmountOfPages, 0);
    EXPECT_TRUE(Book->PagesFake->IsVisible());
    EXPECT_EQ(Book->CoverSkeletonMesh->GetAnimationAsset(), nullptr);
    EXPECT_EQ(Book->BookCollision->GetAttachParent(), nullptr);
    EXPECT_FALSE(Book->BookPickedUp);
    EXPECT_TRUE(Book->CanPickUpBook);
    EXPECT_EQ(Book->PanelRemovals, 1);

    // Picked up again, the book spawns a new set into the same slots.
    PickUp(Book, Hand());
    EXPECT_EQ(HeldPages(Book).Num(), 3);
    EXPECT_EQ(Book->TotalAmountOfPages, 3);
    EXPECT_EQ(Book->BookCollision->GetAttachParent(), Hand());
}

TEST_F(PickUpDropTest, PickUpPagesBeyondTheFreeSlotsAreDestroyed)
{
    // The refusals are counted through printed text, so the test means nothing in a build that
    // drops prints.
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    FScopedLogCapture Log;
    ADerivedBook_C* Book =
        SpawnHandledBook(Spawn_SpawnOnPickUp, PlainPages(27), [](ABP_MasterBook_C& Settings) { Settings.DebugPrintToLog = true; });
    PickUp(Book, Hand());
    EXPECT_EQ(Log.Count("No free slots in this book"), 2);
    EXPECT_EQ(HeldPages(Book).Num(), 25);
    // A refused page must be destroyed and not just left out of the slots, or 27 actors would
    // stand in the world.
    EXPECT_EQ(CountActorsOf(World, ABP_MasterPage_C::StaticClass()), 25) << "no page stands loose";
    Drop(Book);
    EXPECT_EQ(CountActorsOf(World, ABP_MasterPage_C::StaticClass()), 0);
}

TEST_F(PickUpDropTest, APickUpBookPickedUpWhileHeldReplacesItsPages)
{
    ADerivedBook_C* Book = SpawnHandledBook(Spawn_SpawnOnPickUp, {ABP_PagePlain_C::StaticClass(), ABP_PageWidgets_C::StaticClass()});
    PickUp(Book, Hand());
    const TArray<ABP_MasterPage_C*> FirstSet = HeldPages(Book);
    ASSERT_EQ(FirstSet.Num(), 2);

    // Picked up a second time without a drop in between. The book accepts this, so it must get rid
    // of the first set before it spawns the next.
    PickUp(Book, Hand());
    for (ABP_MasterPage_C* Page : FirstSet)
    {
        EXPECT_FALSE(IsValid(Page)) << "the first set leaves with its slots";
    }
    EXPECT_EQ(HeldPages(Book).Num(), 2);
    EXPECT_EQ(Book->TotalAmountOfPages, 2);
    EXPECT_EQ(CountActorsOf(World, ABP_MasterPage_C::StaticClass()), 2);
    // A single capture actor is left, so the first set took its own along.
    EXPECT_EQ(CountActorsOf(World, ABP_MasterCapturePage_C::StaticClass()), 1);

    Drop(Book);
    EXPECT_EQ(CountActorsOf(World, ABP_MasterPage_C::StaticClass()), 0) << "no page outlives the drop";
    EXPECT_EQ(CountActorsOf(World, ABP_MasterCapturePage_C::StaticClass()), 0);
}

TEST_F(PickUpDropTest, BooksWithPagesOfTheirOwnKeepThemThroughPickUpAndDrop)
{
    struct FCase
    {
        const char* Name;
        E_Spawn Mode;
        // Where the player stands when the book begins play: inside its sphere, the pages come.
        FVector PlayerAt;
        bool bPickUpHidesStandIn;
    };
    const FCase Cases[] = {
        {"pages from begin play", Spawn_SpawnOnEventBeginPlay, FarAway, false},
        {"pages from the trigger sphere", Spawn_SpawnInRadius, FVector::ZeroVector, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The player must stand in place before the book spawns, because the sphere is looked at
        // when the book begins play.
        Player()->SetActorLocation(Case.PlayerAt);
        ADerivedBook_C* Book = SpawnHandledBook(Case.Mode, PlainPages(4));
        const TArray<ABP_MasterPage_C*> Pages = HeldPages(Book);
        EXPECT_EQ(Pages.Num(), 4);
        if (Pages.Num() != 4)
        {
            continue;
        }
        // Shown by hand first, so that the check after the pick-up tells hiding from having been
        // hidden already.
        Book->PagesFake->SetVisibility(true, true);

        PickUp(Book, Hand());
        EXPECT_EQ(Book->PagesFake->IsVisible(), !Case.bPickUpHidesStandIn);
        // The same page actors in the same order: these modes never respawn their pages at a
        // pick-up.
        EXPECT_EQ(HeldPages(Book), Pages);
        for (ABP_MasterPage_C* Page : Pages)
        {
            EXPECT_EQ(Page->PageSkeletonMesh->GetAnimationAsset(), PageFolding());
        }
        EXPECT_EQ(Book->CoverSkeletonMesh->GetAnimationAsset(), CoverPlay());
        EXPECT_EQ(Book->BookCollision->GetAttachParent(), Hand());

        Drop(Book, FTransform(FRotator::ZeroRotator, FVector(0.0f, 900.0f, 0.0f)));
        EXPECT_EQ(HeldPages(Book), Pages) << "the pages stay";
        EXPECT_EQ(Book->TotalAmountOfPages, 4);
        for (ABP_MasterPage_C* Page : Pages)
        {
            // Kept pages have to lose the folding animation that the pick-up gave them, while
            // pages of the pick-up mode are simply destroyed.
            EXPECT_EQ(Page->PageSkeletonMesh->GetAnimationAsset(), nullptr);
        }
        EXPECT_EQ(Book->CoverSkeletonMesh->GetAnimationAsset(), nullptr);
        EXPECT_EQ(Book->PagesFake->IsVisible(), !Case.bPickUpHidesStandIn) << "the drop shows it in no mode but SpawnOnPickUp";
        EXPECT_EQ(Book->BookCollision->GetAttachParent(), nullptr);
        EXPECT_EQ(Book->PanelRemovals, 1);
        Book->K2_DestroyActor();
    }
}

// --- Dropping ---

TEST_F(PickUpDropTest, PhysicsAfterADropFollowsTheModeAndCollisionIsFullInEveryCase)
{
    // Physics after a drop belongs to OnDrop and Both. PrePickup covers only the time before the
    // first pick-up, and a value outside the modes counts as no physics.
    const std::pair<E_BookPhysics, bool> Cases[] = {
        {BookPhysics_NoPhysics, false},
        {BookPhysics_OnDrop, true},
        {BookPhysics_PrePickup, false},
        {BookPhysics_Both, true},
        {E_BookPhysics::E_MAX, false},
    };
    for (const auto& [Physics, bSimulates] : Cases)
    {
        SCOPED_TRACE(static_cast<int32>(Physics));
        ADerivedBook_C* Book = SpawnHandledBook(Spawn_SpawnOnPickUp, PlainPages(1), [Physics](ABP_MasterBook_C& Settings) {
            Settings.BookPhysics = Physics;
        });
        PickUp(Book, Hand());
        // No mode simulates while the book is held, or physics would pull the box away from the
        // hand.
        EXPECT_FALSE(Book->BookCollision->IsSimulatingPhysics());
        Drop(Book);
        EXPECT_EQ(Book->BookCollision->IsSimulatingPhysics(), bSimulates);
        EXPECT_EQ(Book->BookCollision->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
    }
}

TEST_F(PickUpDropTest, DropPlacesTheRootWhileTheVisibleBookStaysWhereTheHolderHeldIt)
{
    ADerivedBook_C* Book = SpawnHandledBook(Spawn_SpawnOnPickUp, PlainPages(2));
    // Moves the actor away from the origin, so that a root that followed the hand could be told
    // from one that stayed behind.
    Book->SetActorLocation(FVector(500.0f, 0.0f, 0.0f));
    PickUp(Book, Hand());
    ABP_MasterPage_C* Page = Book->PageArray[1];
    const FVector CoverOffset = Book->CoverSkeletonMesh->RelativeLocation;

    // The hand carries the box and everything on it; the actor's root stays behind.
    struct FStep
    {
        FVector Location;
        float Yaw;
    };
    // The second step also turns the hand by 90 degrees. An offset that was only shifted, and not
    // rotated along with the hand, would pass the first step and fail this one.
    for (const FStep& Step : {FStep{FVector(100.0f, 50.0f, 20.0f), 0.0f}, FStep{FVector(-40.0f, 10.0f, 90.0f), 90.0f}})
    {
        SCOPED_TRACE(Step.Yaw);
        Player()->SetActorLocation(Step.Location);
        Hand()->SetRelativeRotation(FRotator(0.0f, Step.Yaw, 0.0f));
        const FTransform HandWorld = Hand()->GetComponentTransform();
        EXPECT_TRUE(Book->BookCollision->GetComponentLocation().Equals(Step.Location, Tolerance));
        // The box sits on the hand without an offset, so the cover's own offset can be carried
        // straight through the hand's transform.
        EXPECT_TRUE(Book->CoverSkeletonMesh->GetComponentLocation().Equals(HandWorld.TransformPosition(CoverOffset), Tolerance));
        const FVector PageInHand = Book->PagesSceneComponent->GetComponentTransform().TransformPosition(Page->Root->RelativeLocation);
        EXPECT_TRUE(Page->GetActorLocation().Equals(PageInHand, Tolerance));
        EXPECT_TRUE(Book->GetActorLocation().Equals(FVector(500.0f, 0.0f, 0.0f), Tolerance));
    }
    // Taken after the last step, so the box is at (-40, 10, 90) with a yaw of 90 degrees.
    const FTransform Held = Book->BookCollision->GetComponentTransform();

    // The drop's scale is not used.
    Drop(Book, FTransform(FRotator(0.0f, 45.0f, 0.0f), FVector(-200.0f, 30.0f, 5.0f), FVector(4.0f, 4.0f, 4.0f)));
    EXPECT_TRUE(Book->GetActorLocation().Equals(FVector(-200.0f, 30.0f, 5.0f), Tolerance));
    EXPECT_TRUE(Book->GetActorRotation().Equals(FRotator(0.0f, 45.0f, 0.0f), Tolerance));
    EXPECT_EQ(Book->GetActorScale3D(), FVector::OneVector);
    // The box was let go in place and has no parent any more, so moving the root to (-200, 30, 5)
    // does not drag it along.
    EXPECT_TRUE(Book->BookCollision->GetComponentLocation().Equals(Held.GetLocation(), Tolerance));
    EXPECT_TRUE(Book->BookCollision->GetComponentRotation().Equals(Held.Rotator(), Tolerance));
    // Let go: the hand no longer carries it.
    Player()->SetActorLocation(FarAway);
    EXPECT_TRUE(Book->BookCollision->GetComponentLocation().Equals(Held.GetLocation(), Tolerance));
    EXPECT_FALSE(Hand()->GetAttachChildren().Contains(Book->BookCollision));
}

TEST_F(PickUpDropTest, DropClosesAVisibleBookAndSkipsTheJumpOfAHiddenOne)
{
    for (bool bVisible : {true, false})
    {
        SCOPED_TRACE(bVisible ? "visible" : "hidden");
        ADerivedBook_C* Book = SpawnHandledBook(Spawn_SpawnOnEventBeginPlay, PlainPages(5));
        Book->GoToPageInstantly(GoToSelection_SpecificIndex, 3);
        const float OpenCover = Book->CoverSkeletonMesh->GetPosition();
        // The cover must really be open beforehand, or the later check for 0 would prove nothing.
        EXPECT_GT(OpenCover, 1.0f);
        if (!bVisible)
        {
            SetVisibility(Book, false, 0);
        }
        PickUp(Book, Hand());
        Drop(Book, FTransform(FRotator::ZeroRotator, FVector(0.0f, 0.0f, 70.0f)));
        // Opened at slot 3, the book has slots 0 to 2 turned. Dropping it visible closes it and
        // clears them; a hidden book skips the jump and keeps both the flags and the cover's
        // position.
        EXPECT_EQ(Book->PageStartedTurn, bVisible ? TurnedSlots({}) : TurnedSlots({0, 1, 2}));
        EXPECT_EQ(Book->CoverSkeletonMesh->GetPosition(), bVisible ? 0.0f : OpenCover);
        // Everything else happens either way.
        EXPECT_EQ(Book->BookCollision->GetAttachParent(), nullptr);
        EXPECT_TRUE(Book->GetActorLocation().Equals(FVector(0.0f, 0.0f, 70.0f), Tolerance));
        EXPECT_EQ(Book->CoverSkeletonMesh->GetAnimationAsset(), nullptr);
        EXPECT_EQ(Book->PageArray[1]->PageSkeletonMesh->GetAnimationAsset(), nullptr);
        EXPECT_TRUE(Book->CanPickUpBook);
        EXPECT_EQ(Book->PanelRemovals, 1);
        Book->K2_DestroyActor();
    }
}

TEST_F(PickUpDropTest, SpawnStateBeyondItsValuesStopsPickUpAndDropEarly)
{
    // A value past the last mode matches no branch. The pick-up then only marks the book as held
    // and goes no further: no attachment, no animation, no panel.
    ADerivedBook_C* Book = SpawnHandledBook(E_Spawn::E_MAX, PlainPages(2));
    PickUp(Book, Hand());
    EXPECT_TRUE(Book->BookPickedUp);
    EXPECT_EQ(Book->BookCollision->GetAttachParent(), Book->Scene);
    EXPECT_TRUE(Book->BookCollision->IsSimulatingPhysics());
    EXPECT_EQ(Book->CoverSkeletonMesh->GetAnimationAsset(), nullptr);
    EXPECT_EQ(Book->PanelAdds, 0);

    // Switched off by hand, so that the check after the drop can show that the drop did not reach
    // the step that restores physics.
    Book->BookCollision->SetSimulatePhysics(false);
    Drop(Book, FTransform(FRotator::ZeroRotator, FVector(10.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(Book->BookPickedUp);
    // The drop clears the held mark but stops before the step that allows a new pick-up, so the
    // last call of this test is refused.
    EXPECT_FALSE(Book->CanPickUpBook) << "the book can no longer be picked up";
    EXPECT_EQ(Book->GetActorLocation(), FVector::ZeroVector) << "not moved";
    EXPECT_FALSE(Book->BookCollision->IsSimulatingPhysics());
    EXPECT_EQ(Book->PanelRemovals, 0);
    PickUp(Book, Hand());
    EXPECT_FALSE(Book->BookPickedUp);
}

// --- Hiding and showing ---

TEST_F(PickUpDropTest, VisibilityHidesPagesAndCoverAndShowingJumpsToAPageOrTheFront)
{
    struct FCase
    {
        const char* Name;
        std::vector<int32> Pages;
        bool bVisible;
        int32 Index;
        // The slots turned afterwards; the book starts opened at slot 3.
        std::vector<int32> Turned;
        const char* Message;
    };
    // Showing at a slot that holds a page turns the slots before it: index 5 gives 0 to 4. An
    // empty slot, a cover or an index past the end leads to the closed front instead, the last of
    // these with one script message. Hiding ignores the index and leaves the flags at 0 to 2.
    const std::vector<FCase> Cases = {
        {"a page at the index", {1, 2, 3, 4, 5, 6}, true, 5, {0, 1, 2, 3, 4}, nullptr},
        {"an empty slot at the index", {1, 2, 3, 4, 6}, true, 5, {}, nullptr},
        {"the front cover", {1, 2, 3, 4, 5, 6}, true, 0, {}, nullptr},
        {"the back cover", {1, 2, 3, 4, 5, 6}, true, BackCover, {}, nullptr},
        {"an index beyond the slots", {1, 2, 3, 4, 5, 6}, true, 30, {}, "Attempted to access index 30 from array of length 27!"},
        {"hidden", {1, 2, 3, 4, 5, 6}, false, 5, {0, 1, 2}, nullptr},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = SpawnBook();
        for (int32 Slot : Case.Pages)
        {
            AddPages(Book, {Slot});
        }
        Book->GoToPageInstantly(GoToSelection_SpecificIndex, 3);
        const bool bFakeVisible = Book->PagesFake->IsVisible();
        const bool bBoxHidden = Book->BookCollision->bHiddenInGame;
        const bool bSphereHidden = Book->SpawnRadius->bHiddenInGame;
        // Opened after the jump to slot 3, so only messages from the visibility call are counted.
        FScopedScriptMessageCapture Messages;

        SetVisibility(Book, Case.bVisible, Case.Index);
        EXPECT_EQ(Book->BookVisible, Case.bVisible);
        EXPECT_EQ(Book->PageStartedTurn, TurnedSlots(Case.Turned));
        for (ABP_MasterPage_C* Page : HeldPages(Book))
        {
            // Pages are actors of their own, so the book has to hide each one; hiding its cover
            // does not reach them.
            EXPECT_EQ(Page->IsHidden(), !Case.bVisible) << Page->PageIndex;
        }
        EXPECT_EQ(Book->CoverSkeletonMesh->bHiddenInGame, !Case.bVisible);
        // Nothing else is hidden.
        EXPECT_EQ(Book->BookCollision->bHiddenInGame, bBoxHidden);
        EXPECT_EQ(Book->SpawnRadius->bHiddenInGame, bSphereHidden);
        EXPECT_EQ(Book->PagesFake->IsVisible(), bFakeVisible);
        EXPECT_FALSE(Book->PagesFake->bHiddenInGame);
        EXPECT_FALSE(Book->PagesSceneComponent->bHiddenInGame);
        EXPECT_EQ(Messages.Messages().Num(), Case.Message != nullptr ? 1 : 0);
        // Guards the read of the first message below, which would run past the end of an empty
        // list.
        if (Messages.Messages().Num() != (Case.Message != nullptr ? 1 : 0))
        {
            continue;
        }
        if (Case.Message != nullptr)
        {
            EXPECT_EQ(Messages.Messages()[0].Text, Case.Message);
        }
        Book->K2_DestroyActor();
    }
}

TEST_F(PickUpDropTest, HiddenBookHidesPagesAddedLaterAndShowsThemAgain)
{
    ABP_MasterBook_C* Book = SpawnBook();
    AddPages(Book, {1});
    SetVisibility(Book, false, 0);
    ABP_MasterPage_C* Later = AddPages(Book, {2})[0];
    // A page joining a hidden book takes over the hidden state, or it would float visibly in the
    // air on its own.
    EXPECT_TRUE(Later->IsHidden());
    Book->GoToNextPage();
    EXPECT_TRUE(Book->TurnQueueForward.IsEmpty()) << "a hidden book turns nothing";
    SetVisibility(Book, true, 2);
    EXPECT_FALSE(Later->IsHidden());
    EXPECT_FALSE(Book->PageArray[1]->IsHidden());
    EXPECT_FALSE(Book->CoverSkeletonMesh->bHiddenInGame);
    // Shown at index 2, which holds the later page, so slots 0 and 1 count as turned.
    EXPECT_EQ(Book->PageStartedTurn, TurnedSlots({0, 1}));
}

// --- Page widgets ---

TEST_F(PickUpDropTest, PageWidgetIsGivenOnlyWithItsWidgetAndItsClass)
{
    ABP_MasterBook_C* Book = SpawnBook();
    ABP_MasterPage_C* Faced = SpawnFacedPage(true, true);
    ABP_MasterPage_C* Plain = SpawnPage();
    ABP_MasterPage_C* Unclassed = SpawnFacedPage(true, true);
    // The widget object exists, but the page no longer shows its front.
    Unclassed->Widget_Front = nullptr;
    Book->AddPageToBook(AddPage_SpecificIndex, Faced, false, 1);
    Book->AddPageToBook(AddPage_SpecificIndex, Plain, false, 2);
    Book->AddPageToBook(AddPage_SpecificIndex, Unclassed, false, 3);
    // Both widgets must exist here, so that a refusal for the third page can come only from its
    // missing class.
    ASSERT_TRUE(IsValid(Faced->FrontWidgetReference));
    ASSERT_TRUE(IsValid(Unclassed->FrontWidgetReference));

    struct FCase
    {
        const char* Name;
        int32 Index;
        E_PageSide Side;
        bool bSuccess;
        UUserWidget* Widget;
        const char* Message;
    };
    // A non-null widget used to preset the output. A refused request has to overwrite it with
    // null, and a side that is neither front nor back leaves both it and the preset success of
    // true as they were.
    UUserWidget* const Untouched = Unclassed->BackWidgetReference;
    const FCase Cases[] = {
        {"the front", 1, PageSide_Front, true, Faced->FrontWidgetReference, nullptr},
        {"the back", 1, PageSide_Back, true, Faced->BackWidgetReference, nullptr},
        {"a page without widgets", 2, PageSide_Front, false, nullptr, nullptr},
        {"a widget without its class", 3, PageSide_Front, false, nullptr, nullptr},
        {"the other face of that page", 3, PageSide_Back, true, Unclassed->BackWidgetReference, nullptr},
        {"an empty slot", 4, PageSide_Back, false, nullptr, nullptr},
        {"a cover", 0, PageSide_Front, false, nullptr, nullptr},
        {"an index beyond the slots", 27, PageSide_Front, false, nullptr, "Attempted to access index 27 from array of length 27!"},
        {"a side that is no side", 1, E_PageSide::E_MAX, true, Untouched, nullptr},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FScopedScriptMessageCapture Messages;
        FReflectedCall Call(Book, "GetPageWidget");
        // What the outputs hold before the call; an unknown side leaves them so.
        Call.Set<int32>("Index", Case.Index).Set("Side", Case.Side).Set("Success?", true).Set<UUserWidget*>("Widget", Untouched);
        EXPECT_TRUE(Call.Run());
        EXPECT_EQ(Call.GetBool("Success?"), Case.bSuccess);
        // For the refused rows this also proves that the output was written, since the call
        // started with a widget in it.
        EXPECT_EQ(Call.Get<UUserWidget*>("Widget"), Case.Widget);
        EXPECT_EQ(Messages.Messages().Num(), Case.Message != nullptr ? 1 : 0);
        if (Messages.Messages().Num() != (Case.Message != nullptr ? 1 : 0))
        {
            continue;
        }
        if (Case.Message != nullptr)
        {
            EXPECT_EQ(Messages.Messages()[0].Text, Case.Message);
        }
    }
}

TEST_F(PickUpDropTest, CaptureIsAskedOnceWhenEitherFaceHasItsWidgetAndClass)
{
    struct FCase
    {
        const char* Name;
        bool bFront;
        bool bBack;
        // The classes taken away after begin play made the widgets.
        bool bClearFrontClass;
        bool bClearBackClass;
        bool bSuccess;
    };
    const FCase Cases[] = {
        {"both faces", true, true, false, false, true},
        {"the front alone", true, false, false, false, true},
        {"the back alone", false, true, false, false, true},
        {"the front's class gone, the back kept", true, true, true, false, true},
        {"both classes gone", true, true, true, true, false},
        {"no widgets", false, false, false, false, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = SpawnBook();
        ARecordingPage_C* Page = SpawnFacedPage<ARecordingPage_C>(Case.bFront, Case.bBack);
        // Runs after begin play made the widgets, so clearing a class here leaves the widget
        // object in place. The page is added to the book only after that.
        Page->Widget_Front = Case.bClearFrontClass ? nullptr : Page->Widget_Front;
        Page->Widget_Back = Case.bClearBackClass ? nullptr : Page->Widget_Back;
        Book->AddPageToBook(AddPage_SpecificIndex, Page, false, 4);
        FReflectedCall Call(Book, "CapturePageWidget");
        Call.Set<int32>("Index", 4);
        EXPECT_TRUE(Call.Run());
        EXPECT_EQ(Call.GetBool("Success?"), Case.bSuccess);
        // Two faces still lead to a single request, because one new capture is asked of the page
        // as a whole. Adding the page to the book must not ask for one either, or the count would
        // be too high.
        EXPECT_EQ(Page->ReCaptureCalls, Case.bSuccess ? 1 : 0);
    }

    // No page: an empty slot, and an index beyond the slots with the read's message.
    ABP_MasterBook_C* Book = SpawnBook();
    // Slot 5 exists but is empty, so the read succeeds quietly. Index -1 lies outside the array
    // and leaves one message.
    for (int32 Index : {5, -1})
    {
        SCOPED_TRACE(Index);
        FScopedScriptMessageCapture Messages;
        // Starts as true, so the false below must have been written by the call.
        bool bSuccess = true;
        Book->CapturePageWidget(Index, bSuccess);
        EXPECT_FALSE(bSuccess);
        EXPECT_EQ(Messages.Messages().Num(), Index < 0 ? 1 : 0);
    }
}

// --- The debug panel's removal ---

TEST_F(PickUpDropTest, RemovingThePanelTakesItOffTheScreenWhateverTheSwitchSays)
{
    FGameViewport Viewport;
    // The switch decides about showing the panel only. A panel already on screen has to go even
    // when the switch is off.
    for (bool bShow : {false, true})
    {
        SCOPED_TRACE(bShow);
        ABP_MasterBook_C* Book = SpawnBook();
        Book->ShowDebugWidget = bShow;
        auto* Panel = Cast<UWidget_Book_Debug_C>(UWidgetBlueprintLibrary::Create(Book, UWidget_Book_Debug_C::StaticClass(), nullptr));
        Panel->AddToViewport(0);
        // Assigned by hand, so the removal is tested apart from the way the book would create its
        // panel.
        Book->Widget_Book_Debug = Panel;
        EXPECT_TRUE(FReflectedCall(Book, "RemoveWidgetDebug").Run());
        EXPECT_FALSE(Panel->IsInViewport());
        EXPECT_EQ(Book->Widget_Book_Debug, nullptr);
        // Without a panel, nothing happens.
        EXPECT_TRUE(FReflectedCall(Book, "RemoveWidgetDebug").Run());
        EXPECT_EQ(Book->Widget_Book_Debug, nullptr);
    }
}
} // namespace
