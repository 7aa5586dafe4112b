// The page turn queues: one turn per 25 timer calls on the single-precision QueueClock, the
// three states of each direction, cancelling, and the refusals of the engine's timer service.

#include "TestEnvironment.h"
#include "TurningTestBook.h"

#include "Core/Logging.h"
#include "Core/ScriptMessages.h"
#include "Object/Enum.h"
#include "Object/Function.h"
#include "Object/PropertyTypes.h"
#include "World/KismetSystemLibrary.h"
#include "World/ScreenMessages.h"
#include "World/SkeletalMeshComponent.h"

#include <string>
#include <vector>

namespace
{
// Drives a book's forward and backward turn queues by name through reflection, and moves the game
// clock to a chosen timer call to see what has played by then. A request picks the next slot,
// cancels a run in the other direction, puts the slot in a queue and leaves a looping timer to
// play it. Slot 0 is the front cover, 26 the back cover, and pages lie between. Two flags per slot
// carry the state: PageStartedTurn tells which side a slot lies on now, PageQueueAdded which side
// it will lie on once the queued turns have played. Both directions share one QueueClock, so what
// a run leaves on it shifts the timing of the next.
class TurnQueueTest : public FTurningTest
{
protected:
    // A closed book with pages in slots 1 to 3.
    void SetUp() override
    {
        FTurningTest::SetUp();
        Book = SpawnRecordingBook({1, 2, 3});
    }

    // Goes through reflection so that the case tables can name a request as a string. A failed
    // ASSERT leaves this helper alone: the failure is recorded and the calling test runs on.
    void Call(const char* Function) const { ASSERT_TRUE(FReflectedCall(Book, Function).Run()); }
    void CallWithIndex(const char* Function, int32 Index) const
    {
        FReflectedCall Reflected(Book, Function);
        Reflected.Set<int32>("Index", Index);
        ASSERT_TRUE(Reflected.Run());
    }
    // A new book with pages in slots 1 to 3, opened below the slots Turned, asked for one turn by
    // name; the time of the request.
    double RequestTurn(const std::vector<int32>& Turned, const char* Request, bool bPrintToLog = false)
    {
        // Replaces the book from SetUp, so each case of a table starts with empty queues and a
        // fresh clock. Timer handles taken from the earlier book say nothing about this one.
        Book = SpawnRecordingBook({1, 2, 3});
        Book->DebugPrintToLog = bPrintToLog;
        PutOnTurnedSide(Book, Turned);
        // Read just before the request, because TickThroughQueueCall counts timer calls from this
        // moment. No time may pass between the two lines.
        const double Start = Now();
        Call(Request);
        return Start;
    }
    // Tests the handle and not the queue: it stays true while the timer drains, when the last turn
    // has played and the queue is already empty.
    bool ForwardRunning() const { return UKismetSystemLibrary::K2_IsValidTimerHandle(Book->Timer_QueueForward); }
    bool BackwardRunning() const { return UKismetSystemLibrary::K2_IsValidTimerHandle(Book->Timer_QueueBackward); }

