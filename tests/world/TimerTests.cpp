// The timer rules, counted on the simulated clock.

#include "WorldFixture.h"
#include "WorldTestActors.h"

#include "Core/Logging.h"
#include "Core/Math.h"
#include "Object/GarbageCollection.h"
#include "World/KismetSystemLibrary.h"

#include <cmath>
#include <iterator>
#include <set>
#include <vector>

namespace
{
// Gives each test a world that has begun play, with one probe in it. The probe adds a letter to
// Log for a call before it runs OnCall, so a callback can tell from Log which function it is in
// and how often that one has been called.
class FTimerTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        World->BeginPlay();
        Probe = World->SpawnActor<ATimerProbe>();
    }

    // Passes a variance of zero, so the first call is due at exactly period plus delay. A timer is
    // known by its object and function: setting the same function again replaces the timer that
    // runs.
    FTimerHandle Set(const char* Function, float Period, bool bLoop = true, float InitialDelay = 0.0f)
    {
        return UKismetSystemLibrary::K2_SetTimer(Probe, Function, Period, bLoop, InitialDelay, 0.0f);
    }

    ATimerProbe* Probe = nullptr;
};
} // namespace

TEST_F(FTimerTest, FirstCallComesAfterPeriodPlusInitialDelayThenOneEachPeriod)
{
    struct FCase
    {
        float Period;
        float InitialDelay;
        float Tick;
        // Ticks before the first call, then calls in the following ticks.
        int32 TicksBeforeFirstCall;
    };
    const FCase Cases[] = {
        {0.01f, 0.01f, 0.01f, 1},  // the queue timers: first call at 0.02 s
        {0.01f, 0.0f, 0.01f, 0},   // first call at 0.01 s
        // Five ticks of 0.01 s add up to 0.049999998 s in single precision, just short of 0.05 s.
        {0.05f, 0.0f, 0.01f, 5},
        {0.05f, 0.0f, 0.05f, 0},   // first call at 0.05 s
        {0.1f, 0.0f, 0.1f, 0},     // first call at 0.1 s
        {0.1f, 0.2f, 0.1f, 2},     // first call at 0.3 s
    };
    // The cases share one world and its clock runs on between them, so each counts from the moment
    // its own timer is set.
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "period " << Case.Period << " delay " << Case.InitialDelay);
        Probe->Log.clear();
        Probe->CallTimes.clear();
        FTimerHandle Handle = Set("TickA", Case.Period, true, Case.InitialDelay);
        EXPECT_TRUE(Handle.IsValid());
        TickFrames(Case.TicksBeforeFirstCall, Case.Tick);
        EXPECT_EQ(Probe->Calls('A'), 0);
        World->Tick(Case.Tick);
        EXPECT_EQ(Probe->Calls('A'), 1);
        // Rounds to the nearest whole number. Where tick and period are equal this gives 1; for
        // the period of 0.05 s with ticks of 0.01 s it gives 0 (0.2 + 0.5, cut down), so no second
        // call is expected there yet.
        const int32 PeriodsPerTick = static_cast<int32>(Case.Tick / Case.Period + 0.5f);
        World->Tick(Case.Tick);
        EXPECT_EQ(Probe->Calls('A'), 1 + PeriodsPerTick);
        UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(Probe, Handle);
    }
}

TEST_F(FTimerTest, QueueTimerFirstCallsAtTwoPeriodsAndItsTwentyFifthCallAt026)
{
    Set("TickA", 0.01f, true, 0.01f);
    // The clock ends at 0.26 s. The first tick brings no call, and each of the other 25 brings
    // one.
    TickFrames(26, 0.01f);
    ASSERT_EQ(Probe->Calls('A'), 25);
    EXPECT_FLOAT_EQ(Probe->CallTimes.front(), 0.02f);
    EXPECT_FLOAT_EQ(Probe->CallTimes.back(), 0.26f);
}

TEST_F(FTimerTest, ShortPeriodIsCalledOncePerElapsedPeriodWithinATick)
{
    Set("TickA", 0.005f);
    int32 Previous = 0;
    for (int32 Frame = 0; Frame < 60; ++Frame)
    {
        World->Tick(1.0f / 60.0f);
        const int32 ThisTick = Probe->Calls('A') - Previous;
        // A tick of 16.7 ms holds 3.33 periods of 5 ms. The rest is carried over, so the first two
        // ticks make three calls each and a later one makes four.
        EXPECT_TRUE(ThisTick == 3 || ThisTick == 4) << "frame " << Frame << ": " << ThisTick;
        Previous = Probe->Calls('A');
    }
    // One second at 5 ms a call: no period is lost or counted twice at the borders between ticks.
    EXPECT_EQ(Probe->Calls('A'), 200);
}

