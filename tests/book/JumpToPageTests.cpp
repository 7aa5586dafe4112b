// Jumping to a page: the target a selection gives and its admission, the runs of turns that
// TurnToPage queues, and the pose, flags, cover and stack that GoToPageInstantly sets at once.

#include "TestEnvironment.h"
#include "TurningTestBook.h"

#include "Core/Logging.h"
#include "Core/ScriptMessages.h"
#include "Object/ObjectGlobals.h"
#include "World/AnimationAsset.h"
#include "World/KismetSystemLibrary.h"
#include "World/SkeletalMeshComponent.h"

#include <string>
#include <vector>

namespace
{
using FSlots = std::vector<int32>;
using FTexts = std::vector<std::string>;

// The last slot of the book. The slot arrays have 27 entries: 0 is the front cover, 1 to 25 are
// page slots and 26 is the back cover.
constexpr int32 BackCover = 26;

UAnimationAsset* PageFolding()
{
    return FindObject<UAnimationAsset>(nullptr, "/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding");
}

// Slots from First to Last, in that order.
FSlots Run(int32 First, int32 Last)
{
    FSlots Slots;
    // Stops short of Last, which is added after the loop. That way the run includes both ends in
    // either direction, and Run(3, 3) gives the single slot 3.
    for (int32 Slot = First; Slot != Last; Slot += First < Last ? 1 : -1)
    {
        Slots.push_back(Slot);
    }
    Slots.push_back(Last);
    return Slots;
}

// Puts runs one after another, so a queue that leaps over empty slots can be written as Run(0, 10)
// followed by {BackCover}.
FSlots Join(std::initializer_list<FSlots> Parts)
{
    FSlots Joined;
    for (const FSlots& Part : Parts)
    {
        Joined.insert(Joined.end(), Part.begin(), Part.end());
    }
    return Joined;
}

// Fixture for both ways to jump. Jump makes the reflected call, QueuesIdle and ExpectPagesOpenedAt
// check the state left behind, and tests that need other pages replace Book with a new one.
class JumpToPageTest : public FTurningTest
{
protected:
    // A closed book with pages in slots 1 to 10.
    void SetUp() override
    {
        FTurningTest::SetUp();
        Book = SpawnRecordingBook({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    }

    // The two functions take the same parameters, so one helper serves both. The parameter names
    // are given as text and have to match the functions' own, spelling included.
    void Jump(const char* Function, E_GoToSelection GoTo, int32 Index) const
    {
        FReflectedCall Call(Book, Function);
        Call.Set("GoTo", GoTo).Set<int32>("SpesificIndex", Index);
        ASSERT_TRUE(Call.Run());
    }
    void GoToPageInstantly(E_GoToSelection GoTo, int32 Index) const { Jump("GoToPageInstantly", GoTo, Index); }
    void TurnToPage(E_GoToSelection GoTo, int32 Index) const { Jump("TurnToPage", GoTo, Index); }

    float CoverPosition() const { return Book->CoverSkeletonMesh->GetPosition(); }
    // Looks at the timers as well as the lists: a queue that has run empty but still ticks does
    // not count as idle.
    bool QueuesIdle() const
    {
        return Book->TurnQueueForward.IsEmpty() && Book->TurnQueueBackwards.IsEmpty() &&
               !UKismetSystemLibrary::K2_IsValidTimerHandle(Book->Timer_QueueForward) &&
               !UKismetSystemLibrary::K2_IsValidTimerHandle(Book->Timer_QueueBackward);
    }

    // Every page slot below Target turned and posed turned, every other page slot not.
    void ExpectPagesOpenedAt(int32 Target) const
    {
        // Leaves out slots 0 and 26, whose flags follow rules of their own and are checked by the
        // callers.
        for (int32 Slot = 1; Slot < BackCover; ++Slot)
        {
            const ABP_MasterPage_C* Page = Book->PageArray[Slot];
            // An empty slot has no mesh to look at, and a jump leaves its flags as they were, so
            // nothing can be expected of it here.
            if (Page == nullptr)
            {
                continue;
            }
            SCOPED_TRACE(Slot);
            EXPECT_EQ(Book->PageStartedTurn[Slot], Slot < Target);
            EXPECT_EQ(Book->PageQueueAdded[Slot], Slot < Target);
            EXPECT_EQ(Page->PageSkeletonMesh->GetPosition(), Slot < Target ? 1.0f : 0.0f);
        }
    }

    ATurnRecordingBook_C* Book = nullptr;
};

// --- Target selection and admission ---

struct FTargetCase
{
    const char* Name;
    E_GoToSelection GoTo;
    int32 Index;
    // The first slot left unturned: with 5, pages 1 to 4 lie on the turned side and 5 does not.
    // The back cover is the exception and is turned itself.
    int32 Target;
    float Cover;
    bool bFrontCoverTurned;
    bool bBackCoverTurned;
};

// With ten pages an open book holds its cover at 1 + slot / 10, so slot 1 gives 1.1 and slot 10
// gives 2.0. The closed ends are 0 at the front and 3 at the back. Rows that do not use the index
// carry one that would lead elsewhere, so using it by mistake would show.
const std::vector<FTargetCase> TargetCases = {
    {"a page", GoToSelection_SpecificIndex, 5, 5, 1.5f, true, false},
    {"the first page", GoToSelection_SpecificIndex, 1, 1, 1.1f, true, false},
    {"the last page", GoToSelection_SpecificIndex, 10, 10, 2.0f, true, false},
    {"the front cover", GoToSelection_SpecificIndex, 0, 0, 0.0f, false, false},
    {"the back cover", GoToSelection_SpecificIndex, BackCover, BackCover, 3.0f, true, true},
    {"the last valid page", GoToSelection_LastValidPage, 3, 10, 2.0f, true, false},
    {"the start, whatever the index", GoToSelection_BookStart, 7, 0, 0.0f, false, false},
    {"the end", GoToSelection_BookEnd, 7, BackCover, 3.0f, true, true},
    {"an unknown selection is the start", E_GoToSelection::E_MAX, 7, 0, 0.0f, false, false},
    {"another unknown selection", static_cast<E_GoToSelection>(200), 7, 0, 0.0f, false, false},
};

TEST_F(JumpToPageTest, InstantJumpOpensTheBookAtTheSelectedSlot)
{
    for (const FTargetCase& Case : TargetCases)
    {
        SCOPED_TRACE(Case.Name);
        // Opened somewhere else first, with a page folding back.
        GoToPageInstantly(GoToSelection_SpecificIndex, 7);
        PageIn(Book, 4)->PageSkeletonMesh->SetAnimation(PageFolding());
        PageIn(Book, 4)->TurnPageBackwards();
        // Makes sure the fold is really playing, as otherwise the later check that the jump has
        // stopped it would pass for nothing.
        EXPECT_TRUE(PageIn(Book, 4)->PageSkeletonMesh->IsPlaying());
        // The first jump refreshed the panel too; only the refreshes of the second are to be
        // counted.
        Book->PanelRefreshes = 0;

        GoToPageInstantly(Case.GoTo, Case.Index);
        ExpectPagesOpenedAt(Case.Target);
        EXPECT_FLOAT_EQ(CoverPosition(), Case.Cover);
        EXPECT_EQ(Book->PageStartedTurn[0], Case.bFrontCoverTurned);
        EXPECT_EQ(Book->PageQueueAdded[0], Case.bFrontCoverTurned);
        EXPECT_EQ(Book->PageStartedTurn[BackCover], Case.bBackCoverTurned);
        EXPECT_EQ(Book->PageQueueAdded[BackCover], Case.bBackCoverTurned);
        EXPECT_FALSE(PageIn(Book, 4)->PageSkeletonMesh->IsPlaying());
        // One refresh comes from each of the two queue cancels and one from the jump, even with
        // both queues empty.
        EXPECT_EQ(Book->PanelRefreshes, 3) << "both cancels and the jump refresh the panel";
    }
}

struct FRefusedCase
{
    const char* Name;
    int32 Index;
    // Slot 15 lies inside the array and is merely empty, so no message comes from the array
    // access. 40 and -1 are outside its 27 entries and are reported.
    std::vector<std::string> ScriptMessages;
};

const std::vector<FRefusedCase> RefusedCases = {
    {"an empty page slot", 15, {}},
    {"beyond the book", 40, {"Attempted to access index 40 from array of length 27!"}},
    {"below the book", -1, {"Attempted to access index -1 from array of length 27!"}},
};

TEST_F(JumpToPageTest, TargetWithoutAPageIsRefusedAndTheQueuesRunOn)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    Book->DebugPrintToLog = true;
    // With 0 to 2 turned, the next request queues slot 3. World time stands still for the rest of
    // the test, so that queue should look the same after each refused call.
    MarkTurned(Book, {0, 1, 2});
    ASSERT_TRUE(FReflectedCall(Book, "GoToNextPage").Run());
    const FTimerHandle Running = Book->Timer_QueueForward;
    for (const FRefusedCase& Case : RefusedCases)
    {
        for (const char* Function : {"TurnToPage", "GoToPageInstantly"})
        {
            SCOPED_TRACE(std::string(Case.Name) + ", " + Function);
            Book->PanelRefreshes = 0;
            FScopedLogCapture Log;
            FScopedScriptMessageCapture Messages;
            Jump(Function, GoToSelection_SpecificIndex, Case.Index);
            EXPECT_EQ(Log.Count("Did Not Find A Page To Go To"), 1);
            EXPECT_EQ(Log.Lines().Num(), 1);
            // Checked before the texts are compared, since the loop below indexes the expected
            // list by the number of messages received.
            EXPECT_EQ(Messages.Messages().Num(), static_cast<int32>(Case.ScriptMessages.size()));
            if (Messages.Messages().Num() != static_cast<int32>(Case.ScriptMessages.size()))
            {
                continue;
            }
            for (int32 Index = 0; Index < Messages.Messages().Num(); ++Index)
            {
                EXPECT_EQ(Messages.Messages()[Index].Text, Case.ScriptMessages[static_cast<std::size_t>(Index)]);
            }
            EXPECT_EQ(AsVector(Book->TurnQueueForward), FSlots{3});
            EXPECT_EQ(Book->Timer_QueueForward, Running);
            EXPECT_EQ(QueuedSlots(Book), (FSlots{0, 1, 2, 3}));
            // A cancel would refresh the panel, so 0 shows that the target is refused before
            // either queue is touched.
            EXPECT_EQ(Book->PanelRefreshes, 0);
        }
    }
}

// --- Turning to a page through the queues ---

struct FRunCase
{
    // One row for TurnToPage: the pages and flags of the book before the call, the selection, and
    // the two queues it has to leave, written in the order in which the slots will turn.
    const char* Name;
    FSlots Pages;
    FSlots Turned;
    // Marked queued forward, or turned without being queued, by hand: states only direct calls make.
    FSlots QueuedOnly;
    FSlots TurnedOnly;
    E_GoToSelection GoTo;
    int32 Index;
    FSlots ForwardQueue;
    FSlots BackwardQueue;
};

// Has to stand above RunCases, as does AllTurned: globals of one file are initialised from top to
// bottom, and the table copies both.
const FSlots TenPages = Run(1, 10);
// The state of a ten-page book closed on its back: the empty slots 11 to 25 are not marked.
const FSlots AllTurned = Join({Run(0, 10), {BackCover}});

// A forward run starts at the next unturned slot and ends before the target: with 0 and 1 turned,
// a jump to 5 queues 2, 3, 4. Only BookEnd adds the back cover. A backward run starts one slot
// past the turned ones and includes the target: with 0 to 7 turned, 5 gives 8, 7, 6, 5. In the row
// with skips, 4 is turned, 6 empty and 7 queued, which leaves 2, 3, 5, 8.
const std::vector<FRunCase> RunCases = {
    {"to the end from a closed book, the back cover included", TenPages, {}, {}, {}, GoToSelection_BookEnd, 0,
     Join({Run(0, 10), {BackCover}}), {}},
    {"to the last slot: the back cover stays", TenPages, {}, {}, {}, GoToSelection_SpecificIndex, BackCover, Run(0, 10), {}},
    {"to the start from a book closed on the back", TenPages, AllTurned, {}, {}, GoToSelection_BookStart, 0, {},
     Join({{BackCover}, Run(10, 0)})},
    {"forward to a page, the target unturned", TenPages, {0, 1}, {}, {}, GoToSelection_SpecificIndex, 5, {2, 3, 4}, {}},
    {"backward to a page, the next slot included", TenPages, Run(0, 7), {}, {}, GoToSelection_SpecificIndex, 5, {}, {8, 7, 6, 5}},
    {"to the last page", TenPages, {}, {}, {}, GoToSelection_LastValidPage, 0, Run(0, 9), {}},
    {"to the start from an open book", TenPages, {0, 1, 2}, {}, {}, GoToSelection_BookStart, 0, {}, {3, 2, 1, 0}},
    {"an unknown selection goes to the start", TenPages, {0, 1, 2}, {}, {}, E_GoToSelection::E_MAX, 6, {}, {3, 2, 1, 0}},
    {"to the slot that turns next: nothing", TenPages, {0, 1}, {}, {}, GoToSelection_SpecificIndex, 2, {}, {}},
    {"forward runs skip empty, turned and queued slots", {1, 2, 3, 4, 5, 7, 8, 9}, {0, 1}, {7}, {4}, GoToSelection_SpecificIndex, 9,
     {2, 3, 5, 8}, {}},
    {"backward runs skip only empty slots", {1, 2, 3, 4, 5, 6, 8, 9, 10}, Run(0, 8), {}, {}, GoToSelection_SpecificIndex, 4, {},
     {9, 8, 6, 5, 4}},
    {"backward runs ignore the flags", TenPages, {0, 1, 2, 3, 5}, {4}, {}, GoToSelection_SpecificIndex, 1, {}, {6, 5, 4, 3, 2, 1}},
};

TEST_F(JumpToPageTest, TurnToPageQueuesOneTurnPerSlotOnTheWay)
{
    for (const FRunCase& Case : RunCases)
    {
        SCOPED_TRACE(Case.Name);
        // A new book for each row, so no flag, queue or timer carries over.
        Book = SpawnRecordingBook();
        for (int32 Slot : Case.Pages)
        {
            AddPages(Book, {Slot}, ATurnRecordingPage_C::StaticClass());
        }
        PutOnTurnedSide(Book, Case.Turned);
        for (int32 Slot : Case.QueuedOnly)
        {
            Book->PageQueueAdded[Slot] = true;
        }
        for (int32 Slot : Case.TurnedOnly)
        {
            Book->PageStartedTurn[Slot] = true;
        }
        TurnToPage(Case.GoTo, Case.Index);
        EXPECT_EQ(AsVector(Book->TurnQueueForward), Case.ForwardQueue);
        EXPECT_EQ(AsVector(Book->TurnQueueBackwards), Case.BackwardQueue);
        // A timer runs only for a queue that has entries; a jump with nothing to turn starts
        // neither.
        EXPECT_EQ(UKismetSystemLibrary::K2_IsValidTimerHandle(Book->Timer_QueueForward), !Case.ForwardQueue.empty());
        EXPECT_EQ(UKismetSystemLibrary::K2_IsValidTimerHandle(Book->Timer_QueueBackward), !Case.BackwardQueue.empty());
        for (int32 Slot : Case.ForwardQueue)
        {
            EXPECT_TRUE(Book->PageQueueAdded[Slot]) << Slot;
        }
        for (int32 Slot : Case.BackwardQueue)
        {
            // The flag is cleared as soon as the slot is queued to go back, before any page has
            // moved.
            EXPECT_FALSE(Book->PageQueueAdded[Slot]) << Slot;
        }
    }
}

TEST_F(JumpToPageTest, TurnToPageCancelsBothQueuesFirst)
{
    MarkTurned(Book, {0, 1, 2, 3});
    ASSERT_TRUE(FReflectedCall(Book, "GoToPreviousPage").Run());
    ASSERT_TRUE(FReflectedCall(Book, "GoToPreviousPage").Run());
    // Both slots must be waiting here, or the cancel below would have nothing to put back.
    ASSERT_EQ(AsVector(Book->TurnQueueBackwards), (FSlots{3, 2}));

    // The cancel puts 2 and 3 back on the turned side, so 4 turns next, as asked: nothing is queued.
    TurnToPage(GoToSelection_SpecificIndex, 4);
    EXPECT_TRUE(QueuesIdle());
    EXPECT_EQ(QueuedSlots(Book), (FSlots{0, 1, 2, 3}));

    ASSERT_TRUE(FReflectedCall(Book, "GoToNextPage").Run());
    TurnToPage(GoToSelection_SpecificIndex, 2);
    EXPECT_TRUE(Book->TurnQueueForward.IsEmpty());
    // The cancel takes slot 4 off the forward queue again, which makes it the next to turn. The
    // run back to 2 therefore starts at 4, the unturned slot after 3.
    EXPECT_EQ(AsVector(Book->TurnQueueBackwards), (FSlots{4, 3, 2}));
}

TEST_F(JumpToPageTest, TurnsToTheEndAndBackPlayOneAfterAnother)
{
    Book = SpawnRecordingBook({1, 2, 3});
    // Frame by frame, as a level plays: a timer set during a frame counts from the frame's end.
    TurnToPage(GoToSelection_BookEnd, 0);
    TickFor(1.4f);
    // Each page turn is followed by the cover's spread for the same slot, while the two covers
    // turn without one.
    EXPECT_EQ(Book->Turns, (FTexts{"front cover forward", "page 1 forward", "spread 1 forward", "page 2 forward", "spread 2 forward",
                                   "page 3 forward", "spread 3 forward", "back cover forward"}));
    // Five slots are queued, 0 to 3 and 26, and their turns start 25 calls apart. The total of 126
    // leaves no room for a sixth turn.
    EXPECT_EQ(PlayingCalls(Book->ForwardCalls), (std::vector<int32>{25, 50, 75, 100, 125}));
    EXPECT_EQ(Book->ForwardCalls.size(), 126u);
    // The back cover has begun to close before this point but needs 101 ticks of 0.01, about 1.01
    // seconds, to finish.
    TickFor(1.0f);
    EXPECT_EQ(TurnedSlots(Book), (FSlots{0, 1, 2, 3, BackCover}));
    // Needs a tolerance, because a move ends at about 0.9999993 of its span and does not snap to
    // the target.
    EXPECT_NEAR(CoverPosition(), 3.0f, 1e-5f);
    EXPECT_TRUE(QueuesIdle());
    EXPECT_FALSE(UKismetSystemLibrary::K2_IsValidTimerHandle(Book->Timer_Cover));

    Book->Turns.clear();
    TurnToPage(GoToSelection_BookStart, 0);
    EXPECT_EQ(AsVector(Book->TurnQueueBackwards), (FSlots{BackCover, 3, 2, 1, 0}));
    TickFor(2.5f);
    EXPECT_EQ(Book->Turns, (FTexts{"back cover backward", "page 3 backward", "spread 3 backward", "page 2 backward", "spread 2 backward",
                                   "page 1 backward", "spread 1 backward", "front cover backward"}));
    EXPECT_EQ(TurnedSlots(Book), FSlots{});
    // An absolute tolerance is needed here: the cover stops a tiny fraction above 0, and a
    // comparison in units of the last place, as in EXPECT_FLOAT_EQ, would reject that.
    EXPECT_NEAR(CoverPosition(), 0.0f, 1e-5f);
    EXPECT_TRUE(QueuesIdle());
}

// --- Jumping at once ---

TEST_F(JumpToPageTest, InstantJumpCancelsBothQueuesAndStopsTheCover)
{
    MarkTurned(Book, {0, 1, 2});
    ASSERT_TRUE(FReflectedCall(Book, "GoToNextPage").Run());
    Book->TurnFrontCover(TurnDirection_Forward);
    // Copied before the jump, so the timer itself can be asked for afterwards, whatever the book
    // does with its own handle.
    const FTimerHandle Cover = Book->Timer_Cover;
    // At a period of 0.0075 this is about 13 ticks, so the cover is well on its way when the jump
    // comes.
    TickTo(Now() + 0.1);
    const std::size_t Ticks = Book->CoverTicks.size();
    ASSERT_GT(Ticks, 0u);
    Book->Turns.clear();

    // The jump sets the cover itself: the running move stops.
    GoToPageInstantly(GoToSelection_BookStart, 0);
    EXPECT_TRUE(QueuesIdle());
    EXPECT_FALSE(UKismetSystemLibrary::K2_IsValidTimerHandle(Book->Timer_Cover));
    EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Cover));
    EXPECT_EQ(CoverPosition(), 0.0f);
    TickTo(Now() + 2.0);
    // With the cover's timer gone the count stands still. The empty list of turns below shows the
    // same for the queue: slot 3, which was waiting, does not turn.
    EXPECT_EQ(Book->CoverTicks.size(), Ticks);
    EXPECT_TRUE(Book->Turns.empty());
    // Asked a second time after two seconds, as a surviving move would by now have pulled the
    // cover on towards 1.
    EXPECT_EQ(CoverPosition(), 0.0f);
}

