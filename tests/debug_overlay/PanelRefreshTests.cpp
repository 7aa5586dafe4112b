// The panel's refresh: what each update shows of the book, what it leaves alone, and how it takes
// missing books, widgets and entry classes.

#include "PanelFixture.h"

#include "content/SampleAssets.h"
#include "content/Widget_Book_PageInfo.h"

#include "Core/Logging.h"
#include "Core/ScriptMessages.h"
#include "Object/Class.h"
#include "UI/TextBlock.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "UI/WidgetTree.h"
#include "World/EngineReset.h"
#include "World/World.h"

#include <vector>

namespace
{
// Gives each test a new panel on top of the shared panel fixture and drives it through one entry
// point, Refresh. The tests read the result back as texts, the summary blocks through SummaryTexts
// and the list entries through EntryTexts, so a wrong order or a stale entry shows up as a plain
// list difference.
class PanelRefreshTest : public FPanelTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the panel is created in the surroundings it
        // prepares.
        FPanelTest::SetUp();
        Panel = CreatePanel();
    }

    void Refresh(ABP_MasterBook_C* Book) { Panel->UpdateCueDebug(Book); }

    // Replaces an entry of the panel class's used-asset list, as content without that asset would.
    static void SetEntryClass(int32 Index, UClass* Class)
    {
        // UsedAssets belongs to the class object, not to Panel, so a replacement stays until the
        // entry is written again. Index 1 holds the class of the queue entries: the tests below
        // change it without affecting the page list.
        Cast<UDynamicClass>(UWidget_Book_Debug_C::StaticClass())->UsedAssets[Index] = Class;
    }

    UWidget_Book_Debug_C* Panel = nullptr;
};

// EXPECT_EQ cannot deduce a type from a bare {}, so the empty list needs a typed name.
const TArray<FString> NoEntries;

TEST_F(PanelRefreshTest, AFreshPanelShowsItsConstructionTextsAndEmptyLists)
{
    // SummaryTexts returns the five blocks in this order: name, page total, turned count, next
    // index, previous index.
    const TArray<FString> Construction{"Book name", "Total Amount Of Pages", "Turned Pages", "Next Index", "Previous Index"};
    EXPECT_EQ(SummaryTexts(Panel), Construction);
    for (const char* Label : {"ForwardCueText", "BackwardsCueText", "TextBlock_155"})
    {
        EXPECT_NE(Panel->WidgetTree->FindWidget<UTextBlock>(FName(Label)), nullptr) << Label;
    }
    EXPECT_EQ(Panel->WidgetTree->FindWidget<UTextBlock>(FName("ForwardCueText"))->GetText().ToString(), "Forward Cue");
    EXPECT_EQ(Panel->WidgetTree->FindWidget<UTextBlock>(FName("BackwardsCueText"))->GetText().ToString(), "Backward Cue");
    EXPECT_EQ(Panel->WidgetTree->FindWidget<UTextBlock>(FName("TextBlock_155"))->GetText().ToString(), "Book Content:");
    EXPECT_EQ(EntryTexts(Panel->ForwardCue), NoEntries);
    EXPECT_EQ(EntryTexts(Panel->BackwwardsCue), NoEntries);
    EXPECT_EQ(EntryTexts(Panel->PagesInfo), NoEntries);
}

TEST_F(PanelRefreshTest, ABookWithPagesInSlotsOneToFiveShowsSevenLines)
{
    ABP_MasterBook_C* Book = BookWithPages({1, 2, 3, 4, 5});

    Refresh(Book);

    // The total counts the five pages only, while turned and remaining cover 27 slots: 0 + 27.
    // Nothing has turned, so the next index is slot 0. The list stands in parentheses because the
    // commas inside its braces would otherwise split the macro's arguments.
    EXPECT_EQ(SummaryTexts(Panel), (TArray<FString>{Book->GetName(), "Total Amount Of Pages: 5", "Turned: 0 Remaining: 27",
                                                    "Next Index: 0", "No Previous"}));
    TArray<FString> Lines{"Front Cover | Index: 0 | Queue: false | Turn: false  "};
    for (int32 Slot = 1; Slot <= 5; ++Slot)
    {
        const ABP_MasterPage_C* Page = Book->PageArray[Slot];
        // PageIndex equals the slot here, so the loop variable serves as the expected index. A
        // page line has no bar between the order and Queue and no trailing spaces, whereas a cover
        // line ends in two spaces; the comparison is exact.
        Lines.Add(Page->GetName() + " | Index: " + LexToString(Slot) + " | Order: " + LexToString(Page->OrderNumber) +
                  " Queue: false | Turn: false");
    }
    Lines.Add("Back Cover | Index: 26 | Queue: false | Turn: false  ");
    EXPECT_EQ(EntryTexts(Panel->PagesInfo), Lines);
    EXPECT_EQ(EntryTexts(Panel->ForwardCue), NoEntries);
    EXPECT_EQ(EntryTexts(Panel->BackwwardsCue), NoEntries);
    EXPECT_EQ(Panel->BookReference, Book);
}