TEST_F(FTimerTest, CallsWithinATickFollowExpiryAcrossTimersTiesInSetOrder)
{
    struct FCase
    {
        const char* FirstSet;
        float FirstPeriod;
        const char* SecondSet;
        float SecondPeriod;
        const char* Expected;
    };
    // One tick of 1 s covers four expiry times. A alone is due at 0.25 and 0.75 s, both at 0.5 and
    // 1 s. With A set first the ties read AB, giving A, AB, A, AB; with B set first they read BA,
    // giving A, BA, A, BA.
    const FCase Cases[] = {
        {"TickA", 0.25f, "TickB", 0.5f, "AABAAB"},
        {"TickB", 0.5f, "TickA", 0.25f, "ABAABA"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Expected);
        Probe->Log.clear();
        FTimerHandle First = Set(Case.FirstSet, Case.FirstPeriod);
        FTimerHandle Second = Set(Case.SecondSet, Case.SecondPeriod);
        World->Tick(1.0f);
        EXPECT_EQ(Probe->Log, Case.Expected);
        World->GetTimerManager().ClearTimer(First);
        World->GetTimerManager().ClearTimer(Second);
    }
}

TEST_F(FTimerTest, TimersOfSeveralPeriodsKeepExactCountsWhileOthersRunOutStopAndStart)
{
    // Periods and ticks are binary fractions of a second: every expiry time is exact.
    ATimerProbe* Other = World->SpawnActor<ATimerProbe>();
    auto SetOn = [](ATimerProbe* Target, const char* Function, float Period, bool bLoop) {
        return UKismetSystemLibrary::K2_SetTimer(Target, Function, Period, bLoop, 0.0f, 0.0f);
    };
    // Five timers on two probes, two of which use the same function names, so the counts also show
    // that timers are kept apart by object. TickB of Probe and TickC of Other run out by
    // themselves within the first second.
    SetOn(Probe, "TickA", 0.25f, true);
    SetOn(Probe, "TickB", 0.125f, false);
    SetOn(Other, "TickA", 0.375f, true);
    FTimerHandle Stopped = SetOn(Other, "TickB", 0.5f, true);
    SetOn(Other, "TickC", 0.625f, false);
    TickFrames(8, 0.125f);
    // The clock stands at 1 s: the stopped timer has had its calls at 0.5 and 1 s, and the timer
    // set next counts from here.
    World->GetTimerManager().ClearTimer(Stopped);
    SetOn(Probe, "TickC", 0.5f, true);
    TickFrames(16, 0.125f);

    // Over 3 s, a period of 0.25 s makes 12 calls, and the 0.375 s timer of Other makes 8, the
    // last of them in the final tick.
    EXPECT_EQ(Probe->Calls('A'), 12);
    EXPECT_EQ(Probe->Calls('B'), 1);
    EXPECT_EQ(Probe->Calls('C'), 4) << "at 1.5, 2, 2.5 and 3 s";
    EXPECT_EQ(Other->Calls('A'), 8);
    EXPECT_EQ(Other->Calls('B'), 2) << "at 0.5 and 1 s, before it was cleared";
    EXPECT_EQ(Other->Calls('C'), 1);
    // The two looping TickA timers and the TickC that was added at 1 s; the others have run out or
    // been cleared.
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 3);
}

TEST_F(FTimerTest, ClearedInsideItsOwnCallGetsNoFurtherCallsThatTick)
{
    // The handle is kept on the probe because the callback gets nothing but the probe and needs
    // the handle to clear its own timer.
    Probe->Handle = Set("TickA", 0.005f);
    Probe->OnCall = [](ATimerProbe& Self) {
        if (Self.Calls('A') == 2)
        {
            UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(&Self, Self.Handle);
        }
    };
    // Calls are due at 5, 10 and 15 ms in this tick of 16.7 ms. The second one clears the timer,
    // so the third must be dropped although its time has already passed.
    World->Tick(1.0f / 60.0f);
    EXPECT_EQ(Probe->Calls('A'), 2);
    EXPECT_FALSE(Probe->Handle.IsValid());
    TickFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(Probe->Calls('A'), 2);
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 0);
}