    ATurnRecordingBook_C* Book = nullptr;
};

using FSlots = std::vector<int32>;
using FTexts = std::vector<std::string>;

// --- Timing on the game clock ---

TEST_F(TurnQueueTest, TurnQueuedFromIdlePlaysOnThe25thCallAndTheNextCallStopsTheTimer)
{
    // With a period of 0.01 s and the first call after two periods, call n falls (n + 1) * 0.01 s
    // after Start: call 1 at 0.02 s, call 24 at 0.25 s, call 25 at 0.26 s.
    const double Start = Now();
    Call("GoToNextPage");
    EXPECT_EQ(AsVector(Book->TurnQueueForward), FSlots{0});
    EXPECT_TRUE(Book->PageQueueAdded[0]);
    EXPECT_FALSE(Book->PageStartedTurn[0]);
    ASSERT_TRUE(ForwardRunning());
    EXPECT_TRUE(World->GetTimerManager().IsTimerActive(Book->Timer_QueueForward));

    // The first call comes two periods after the queueing.
    TickThroughQueueCall(Start, 0);
    EXPECT_TRUE(Book->ForwardCalls.empty());
    TickThroughQueueCall(Start, 24);
    ASSERT_EQ(Book->ForwardCalls.size(), 24u);
    // Compared exactly on purpose. Adding the period 24 times in single precision gives
    // 0.240000039, not 0.24, and which call plays the turn hangs on this rounding. Summing in
    // double, or multiplying a call count by the period, would change the value.
    EXPECT_EQ(Book->QueueClock, 0.240000039f);
    EXPECT_TRUE(Book->Turns.empty());

    // 0.26 s after the queueing.
    TickThroughQueueCall(Start, 25);
    ASSERT_EQ(Book->ForwardCalls.size(), 25u);
    EXPECT_EQ(Book->Turns, FTexts{"front cover forward"});
    EXPECT_TRUE(Book->PageStartedTurn[0]);
    EXPECT_TRUE(Book->TurnQueueForward.IsEmpty());
    EXPECT_EQ(Book->QueueClock, 0.0f);
    EXPECT_TRUE(ForwardRunning()) << "draining: the timer runs on for one more call";

    // Call 26 finds the queue empty and stops the timer. The further second of ticking below,
    // about a hundred periods, shows that it does not start again by itself.
    TickThroughQueueCall(Start, 26);
    ASSERT_EQ(Book->ForwardCalls.size(), 26u);
    EXPECT_FALSE(ForwardRunning());
    EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Book->Timer_QueueForward));
    EXPECT_EQ(QueuedSlots(Book), FSlots{0});
    TickTo(Now() + 1.0);
    EXPECT_EQ(Book->ForwardCalls.size(), 26u);
}

TEST_F(TurnQueueTest, FurtherQueuedTurnsFollowEvery25Calls)
{
    const double Start = Now();
    Call("GoToNextPage");
    Call("GoToNextPage");
    Call("GoToNextPage");
    EXPECT_EQ(AsVector(Book->TurnQueueForward), (FSlots{0, 1, 2}));
    EXPECT_EQ(QueuedSlots(Book), (FSlots{0, 1, 2}));
    TickThroughQueueCall(Start, 90);
    // Each played turn sets the clock back to 0, so the next needs 25 calls of its own: 25, 50,
    // 75. Call 76 finds nothing left and stops the timer.
    EXPECT_EQ(PlayingCalls(Book->ForwardCalls), (std::vector<int32>{25, 50, 75}));
    EXPECT_EQ(Book->ForwardCalls.size(), 76u);
    EXPECT_FALSE(ForwardRunning());
    // A cover turn leaves one entry. A page slot leaves two, the page itself and then the spread,
    // which moves the cover along with it.
    EXPECT_EQ(Book->Turns, (FTexts{"front cover forward", "page 1 forward", "spread 1 forward", "page 2 forward", "spread 2 forward"}));
    EXPECT_EQ(TurnedSlots(Book), (FSlots{0, 1, 2}));
}

TEST_F(TurnQueueTest, TurnQueuedWhileDrainingWaitsItsFull25CallsOnTheSameTimer)
{
    const double Start = Now();
    Call("GoToNextPage");
    TickThroughQueueCall(Start, 25);
    ASSERT_TRUE(Book->TurnQueueForward.IsEmpty());
    const FTimerHandle Draining = Book->Timer_QueueForward;

    Call("GoToNextPage");
    // The timer is still valid while it drains, so queueing keeps it instead of setting a new one.
    // The clock went back to 0 on call 25, hence the second turn on call 50 and the stop on call
    // 51.
    EXPECT_EQ(Book->Timer_QueueForward, Draining);
    EXPECT_EQ(AsVector(Book->TurnQueueForward), FSlots{1});
    TickThroughQueueCall(Start, 60);
    EXPECT_EQ(PlayingCalls(Book->ForwardCalls), (std::vector<int32>{25, 50}));
    EXPECT_EQ(Book->ForwardCalls.size(), 51u);
}

