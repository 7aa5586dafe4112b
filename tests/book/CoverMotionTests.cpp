// The cover's motion: the moves the three choosing operations start, the 100 moving ticks and the
// stopping tick of the single-precision clock, replacement and reversal of a running move, and a
// book without a cover.

#include "TestEnvironment.h"
#include "TurningTestBook.h"

#include "Core/Logging.h"
#include "World/KismetSystemLibrary.h"
#include "World/ScreenMessages.h"
#include "World/SkeletalMeshComponent.h"

#include <string>
#include <vector>

namespace
{
// The clock after 100 single-precision steps of 0.01: a move ends this fraction of its span along.
constexpr float ClockAfter100Ticks = 0.999999344f;

// Fixture with one recording book. A book writes down each of its cover ticks in CoverTicks, so
// the tests can count ticks and look at single ones as well as at the final pose. GoogleTest
// builds a new fixture for each test, so clock, handle and tick list start fresh there; loops
// within a test have to reset them by hand.
class CoverMotionTest : public FTurningTest
{
protected:
    void SetUp() override
    {
        FTurningTest::SetUp();
        Book = SpawnRecordingBook();
    }

    // Goes through the book's own mesh pointer without a check, so it must not be called once a
    // test has set CoverSkeletonMesh to null.
    float CoverPosition() const { return Book->CoverSkeletonMesh->GetPosition(); }
    void PlaceCover(float Position) const { Book->CoverSkeletonMesh->SetPosition(Position, false); }
    // A move counts as running while the book's timer handle is valid; the position says nothing
    // about it, because a move may have no span at all.
    bool CoverMoving() const { return UKismetSystemLibrary::K2_IsValidTimerHandle(Book->Timer_Cover); }

    // Calls the operation by name, as a script would. ASSERT_TRUE in a void helper returns from
    // the helper only, so the calling test goes on after a failed call.
    void CallTurnCover(const char* Function, E_TurnDirection Direction) const
    {
        FReflectedCall Call(Book, Function);
        Call.Set("TurnDirection", Direction);
        ASSERT_TRUE(Call.Run());
    }
    void CallCoverTransition(int32 Index, E_TurnDirection Direction) const
    {
        FReflectedCall Call(Book, "CoverTransition");
        Call.Set<int32>("CurrentIndex", Index).Set("Direction", Direction);
        ASSERT_TRUE(Call.Run());
    }
    // Starts a move with a free choice of clock, start, target and period. The choosing operations
    // begin at clock 0 with periods of their own, so unusual clocks and periods can only be tried
    // from here.
    void CallSetCoverLerpSettings(float Clock, float From, float To, float Period) const
    {
        FReflectedCall Call(Book, "SetCoverLerpSettings");
        Call.Set("CoverClock", Clock).Set("CoverFromPosition", From).Set("MaxLerpTo", To).Set("CoverTimerUpdate", Period);
        ASSERT_TRUE(Call.Run());
    }

    // Counts the ticks that moved the cover since the list was last cleared. The stopping tick is
    // recorded too but writes nothing, so a full move gives 101 ticks and 100 writing ones.
    int32 WritingTicks() const
    {
        int32 Count = 0;
        for (const ATurnRecordingBook_C::FCoverTick& Tick : Book->CoverTicks)
        {
            Count += Tick.bWrotePosition ? 1 : 0;
        }
        return Count;
    }