TEST_F(FTimerTest, ClearingAnotherTimerInsideACallDropsItsCallsStillDue)
{
    FTimerHandle Victim = Set("TickB", 0.005f);
    // A is due at 4 ms and B at 5 ms, so A comes first although it was set second, and it clears B
    // before any of B's four calls due by 20 ms.
    Set("TickA", 0.004f);
    // Victim is captured by reference and outlives the ticks here. The later calls of A clear the
    // same handle again, which must do no harm to A's own timer.
    Probe->OnCall = [&Victim](ATimerProbe& Self) {
        if (Self.Log.back() == 'A')
        {
            Self.GetWorld()->GetTimerManager().ClearTimer(Victim);
        }
    };
    World->Tick(0.02f);
    EXPECT_EQ(Probe->Log.substr(0, 1), "A");
    EXPECT_EQ(Probe->Calls('B'), 0);
}

TEST_F(FTimerTest, SettingAgainReplacesAndRestartsTheTimer)
{
    const FTimerHandle First = Set("TickA", 0.1f);
    World->Tick(0.05f);
    // Set at 0.05 s, so the new timer is due at 0.15 s. The old handle must not come to stand for
    // the new timer, though object and function are the same.
    const FTimerHandle Second = Set("TickA", 0.1f);
    EXPECT_FALSE(World->GetTimerManager().IsTimerActive(First));
    EXPECT_TRUE(World->GetTimerManager().IsTimerActive(Second));
    EXPECT_FALSE(First == Second);
    World->Tick(0.05f);
    EXPECT_EQ(Probe->Calls('A'), 0) << "the first timer would have been called at 0.1 s";
    World->Tick(0.05f);
    EXPECT_EQ(Probe->Calls('A'), 1);
    EXPECT_FLOAT_EQ(Probe->CallTimes.front(), 0.15f);
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 1);
}

TEST_F(FTimerTest, SettingAgainInsideItsOwnCallRestartsAtTheTickTime)
{
    Set("TickA", 0.01f);
    Probe->OnCall = [](ATimerProbe& Self) {
        // Holds for the first call alone. Without it, the second call would replace the timer
        // again, and the test would not show one replacement running on its own.
        if (Self.Calls('A') == 1)
        {
            UKismetSystemLibrary::K2_SetTimer(&Self, "TickA", 0.01f, true, 0.0f, 0.0f);
        }
    };
    // Due at 0.01, 0.02, 0.03 in this tick; replaced at the first call, the new timer starts at 0.035.
    World->Tick(0.035f);
    // The calls the old timer still owed at 0.02 and 0.03 s are gone with it.
    EXPECT_EQ(Probe->Calls('A'), 1);
    World->Tick(0.01f);
    EXPECT_EQ(Probe->Calls('A'), 2);
    EXPECT_FLOAT_EQ(Probe->CallTimes.back(), 0.045f);
}

TEST_F(FTimerTest, TimerSetDuringATickStartsAtThatTicksWorldTime)
{
    Set("TickA", 0.125f, false);
    Probe->OnCall = [](ATimerProbe& Self) {
        if (Self.Log == "A")
        {
            UKismetSystemLibrary::K2_SetTimer(&Self, "TickB", 0.5f, false, 0.0f, 0.0f);
        }
    };
    // A is called in the tick that ends at 0.25 s; B counts from 0.25 s, not from A's expiry.
    World->Tick(0.25f);
    // Brings the clock to 0.625 s, which is where B would be called if it counted from A's expiry
    // at 0.125 s. The silence up to here tells the two rules apart.
    TickFrames(3, 0.125f);
    EXPECT_EQ(Probe->Log, "A");
    World->Tick(0.125f);
    EXPECT_EQ(Probe->Log, "AB");
    // Compared exactly, which works because all times here are binary fractions.
    EXPECT_EQ(Probe->CallTimes.back(), 0.75f);
}