TEST_F(TurnQueueTest, CancelledRunLeavesItsClockToTheNextRun)
{
    // Opened at slot 3: the next turn forward is 3, back 2.
    MarkTurned(Book, {0, 1, 2});
    const double Start = Now();
    Call("GoToNextPage");
    TickThroughQueueCall(Start, 12);
    ASSERT_EQ(Book->ForwardCalls.size(), 12u);
    EXPECT_EQ(Book->QueueClock, 0.119999982f);

    const double Reversed = Now();
    // One request does two things in order: it cancels the forward run, which gives slot 3 its old
    // flag back, and then queues slot 2, the topmost turned slot.
    Call("GoToPreviousPage");
    EXPECT_FALSE(ForwardRunning());
    EXPECT_TRUE(Book->TurnQueueForward.IsEmpty());
    EXPECT_FALSE(Book->PageQueueAdded[3]);
    EXPECT_EQ(Book->QueueClock, 0.119999982f) << "a cancel does not reset the clock";
    EXPECT_EQ(AsVector(Book->TurnQueueBackwards), FSlots{2});

    TickThroughQueueCall(Reversed, 12);
    EXPECT_TRUE(Book->Turns.empty());
    TickThroughQueueCall(Reversed, 13);
    // The 12 calls of the cancelled run still count: 12 + 13 = 25, so the backward turn plays on
    // its 13th call and not on its 25th.
    EXPECT_EQ(PlayingCalls(Book->BackwardCalls), std::vector<int32>{13});
    EXPECT_EQ(Book->Turns, (FTexts{"page 2 backward", "spread 2 backward"}));
    EXPECT_EQ(TurnedSlots(Book), (FSlots{0, 1}));
    EXPECT_EQ(Book->ForwardCalls.size(), 12u);
}

TEST_F(TurnQueueTest, CallThatFindsTheQueueEmptyResetsTheClockOnlyForward)
{
    struct FEmptyCallCase
    {
        const char* Name;
        const char* Request;
        std::vector<int32> Turned;
        float ClockAfter;
    };
    const FEmptyCallCase Cases[] = {
        {"forward", "GoToNextPage", {}, 0.0f},
        {"backward", "GoToPreviousPage", {0, 1}, 0.2f},
    };
    for (const FEmptyCallCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const double Start = RequestTurn(Case.Turned, Case.Request);
        TickThroughQueueCall(Start, 25);
        // Planted by hand because playing the forward turn has just set the clock to 0; without
        // it, a reset on call 26 could not be told from no reset.
        Book->QueueClock = 0.2f;
        TickThroughQueueCall(Start, 26);
        EXPECT_FALSE(ForwardRunning());
        EXPECT_FALSE(BackwardRunning());
        EXPECT_EQ(Book->QueueClock, Case.ClockAfter);
    }
}

TEST_F(TurnQueueTest, EveryTimerCallPrints)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    struct FPrintCase
    {
        const char* Request;
        std::vector<int32> Turned;
        const char* Print;
    };
    const FPrintCase Cases[] = {
        {"GoToNextPage", {}, "Playing Queue Forwards"},
        {"GoToPreviousPage", {0, 1}, "Playing Queue Backwards"},
    };
    for (const FPrintCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Print);
        FScopedLogCapture Log;
        RequestTurn(Case.Turned, Case.Request, true);
        // One second is ample: the last of the 26 calls comes 0.27 s after the request.
        TickTo(Now() + 1.0);
        // 24 that count, 1 that plays, 1 that stops the timer.
        EXPECT_EQ(Log.Count(Case.Print), 26);
    }
}

// --- One direction at a time ---