TEST_F(JumpToPageTest, InstantJumpStacksEveryPageAtOnce)
{
    GoToPageInstantly(GoToSelection_SpecificIndex, 4);
    // Each side is numbered outwards from the opening. With 4 as the target, slots 1 to 3 get slot
    // - 3, that is -2, -1, 0, and slots 4 to 10 get slot - 4, that is 0 to 6. The two zeros are
    // the pages next to the opening.
    const int32 Orders[] = {-2, -1, 0, 0, 1, 2, 3, 4, 5, 6};
    for (int32 Slot = 1; Slot <= 10; ++Slot)
    {
        SCOPED_TRACE(Slot);
        const ABP_MasterPage_C* Page = PageIn(Book, Slot);
        EXPECT_EQ(Page->OrderNumber, Orders[Slot - 1]);
        // A page with a running LerpTimer would still be on its way to its place; a jump at once
        // must not start one.
        EXPECT_FALSE(UKismetSystemLibrary::K2_IsValidTimerHandle(Page->LerpTimer));
    }
    // The order matters: the pages are stacked first, and the panel is refreshed as the last step.
    EXPECT_EQ(Book->Steps.back(), "refresh 0/0");
    EXPECT_EQ(Book->Steps[Book->Steps.size() - 2], "stack 4 at once");
}