TEST_F(FTimerTest, ATimerDueAtOnceWhenSetInsideACallIsCalledInThatTickAfterTheCall)
{
    Set("TickA", 0.25f, false);
    Set("TickC", 0.25f);
    Probe->OnCall = [](ATimerProbe& Self) {
        if (Self.Log == "A")
        {
            // No delay left: due at the tick's time, A's expiry, with other calls still to come.
            UKismetSystemLibrary::K2_SetTimer(&Self, "TickB", 0.5f, false, -0.5f, 0.0f);
        }
    };
    World->Tick(0.25f);
    // All three are due at 0.25 s. C was set before B and keeps its place in the tie, so B comes
    // last, yet still within this tick.
    EXPECT_EQ(Probe->Log, "ACB");
}

TEST_F(FTimerTest, PeriodOfZeroOrLessGivesAnUnsetHandleAndNoTimer)
{
    for (float Period : {0.0f, -1.0f})
    {
        SCOPED_TRACE(Period);
        // Made anew for each period, so the single line expected below belongs to this case alone.
        FScopedLogCapture Log;
        const FTimerHandle Handle = Set("TickA", Period);
        EXPECT_FALSE(Handle.IsValid());
        EXPECT_FALSE(UKismetSystemLibrary::K2_IsValidTimerHandle(Handle));
        EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 0);
        EXPECT_EQ(Log.Lines().Num(), 1);
        // A whole second passes to show that a refused period leaves nothing behind that could
        // still be called.
        World->Tick(1.0f);
        EXPECT_EQ(Probe->Calls('A'), 0);
    }
}

TEST_F(FTimerTest, ATimerOwingMoreCallsInOneTickThanTheMaximumIsReportedOnceAndCleared)
{
    struct FCase
    {
        float Period;
        float Tick;
        int32 Calls;
        bool bCleared;
    };
    // Periods of powers of two, so that the counts are exact.
    const FCase Cases[] = {
        {std::ldexp(1.0f, -19), 1.0f, 524288, false}, // under the maximum: every period is called
        {std::ldexp(1.0f, -20), 1.0f, 1, true},       // 1048576 calls owed: cleared after the first
        {1e-30f, 1.0f / 60.0f, 1, true},              // too short to move the clock at all
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "period " << Case.Period);
        Probe->Log.clear();
        Probe->CallTimes.clear();
        FScopedLogCapture Log;
        FTimerHandle Handle = Set("TickA", Case.Period);
        World->Tick(Case.Tick);
        World->Tick(Case.Tick);
        // A timer that stays is called as often again in the second tick. The first case so
        // reaches 1048576 calls over two ticks without being cleared: the maximum holds for one
        // tick, not for the timer's whole life.
        const int32 CallsOfSecondTick = Case.bCleared ? 0 : Case.Calls;
        EXPECT_EQ(Probe->Calls('A'), Case.Calls + CallsOfSecondTick);
        EXPECT_EQ(World->GetTimerManager().IsTimerActive(Handle), !Case.bCleared);
        // The text names the probe by its object name, so it depends on the fixture's probe being
        // the first of its class in the world. It must come once over both ticks, as the cleared
        // timer owes nothing in the second.
        EXPECT_EQ(Log.Count(Printf("Timer: 'TickA' of TimerProbe_0 would be called more than 1000000 times in one tick "
                                   "(period %g s); the timer is cleared",
                                   static_cast<double>(Case.Period))),
                  Case.bCleared ? 1 : 0);
        World->GetTimerManager().ClearTimer(Handle);
    }
}

TEST_F(FTimerTest, AClearedRunawayLeavesTheOtherTimersOfItsTickExact)
{
    Set("TickA", 1e-30f);
    Set("TickB", 0.25f);
    FScopedLogCapture Log;
    TickFrames(4, 0.25f);
    EXPECT_EQ(Log.Count("Timer: 'TickA' of TimerProbe_0 would be called more than 1000000 times in one tick (period 1e-30 s); "
                        "the timer is cleared"),
              1);
    EXPECT_EQ(Log.Lines().Num(), 1);
    // The runaway is due almost at once, so its single call comes before the first B. B then gets
    // its call in each of the four ticks.
    EXPECT_EQ(Probe->Log, "ABBBB");
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 1);
}

TEST_F(FTimerTest, PeriodOfZeroStopsTheRunningTimerOfThatFunction)
{
    const FTimerHandle Running = Set("TickA", 0.01f);
    FScopedLogCapture Log;
    // A refused period still removes the timer that ran for the same function, unlike a function
    // name that is not found, which leaves running timers alone.
    Set("TickA", 0.0f);
    EXPECT_EQ(Log.Count("SetTimer: period 0 for 'TickA' of TimerProbe_0 is not positive; no timer set"), 1);
    EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Running));
    World->Tick(1.0f);
    EXPECT_EQ(Probe->Calls('A'), 0);
}