    // A move begun at Start with Period: moves on ticks 1 to 100 and stops on tick 101, nothing
    // after; ends ClockAfter100Ticks of the way from From to Target.
    void ExpectFullMove(double Start, float Period, float From, float Target)
    {
        // Counting from here lets a move be checked after another has left ticks in the list: with
        // 30 recorded before, the checks below expect 130 and then 131.
        const std::size_t Before = Book->CoverTicks.size();
        TickThroughCoverTick(Start, 0, Period);
        EXPECT_EQ(Book->CoverTicks.size(), Before) << "the first tick comes one period after the start";
        TickThroughCoverTick(Start, 100, Period);
        ASSERT_EQ(Book->CoverTicks.size(), Before + 100);
        for (std::size_t Tick = Before; Tick < Book->CoverTicks.size(); ++Tick)
        {
            EXPECT_TRUE(Book->CoverTicks[Tick].bWrotePosition) << "tick " << Tick - Before + 1;
        }
        // Compared exactly: 100 additions of 0.01f stop just under 1, which is why tick 100 still
        // moves the cover and a further tick is needed to reach the end.
        EXPECT_EQ(Book->CoverClock, ClockAfter100Ticks);
        // Scales the span first and then adds the start. With a target of 0 the result is a tiny
        // difference, about 6.6e-07 from a start of 1, so another order of operations could round
        // to a value outside the tolerance.
        EXPECT_FLOAT_EQ(CoverPosition(), (Target - From) * ClockAfter100Ticks + From);
        EXPECT_TRUE(CoverMoving());

        // Kept so that the stopping tick can be held to the exact position of tick 100; a snap to
        // the target on stopping would show as a difference.
        const float End = CoverPosition();
        TickThroughCoverTick(Start, 101, Period);
        ASSERT_EQ(Book->CoverTicks.size(), Before + 101);
        EXPECT_FALSE(Book->CoverTicks.back().bWrotePosition) << "the stopping tick writes nothing";
        EXPECT_FALSE(Book->CoverTicks.back().bTimerSetAfter);
        EXPECT_EQ(Book->CoverClock, 1.0f);
        EXPECT_EQ(CoverPosition(), End);
        EXPECT_FALSE(CoverMoving());

        // A timer left running would add some 200 ticks in these two seconds at a period of 0.01.
        TickTo(Now() + 2.0);
        EXPECT_EQ(Book->CoverTicks.size(), Before + 101);
    }

    ATurnRecordingBook_C* Book = nullptr;
};

// --- The table of moves ---

enum class ECoverOperation
{
    FrontCover,
    BackCover,
    Transition,
};

// One row of the table: the operation to call, where the cover stands before it, and the move that
// has to come out.
struct FMoveCase
{
    const char* Name;
    ECoverOperation Operation;
    E_TurnDirection Direction;
    // Read for Transition only; the two cover operations take no index, and their rows hold 0.
    int32 Index;
    float StartPosition;
    float Target;
    // Seconds between two ticks, and so the speed of the move: at 0.0075 the 100 moving ticks take
    // 0.75 seconds, at 0.01 a full second.
    float Period;
};

// With 10 pages, slot 4 forward aims at 1 + 4/10 = 1.4. Backward, slots 1 to 10 are spread over 1
// to 2, so slot 4 aims at 1 + (4 - 1)/(10 - 1), about 1.333.
const std::vector<FMoveCase> MoveCases = {
    {"front cover forward opens the book", ECoverOperation::FrontCover, TurnDirection_Forward, 0, 0.0f, 1.0f, 0.0075f},
    {"front cover backward closes it", ECoverOperation::FrontCover, TurnDirection_Backward, 0, 1.0f, 0.0f, 0.01f},
    {"back cover forward closes it on the back", ECoverOperation::BackCover, TurnDirection_Forward, 0, 2.0f, 3.0f, 0.01f},
    {"back cover backward opens it again", ECoverOperation::BackCover, TurnDirection_Backward, 0, 3.0f, 2.0f, 0.0075f},
    {"a forward page turn spreads to 1 + index / pages", ECoverOperation::Transition, TurnDirection_Forward, 4, 1.2f, 1.4f, 0.005f},
    {"a backward page turn maps the pages down to 1", ECoverOperation::Transition, TurnDirection_Backward, 4, 1.4f, 1.0f + 3.0f / 9.0f,
     0.005f},
};

TEST_F(CoverMotionTest, EachOperationMovesTheCoverToItsTargetAtItsPeriod)
{
    // Set by hand, since the book was spawned without pages and the two transition rows divide by
    // this number.
    Book->TotalAmountOfPages = 10;
    for (const FMoveCase& Case : MoveCases)
    {
        SCOPED_TRACE(Case.Name);
        Book->CoverTicks.clear();
        PlaceCover(Case.StartPosition);
        // Taken before the call, because ExpectFullMove measures its ticks from the moment the
        // timer is set. World time stands still during the call itself.
        const double Start = Now();
        switch (Case.Operation)
        {
        case ECoverOperation::FrontCover:
            CallTurnCover("TurnFrontCover", Case.Direction);
            break;
        case ECoverOperation::BackCover:
            CallTurnCover("TurnBackCover", Case.Direction);
            break;
        case ECoverOperation::Transition:
            CallCoverTransition(Case.Index, Case.Direction);
            break;
        }
        EXPECT_EQ(Book->CoverClock, 0.0f);
        // The start is read from the cover when the move is chosen, so it must equal the position
        // placed above.
        EXPECT_EQ(Book->CoverFromPosition, Case.StartPosition);
        EXPECT_FLOAT_EQ(Book->CoverToPosition, Case.Target);
        EXPECT_TRUE(CoverMoving());
        ExpectFullMove(Start, Case.Period, Case.StartPosition, Case.Target);
    }
}

TEST_F(CoverMotionTest, MoveEndsTheSinglePrecisionFractionShortOfItsTarget)
{
    struct FShortfallCase
    {
        const char* Operation;
        E_TurnDirection Direction;
        float Start;
        float End;
    };
    // 0 to 3 stops at 2.999998; 1 to 0 at 0.00000066.
    const FShortfallCase Cases[] = {
        {"TurnBackCover", TurnDirection_Forward, 0.0f, 2.99999809f},
        {"TurnFrontCover", TurnDirection_Backward, 1.0f, 6.55651093e-07f},
    };
    for (const FShortfallCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Operation);
        PlaceCover(Case.Start);
        CallTurnCover(Case.Operation, Case.Direction);
        TickTo(Now() + 2.0);
        EXPECT_EQ(CoverPosition(), Case.End);
        EXPECT_FALSE(CoverMoving());
    }
}