// Slots 4 and 9 have no page but carry flags set by hand. The jump to the start must not clear
// them, and the jump to the end must set none for the other empty slots, such as 7 and 8.
TEST_F(JumpToPageTest, InstantJumpLeavesEmptyPageSlotsFlagsAlone)
{
    Book = SpawnRecordingBook({1, 2, 3, 5, 6});
    MarkTurned(Book, {4});
    MarkQueued(Book, {9});
    GoToPageInstantly(GoToSelection_BookStart, 0);
    EXPECT_EQ(QueuedSlots(Book), (FSlots{4, 9}));
    EXPECT_EQ(TurnedSlots(Book), FSlots{4});
    GoToPageInstantly(GoToSelection_BookEnd, 0);
    EXPECT_EQ(QueuedSlots(Book), (FSlots{0, 1, 2, 3, 4, 5, 6, 9, BackCover}));
}

// Without a page the last valid page comes out as slot 0, so the jump closes the book at the front
// and clears both cover slots that were marked turned.
TEST_F(JumpToPageTest, LastValidPageOfABookWithoutPagesClosesItAtTheFront)
{
    Book = SpawnRecordingBook();
    MarkTurned(Book, {0, BackCover});
    Book->CoverSkeletonMesh->SetPosition(2.5f, false);
    GoToPageInstantly(GoToSelection_LastValidPage, 0);
    EXPECT_EQ(CoverPosition(), 0.0f);
    EXPECT_EQ(TurnedSlots(Book), FSlots{});
    EXPECT_EQ(QueuedSlots(Book), FSlots{});
}