TEST_F(FTimerTest, EverySetDrawsOneNumberFromTheRuntimeGenerator)
{
    FScopedLogCapture Log;
    // Seeded after the probe is spawned and right before the four sets, so that nothing but them
    // draws from the sequence.
    FMath::RandInit(1);
    Set("TickA", 0.01f);
    Set("TickB", 0.0f);
    Set("NoSuchFunction", 0.01f);
    // The one set here with a variance. It costs one draw like the sets with none, so the number
    // of draws does not depend on the variance.
    UKismetSystemLibrary::K2_SetTimer(Probe, "TickC", 0.01f, true, 0.0f, 0.5f);
    // The two refusals draw as well.
    EXPECT_EQ(Log.Lines().Num(), 2);
    // The seed-1 sequence is 41, 18467, 6334, 26500, 19169: four draws were taken.
    EXPECT_EQ(FMath::Rand(), 19169);
}

TEST_F(FTimerTest, DelayVarianceMovesTheFirstCallByTheDraw)
{
    FMath::RandInit(1);
    // The first draw, 41, moves the delay of 0.5 s by 41 / 32767 of the way from -0.5 to +0.5 s:
    // the first call comes at 1.00125 s instead of 1.5 s.
    UKismetSystemLibrary::K2_SetTimer(Probe, "TickA", 1.0f, false, 0.5f, 0.5f);
    // The two checks, at 1 s and 1.002 s, close in on the expected 1.00125 s. A later draw would
    // miss this window: 18467 / 32767 is about 0.564, which would put the call at about 1.564 s.
    World->Tick(1.0f);
    EXPECT_EQ(Probe->Calls('A'), 0);
    World->Tick(0.002f);
    EXPECT_EQ(Probe->Calls('A'), 1);
}

TEST_F(FTimerTest, ATimerThatDoesNotLoopIsCalledOnceAndItsHandleStaysSet)
{
    const FTimerHandle Handle = Set("TickA", 0.1f, false);
    TickFrames(10, 0.1f);
    EXPECT_EQ(Probe->Calls('A'), 1);
    // A handle being set and its timer being active are two questions. The handle is a value the
    // caller holds, and the timer's running out does not reach it.
    EXPECT_TRUE(UKismetSystemLibrary::K2_IsValidTimerHandle(Handle));
    EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Handle));
}

TEST_F(FTimerTest, ClearAndInvalidateStopsTheTimerAndUnsetsTheHandle)
{
    FTimerHandle Handle = Set("TickA", 0.1f);
    UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(Probe, Handle);
    EXPECT_FALSE(UKismetSystemLibrary::K2_IsValidTimerHandle(Handle));
    // Clearing an unset handle changes nothing.
    UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(Probe, Handle);
    World->Tick(1.0f);
    EXPECT_EQ(Probe->Calls('A'), 0);
}

TEST_F(FTimerTest, SerialNumbersTellTheHandlesOfTimersApart)
{
    EXPECT_EQ(FTimerHandle().GetSerialNumber(), 0u);
    FTimerHandle First = Set("TickA", 0.1f);
    // The copy keeps its serial number when First is unset below, so the old serial can still be
    // compared with that of the timer set afterwards.
    const FTimerHandle Copy = First;
    const FTimerHandle Other = Set("TickB", 0.1f);
    UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(Probe, First);
    // The cleared timer's place is taken again, by a timer of its own serial.
    const FTimerHandle Reused = Set("TickA", 0.1f);
    EXPECT_NE(Copy.GetSerialNumber(), 0u);
    EXPECT_NE(Copy.GetSerialNumber(), Other.GetSerialNumber());
    EXPECT_NE(Copy.GetSerialNumber(), Reused.GetSerialNumber());
    EXPECT_NE(Other.GetSerialNumber(), Reused.GetSerialNumber());
    EXPECT_EQ(First.GetSerialNumber(), 0u);
}