// The move takes 101 * 0.0075 = 0.7575 seconds, and each frame length here is longer than one
// period. A frame of 0.3 seconds spans about 40 periods, so the third one holds both the last
// moving tick and the stopping one; the 5-second frame holds the whole move. The counts and the
// end must not change.
TEST_F(CoverMotionTest, TicksCountPeriodsWhateverTheFrameRate)
{
    // Several ticks, the last moving one and the stopping one among them, may fall in one frame.
    for (const float Frame : {1.0f / 120.0f, 1.0f / 60.0f, 1.0f / 24.0f, 0.3f, 5.0f})
    {
        SCOPED_TRACE(Frame);
        Book->CoverTicks.clear();
        PlaceCover(0.0f);
        CallTurnCover("TurnFrontCover", TurnDirection_Forward);
        // Far longer than the move, so a tick too many would be counted.
        TickFor(5.0f, Frame);
        EXPECT_EQ(Book->CoverTicks.size(), 101u);
        EXPECT_EQ(WritingTicks(), 100);
        EXPECT_EQ(CoverPosition(), ClockAfter100Ticks);
    }
}

// --- Starting a move ---

TEST_F(CoverMotionTest, StartingClockDecidesHowManyTicksMove)
{
    struct FClockCase
    {
        float Clock;
        // Leaves out the stopping tick, which is why the expected size of the list is one more.
        int32 MovingTicks;
    };
    // At 0.99 or more the first tick reaches 1 and stops; below -0.01 it clamps to 0 and writes the
    // start position itself, and 100 moving ticks follow.
    const FClockCase Cases[] = {{0.99f, 0}, {1.0f, 0}, {25.0f, 0}, {-0.02f, 101}, {-40.0f, 101}};
    for (const FClockCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Clock);
        Book->CoverTicks.clear();
        // Lies apart from both the start, 0.5, and the target, 2.5, so a cover that was never
        // written can be told from one that was.
        PlaceCover(0.7f);
        CallSetCoverLerpSettings(Case.Clock, 0.5f, 2.5f, 0.01f);
        EXPECT_EQ(Book->CoverClock, Case.Clock);
        TickTo(Now() + 3.0);
        EXPECT_EQ(Book->CoverTicks.size(), static_cast<std::size_t>(Case.MovingTicks + 1));
        // The expectation above lets the test go on, and CoverTicks[0] below needs a recorded
        // tick. Skipping the row keeps the remaining clocks tested, which an assertion would not.
        if (Book->CoverTicks.size() != (static_cast<std::size_t>(Case.MovingTicks + 1)))
        {
            continue;
        }
        EXPECT_EQ(WritingTicks(), Case.MovingTicks);
        EXPECT_FALSE(CoverMoving());
        if (Case.MovingTicks == 0)
        {
            EXPECT_EQ(CoverPosition(), 0.7f) << "the cover stays where it was";
        }
        else
        {
            // From -0.02 one step leads to -0.01 and from -40 to -39.99; both clamp to 0, where
            // the formula gives the start position without any rounding.
            EXPECT_EQ(Book->CoverTicks[0].Clock, 0.0f);
            EXPECT_EQ(Book->CoverTicks[0].Position, 0.5f) << "the clamped first tick writes the start exactly";
            // The factor 2.0 is the span, 2.5 - 0.5.
            EXPECT_FLOAT_EQ(CoverPosition(), 2.0f * ClockAfter100Ticks + 0.5f);
        }
    }
}

