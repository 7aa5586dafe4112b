// Pages entering a book through AddPageToBook: the slot, the pose, the flags, the refusals and the
// class list of picked-up pages.

#include "BookTestClasses.h"
#include "BookWorldFixture.h"
#include "TestEnvironment.h"

#include "book/BookDebugPrint.h"
#include "book/E_AddPage.h"
#include "book/E_Spawn.h"

#include "Core/Logging.h"
#include "Core/ScriptMessages.h"
#include "Object/ObjectGlobals.h"
#include "World/AnimationAsset.h"
#include "World/BoxComponent.h"
#include "World/ScreenMessages.h"
#include "World/SkeletalMeshComponent.h"

#include <optional>
#include <string>
#include <vector>

namespace
{

// Adds two helpers to the shared book fixture. Most tests go through AddByName, so they also cover
// the reflected call by name; a few call AddPageToBook or PickUpPage directly.
class AddPageTest : public FBookWorldTest
{
protected:
    // AddPageToBook called by name, as content and a loose page call it.
    static void AddByName(ABP_MasterBook_C* Book, E_AddPage Method, ABP_MasterPage_C* Page, bool bPickedUp, int32 Index)
    {
        // The function and its parameters are found by string at run time, question marks
        // included, so renaming one in the book shows up as a failing test and not as a compile
        // error.
        FReflectedCall Call(Book, "AddPageToBook");
        Call.Set("AddPageMethod?", Method).Set("Page", Page).Set("IsPagePickedUp?", bPickedUp).Set<int32>("SpecificIndex?", Index);
        // A fatal assertion returns only from the function it stands in. If the call cannot run,
        // the checks below are skipped but the calling test carries on, so its own expectations
        // fail as well.
        ASSERT_TRUE(Call.Run());
        // Flagged as having outputs for its constant reference, it writes nothing back.
        EXPECT_EQ(Call.Get<E_AddPage>("AddPageMethod?"), Method);
        EXPECT_EQ(Call.Get<ABP_MasterPage_C*>("Page"), Page);
        EXPECT_EQ(Call.GetBool("IsPagePickedUp?"), bPickedUp);
        EXPECT_EQ(Call.Get<int32>("SpecificIndex?"), Index);
    }