TEST_F(FTimerTest, ATimerOfADestroyedActorIsDroppedWhenDue)
{
    const FTimerHandle Handle = Set("TickA", 0.1f);
    // The first period passes while the actor lives and brings the one call counted below. The
    // second call, due at 0.2 s, finds its object destroyed, so the timer is dropped without a
    // call.
    World->Tick(0.1f);
    Probe->K2_DestroyActor();
    World->Tick(0.1f);
    EXPECT_EQ(Probe->Calls('A'), 1);
    EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Handle));
}

TEST_F(FTimerTest, ACollectionDropsTheTimerOfADestroyedActorAndKeepsTheOthersOfItsTime)
{
    ATimerProbe* Doomed = World->SpawnActor<ATimerProbe>();
    // Set before the probe's timer and due at the same time, so dropping it has to leave the other
    // timer at that expiry in place.
    const FTimerHandle Dropped = UKismetSystemLibrary::K2_SetTimer(Doomed, "TickA", 0.1f, true, 0.0f, 0.0f);
    Set("TickA", 0.1f);
    Doomed->K2_DestroyActor();

    // No time has passed yet, so the timer is gone through the collection and not through falling
    // due. From here on Doomed must not be used, as the collection may have freed it.
    CollectGarbage();

    EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Dropped));
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 1);
    TickFrames(3, 0.1f);
    EXPECT_EQ(Probe->Calls('A'), 3);
}

TEST_F(FTimerTest, AFunctionTheObjectLacksIsReportedOnceAndSetsNothing)
{
    const FTimerHandle Running = Set("TickA", 0.1f);
    FScopedLogCapture Log;
    const FTimerHandle Handle = Set("NoSuchFunction", 0.1f);
    EXPECT_FALSE(Handle.IsValid());
    ASSERT_EQ(Log.Lines().Num(), 1);
    EXPECT_EQ(Log.Lines()[0].Verbosity, ELogVerbosity::Warning);
    EXPECT_EQ(Log.Count("SetTimer: TimerProbe_0 has no function 'NoSuchFunction'; no timer set"), 1);
    // The timer of TickA set before is untouched: a name that matches no function replaces
    // nothing.
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 1);
    World->Tick(0.1f);
    EXPECT_TRUE(World->GetTimerManager().IsTimerActive(Running));
    EXPECT_EQ(Probe->Log, "A");
}

TEST_F(FTimerTest, AFunctionWithParametersOrNoObjectIsRefused)
{
    // CountCalls is looked up on the derived class, and its refusal names that object. Each of the
    // three refusals has its own message, so the counts below show which rule turned down which
    // set.
    ADerivedTimerProbe* Derived = World->SpawnActor<ADerivedTimerProbe>();
    FScopedLogCapture Log;
    EXPECT_FALSE(Set("TakesParameter", 0.1f).IsValid());
    // A return value is a parameter too.
    EXPECT_FALSE(UKismetSystemLibrary::K2_SetTimer(Derived, "CountCalls", 0.1f, true, 0.0f, 0.0f).IsValid());
    EXPECT_FALSE(UKismetSystemLibrary::K2_SetTimer(nullptr, "TickA", 0.1f, true, 0.0f, 0.0f).IsValid());
    EXPECT_EQ(Log.Count("SetTimer: function 'TakesParameter' of TimerProbe_0 takes parameters; no timer set"), 1);
    EXPECT_EQ(Log.Count("SetTimer: function 'CountCalls' of DerivedTimerProbe_0 takes parameters; no timer set"), 1);
    EXPECT_EQ(Log.Count("SetTimer: no valid object to call 'TickA' on; no timer set"), 1);
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 0);
}

// Texts given one after another, some alike in length and last letter: each names its own function
// (in any case), or none.
TEST_F(FTimerTest, EachTextNamesItsOwnFunctionWhateverTheTextsGivenBefore)
{
    FScopedLogCapture Log;
    const char* const Texts[] = {"TickA", "TockA", "TickB", "TickA", "ticka", "TockA", "TickC"};
    for (const char* Text : Texts)
    {
        Set(Text, 0.1f, false);
    }
    EXPECT_EQ(Log.Count("SetTimer: TimerProbe_0 has no function 'TockA'; no timer set"), 2);
    // Seven sets leave three timers. TockA is refused twice, and the three spellings of TickA,
    // "ticka" included, all replace one another.
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 3);
    World->Tick(0.1f);
    // All are due at 0.1 s, so the order is that of the last setting: TickA was set again after
    // TickB and falls behind it, and TickC came last.
    EXPECT_EQ(Probe->Log, "BAC");
}