TEST_F(CoverMotionTest, NewMoveReplacesTheRunningOneFromWhereTheCoverStands)
{
    // Four pages put slot 2 at 1 + 2/4 = 1.5, which single precision holds exactly, so the target
    // can be compared with EXPECT_EQ.
    Book->TotalAmountOfPages = 4;
    const double Start = Now();
    CallTurnCover("TurnFrontCover", TurnDirection_Forward);
    // A copy is needed: the next move overwrites the book's handle, and the old timer could not be
    // asked about afterwards.
    const FTimerHandle FirstMove = Book->Timer_Cover;
    TickThroughCoverTick(Start, 30, 0.0075f);
    const float Reached = CoverPosition();
    // If the first move had not left 0, the check of the new starting position would prove
    // nothing.
    ASSERT_GT(Reached, 0.0f);

    const double Replaced = Now();
    CallCoverTransition(2, TurnDirection_Forward);
    EXPECT_FALSE(World->GetTimerManager().IsTimerActive(FirstMove));
    EXPECT_EQ(Book->CoverFromPosition, Reached);
    EXPECT_EQ(Book->CoverToPosition, 1.5f);
    EXPECT_EQ(Book->CoverClock, 0.0f);
    ExpectFullMove(Replaced, 0.005f, Reached, 1.5f);
    // 30 ticks of the first move and 101 of the second; the replaced timer adds none.
    EXPECT_EQ(Book->CoverTicks.size(), 30u + 101u);
}

// A move's length in time depends on its period alone and not on its distance: the 0.4 back to 0
// takes as many ticks as a whole closing, each one covering a smaller step.
TEST_F(CoverMotionTest, ReversalInMidMoveTakesItsFullHundredTicks)
{
    const double Start = Now();
    CallTurnCover("TurnFrontCover", TurnDirection_Forward);
    TickThroughCoverTick(Start, 40, 0.0075f);
    const float Reached = CoverPosition();
    EXPECT_FLOAT_EQ(Reached, 0.4f);

    // Less than half the way back, at its own period, and still 100 ticks of it.
    const double Reversed = Now();
    CallTurnCover("TurnFrontCover", TurnDirection_Backward);
    EXPECT_EQ(Book->CoverFromPosition, Reached);
    ExpectFullMove(Reversed, 0.01f, Reached, 0.0f);
}

// No time passes between the two calls, so the second one still finds the cover at 2 and aims at 2
// as well. This move without a span must run all its ticks like any other.
TEST_F(CoverMotionTest, TwoChoosingCallsInARowKeepOnlyTheSecond)
{
    PlaceCover(2.0f);
    CallTurnCover("TurnBackCover", TurnDirection_Forward);
    CallTurnCover("TurnBackCover", TurnDirection_Backward);
    EXPECT_EQ(Book->CoverFromPosition, 2.0f);
    EXPECT_EQ(Book->CoverToPosition, 2.0f);
    // One active timer in the whole world shows that the first one was cleared, and not just
    // dropped from the book's handle.
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 1);
    TickTo(Now() + 2.0);
    EXPECT_EQ(Book->CoverTicks.size(), 101u);
    EXPECT_EQ(CoverPosition(), 2.0f);
}

// --- The spread after a page turn ---

struct FTransitionCase
{
    const char* Name;
    int32 TotalPages;
    int32 Index;
    E_TurnDirection Direction;
    float Target;
};