TEST_F(TurnQueueTest, PreviousPageBeforeTheFirstTurnCancelsItAndFindsNothingBelow)
{
    const double Start = Now();
    Call("GoToNextPage");
    TickThroughQueueCall(Start, 10);
    const float Clock = Book->QueueClock;
    ASSERT_GT(Clock, 0.0f);
    // Queueing refreshes the panel too, so the count starts again here. The cancel accounts for
    // the single refresh expected below; the search that finds no slot to turn back adds none.
    Book->PanelRefreshes = 0;

    Call("GoToPreviousPage");
    EXPECT_TRUE(Book->TurnQueueForward.IsEmpty());
    EXPECT_FALSE(ForwardRunning());
    EXPECT_FALSE(Book->PageQueueAdded[0]);
    EXPECT_TRUE(Book->TurnQueueBackwards.IsEmpty());
    EXPECT_FALSE(BackwardRunning());
    EXPECT_EQ(Book->QueueClock, Clock);
    EXPECT_EQ(Book->PanelRefreshes, 1);
    TickTo(Now() + 1.0);
    EXPECT_TRUE(Book->Turns.empty());
}

TEST_F(TurnQueueTest, NextPageCancelsTheBackwardRunAndTurnsForwardFromWhereTheBookLies)
{
    MarkTurned(Book, {0, 1});
    Call("GoToPreviousPage");
    Call("GoToPreviousPage");
    ASSERT_EQ(AsVector(Book->TurnQueueBackwards), (FSlots{1, 0}));
    // Queueing backward clears the flags at once, although slots 0 and 1 still lie on the turned
    // side. That is how the second request moved on to slot 0 instead of picking slot 1 again.
    ASSERT_EQ(QueuedSlots(Book), FSlots{});
    Call("GoToNextPage");
    EXPECT_FALSE(BackwardRunning());
    EXPECT_TRUE(Book->TurnQueueBackwards.IsEmpty());
    EXPECT_EQ(AsVector(Book->TurnQueueForward), FSlots{2});
    // The cancel must restore the flags of 0 and 1 before the next slot is picked. If the order
    // were reversed, the search would see an unturned book and queue slot 0 instead of 2.
    EXPECT_EQ(QueuedSlots(Book), (FSlots{0, 1, 2}));
}

TEST_F(TurnQueueTest, NothingToTurnStillCancelsTheOtherDirection)
{
    // Closed on the back: the back cover is queued to turn back, then a forward request finds
    // nothing to turn once the backward run is cancelled.
    MarkTurned(Book, {0, 1, 2, 3, 26});
    Call("GoToPreviousPage");
    ASSERT_TRUE(BackwardRunning());
    Call("GoToNextPage");
    EXPECT_FALSE(BackwardRunning());
    EXPECT_TRUE(Book->TurnQueueBackwards.IsEmpty());
    EXPECT_TRUE(Book->TurnQueueForward.IsEmpty());
    EXPECT_FALSE(ForwardRunning());
    // The cancel gives slot 26 its flag back, so every slot in use counts as turned and the
    // forward search comes up empty.
    EXPECT_EQ(QueuedSlots(Book), (FSlots{0, 1, 2, 3, 26}));
}

TEST_F(TurnQueueTest, BookOpenedPastItsEndTurnsTheBackCoverBackFirst)
{
    MarkTurned(Book, {0, 1, 2, 3, 26});
    const double Start = Now();
    Call("GoToPreviousPage");
    EXPECT_EQ(AsVector(Book->TurnQueueBackwards), FSlots{26});
    // The flag drops when the slot is queued, while PageStartedTurn, checked below, drops when the
    // turn plays.
    EXPECT_FALSE(Book->PageQueueAdded[26]);
    TickThroughQueueCall(Start, 26);
    EXPECT_EQ(Book->Turns, FTexts{"back cover backward"});
    EXPECT_FALSE(Book->PageStartedTurn[26]);
    EXPECT_EQ(Book->CoverToPosition, 2.0f);
    EXPECT_FALSE(BackwardRunning());
}

// --- What one turn does, and in which order ---

