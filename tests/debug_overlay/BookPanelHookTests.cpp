// The book's three panel hooks: a held book with its debug switch on shows one panel, refreshes it
// after every change of its slots and queues, and lets it go; panels and entries are collected.

#include "PanelFixture.h"

#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "UI/TextBlock.h"
#include "UI/VerticalBox.h"

namespace
{
class BookPanelHookTest : public FPanelTest
{
};

TEST_F(BookPanelHookTest, WithTheSwitchOffNoPanelIsMadeOrRefreshed)
{
    ABP_MasterBook_C* Book = BookWithPages({1, 2});
    const int32 Objects = GetNumObjects();

    ASSERT_TRUE(FReflectedCall(Book, "AddWidgetDebug").Run());
    ASSERT_TRUE(FReflectedCall(Book, "WidgetDebugUpdate").Run());

    EXPECT_EQ(Book->Widget_Book_Debug, nullptr);
    EXPECT_TRUE(Viewport->GetViewportWidgets().IsEmpty());
    EXPECT_EQ(GetNumObjects(), Objects);

    // A panel that exists is not refreshed while the switch is off.
    Book->ShowDebugWidget = true;
    Book->AddWidgetDebug();
    Book->ShowDebugWidget = false;
    Book->TurnQueueForward = {1};
    Book->WidgetDebugUpdate();
    EXPECT_EQ(Book->Widget_Book_Debug->ForwardCue->GetChildrenCount(), 0);
}

TEST_F(BookPanelHookTest, AddWidgetDebugShowsOnePanelRefreshedForTheBook)
{
    ABP_MasterBook_C* Book = BookWithPages({1, 2});
    Book->ShowDebugWidget = true;

    ASSERT_TRUE(FReflectedCall(Book, "AddWidgetDebug").Run());

    UWidget_Book_Debug_C* Panel = Book->Widget_Book_Debug;
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(Panel->GetClass(), UWidget_Book_Debug_C::StaticClass());
    EXPECT_EQ(Panel->GetOuter(), World) << "made in the book's world";
    EXPECT_EQ(Viewport->GetViewportWidgets(), TArray<UUserWidget*>{Panel});
    EXPECT_EQ(Panel->BookReference, Book);
    EXPECT_EQ(Panel->BookNameText->GetText().ToString(), Book->GetName());
    EXPECT_EQ(Panel->PagesInfo->GetChildrenCount(), 4);

    // A second call neither makes a panel nor refreshes the one there is.
    Panel->BookNameText->SetText(FText::FromString("kept"));
    const int32 Objects = GetNumObjects();
    Book->AddWidgetDebug();
    EXPECT_EQ(Book->Widget_Book_Debug, Panel);
    EXPECT_EQ(GetNumObjects(), Objects);
    EXPECT_EQ(Panel->BookNameText->GetText().ToString(), "kept");
    EXPECT_EQ(Viewport->GetViewportWidgets().Num(), 1);
}

TEST_F(BookPanelHookTest, RemoveWidgetDebugTakesThePanelAwayWhateverTheSwitchSays)
{
    for (const bool bSwitchAtRemoval : {true, false})
    {
        ABP_MasterBook_C* Book = BookShowingPanel({1});
        UWidget_Book_Debug_C* Panel = Book->Widget_Book_Debug;
        Book->ShowDebugWidget = bSwitchAtRemoval;

        EXPECT_TRUE(FReflectedCall(Book, "RemoveWidgetDebug").Run());

        EXPECT_EQ(Book->Widget_Book_Debug, nullptr);
        EXPECT_FALSE(Viewport->Contains(Panel));
        EXPECT_EQ(Panel->BookReference, Book) << "the panel keeps the book it showed";
    }
    // Without a valid panel nothing happens, and the reference stays as it was.
    ABP_MasterBook_C* Book = BookShowingPanel({1});
    UWidget_Book_Debug_C* Pending = Book->Widget_Book_Debug;
    Pending->MarkPendingKill();
    Book->RemoveWidgetDebug();
    EXPECT_EQ(Book->Widget_Book_Debug, Pending);
    EXPECT_TRUE(Viewport->Contains(Pending));
}

TEST_F(BookPanelHookTest, ThePanelFollowsAQueuedTurnOnTheGameClock)
{
    ABP_MasterBook_C* Book = BookShowingPanel({1, 2, 3});
    UWidget_Book_Debug_C* Panel = Book->Widget_Book_Debug;

    Book->GoToNextPage();
    Book->GoToNextPage();
    EXPECT_EQ(EntryTexts(Panel->ForwardCue), (TArray<FString>{"0", "1"}));
    EXPECT_EQ(Panel->NextIndexText->GetText().ToString(), "Next Index: 2");

    // The first turn plays on the 25th call of the queue timer, which first calls two periods on.
    TickFor(0.30f, 0.01f);
    EXPECT_EQ(EntryTexts(Panel->ForwardCue), TArray<FString>{"1"});
    EXPECT_EQ(EntryTexts(Panel->PagesInfo)[0], "Front Cover | Index: 0 | Queue: true | Turn: true  ");
    // Slot 1, still queued, already counts on the turned side.
    EXPECT_EQ(Panel->PreviousIndexText->GetText().ToString(), "Previous Index: 1");

    Book->GoToPreviousPage();
    EXPECT_EQ(EntryTexts(Panel->ForwardCue), TArray<FString>{}) << "the backward request cancels the forward queue";
    EXPECT_EQ(EntryTexts(Panel->BackwwardsCue), TArray<FString>{"0"});
}

TEST_F(BookPanelHookTest, RefreshedEntriesAndRemovedPanelsAreCollected)
{
    ABP_MasterBook_C* Book = BookShowingPanel({1, 2, 3, 4});
    Book->TurnQueueForward = {1, 2, 3};
    Book->WidgetDebugUpdate();
    CollectGarbage();
    const int32 AfterOneRefresh = GetNumObjects();

    for (int32 Refresh = 0; Refresh < 50; ++Refresh)
    {
        Book->WidgetDebugUpdate();
    }
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), AfterOneRefresh);

    Book->RemoveWidgetDebug();
    CollectGarbage();
    const int32 WithoutPanel = GetNumObjects();
    EXPECT_LT(WithoutPanel, AfterOneRefresh);
    for (int32 Cycle = 0; Cycle < 10; ++Cycle)
    {
        Book->AddWidgetDebug();
        Book->WidgetDebugUpdate();
        Book->RemoveWidgetDebug();
    }
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), WithoutPanel);
}
} // namespace