// Forward, the target is 1 + index / pages held to at most 2, so 12 of 10 gives 2. Backward, slots
// 1 to the last page map to 1 to 2 with both ends held. With no pages forward, slots from 0 on
// give 2 and those below give 1, the reverse of the one-page backward rows. Slot 1 forward has no
// row because it starts no move.
const std::vector<FTransitionCase> TransitionCases = {
    {"forward, slot 0 of 10", 10, 0, TurnDirection_Forward, 1.0f},
    {"forward, slot 5 of 10", 10, 5, TurnDirection_Forward, 1.5f},
    {"forward, the last page", 10, 10, TurnDirection_Forward, 2.0f},
    {"forward, beyond the pages", 10, 12, TurnDirection_Forward, 2.0f},
    {"backward, slot 1", 10, 1, TurnDirection_Backward, 1.0f},
    {"backward, slot 0", 10, 0, TurnDirection_Backward, 1.0f},
    {"backward, the last page", 10, 10, TurnDirection_Backward, 2.0f},
    {"backward, beyond the pages", 10, 12, TurnDirection_Backward, 2.0f},
    // A one-page book maps from a point: 1 from the page on, 2 below it.
    {"one page, backward from slot 1", 1, 1, TurnDirection_Backward, 1.0f},
    {"one page, backward from slot 6", 1, 6, TurnDirection_Backward, 1.0f},
    {"one page, backward from slot 0", 1, 0, TurnDirection_Backward, 2.0f},
    {"no pages, forward from slot 0", 0, 0, TurnDirection_Forward, 2.0f},
    {"no pages, forward from slot 3", 0, 3, TurnDirection_Forward, 2.0f},
    {"no pages, forward from a negative slot", 0, -1, TurnDirection_Forward, 1.0f},
};

TEST_F(CoverMotionTest, TransitionAimsAtTheSpreadOfItsSlot)
{
    for (const FTransitionCase& Case : TransitionCases)
    {
        SCOPED_TRACE(Case.Name);
        Book->TotalAmountOfPages = Case.TotalPages;
        // Placed anew for each row and different from all targets. World time does not advance in
        // this loop, so each row merely replaces the timer of the one before.
        PlaceCover(1.25f);
        CallCoverTransition(Case.Index, Case.Direction);
        EXPECT_EQ(Book->CoverToPosition, Case.Target);
        EXPECT_EQ(Book->CoverFromPosition, 1.25f);
        EXPECT_TRUE(CoverMoving());
    }
}

// Each row interrupts an opening move after 10 ticks with a call that has to change nothing: same
// handle, same start and target, and 101 ticks in all, so 91 follow the call.
TEST_F(CoverMotionTest, ChoosingOperationsWithoutAMoveLeaveARunningMoveAlone)
{
    struct FNoMoveCase
    {
        const char* Name;
        // Also decides which helper makes the call, as CoverTransition takes an index and the
        // cover operations do not.
        const char* Function;
        int32 Index;
        E_TurnDirection Direction;
    };
    // The first page turns forward while the front cover is still opening; unknown directions do nothing.
    const FNoMoveCase Cases[] = {
        {"first page forward", "CoverTransition", 1, TurnDirection_Forward},
        {"transition, no direction", "CoverTransition", 5, E_TurnDirection::E_MAX},
        {"front cover, no direction", "TurnFrontCover", 0, E_TurnDirection::E_MAX},
        {"back cover, an unknown value", "TurnBackCover", 0, static_cast<E_TurnDirection>(9)},
    };
    Book->TotalAmountOfPages = 10;
    for (const FNoMoveCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Book->CoverTicks.clear();
        PlaceCover(0.0f);
        const double Start = Now();
        CallTurnCover("TurnFrontCover", TurnDirection_Forward);
        const FTimerHandle Running = Book->Timer_Cover;
        TickThroughCoverTick(Start, 10, 0.0075f);
        // Turned into a std::string because == on two C strings would compare addresses.
        if (std::string(Case.Function) == "CoverTransition")
        {
            CallCoverTransition(Case.Index, Case.Direction);
        }
        else
        {
            CallTurnCover(Case.Function, Case.Direction);
        }
        EXPECT_EQ(Book->Timer_Cover, Running);
        EXPECT_EQ(Book->CoverFromPosition, 0.0f);
        EXPECT_EQ(Book->CoverToPosition, 1.0f);
        TickTo(Now() + 2.0);
        EXPECT_EQ(Book->CoverTicks.size(), 101u);
        EXPECT_EQ(CoverPosition(), ClockAfter100Ticks);
    }
}

// --- Without a cover, without a period, without a timer ---