TEST_F(TurnQueueTest, TurnPlaysTheSlotThenFlagsStacksRemovesAndRefreshes)
{
    struct FTurnCase
    {
        const char* Name;
        std::vector<int32> Turned;
        const char* Request;
        FTexts Steps;
        std::vector<int32> TurnedAfter;
    };
    // In the last case slots 4 to 25 hold no page, so the request after slot 3 goes straight to
    // the back cover at 26. Covers have no spread step. The started flag changes before the slot
    // is stacked, and the refresh comes last.
    const FTurnCase Cases[] = {
        {"a page forward", {0, 1}, "GoToNextPage", {"page 2 forward", "spread 2 forward", "started 2 true", "stack 2 glide", "refresh 0/0"}, {0, 1, 2}},
        {"a page backward", {0, 1, 2}, "GoToPreviousPage", {"page 2 backward", "spread 2 backward", "started 2 false", "stack 2 glide", "refresh 0/0"}, {0, 1}},
        {"the front cover", {}, "GoToNextPage", {"front cover forward", "started 0 true", "stack 0 glide", "refresh 0/0"}, {0}},
        {"the back cover", {0, 1, 2, 3}, "GoToNextPage", {"back cover forward", "started 26 true", "stack 26 glide", "refresh 0/0"}, {0, 1, 2, 3, 26}},
    };
    for (const FTurnCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const double Start = RequestTurn(Case.Turned, Case.Request);
        TickThroughQueueCall(Start, 24);
        // Drops the steps recorded while the book was opened and the turn was queued, so that what
        // remains is the work of call 25 alone.
        Book->Steps.clear();
        TickThroughQueueCall(Start, 25);
        EXPECT_EQ(Book->Steps, Case.Steps);
        EXPECT_EQ(TurnedSlots(Book), Case.TurnedAfter);
    }
}

TEST_F(TurnQueueTest, TurnedPageFoldsAndEveryPageGlidesToItsNewPlace)
{
    Book = SpawnRecordingBook();
    Book->BookPickedUp = true;
    AddPages(Book, {1, 2, 3}, ATurnRecordingPage_C::StaticClass());
    MarkTurned(Book, {0});
    const double Start = Now();
    Call("GoToNextPage");
    TickThroughQueueCall(Start, 25);

    USkeletalMeshComponent* Folding = PageIn(Book, 1)->PageSkeletonMesh;
    EXPECT_TRUE(Folding->IsPlaying());
    EXPECT_EQ(Folding->GetPlayRate(), 1.0f);
    // Order numbers count from the top of each side's stack. With slot 1 turned, it is 0 on its
    // own side, while slots 2 and 3 become 0 and 1 on the other.
    EXPECT_EQ(PageIn(Book, 1)->OrderNumber, 0);
    EXPECT_EQ(PageIn(Book, 2)->OrderNumber, 0);
    EXPECT_EQ(PageIn(Book, 3)->OrderNumber, 1);
    for (int32 Slot : {1, 2, 3})
    {
        EXPECT_TRUE(UKismetSystemLibrary::K2_IsValidTimerHandle(PageIn(Book, Slot)->LerpTimer)) << Slot;
    }
}

TEST_F(TurnQueueTest, SlotWithoutAPageStillMovesTheCover)
{
    const double Start = Now();
    Call("GoToNextPage");
    Call("GoToNextPage");
    // Destroyed after its slot was queued, so the turn finds no page when it plays. The page step
    // is missing, but the spread still moves and the slot still counts as turned.
    PageIn(Book, 1)->DestroyPage();
    TickThroughQueueCall(Start, 51);
    EXPECT_EQ(Book->Turns, (FTexts{"front cover forward", "spread 1 forward"}));
    EXPECT_EQ(TurnedSlots(Book), (FSlots{0, 1}));
    EXPECT_FALSE(ForwardRunning());

    // A slot outside the book, queued directly: the array operations report and refuse, the turn goes on.
    FScopedScriptMessageCapture Messages;
    const double Later = Now();
    // Bypasses the search that GoToNextPage does, which is how a slot beyond 26 can get into the
    // queue at all.
    CallWithIndex("AddToForwardQueue", 40);
    EXPECT_EQ(AsVector(Book->TurnQueueForward), FSlots{40});
    TickThroughQueueCall(Later, 26);
    EXPECT_EQ(Book->Turns.back(), "spread 40 forward");
    EXPECT_EQ(Book->CoverToPosition, 2.0f);
    EXPECT_TRUE(Book->TurnQueueForward.IsEmpty());
    EXPECT_FALSE(ForwardRunning());
    // A refused write, a refused read and another refused write. The texts state the same bounds
    // in two ways: 26 is the last valid index, 27 the length.
    ASSERT_EQ(Messages.Messages().Num(), 3);
    EXPECT_EQ(Messages.Messages()[0].Text, "Attempted to set an invalid index on array [40/26]!");
    EXPECT_EQ(Messages.Messages()[1].Verbosity, ELogVerbosity::Error);
    EXPECT_EQ(Messages.Messages()[1].Text, "Attempted to access index 40 from array of length 27!");
    EXPECT_EQ(Messages.Messages()[2].Text, "Attempted to set an invalid index on array [40/26]!");
}