TEST_F(FTimerTest, ATimerCallsTheFunctionAsTheObjectsClassOverridesIt)
{
    ADerivedTimerProbe* Derived = World->SpawnActor<ADerivedTimerProbe>();
    // Probe and Derived both get a timer for TickA by the same text, so a function found for one
    // class must not be reused for the other.
    Set("TickA", 0.1f);
    UKismetSystemLibrary::K2_SetTimer(Derived, "TickA", 0.1f, true, 0.0f, 0.0f);
    UKismetSystemLibrary::K2_SetTimer(Derived, "TickB", 0.1f, false, 0.0f, 0.0f);
    TickFrames(2, 0.1f);
    EXPECT_EQ(Probe->Log, "AA");
    // The small a is what the derived class writes for TickA, and B shows TickB called on the same
    // object. TickB does not loop, so the second tick adds another a alone.
    EXPECT_EQ(Derived->Log, "aBa");
}

TEST_F(FTimerTest, ACollectionAskedForInATimersCallIsRefusedAndRunsOnceTheTickIsOver)
{
    // Two calls at two times in one tick, each asking for a collection that would free Loose.
    ATimerProbe* Loose = World->SpawnActor<ATimerProbe>();
    Loose->K2_DestroyActor();
    std::vector<int32> Freed;
    Probe->OnCall = [&Freed](ATimerProbe&) { Freed.push_back(CollectGarbage()); };
    // Due at 0.1 and 0.2 s within the tick of 0.25 s below, which gives the two requests.
    Set("TickA", 0.1f);
    FScopedLogCapture Log;

    World->Tick(0.25f);

    // Zero objects freed, twice: had the first request run, it would have freed the destroyed
    // Loose in the middle of the tick.
    EXPECT_EQ(Freed, (std::vector<int32>{0, 0}));
    EXPECT_EQ(Log.Count("CollectGarbage: not run during a reflected call"), 2);
    // Drops the callback that refers to the local Freed. The collection asked for next comes from
    // the test itself, outside any timer call, so it runs and frees at least one object.
    Probe->OnCall = nullptr;
    EXPECT_GT(CollectGarbage(), 0);
}

TEST_F(FTimerTest, ATimerSetRightAfterAnotherStoppedOrWasSetTakesTheSlotOfItsOwnObjectAndFunctionOnly)
{
    ATimerProbe* Other = World->SpawnActor<ATimerProbe>();
    FTimerManager& Timers = World->GetTimerManager();
    FTimerHandle Cleared = Set("TickA", 0.1f);
    // A copy made before the clear, to keep the old serial for the checks at the end.
    const FTimerHandle Stale = Cleared;
    Timers.ClearTimer(Cleared);

    // Each of the next sets differs from the cleared timer in function or in object until A
    // matches both. A slot taken on half a match would mix up the logs of the two probes.
    const FTimerHandle B = Set("TickB", 0.1f);
    const FTimerHandle OtherA = UKismetSystemLibrary::K2_SetTimer(Other, "TickA", 0.1f, true, 0.0f, 0.0f);
    const FTimerHandle A = Set("TickA", 0.1f, false);
    // The same function by other text: the same timer, set again.
    const FTimerHandle AgainA = Set("tICKa", 0.1f, false);

    // B, OtherA and AgainA: the second text replaced A, so A's handle is inactive before any time
    // has passed.
    EXPECT_EQ(Timers.GetNumActiveTimers(), 3);
    EXPECT_FALSE(Timers.IsTimerActive(Stale));
    EXPECT_FALSE(Timers.IsTimerActive(A));
    TickFrames(2, 0.1f);
    // The first tick calls B and then the TickA that runs once; the second calls B alone.
    EXPECT_EQ(Probe->Log, "BAB");
    EXPECT_EQ(Other->Log, "AA");
    EXPECT_TRUE(Timers.IsTimerActive(B));
    EXPECT_TRUE(Timers.IsTimerActive(OtherA));
    EXPECT_FALSE(Timers.IsTimerActive(AgainA));
    const uint32 Serials[] = {Stale.GetSerialNumber(), B.GetSerialNumber(), OtherA.GetSerialNumber(), A.GetSerialNumber(),
                              AgainA.GetSerialNumber()};
    // A set drops duplicates, so equal sizes mean that all five serials differ, those of the
    // cleared and the replaced timer included.
    EXPECT_EQ(std::set<uint32>(std::begin(Serials), std::end(Serials)).size(), std::size(Serials));
}