TEST_F(CoverMotionTest, MoveRunsItsTicksWithoutACover)
{
    // A cover can be gone in two ways, a null pointer or a component marked for destruction, and
    // both must be treated alike.
    for (const bool bDestroyed : {false, true})
    {
        SCOPED_TRACE(bDestroyed ? "cover pending destruction" : "no cover");
        Book = SpawnRecordingBook();
        // The local pointer still reaches the component after the book's own is set to null, so
        // its position can be read at the end.
        USkeletalMeshComponent* Cover = Book->CoverSkeletonMesh;
        // Any position but 0 will do: it shows that the start of 0 was not read from this
        // component, and later that no tick wrote to it.
        Cover->SetPosition(1.5f, false);
        if (bDestroyed)
        {
            Cover->MarkPendingKill();
        }
        else
        {
            Book->CoverSkeletonMesh = nullptr;
        }
        CallTurnCover("TurnBackCover", TurnDirection_Forward);
        EXPECT_EQ(Book->CoverFromPosition, 0.0f) << "a missing cover stands at 0";
        TickTo(Now() + 2.0);
        EXPECT_EQ(Book->CoverTicks.size(), 101u);
        EXPECT_EQ(Book->CoverClock, 1.0f);
        EXPECT_FALSE(CoverMoving());
        EXPECT_EQ(Cover->GetPosition(), 1.5f);
    }
}

TEST_F(CoverMotionTest, PeriodOfZeroOrLessStopsTheRunningMoveAndStartsNone)
{
    for (const float Period : {0.0f, -0.01f})
    {
        SCOPED_TRACE(Period);
        Book->CoverTicks.clear();
        PlaceCover(0.0f);
        const double Start = Now();
        CallTurnCover("TurnFrontCover", TurnDirection_Forward);
        TickThroughCoverTick(Start, 20, 0.0075f);
        const float Reached = CoverPosition();
        // Opened after the first move is under way, so the log holds only what the refused period
        // prints.
        FScopedLogCapture Log;
        CallSetCoverLerpSettings(0.0f, Reached, 3.0f, Period);
        EXPECT_EQ(Log.Count(Printf("SetTimer: period %g for 'LerpCover' of %s is not positive; no timer set",
                                   static_cast<double>(Period), Book->GetName().c_str())),
                  1);
        EXPECT_EQ(Log.Lines().Num(), 1);
        EXPECT_FALSE(CoverMoving());
        // The settings are stored although no timer is set; only the ticking is refused.
        EXPECT_EQ(Book->CoverToPosition, 3.0f);
        TickTo(Now() + 2.0);
        // Still the 20 ticks from before the call: the refused period also ended the move that was
        // running.
        EXPECT_EQ(Book->CoverTicks.size(), 20u);
        EXPECT_EQ(CoverPosition(), Reached);
    }
}

// Calls the tick by hand on fields set by hand. The clock goes from 0.98 to 0.99, which puts the
// cover at 2 * 0.99 = 1.98; the second call reaches 1 and stops without a write, though there is
// no timer to clear.
TEST_F(CoverMotionTest, DirectTickWithoutATimerStepsAndStops)
{
    Book->CoverClock = 0.98f;
    Book->CoverFromPosition = 0.0f;
    Book->CoverToPosition = 2.0f;
    ASSERT_TRUE(FReflectedCall(Book, "LerpCover").Run());
    EXPECT_FLOAT_EQ(Book->CoverClock, 0.99f);
    EXPECT_FLOAT_EQ(CoverPosition(), 1.98f);
    ASSERT_TRUE(FReflectedCall(Book, "LerpCover").Run());
    EXPECT_EQ(Book->CoverClock, 1.0f);
    EXPECT_FALSE(Book->CoverTicks.back().bWrotePosition);
    EXPECT_FALSE(CoverMoving());
}

TEST_F(CoverMotionTest, EveryTickPrintsWithTheBooksSwitches)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    Book->DebugPrintToLog = true;
    Book->DebugPrintToScreen = true;
    FScopedLogCapture Log;
    FScopedScreenMessageCapture Screen;
    CallTurnCover("TurnFrontCover", TurnDirection_Forward);
    TickTo(Now() + 2.0);
    // One more than the moving ticks, because the stopping tick prints as well.
    EXPECT_EQ(Log.Count("Lerpering Cover"), 101);
    EXPECT_EQ(Screen.Count("Lerpering Cover"), 101);

    Book->DebugPrintToLog = false;
    Book->DebugPrintToScreen = false;
    CallTurnCover("TurnFrontCover", TurnDirection_Backward);
    TickTo(Now() + 2.0);
    // The captures keep counting from the start, so an unchanged 101 means that the second move
    // printed nothing.
    EXPECT_EQ(Log.Count("Lerpering Cover"), 101);
    EXPECT_EQ(Screen.Count("Lerpering Cover"), 101);
}
} // namespace