// --- Adding and cancelling ---

TEST_F(TurnQueueTest, SlotAlreadyInTheQueueChangesNothing)
{
    // The two directions write opposite values: queueing forward sets the slot's flag, queueing
    // backward clears it.
    struct FDuplicateCase
    {
        const char* Function;
        bool bQueuedFlag;
    };
    for (const FDuplicateCase& Case : {FDuplicateCase{"AddToForwardQueue", true}, FDuplicateCase{"AddToBackwardQueue", false}})
    {
        SCOPED_TRACE(Case.Function);
        Book = SpawnRecordingBook({1, 2, 3});
        CallWithIndex(Case.Function, 2);
        EXPECT_EQ(Book->PageQueueAdded[2], Case.bQueuedFlag);
        EXPECT_EQ(Book->PanelRefreshes, 1);
        // The flag written by hand shows that the second call does not write it again.
        Book->PageQueueAdded[2] = !Case.bQueuedFlag;
        CallWithIndex(Case.Function, 2);
        const TArray<int32>& Queue = std::string(Case.Function) == "AddToForwardQueue" ? Book->TurnQueueForward : Book->TurnQueueBackwards;
        EXPECT_EQ(AsVector(Queue), FSlots{2});
        EXPECT_EQ(Book->PageQueueAdded[2], !Case.bQueuedFlag);
        EXPECT_EQ(Book->PanelRefreshes, 1);
    }
}

TEST_F(TurnQueueTest, CancelOfAnIdleDirectionOnlyRefreshesThePanel)
{
    for (const char* Cancel : {"ClearQueueForwards", "ClearQueueBackwards"})
    {
        SCOPED_TRACE(Cancel);
        Book = SpawnRecordingBook({1, 2, 3});
        // Flags set with no turn behind them: slots 0 and 1 are marked as queued but neither is
        // turned. A cancel that rebuilt the flags from the turned side without checking for a
        // running timer would wipe them.
        MarkQueued(Book, {0, 1});
        Call(Cancel);
        EXPECT_EQ(QueuedSlots(Book), (FSlots{0, 1}));
        EXPECT_EQ(Book->PanelRefreshes, 1);
    }
}

TEST_F(TurnQueueTest, CancelReturnsQueuedSlotsToTheirSideAndKeepsTheOtherDirection)
{
    MarkTurned(Book, {0, 1});
    Call("GoToNextPage");
    Call("GoToNextPage");
    ASSERT_EQ(QueuedSlots(Book), (FSlots{0, 1, 2, 3}));
    // A backward entry queued directly, as only direct calls can.
    CallWithIndex("AddToBackwardQueue", 1);
    ASSERT_TRUE(BackwardRunning());

    Call("ClearQueueForwards");
    EXPECT_TRUE(Book->TurnQueueForward.IsEmpty());
    // Slot 1 is flagged again although it still waits in the backward queue, and queueing it there
    // had cleared its flag. The cancel puts flags back to the side where slots lie now, not just
    // for the slots it removes.
    EXPECT_EQ(QueuedSlots(Book), (FSlots{0, 1}));
    EXPECT_EQ(AsVector(Book->TurnQueueBackwards), FSlots{1});
    EXPECT_TRUE(BackwardRunning());
}