TEST_F(FTimerTest, HandlesOfOneWorldNameNoTimerOfAnother)
{
    FTimerHandle Handle = Set("TickA", 0.1f);
    UWorld* Other = UWorld::CreateWorld();
    // Each timer is the first set in its world, with the same function and period, so a handle
    // that held no more than a position in its manager could match both.
    ATimerProbe* OtherProbe = Other->SpawnActor<ATimerProbe>();
    UKismetSystemLibrary::K2_SetTimer(OtherProbe, "TickA", 0.1f, true, 0.0f, 0.0f);
    EXPECT_FALSE(Other->GetTimerManager().IsTimerActive(Handle));
    // Clearing with a handle of the other world must take away neither timer, as the two counts
    // below show.
    Other->GetTimerManager().ClearTimer(Handle);
    EXPECT_EQ(Other->GetTimerManager().GetNumActiveTimers(), 1);
    EXPECT_EQ(World->GetTimerManager().GetNumActiveTimers(), 1);
}

TEST_F(FTimerTest, ManySetsAndClearsWithoutTimePassingLeaveTheOtherTimersExact)
{
    Set("TickA", 0.5f);
    FTimerManager& Timers = World->GetTimerManager();
    for (int32 Index = 0; Index < 1000; ++Index)
    {
        // Adding 1 keeps the first period above zero, since a period of zero would be refused. The
        // periods run from 0.001 s to 1 s, which spreads the cleared timers over a thousand expiry
        // times, 0.5 s among them.
        FTimerHandle Handle = Set("TickB", 0.001f * static_cast<float>(Index + 1));
        Timers.ClearTimer(Handle);
    }
    // Replaced a hundred times at one expiry time, the last one runs; set after A, it comes after A
    // at their common times.
    for (int32 Index = 0; Index < 100; ++Index)
    {
        Set("TickC", 0.25f);
    }
    EXPECT_EQ(Timers.GetNumActiveTimers(), 2);
    World->Tick(1.0f);
    // C alone is due at 0.25 and 0.75 s, and A then C at 0.5 and 1 s. A leftover of a replaced C
    // or a cleared B would add letters here.
    EXPECT_EQ(Probe->Log, "CACCAC");
}

TEST_F(FTimerTest, TimersOfManyObjectsClearedAndSetAgainKeepTheirCountsAndHandles)
{
    // More object and function pairs stopped than are running: what they leave behind is given up
    // on the way, and every timer set after that is exact.
    std::vector<ATimerProbe*> Probes;
    std::vector<FTimerHandle> Handles;
    for (int32 Index = 0; Index < 1500; ++Index)
    {
        Probes.push_back(World->SpawnActor<ATimerProbe>());
        Handles.push_back(UKismetSystemLibrary::K2_SetTimer(Probes.back(), "TickA", 0.25f, true, 0.0f, 0.0f));
    }
    FTimerManager& Timers = World->GetTimerManager();
    for (FTimerHandle& Handle : Handles)
    {
        Timers.ClearTimer(Handle);
    }
    // The same object and function as a timer cleared above, whereas the next line pairs an object
    // with a function it has had no timer for.
    const FTimerHandle Again = UKismetSystemLibrary::K2_SetTimer(Probes[7], "TickA", 0.25f, true, 0.0f, 0.0f);
    const FTimerHandle New = UKismetSystemLibrary::K2_SetTimer(Probes[8], "TickB", 0.25f, false, 0.0f, 0.0f);
    EXPECT_EQ(Timers.GetNumActiveTimers(), 2);
    // The handle from the first round stays dead although its object and function have a running
    // timer again.
    EXPECT_FALSE(Timers.IsTimerActive(Handles[7]));
    TickFrames(4, 0.25f);
    EXPECT_EQ(Probes[7]->Log, "AAAA");
    EXPECT_EQ(Probes[8]->Log, "B");
    // Its timer was cleared and not set again, so one second of ticks brings no call.
    EXPECT_EQ(Probes[9]->Log, "");
    EXPECT_TRUE(Timers.IsTimerActive(Again));
    EXPECT_FALSE(Timers.IsTimerActive(New));
}