    // Looks the asset up by its full path and gives null when it is not found, so a test that
    // compares against it also has to check that it exists.
    static UAnimationAsset* PageFolding()
    {
        return FindObject<UAnimationAsset>(nullptr, "/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding");
    }
};

// --- Where the page goes and how it lies ---

struct FPlacementCase
{
    const char* Name;
    // Slots filled before the page under test arrives, one at a time in the order given. The
    // covers in slots 0 and 26 are not listed here.
    std::vector<int32> Pages;
    // Slots marked as turned once all flags have been cleared. The covers may be listed here too:
    // 0 for the front, 26 for the back.
    std::vector<int32> Turned;
    std::vector<int32> Queued;
    E_AddPage Method;
    // Counts only with AddPage_SpecificIndex. With AddPage_FindFreeSlot it is passed all the same,
    // and the row that passes 9 and expects slot 1 shows that it has no effect.
    int32 Index;
    int32 ExpectedSlot;
    // Stands for three results at once: the started-turn flag, the queue flag and the animation
    // position, which have to agree for a page to lie properly in its stack.
    bool bExpectTurned;
};

// The rows follow one rule: the next thing to turn is the first filled slot or cover that is
// neither turned nor queued, and a new page below it counts as turned. With pages 1, 2, 4, 5, 6
// and slots 0, 1, 2, 4 turned, that is slot 5, so slot 3 is turned and slot 7 is not. In a closed
// book it is the front cover, slot 0, so nothing is turned. Once cover 26 is queued as well
// nothing is left to turn, and even slot 20 counts as turned.
const std::vector<FPlacementCase> PlacementCases = {
    {"first page into a closed empty book", {}, {}, {}, AddPage_FindFreeSlot, 0, 1, false},
    {"a free slot fills the first gap", {1, 2, 4}, {}, {}, AddPage_FindFreeSlot, 0, 3, false},
    {"a specific free slot", {1, 2}, {}, {}, AddPage_SpecificIndex, 7, 7, false},
    {"the index is ignored when a free slot is asked for", {}, {}, {}, AddPage_FindFreeSlot, 9, 1, false},
    {"opened at slot 5: a slot below joins the turned stack", {1, 2, 4, 5, 6}, {0, 1, 2, 4}, {}, AddPage_SpecificIndex, 3, 3, true},
    {"opened at slot 5: a slot above joins the unturned stack", {1, 2, 4, 5, 6}, {0, 1, 2, 4}, {}, AddPage_SpecificIndex, 7, 7, false},
    // The next page to turn is in slot 6, so the empty slot 5 lies on the turned side.
    {"a gap just below the next page joins the turned stack", {1, 2, 4, 6}, {0, 1, 2, 4}, {}, AddPage_SpecificIndex, 5, 5, true},
    {"opened past the last page: every slot is turned", {1, 2, 3}, {}, {0, 1, 2, 3, 26}, AddPage_FindFreeSlot, 0, 4, true},
    {"opened past the last page, a slot far above", {1, 2, 3}, {}, {0, 1, 2, 3, 26}, AddPage_SpecificIndex, 20, 20, true},
    {"queued turns count as turned", {1, 2, 3}, {0}, {1, 2}, AddPage_SpecificIndex, 10, 10, false},
    {"queued turns count as turned, below", {1, 2, 4}, {0}, {1, 2}, AddPage_SpecificIndex, 3, 3, true},
};

TEST_F(AddPageTest, PageTakesItsSlotPoseAndFlags)
{
    // Each row gets its own new book, so no row sees pages or flags left by an earlier one.
    for (const FPlacementCase& Case : PlacementCases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = SpawnBook();
        for (int32 Slot : Case.Pages)
        {
            AddPages(Book, {Slot});
        }
        // Adding pages writes these flags too, so they are cleared before the row's own lists are
        // applied. The loop runs over the page array's length but indexes both flag arrays, which
        // relies on all three being equally long.
        for (int32 Slot = 0; Slot < Book->PageArray.Num(); ++Slot)
        {
            Book->PageStartedTurn[Slot] = false;
            Book->PageQueueAdded[Slot] = false;
        }
        for (int32 Slot : Case.Turned)
        {
            MarkTurned(Book, {Slot});
        }
        for (int32 Slot : Case.Queued)
        {
            MarkQueued(Book, {Slot});
        }
        // Read after the set-up, because the pages added there are counted as well. With pages 1,
        // 2 and 4 it is 3; the new page makes the count 4 and is first told order number 4.
        const int32 CountBefore = Book->TotalAmountOfPages;
        ARecordingPage_C* Page = SpawnPageOf<ARecordingPage_C>();
        AddByName(Book, Case.Method, Page, false, Case.Index);

        EXPECT_EQ(Book->PageArray[Case.ExpectedSlot], Page);
        EXPECT_EQ(Book->TotalAmountOfPages, CountBefore + 1);
        EXPECT_EQ(Book->PageStartedTurn[Case.ExpectedSlot], Case.bExpectTurned);
        EXPECT_EQ(Book->PageQueueAdded[Case.ExpectedSlot], Case.bExpectTurned);
        // Compared exactly: the page has to lie fully turned (1.0) or fully unturned (0.0)
        // straight after the call, not somewhere on the way.
        EXPECT_EQ(Page->PageSkeletonMesh->GetPosition(), Case.bExpectTurned ? 1.0f : 0.0f);
        EXPECT_EQ(Page->AddedToBookCalls.size(), 1u);
        // Skips to the next row where an ASSERT would end the whole test, and keeps the [0] below
        // from reading an empty list.
        if (Page->AddedToBookCalls.size() != 1u)
        {
            continue;
        }
        EXPECT_EQ(Page->AddedToBookCalls[0].Book, Book);
        EXPECT_EQ(Page->AddedToBookCalls[0].PageIndex, Case.ExpectedSlot);
        // The provisional order number is the count with the new page; the re-stacking replaces it.
        EXPECT_EQ(Page->AddedToBookCalls[0].OrderNumber, CountBefore + 1);
        EXPECT_EQ(Page->PageIndex, Case.ExpectedSlot);
        EXPECT_EQ(Page->BookReference, Book);
        // A page in a book has its collision off; a loose one keeps QueryAndPhysics, as the
        // refusal tests check.
        EXPECT_EQ(Page->PageCollision->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
        EXPECT_EQ(Page->Root->GetAttachParent(), Book->PagesSceneComponent);
        EXPECT_FALSE(Page->IsHidden());
        EXPECT_EQ(Page->PageSkeletonMesh->GetAnimationAsset(), nullptr) << "the book is not held";
        EXPECT_FALSE(Page->SetOrderCalls.empty()) << "every page is re-stacked";
        // Only the last call is looked at, since it decides where the page ends up. It must place
        // the page at once, without a glide.
        EXPECT_FALSE(Page->SetOrderCalls.back().bLerp);
    }
}

// Each order number moves a page 0.1 back along both X and Y from (3.0, 0.0), so order 2 lies at
// 3.0 - 0.2 = 2.8 and -0.2.
TEST_F(AddPageTest, PagesSnapToTheirStackPositionsAtOnce)
{
    ABP_MasterBook_C* Book = SpawnBook();
    const TArray<ABP_MasterPage_C*> Pages = AddPages(Book, {1, 2, 3});
    // Closed at the front: orders 0, 1, 2 at spread 0.
    const FVector Expected[] = {FVector(3.0f, 0.0f, 0.0f), FVector(2.9f, -0.1f, 0.0f), FVector(2.8f, -0.2f, 0.0f)};
    for (int32 Index = 0; Index < Pages.Num(); ++Index)
    {
        const FVector Location = Pages[Index]->Root->RelativeLocation;
        // X and Y get a tolerance because steps of 0.1 have no exact binary value; Z is not
        // stepped and can be compared exactly.
        EXPECT_NEAR(Location.X, Expected[Index].X, 1e-6f);
        EXPECT_NEAR(Location.Y, Expected[Index].Y, 1e-6f);
        EXPECT_EQ(Location.Z, 0.0f);
        // Order numbers start at 0 while page slots start at 1, so the page in slot 1 has order 0.
        // This also shows that the provisional number given on adding has been replaced.
        EXPECT_EQ(Pages[Index]->OrderNumber, Index);
        // A valid timer would mean that the page is still moving towards its place.
        EXPECT_FALSE(Pages[Index]->LerpTimer.IsValid());
    }
}

TEST_F(AddPageTest, HeldBookGivesTheFoldingAnimationAndHiddenBookHidesThePage)
{
    struct FCase
    {
        bool bPickedUp;
        bool bVisible;
    };
    // All four combinations run, to show that the two switches work independently: being held
    // decides only the animation, visibility only the hiding.
    for (const FCase& Case : {FCase{false, true}, FCase{true, true}, FCase{false, false}, FCase{true, false}})
    {
        SCOPED_TRACE(std::string("held ") + (Case.bPickedUp ? "yes" : "no") + ", visible " + (Case.bVisible ? "yes" : "no"));
        ABP_MasterBook_C* Book = SpawnBook();
        Book->BookPickedUp = Case.bPickedUp;
        Book->BookVisible = Case.bVisible;
        ABP_MasterPage_C* Page = AddPages(Book, {4})[0];
        EXPECT_EQ(Page->PageSkeletonMesh->GetAnimationAsset(), Case.bPickedUp ? PageFolding() : nullptr);
        EXPECT_EQ(Page->IsHidden(), !Case.bVisible);
    }
    // Were the asset not found, PageFolding() would be null and the held cases would pass by
    // comparing null with null.
    ASSERT_NE(PageFolding(), nullptr);
}

// --- Refusals ---

struct FRefusalCase
{
    const char* Name;
    std::vector<int32> Pages;
    E_AddPage Method;
    int32 Index;
    // None: refused without a word.
    const char* Message;
};

// Covers, filled slots and indices outside the array all give the same message; only a full book
// has a text of its own. Values that are not one of the two methods are refused silently, even
// though index 3 is free in those rows.
const std::vector<FRefusalCase> RefusalCases = {
    {"no free page slot", {}, AddPage_FindFreeSlot, 0, "No free slots in this book"},
    {"the front cover", {}, AddPage_SpecificIndex, 0, "Index is already valid"},
    {"the back cover", {}, AddPage_SpecificIndex, 26, "Index is already valid"},
    {"a slot that holds a page", {5}, AddPage_SpecificIndex, 5, "Index is already valid"},
    {"just past the back cover", {}, AddPage_SpecificIndex, 27, "Index is already valid"},
    {"far past the back cover", {}, AddPage_SpecificIndex, 2147483647, "Index is already valid"},
    {"just below the front cover", {}, AddPage_SpecificIndex, -1, "Index is already valid"},
    {"far below the front cover", {}, AddPage_SpecificIndex, -2147483647 - 1, "Index is already valid"},
    {"a method that is no method", {}, E_AddPage::E_MAX, 3, nullptr},
    {"a byte beyond the methods", {}, static_cast<E_AddPage>(77), 3, nullptr},
};

TEST_F(AddPageTest, RefusedPageChangesNothingAndStaysLoose)
{
    // The checks below count printed lines, which cannot be found in a build that discards prints.
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    for (const FRefusalCase& Case : RefusalCases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = SpawnBook(ADerivedBook_C::StaticClass());
        Book->DebugPrintToLog = true;
        // Fills slots 1 to 25, every slot between the two covers, so that the search for a free
        // one has to fail.
        if (Case.Method == AddPage_FindFreeSlot)
        {
            for (int32 Slot = 1; Slot <= 25; ++Slot)
            {
                AddPages(Book, {Slot});
            }
        }
        for (int32 Slot : Case.Pages)
        {
            AddPages(Book, {Slot});
        }
        // These are copies, not references, so any change the refused call made to the book's own
        // arrays would show up in the comparison.
        const TArray<ABP_MasterPage_C*> Slots = Book->PageArray;
        const TArray<bool> Turned = Book->PageStartedTurn;
        const TArray<bool> Queued = Book->PageQueueAdded;
        const int32 Count = Book->TotalAmountOfPages;
        // Taken as a baseline because adding a page refreshes the panel, so the set-up pages have
        // already raised the counter.
        const int32 Refreshes = static_cast<ADerivedBook_C*>(Book)->PanelRefreshes;
        ARecordingPage_C* Page = SpawnPageOf<ARecordingPage_C>();

        // Both captures open after the set-up, so that only messages from the refused call are
        // counted.
        FScopedLogCapture Log;
        FScopedScriptMessageCapture Script;
        // Passed as picked up on purpose: with an empty class list, a page that was taken in would
        // also add its class, and the check on Pages would catch it.
        AddByName(Book, Case.Method, Page, true, Case.Index);

        // A slot outside the array is read, and the read reported, before it is refused.
        const bool bOutside = Case.Method == AddPage_SpecificIndex && !Slots.IsValidIndex(Case.Index);
        // Index 27 in an array of 27 is reported once; 0, 5 and 26 lie inside and are not. Rows
        // with an unknown method expect no report either.
        EXPECT_EQ(Script.Count(ScriptMessages::AccessOutOfBounds(Case.Index, Slots.Num())), bOutside ? 1 : 0);
        EXPECT_EQ(Script.Messages().Num(), bOutside ? 1 : 0);
        EXPECT_EQ(Book->PageArray, Slots);
        EXPECT_EQ(Book->PageStartedTurn, Turned);
        EXPECT_EQ(Book->PageQueueAdded, Queued);
        EXPECT_EQ(Book->TotalAmountOfPages, Count);
        EXPECT_TRUE(Book->Pages.IsEmpty());
        EXPECT_EQ(static_cast<ADerivedBook_C*>(Book)->PanelRefreshes, Refreshes) << "no panel refresh";
        EXPECT_TRUE(Page->AddedToBookCalls.empty());
        // 999 is the index of a page that is in no book.
        EXPECT_EQ(Page->PageIndex, 999);
        EXPECT_EQ(Page->PageCollision->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
        EXPECT_EQ(Page->Root->GetAttachParent(), nullptr);
        if (Case.Message != nullptr)
        {
            EXPECT_EQ(Log.Count(Case.Message), 1);
        }
        else
        {
            // The book's log switch is on here, so an empty log means that nothing was printed,
            // not that printing was off.
            EXPECT_TRUE(Log.Lines().IsEmpty());
        }
    }
}

// A page in a slot is no loose page: put into a book again, its own or another, it stays where it
// is, and neither book changes. Once its book is destroyed, it may go into another.
TEST_F(AddPageTest, PageInASlotStaysThereUntilItsBookIsDestroyed)
{
    struct FCase
    {
        const char* Name;
        bool bIntoOtherBook;
        E_AddPage Method;
        int32 Index;
        bool bDestroyItsBook;
    };
    const FCase Cases[] = {
        {"a free slot of its own book", false, AddPage_FindFreeSlot, 0, false},
        {"a given free slot of its own book", false, AddPage_SpecificIndex, 9, false},
        {"a free slot of another book", true, AddPage_FindFreeSlot, 0, false},
        {"a given free slot of another book", true, AddPage_SpecificIndex, 2, false},
        {"another book once its own is destroyed", true, AddPage_SpecificIndex, 2, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = SpawnBook();
        ABP_MasterPage_C* Page = AddPages(Book, {2})[0];
        // For the rows about its own book, both names stand for the same book, so the checks below
        // hold for either kind of row.
        ABP_MasterBook_C* Into = Case.bIntoOtherBook ? SpawnBook() : Book;
        if (Case.bDestroyItsBook)
        {
            // Destroying the book leaves the page itself alive but no longer bound to a slot,
            // which is why the other book may take it.
            Book->K2_DestroyActor();
        }
        const TArray<ABP_MasterPage_C*> Slots = Into->PageArray;
        const int32 Count = Into->TotalAmountOfPages;

        AddByName(Into, Case.Method, Page, true, Case.Index);

        // Here the page does move, so the row checks its new place and skips the checks that
        // nothing changed.
        if (Case.bDestroyItsBook)
        {
            EXPECT_EQ(Into->PageArray[Case.Index], Page);
            EXPECT_EQ(Page->BookReference, Into);
            EXPECT_EQ(Page->Root->GetAttachParent(), Into->PagesSceneComponent);
            continue;
        }
        EXPECT_EQ(Into->PageArray, Slots);
        EXPECT_EQ(Into->TotalAmountOfPages, Count);
        EXPECT_TRUE(Into->Pages.IsEmpty());
        EXPECT_EQ(Book->PageArray[2], Page);
        EXPECT_EQ(Page->BookReference, Book);
        EXPECT_EQ(Page->PageIndex, 2);
        EXPECT_EQ(Page->Root->GetAttachParent(), Book->PagesSceneComponent);
    }
}

// A page holding the book (the book picked up by one of the page's components) cannot be attached to
// the book's pages: it is not taken in, and nothing changes.
TEST_F(AddPageTest, PageHoldingTheBookIsNotTakenIn)
{
    ABP_MasterBook_C* Book = SpawnBook();
    ABP_MasterPage_C* Page = SpawnPage();
    // A book that spawned its pages at begin play is held by whatever picks it up.
    Book->PagesSpawnState = Spawn_SpawnOnEventBeginPlay;
    Book->PickUpBook(Page->PageSkeletonMesh);
    // Makes sure that the page really holds the book. Otherwise it would be an ordinary loose
    // page, and slot 1, which is free, would take it.
    ASSERT_EQ(Book->BookCollision->GetAttachParent(), Page->PageSkeletonMesh);
    const TArray<ABP_MasterPage_C*> Slots = Book->PageArray;

    AddByName(Book, AddPage_FindFreeSlot, Page, true, 0);

    EXPECT_EQ(Book->PageArray, Slots);
    EXPECT_EQ(Book->TotalAmountOfPages, 0);
    EXPECT_EQ(Page->PageIndex, 999);
    EXPECT_EQ(Page->Root->GetAttachParent(), nullptr);
}

TEST_F(AddPageTest, RefusalMessagesFollowTheBooksDebugSwitches)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    for (bool bToScreen : {false, true})
    {
        for (bool bToLog : {false, true})
        {
            SCOPED_TRACE(std::string("screen ") + (bToScreen ? "on" : "off") + ", log " + (bToLog ? "on" : "off"));
            ABP_MasterBook_C* Book = SpawnBook();
            Book->DebugPrintToScreen = bToScreen;
            Book->DebugPrintToLog = bToLog;
            FScopedScreenMessageCapture Screen;
            FScopedLogCapture Log;
            // Index 0 is the front cover, which is always filled, so the refusal needs no set-up.
            Book->AddPageToBook(AddPage_SpecificIndex, SpawnPage(), false, 0);
            EXPECT_EQ(Screen.Messages().Num(), bToScreen ? 1 : 0);
            // Leaves this combination early when the count is wrong, so that Messages()[0] is
            // never read from an empty list.
            if (Screen.Messages().Num() != (bToScreen ? 1 : 0))
            {
                continue;
            }
            if (bToScreen)
            {
                EXPECT_EQ(Screen.Messages()[0].Text, "Index is already valid");
                EXPECT_EQ(Screen.Messages()[0].Color, BookDebugPrintColor);
                EXPECT_EQ(Screen.Messages()[0].Duration, 2.0f);
            }
            EXPECT_EQ(Log.Count("Index is already valid"), bToLog ? 1 : 0);
        }
    }
}

// --- What else it accepts ---

TEST_F(AddPageTest, SlotWhosePageIsBeingDestroyedTakesTheNewPage)
{
    ABP_MasterBook_C* Book = SpawnBook();
    ABP_MasterPage_C* Old = AddPages(Book, {2})[0];
    // The page is destroyed without being taken out of the book, so the slot still refers to it
    // when the new page arrives.
    Old->K2_DestroyActor();
    ABP_MasterPage_C* New = SpawnPage();
    AddByName(Book, AddPage_SpecificIndex, New, false, 2);
    EXPECT_EQ(Book->PageArray[2], New);
    // The count goes from 1 to 2: replacing a destroyed page adds one and does not take the old
    // one off.
    EXPECT_EQ(Book->TotalAmountOfPages, 2);
}

// A picked-up page's class joins the list when its slot number is not a valid index in it. With
// three classes, slot 2 is inside and adds nothing, while slots 3 and 4 are beyond and each append
// one entry.
TEST_F(AddPageTest, PickedUpPageBeyondTheSpawnListJoinsIt)
{
    struct FCase
    {
        const char* Name;
        std::vector<int32> Held;
        E_AddPage Method;
        int32 Index;
        bool bPickedUp;
        int32 ExpectedSlot;
        bool bJoinsList;
    };
    const FCase Cases[] = {
        {"picked up into the fourth slot", {1, 2, 3}, AddPage_FindFreeSlot, 0, true, 4, true},
        {"picked up into a free slot inside the list", {1, 3}, AddPage_SpecificIndex, 2, true, 2, false},
        {"picked up into slot 3 of a 3-class list", {1, 2}, AddPage_SpecificIndex, 3, true, 3, true},
        {"added, not picked up", {1, 2, 3}, AddPage_FindFreeSlot, 0, false, 4, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = SpawnBook();
        Book->Pages = {ABP_MasterPage_C::StaticClass(), ABP_MasterPage_C::StaticClass(), ABP_MasterPage_C::StaticClass()};
        for (int32 Slot : Case.Held)
        {
            AddPages(Book, {Slot});
        }
        // Its class differs from the three already listed, so the appended entry can be told apart
        // from them.
        ABP_MasterPage_C* Page = SpawnPageOf<ARecordingPage_C>();
        AddByName(Book, Case.Method, Page, Case.bPickedUp, Case.Index);
        EXPECT_EQ(Book->PageArray[Case.ExpectedSlot], Page);
        EXPECT_EQ(Book->Pages.Num(), Case.bJoinsList ? 4 : 3);
        if (Book->Pages.Num() != (Case.bJoinsList ? 4 : 3))
        {
            continue;
        }
        if (Case.bJoinsList)
        {
            EXPECT_EQ(Book->Pages[3], ARecordingPage_C::StaticClass());
        }
    }
}

TEST_F(AddPageTest, InvalidPageStillTakesItsSlotCountAndFlags)
{
    struct FCase
    {
        const char* Name;
        bool bDestroyed;
    };
    for (const FCase& Case : {FCase{"no page", false}, FCase{"a page being destroyed", true}})
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = SpawnBook(ADerivedBook_C::StaticClass());
        // Stays null in the first case, so the same variable passes either no page or a destroyed
        // one.
        ARecordingPage_C* Destroyed = nullptr;
        if (Case.bDestroyed)
        {
            Destroyed = SpawnPageOf<ARecordingPage_C>();
            Destroyed->K2_DestroyActor();
        }
        // With the front cover turned and no pages, the back cover is next to turn. Slot 1
        // therefore lies on the turned side, and both of its flags are expected to be set.
        MarkTurned(Book, {0});
        AddByName(Book, AddPage_FindFreeSlot, Destroyed, true, 0);
        EXPECT_EQ(Book->PageArray[1], Destroyed) << "the reference as passed";
        EXPECT_EQ(Book->TotalAmountOfPages, 1);
        EXPECT_TRUE(Book->PageStartedTurn[1]);
        EXPECT_TRUE(Book->PageQueueAdded[1]);
        EXPECT_EQ(Book->Pages.Num(), 1);
        if (Book->Pages.Num() != 1)
        {
            continue;
        }
        // A destroyed page can still tell its class, so that is what gets listed; with no page the
        // entry added is null.
        EXPECT_EQ(Book->Pages[0], Case.bDestroyed ? ARecordingPage_C::StaticClass() : nullptr);
        EXPECT_EQ(static_cast<ADerivedBook_C*>(Book)->PanelRefreshes, 1);
        if (Destroyed != nullptr)
        {
            EXPECT_TRUE(Destroyed->AddedToBookCalls.empty());
            EXPECT_TRUE(Destroyed->SetOrderCalls.empty());
            // A valid page in this slot would have been set to 1.0. The destroyed one keeps its
            // starting pose, although the slot's flags say turned.
            EXPECT_EQ(Destroyed->PageSkeletonMesh->GetPosition(), 0.0f);
            EXPECT_EQ(Destroyed->Root->GetAttachParent(), nullptr);
        }
    }
}

TEST_F(AddPageTest, SlotOutsideTheBookReportsItsReadAndIsRefused)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    ABP_MasterBook_C* Book = SpawnBook();
    Book->DebugPrintToLog = true;
    ARecordingPage_C* Page = SpawnPageOf<ARecordingPage_C>();
    FScopedScriptMessageCapture Messages;
    FScopedLogCapture Log;
    AddByName(Book, AddPage_SpecificIndex, Page, true, 30);

    // Only the occupancy read reports: no slot or flag write is tried.
    ASSERT_EQ(Messages.Messages().Num(), 1);
    EXPECT_EQ(Messages.Messages()[0].Verbosity, ELogVerbosity::Error);
    // The text is spelled out here, while the refusal test builds it with AccessOutOfBounds; a
    // change to that helper's wording would show up only in this test. The length 27 is the 25
    // page slots plus two covers.
    EXPECT_EQ(Messages.Messages()[0].Text, "Attempted to access index 30 from array of length 27!");
    EXPECT_EQ(Log.Count("Index is already valid"), 1);
    EXPECT_EQ(Page->PageIndex, 999);
    EXPECT_EQ(Page->Root->GetAttachParent(), nullptr);
    EXPECT_EQ(Book->TotalAmountOfPages, 0);
    EXPECT_TRUE(Book->Pages.IsEmpty()) << "a picked-up page beyond the list is not remembered either";
    EXPECT_TRUE(Page->SetOrderCalls.empty());
}

TEST_F(AddPageTest, LargestPageCountWrapsRoundAsScriptsCount)
{
    ABP_MasterBook_C* Book = SpawnBook();
    // Set by hand to the largest 32-bit value, so that a single page makes it overflow.
    Book->TotalAmountOfPages = 2147483647;
    ARecordingPage_C* Page = SpawnPageOf<ARecordingPage_C>();
    Book->AddPageToBook(AddPage_FindFreeSlot, Page, false, 0);
    // The smallest 32-bit value, written as a subtraction because 2147483648 does not fit an int
    // literal. The provisional order number is the new count, so it wraps too; the slot is
    // searched for separately and is still 1.
    EXPECT_EQ(Book->TotalAmountOfPages, -2147483647 - 1);
    ASSERT_EQ(Page->AddedToBookCalls.size(), 1u);
    EXPECT_EQ(Page->AddedToBookCalls[0].OrderNumber, -2147483647 - 1);
    EXPECT_EQ(Book->PageArray[1], Page);
}

TEST_F(AddPageTest, LoosePageIsPickedUpIntoABookByItsSettings)
{
    ABP_MasterBook_C* Book = SpawnBook();
    AddPages(Book, {1, 2});
    ABP_MasterPage_C* Page = SpawnPage();
    // PickUpPage takes the method and the index from the page itself, so the page goes to slot 6
    // although slot 3 is free.
    Page->PagePickUpMethod = AddPage_SpecificIndex;
    Page->PageSpecificIndex = 6;
    FReflectedCall Call(Page, "PickUpPage");
    Call.Set("Book", Book);
    ASSERT_TRUE(Call.Run());
    EXPECT_EQ(Book->PageArray[6], Page);
    // The class is appended, not stored under its slot number: slot 6 in an empty list gives one
    // entry at index 0.
    ASSERT_EQ(Book->Pages.Num(), 1);
    EXPECT_EQ(Book->Pages[0], ABP_MasterPage_C::StaticClass());

    // The asked slot is taken: the page stays loose, collision on.
    ABP_MasterPage_C* Second = SpawnPage();
    Second->PagePickUpMethod = AddPage_SpecificIndex;
    Second->PageSpecificIndex = 6;
    Second->PickUpPage(Book);
    EXPECT_EQ(Book->PageArray[6], Page);
    EXPECT_EQ(Second->PageIndex, 999);
    EXPECT_EQ(Second->BookReference, nullptr);
    EXPECT_EQ(Second->PageCollision->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
}

TEST_F(AddPageTest, PageLockedToABookClassGoesOnlyIntoExactlyThatClass)
{
    struct FCase
    {
        const char* Name;
        // Pointers to StaticClass, called only inside the loop. Null means no lock here, and no
        // book in the field below.
        UClass* (*Locked)();
        UClass* (*Book)();
        bool bAdded;
    };
    // The lock asks for exactly the same class. Neither a parent nor a child of it matches, so a
    // page locked to the master class does not go into a derived book.
    const FCase Cases[] = {
        {"not locked", nullptr, &ABP_MasterBook_C::StaticClass, true},
        {"locked to the book's class", &ABP_MasterBook_C::StaticClass, &ABP_MasterBook_C::StaticClass, true},
        {"locked to a parent of the book's class", &ABP_MasterBook_C::StaticClass, &ADerivedBook_C::StaticClass, false},
        {"locked to the derived class", &ADerivedBook_C::StaticClass, &ADerivedBook_C::StaticClass, true},
        {"locked to a class derived from the book's", &ADerivedBook_C::StaticClass, &ABP_MasterBook_C::StaticClass, false},
        {"locked, no book", &ABP_MasterBook_C::StaticClass, nullptr, false},
        {"not locked, no book", nullptr, nullptr, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = Case.Book != nullptr ? SpawnBook(Case.Book()) : nullptr;
        ABP_MasterPage_C* Page = SpawnPage();
        Page->LockedToBook = Case.Locked != nullptr ? Case.Locked() : nullptr;
        Page->PickUpPage(Book);
        // Comparing with the expected bool covers both directions, including the rows that pass a
        // null book, where the page has to stay loose.
        EXPECT_EQ(Page->BookReference != nullptr, Case.bAdded);
        if (Book != nullptr)
        {
            // The book is empty and the page keeps its default settings, so an accepted page lands
            // in slot 1.
            EXPECT_EQ(Book->PageArray[1] == Page, Case.bAdded);
        }
    }
}
} // namespace