// --- The engine refusing the queue timer ---

TEST_F(TurnQueueTest, QueueTimerLoopOfZeroOrLessPlaysNothingAndCancelsNothing)
{
    for (const float Loop : {0.0f, -0.01f})
    {
        SCOPED_TRACE(Loop);
        Book = SpawnRecordingBook({1, 2, 3});
        Book->QueueTimerLoop = Loop;
        {
            FScopedLogCapture Log;
            Call("GoToNextPage");
            // The slot is queued and flagged even though the timer is refused; the one warning is
            // the only trace in the log.
            EXPECT_EQ(Log.Count(Printf("SetTimer: period %g for 'PlayQueueForward' of %s is not positive; no timer set",
                                       static_cast<double>(Loop), Book->GetName().c_str())),
                      1);
            EXPECT_EQ(Log.Lines().Num(), 1);
        }
        EXPECT_EQ(AsVector(Book->TurnQueueForward), FSlots{0});
        EXPECT_TRUE(Book->PageQueueAdded[0]);
        EXPECT_FALSE(ForwardRunning());
        TickTo(Now() + 2.0);
        EXPECT_TRUE(Book->ForwardCalls.empty());
        EXPECT_TRUE(Book->Turns.empty());

        // A cancel acts on a direction whose timer is running. None was set here, so the slot
        // stays in the queue and keeps its flag.
        Call("ClearQueueForwards");
        Call("ClearQueueBackwards");
        EXPECT_EQ(AsVector(Book->TurnQueueForward), FSlots{0});
        EXPECT_EQ(QueuedSlots(Book), FSlots{0});

        // Each later queueing asks for the timer again; once the engine sets it, the waiting turns play.
        {
            FScopedLogCapture Log;
            Call("GoToNextPage");
            EXPECT_EQ(Log.Lines().Num(), 1);
            // EXPECT does not stop the test, so this keeps the index below within bounds and moves
            // on to the next loop value.
            if (Log.Lines().Num() != 1)
            {
                continue;
            }
            EXPECT_EQ(Log.Lines()[0].Verbosity, ELogVerbosity::Warning);
        }
        EXPECT_EQ(AsVector(Book->TurnQueueForward), (FSlots{0, 1}));
        Book->QueueTimerLoop = 0.01f;
        Call("GoToNextPage");
        EXPECT_TRUE(ForwardRunning());
        // Three turns wait by now, slots 0, 1 and 2. They need 75 calls and one more to stop the
        // timer, done 0.77 s after the request.
        TickTo(Now() + 2.0);
        EXPECT_EQ(TurnedSlots(Book), (FSlots{0, 1, 2}));
        EXPECT_FALSE(ForwardRunning());
    }
}

// --- A hidden book ---

