// Timer handles in a level: printed, compared, and passed back to the timer functions from where
// they are held.

#include "RunnerTestFixture.h"

namespace
{
using TimerHandleTest = RunnerTest;

constexpr const char* Timers = "/Script/Engine.Default__KismetSystemLibrary";

FString Shown(const FTimerHandle& Handle)
{
    return Printf("timer:%u", Handle.GetSerialNumber());
}

TEST_F(TimerHandleTest, AHandleReadFromAMemberStopsItsTimer)
{
    EXPECT_PLAYS(FString("spawn p RunnerProbe_C\n"
                         "get p Timer\n"
                         "expect p Timer = unset\n"
                         "call ") + Timers + " K2_SetTimer Object=p FunctionName=\"Tock\" Time=0.5 bLooping=true\n"
                 "set p Timer=last.ReturnValue\n"
                 "get p Timer\n"
                 "expect p Timer = last.ReturnValue\n"
                 "expect p Timer != unset\n"
                 "call " + Timers + " K2_IsValidTimerHandle Handle=p.Timer\n"
                 "tick 1\n"
                 "expect p Tocks = 2\n"
                 "call " + Timers + " K2_ClearAndInvalidateTimerHandle WorldContextObject=p Handle=p.Timer\n"
                 "tick 1\n"
                 "expect p Tocks = 2\n"
                 "call " + Timers + " K2_IsValidTimerHandle Handle=unset\n",
                 ExitPassed);
    // The member was passed as a copy: it still names the timer, which no longer runs.
    const FString Handle = Shown(Named<ARunnerProbe>("p")->Timer);
    EXPECT_NE(Handle, "timer:0");
    EXPECT_EQ(OutText(), FString("p.Timer = unset\n") + Timers + ".K2_SetTimer -> ReturnValue=" + Handle + "\n" +
                             "p.Timer = " + Handle + "\n" + Timers + ".K2_IsValidTimerHandle -> ReturnValue=true\n" + Timers +
                             ".K2_ClearAndInvalidateTimerHandle -> Handle=unset\n" + Timers +
                             ".K2_IsValidTimerHandle -> ReturnValue=false\n");
}

TEST_F(TimerHandleTest, HandlesOfTwoTimersDiffer)
{
    StartSession();
    const FString SetTimer = FString("call ") + Timers + " K2_SetTimer FunctionName=\"Tock\" Time=1 bLooping=true Object=";
    for (const FString& Line : {FString("spawn p RunnerProbe_C"), FString("spawn q RunnerProbe_C"), SetTimer + "p",
                                FString("set p Timer=last.ReturnValue"), SetTimer + "q",
                                FString("set p Timers=[p.Timer,last.ReturnValue,unset]")})
    {
        ASSERT_EQ(RunLine(Line), ELineOutcome::Done) << Line << "\n" << ErrText();
    }
    const ARunnerProbe* Probe = Named<ARunnerProbe>("p");
    ASSERT_EQ(Probe->Timers.Num(), 3);
    EXPECT_EQ(Probe->Timers[0], Probe->Timer);
    EXPECT_NE(Probe->Timers[1], Probe->Timer);
    EXPECT_FALSE(Probe->Timers[2].IsValid());

    struct FComparison
    {
        const char* Line;
        ELineOutcome Outcome;
    };
    const FComparison Comparisons[] = {
        {"expect p Timer = p.Timers[0]", ELineOutcome::Done},
        {"expect p Timer != last.ReturnValue", ELineOutcome::Done},
        {"expect p Timers = [p.Timer,last.ReturnValue,unset]", ELineOutcome::Done},
        {"expect p Timer = last.ReturnValue", ELineOutcome::ExpectationFailed},
        {"expect p Timer = unset", ELineOutcome::ExpectationFailed},
        {"expect p Timer != p.Timer", ELineOutcome::ExpectationFailed},
        {"expect p Timers = [p.Timer,p.Timer,unset]", ELineOutcome::ExpectationFailed},
    };
    for (const FComparison& Comparison : Comparisons)
    {
        EXPECT_EQ(RunLine(Comparison.Line), Comparison.Outcome) << Comparison.Line;
    }
    // A failed comparison shows the two timers apart.
    EXPECT_NE(OutText().find("line 1: expected p.Timer = " + Shown(Probe->Timers[1]) + ", got " + Shown(Probe->Timer) + "\n"),
              FString::npos)
        << OutText();
}
} // namespace