// The flags and the pages do not depend on the cover mesh. The position is not asked for, because
// CoverPosition would go through the null pointer.
TEST_F(JumpToPageTest, InstantJumpWithoutACoverStillSetsTheCoverSlots)
{
    Book->CoverSkeletonMesh = nullptr;
    GoToPageInstantly(GoToSelection_BookEnd, 0);
    EXPECT_EQ(TurnedSlots(Book), AllTurned);
    ExpectPagesOpenedAt(BackCover);
}

// A book whose slot arrays are empty (a limit of 0 in a derived class's defaults): its last slot is
// -1, which the finders and the jumps take for the back cover. Every request is refused by the
// array operations with their messages, and nothing breaks.
TEST_F(JumpToPageTest, BookWithoutSlotsReportsAndGoesOn)
{
    Book = SpawnRecordingBook();
    Book->PageArray.Empty();
    Book->PageQueueAdded.Empty();
    Book->PageStartedTurn.Empty();
    FScopedScriptMessageCapture Messages;
    for (const char* Request : {"GoToNextPage", "GoToPreviousPage"})
    {
        EXPECT_TRUE(FReflectedCall(Book, Request).Run());
    }
    EXPECT_TRUE(Book->TurnQueueForward.IsEmpty());
    // The last slot is length - 1, here -1, and the backward request queues it as if it were the
    // back cover. Ticking then plays it as a back cover turn.
    EXPECT_EQ(AsVector(Book->TurnQueueBackwards), FSlots{-1});
    TickFor(1.0f);
    EXPECT_EQ(Book->Turns, FTexts{"back cover backward"});
    for (const E_GoToSelection GoTo : {GoToSelection_BookStart, GoToSelection_BookEnd, GoToSelection_LastValidPage})
    {
        TurnToPage(GoTo, 0);
        GoToPageInstantly(GoTo, 0);
    }
    TickFor(1.0f);
    EXPECT_TRUE(QueuesIdle());
    // The arrays must still be empty: a refused write may report its index but must not make the
    // array grow.
    EXPECT_TRUE(Book->PageArray.IsEmpty());
    EXPECT_TRUE(Book->PageQueueAdded.IsEmpty());
    EXPECT_TRUE(Book->PageStartedTurn.IsEmpty());
    EXPECT_GT(Messages.Messages().Num(), 0);
    for (const FScriptMessage& Message : Messages.Messages())
    {
        // Only messages about an index are accepted, so a different kind of script error would
        // fail here.
        EXPECT_NE(Message.Text.find("index"), FString::npos) << Message.Text;
    }
}
} // namespace