TEST_F(TurnQueueTest, HiddenBookIgnoresEveryTurnRequest)
{
    struct FRequest
    {
        const char* Function;
        E_GoToSelection GoTo;
        int32 Index;
    };
    // Including a target that would be refused: not even the message.
    const FRequest Requests[] = {
        {"GoToNextPage", GoToSelection_SpecificIndex, 0},
        {"GoToPreviousPage", GoToSelection_SpecificIndex, 0},
        {"TurnToPage", GoToSelection_BookEnd, 0},
        {"TurnToPage", GoToSelection_SpecificIndex, 15},
        {"GoToPageInstantly", GoToSelection_BookStart, 0},
        {"GoToPageInstantly", GoToSelection_SpecificIndex, 15},
        {"GoToPageInstantly", GoToSelection_SpecificIndex, 40},
    };
    for (const FRequest& Request : Requests)
    {
        SCOPED_TRACE(std::string(Request.Function) + " " + std::to_string(Request.Index));
        Book = SpawnRecordingBook({1, 2, 3});
        Book->DebugPrintToLog = true;
        MarkTurned(Book, {0, 1});
        // Gives each piece of state something to lose before the book is hidden: a queued slot, a
        // running queue timer and a moving cover. An idle book would look the same whether the
        // request was ignored or cancelled something.
        Call("GoToNextPage");
        Book->TurnFrontCover(TurnDirection_Forward);
        Book->BookVisible = false;
        const FTimerHandle Forwards = Book->Timer_QueueForward;
        const FTimerHandle Cover = Book->Timer_Cover;
        const float Position = Book->CoverSkeletonMesh->GetPosition();
        Book->PanelRefreshes = 0;
        Book->Steps.clear();

        // Capture starts after the setup, whose own output must not count. No time passes from
        // here to the checks, so a difference could come from the request alone.
        FScopedLogCapture Log;
        FScopedScriptMessageCapture Messages;
        FReflectedCall Reflected(Book, Request.Function);
        // GoToNextPage and GoToPreviousPage take no parameters, so there is nothing to set for
        // them.
        if (Reflected.GetFunction()->NumParms > 0)
        {
            // The parameter is looked up by name, so the spelling has to match the function's
            // declaration letter for letter.
            Reflected.Set("GoTo", Request.GoTo).Set<int32>("SpesificIndex", Request.Index);
        }
        EXPECT_TRUE(Reflected.Run());

        EXPECT_EQ(AsVector(Book->TurnQueueForward), FSlots{2});
        EXPECT_TRUE(Book->TurnQueueBackwards.IsEmpty());
        EXPECT_EQ(Book->Timer_QueueForward, Forwards);
        EXPECT_FALSE(BackwardRunning());
        EXPECT_EQ(Book->Timer_Cover, Cover);
        EXPECT_EQ(Book->CoverSkeletonMesh->GetPosition(), Position);
        EXPECT_EQ(QueuedSlots(Book), (FSlots{0, 1, 2}));
        EXPECT_EQ(TurnedSlots(Book), (FSlots{0, 1}));
        EXPECT_EQ(Book->PanelRefreshes, 0);
        EXPECT_TRUE(Book->Steps.empty());
        EXPECT_TRUE(Log.Lines().IsEmpty());
        EXPECT_TRUE(Messages.Messages().IsEmpty());
    }
}

// --- The records content and the timers rely on ---

TEST_F(TurnQueueTest, TimersCallFunctionsWithoutParametersAndParametersNameTheirEnumerations)
{
    UClass* Class = ABP_MasterBook_C::StaticClass();
    // These are started by name from a timer, which has no arguments to hand over, so a parameter
    // added to one of them would never get a value.
    for (const char* Timed : {"PlayQueueForward", "PlayQueueBackwards", "LerpCover"})
    {
        const UFunction* Function = Class->FindFunctionByName(FName(Timed));
        EXPECT_NE(Function, nullptr) << Timed;
        if (Function == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Function->NumParms, 0) << Timed;
    }
    struct FEnumParamCase
    {
        const char* Function;
        const char* Param;
        UEnum* Enum;
    };
    const FEnumParamCase Cases[] = {
        {"TurnFrontCover", "TurnDirection", StaticEnum<E_TurnDirection>()},
        {"TurnBackCover", "TurnDirection", StaticEnum<E_TurnDirection>()},
        {"CoverTransition", "Direction", StaticEnum<E_TurnDirection>()},
        {"GoToPageInstantly", "GoTo", StaticEnum<E_GoToSelection>()},
        {"TurnToPage", "GoTo", StaticEnum<E_GoToSelection>()},
    };
    for (const FEnumParamCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Function);
        // Cast gives null for a property of another kind, so a parameter declared as a plain byte
        // or integer fails here rather than at the comparison of the enumerations.
        const UEnumProperty* Param = Cast<UEnumProperty>(Class->FindFunctionByName(FName(Case.Function))->FindParam(FName(Case.Param)));
        EXPECT_NE(Param, nullptr);
        if (Param == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Param->GetEnum(), Case.Enum);
    }
}
} // namespace