TEST_F(PanelRefreshTest, PageLinesShowEachPagesOwnIndexAndOrderWithTheFlagsOfItsSlot)
{
    ABP_MasterBook_C* Book = BookWithPages({1, 3, 4, 6});
    ABP_MasterPage_C* Moved = Book->PageArray[3];
    // Slot 3 now holds a page that claims index 9. Its line must say 9 but still take its flags
    // from slot 3, where Queue is true.
    Moved->PageIndex = 9;
    Moved->OrderNumber = -4;
    MarkTurned(Book, {0, 1});
    MarkQueued(Book, {3});
    // A page pending destruction makes no line.
    Book->PageArray[4]->K2_DestroyActor();

    Refresh(Book);

    // Lines follow the slots, not PageIndex: the page showing 9 stands before the one in slot 6.
    // Four slots were filled, but slot 4 gives no line, which leaves three page lines between the
    // covers.
    const TArray<FString> Lines{
        "Front Cover | Index: 0 | Queue: true | Turn: true  ",
        Book->PageArray[1]->GetName() + " | Index: 1 | Order: " + LexToString(Book->PageArray[1]->OrderNumber) + " Queue: true | Turn: true",
        Moved->GetName() + " | Index: 9 | Order: -4 Queue: true | Turn: false",
        Book->PageArray[6]->GetName() + " | Index: 6 | Order: " + LexToString(Book->PageArray[6]->OrderNumber) + " Queue: false | Turn: false",
        "Back Cover | Index: 26 | Queue: false | Turn: false  ",
    };
    EXPECT_EQ(EntryTexts(Panel->PagesInfo), Lines);
    // Slots 0 and 1 are marked, yet the turned count reads 1; with no slot marked it reads 0. In
    // both cases the two numbers add up to 27.
    EXPECT_EQ(Panel->TurnedPagesText->GetText().ToString(), "Turned: 1 Remaining: 26");
    bool bFound = false;
    int32 Previous = 0;
    Book->FindPreviousIndex(bFound, Previous);
    // Stops here if the book finds no previous index, since Previous would then be no value to
    // compare the text with.
    ASSERT_TRUE(bFound);
    EXPECT_EQ(Panel->PreviousIndexText->GetText().ToString(), "Previous Index: " + LexToString(Previous));
}

TEST_F(PanelRefreshTest, QueueListsShowTheQueuedSlotsInQueueOrder)
{
    ABP_MasterBook_C* Book = BookWithPages({1, 2, 3, 4, 5, 6});
    const struct
    {
        TArray<int32> Forward;
        TArray<int32> Backward;
        TArray<FString> ForwardEntries;
        TArray<FString> BackwardEntries;
    } Cases[] = {
        {{4, 5, 6}, {}, {"4", "5", "6"}, {}},
        {{}, {3, 1}, {}, {"3", "1"}},
        {{}, {}, {}, {}},
        {{26}, {0}, {"26"}, {"0"}},
    };
    // The rows share one panel and one book, so each refresh must also remove what the row before
    // left: after 4, 5, 6 the forward list has to be empty. The queue 3, 1 shows that slots are
    // not sorted.
    for (const auto& Case : Cases)
    {
        Book->TurnQueueForward = Case.Forward;
        Book->TurnQueueBackwards = Case.Backward;

        Refresh(Book);

        EXPECT_EQ(EntryTexts(Panel->ForwardCue), Case.ForwardEntries);
        EXPECT_EQ(EntryTexts(Panel->BackwwardsCue), Case.BackwardEntries);
    }
    // The backward list is the tree's widget of that exact name.
    EXPECT_EQ(Panel->BackwwardsCue, Panel->WidgetTree->FindWidget(FName("BackwwardsCue")));
}

TEST_F(PanelRefreshTest, NextAndPreviousIndexFallBackWhenTheBookFindsNone)
{
    ABP_MasterBook_C* Book = BookWithPages({1, 2});
    const struct
    {
        std::vector<int32> Turned;
        const char* Next;
        const char* Previous;
    } Cases[] = {
        {{}, "Next Index: 0", "No Previous"},
        {{0, 1}, "Next Index: 2", "Previous Index: 1"},
        // Every slot on the turned side: nothing left to turn forward.
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}, "No Next", "Previous Index: 26"},
    };
    for (const auto& Case : Cases)
    {
        // The book is shared by the rows, so both flags of each slot are cleared before the row's
        // own slots are marked.
        for (int32 Slot = 0; Slot < Book->PageArray.Num(); ++Slot)
        {
            Book->PageStartedTurn[Slot] = Book->PageQueueAdded[Slot] = false;
        }
        for (int32 Slot : Case.Turned)
        {
            Book->PageStartedTurn[Slot] = Book->PageQueueAdded[Slot] = true;
        }

        Refresh(Book);

        // With slots 0 and 1 marked, the next index is 2, the first unmarked slot, and the
        // previous index is 1, the last marked one.
        EXPECT_EQ(Panel->NextIndexText->GetText().ToString(), Case.Next);
        EXPECT_EQ(Panel->PreviousIndexText->GetText().ToString(), Case.Previous);
    }
}

TEST_F(PanelRefreshTest, ARefreshWithoutAValidBookChangesNothingOnScreen)
{
    ABP_MasterBook_C* Shown = BookWithPages({1, 2});
    Shown->TurnQueueForward = {1};
    Refresh(Shown);
    const TArray<FString> Summary = SummaryTexts(Panel);
    const TArray<FString> Lines = EntryTexts(Panel->PagesInfo);
    // Equal texts cannot tell kept entries from rebuilt ones; the address of the first entry can.
    const UWidget* FirstLine = Panel->PagesInfo->GetChildAt(0);

    ABP_MasterBook_C* Destroyed = BookWithPages({1});
    Destroyed->K2_DestroyActor();
    // The destroyed book is still a non-null pointer, so a null check alone would not stop it.
    for (ABP_MasterBook_C* Book : {static_cast<ABP_MasterBook_C*>(nullptr), Destroyed})
    {
        FScopedLogCapture Log;
        FScopedScriptMessageCapture Messages;

        Refresh(Book);

        EXPECT_EQ(Panel->BookReference, Book) << "the book is kept even when it is not valid";
        EXPECT_EQ(SummaryTexts(Panel), Summary);
        EXPECT_EQ(EntryTexts(Panel->PagesInfo), Lines);
        EXPECT_EQ(Panel->PagesInfo->GetChildAt(0), FirstLine) << "the entries are the same ones";
        EXPECT_EQ(EntryTexts(Panel->ForwardCue), TArray<FString>{"1"});
        EXPECT_TRUE(Log.Lines().IsEmpty());
        EXPECT_TRUE(Messages.Messages().IsEmpty());
    }
}

TEST_F(PanelRefreshTest, AnEmptySlotArrayGivesTheBackCoverIndexMinusOneAndReportsItsReads)
{
    ABP_MasterBook_C* Book = SpawnBook();
    // Only the slots go; the flag arrays keep their 27 elements. The back cover index is the slot
    // count minus one, 0 - 1 = -1, while the front cover still reads index 0 in range.
    Book->PageArray.Empty();
    FScopedScriptMessageCapture Messages;

    Refresh(Book);

    EXPECT_EQ(EntryTexts(Panel->PagesInfo), (TArray<FString>{"Front Cover | Index: 0 | Queue: false | Turn: false  ",
                                                             "Back Cover | Index: -1 | Queue: false | Turn: false  "}));
    // The back cover's two flags are read at -1, out of range of the 27 flags of each kind.
    EXPECT_EQ(Messages.Count(ScriptMessages::AccessOutOfBounds(-1, 27)), 2);
}

TEST_F(PanelRefreshTest, AMissingTextBlockIsSkippedAndTheOtherUpdatesRun)
{
    // Clearing the panel's pointer leaves the block in the widget tree, so this saved pointer can
    // show that nothing was written to it.
    UTextBlock* NextIndexBlock = Panel->NextIndexText;
    Panel->NextIndexText = nullptr;
    Panel->PagesInfo = nullptr;
    ABP_MasterBook_C* Book = BookWithPages({1});
    Book->TurnQueueForward = {0};

    Refresh(Book);

    EXPECT_EQ(NextIndexBlock->GetText().ToString(), "Next Index");
    EXPECT_EQ(Panel->TotalAmountText->GetText().ToString(), "Total Amount Of Pages: 1");
    EXPECT_EQ(Panel->PreviousIndexText->GetText().ToString(), "No Previous");
    EXPECT_EQ(EntryTexts(Panel->ForwardCue), TArray<FString>{"0"});
    // Panel->PagesInfo is null by now, so the list is looked up in the tree by its name.
    EXPECT_EQ(EntryTexts(Panel->WidgetTree->FindWidget<UVerticalBox>(FName("PagesInfo"))), NoEntries)
        << "lines for a missing list go nowhere";
}

TEST_F(PanelRefreshTest, EntryClassesThatCannotTakeTheirValueAreReportedOrMakeNoEntries)
{
    ABP_MasterBook_C* Book = BookWithPages({1});
    Book->TurnQueueForward = {1};
    const struct
    {
        const char* Case;
        UClass* QueueEntryClass;
        TArray<FString> ForwardEntries;
        int32 Errors;
        int32 Warnings;
    } Cases[] = {
        // Its "SetCueNumber" takes a text: the entry is shown without the slot number.
        {"a text entry", UWidget_Book_PageInfo_C::StaticClass(), {""}, 1, 0},
        // A user widget without "SetCueNumber".
        {"a plain user widget", UUserWidget::StaticClass(), {"(no text)"}, 1, 0},
        // Not a user widget class: the engine refuses to create it.
        {"an actor class", AActor::StaticClass(), {}, 0, 1},
        {"no class", nullptr, {}, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Case);
        SetEntryClass(1, Case.QueueEntryClass);
        // A new capture for each row keeps the counts from adding up across rows.
        FScopedLogCapture Log;

        Refresh(Book);

        EXPECT_EQ(EntryTexts(Panel->ForwardCue), Case.ForwardEntries);
        int32 Errors = 0;
        int32 Warnings = 0;
        // Errors and warnings are counted apart: an entry that is created but cannot take its
        // number gives an error, a class that cannot be created gives a warning, and a null class
        // gives neither.
        for (const FLogLine& Line : Log.Lines())
        {
            Errors += Line.Verbosity == ELogVerbosity::Error ? 1 : 0;
            Warnings += Line.Verbosity == ELogVerbosity::Warning ? 1 : 0;
        }
        EXPECT_EQ(Errors, Case.Errors);
        EXPECT_EQ(Warnings, Case.Warnings);
        // Front cover, the page in slot 1 and back cover; their entry class is a different used
        // asset.
        EXPECT_EQ(EntryTexts(Panel->PagesInfo).Num(), 3) << "the page list is made as ever";
    }
    // Repeats the text entry row to check the wording of its message, which has to name the entry
    // class, the function it lacks and the entry shown.
    SetEntryClass(1, UWidget_Book_PageInfo_C::StaticClass());
    FScopedLogCapture Log;
    Refresh(Book);
    ASSERT_EQ(Log.Lines().Num(), 1);
    EXPECT_EQ(Log.Lines()[0].Text, "Widget_Book_Debug_C: the list entry class Widget_Book_PageInfo_C has no \"SetCueNumber\" taking one int32; " +
                                       Panel->ForwardCue->GetChildAt(0)->GetName() + " is shown without it");
}

// A run in which the content has no Widget_Book_QueIndex_C: the panel class finds no second used asset.
class PanelWithoutQueueEntriesTest : public testing::Test
{
protected:
    // The page entry class is requested but Widget_Book_QueIndex_C is not, which is what leaves
    // the second asset unfound. The reset comes first, or a class built by an earlier test could
    // still be there.
    void SetUp() override
    {
        ResetEngineForTests();
        UWidget_Book_PageInfo_C::StaticClass();
        CreateSampleAssets();
        World = UWorld::CreateWorld();
        World->BeginPlay();
        Viewport = std::make_unique<FGameViewport>();
    }

    void TearDown() override
    {
        // The viewport is released before the reset, in the reverse order of SetUp.
        Viewport.reset();
        ResetEngineForTests();
    }

    UWorld* World = nullptr;
    std::unique_ptr<FGameViewport> Viewport;
};

TEST_F(PanelWithoutQueueEntriesTest, BothQueueListsStayEmptyWithoutAMessage)
{
    // Capturing starts before this test requests the panel class, so a message from the asset
    // lookup would be caught as well as one from a refresh.
    FScopedLogCapture Log;
    UWidget_Book_Debug_C* Panel = Cast<UWidget_Book_Debug_C>(UWidgetBlueprintLibrary::Create(World, UWidget_Book_Debug_C::StaticClass(), nullptr));
    ASSERT_NE(Panel, nullptr);
    const UDynamicClass* PanelClass = Cast<UDynamicClass>(UWidget_Book_Debug_C::StaticClass());
    ASSERT_EQ(PanelClass->UsedAssets.Num(), 2);
    EXPECT_EQ(PanelClass->UsedAssets[1], nullptr) << "the missing asset keeps its place";

    ABP_MasterBook_C* Book = World->SpawnActor<ABP_MasterBook_C>(ABP_MasterBook_C::StaticClass());
    Book->TurnQueueForward = {1, 2};
    Book->TurnQueueBackwards = {3};
    // The second pass refreshes lists that were already built once. The two lines, both covers of
    // a book without pages, must not grow to four.
    for (int32 Pass = 0; Pass < 2; ++Pass)
    {
        Panel->UpdateCueDebug(Book);
        EXPECT_EQ(Panel->ForwardCue->GetChildrenCount(), 0);
        EXPECT_EQ(Panel->BackwwardsCue->GetChildrenCount(), 0);
        EXPECT_EQ(Panel->PagesInfo->GetChildrenCount(), 2);
    }
    EXPECT_TRUE(Log.Lines().IsEmpty());
}
} // namespace
