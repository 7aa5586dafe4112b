// What a level prints: the prefixes of engine output, the runner's own lines, errors apart, and
// the game time.

#include "CaseName.h"
#include "RunnerTestFixture.h"
#include "TestEnvironment.h"

#include <ostream>
#include <streambuf>

namespace
{
using OutputTest = RunnerTest;

// One level line and the exact output it must cause; an empty Printed means the line prints
// nothing.
struct FPrintCase
{
    const char* Line;
    const char* Printed;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FPrintCase& Case, std::ostream* Out)
{
    *Out << Case.Line;
}

// RunnerTest already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class EngineOutputTest : public RunnerTest, public ::testing::WithParamInterface<FPrintCase>
{
};

TEST_P(EngineOutputTest, CarriesItsPrefix)
{
    const FString Printed = GetParam().Printed;
    // Only rows that expect screen or log text can reach the skip. The script error, the engine
    // warning and the silent call are checked in either case.
    if (Printed.starts_with("[screen] ") || Printed.starts_with("[log] "))
    {
        SKIP_WHERE_PRINTS_ARE_DISCARDED();
    }
    // The spawn line prints nothing itself, so the whole output belongs to the line under test.
    EXPECT_PLAYS(FString("spawn p RunnerProbe_C\n") + GetParam().Line + "\n", ExitPassed);
    EXPECT_EQ(OutText(), GetParam().Printed);
}

// A message sent to both targets is printed twice, screen first. FindChild returns a value, so its
// result line follows the error, with none for the missing child.
INSTANTIATE_TEST_SUITE_P(Lines, EngineOutputTest,
    ::testing::Values(
        FPrintCase{"call p Shout Message=\"to the screen\" bToScreen=true", "[screen] to the screen\n"},
        FPrintCase{"call p Shout Message=\"to the log\" bToLog=true", "[log] to the log\n"},
        FPrintCase{"call p Shout Message=\"both\" bToScreen=true bToLog=true", "[screen] both\n[log] both\n"},
        FPrintCase{"call p Shout Message=\"nowhere\"", ""},
        FPrintCase{"call p ReadOutOfRange Index=3", "[script] Error: Attempted to access index 3 from array of length 0!\n"},
        FPrintCase{"call p Warn Message=\"careful\"", "[engine] Warning: careful\n"},
        FPrintCase{"call p FindChild Index=-1",
                   "[script] Error: Attempted to access index -1 from array of length 0!\np.FindChild -> ReturnValue=none\n"}),
    FCaseName());

TEST_F(OutputTest, ExpectOutputCountsLinesByTextSinceTheLastCount)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    // The count of 4 for x is two from the first Shout, one from the second and one from the
    // warning. Reading it restarts the count for all texts, so the next x is 0, and so is y
    // although it was printed once. Texts are matched without their prefix, as the index error
    // shows.
    EXPECT_PLAYS("spawn p RunnerProbe_C\n"
                 "expect output \"x\" = 0\n"
                 "call p Shout Message=\"x\" bToScreen=true bToLog=true\n"
                 "call p Shout Message=\"x\" bToScreen=true\n"
                 "call p Shout Message=\"y\" bToScreen=true\n"
                 "call p Warn Message=\"x\"\n"
                 "get p Count\n"
                 "expect output \"x\" = 4\n"
                 "expect output \"x\" = 0\n"
                 "call p ReadOutOfRange Index=0\n"
                 "expect output \"Attempted to access index 0 from array of length 0!\" = 1\n"
                 "expect output \"y\" = 0\n"
                 "expect output \"p.Count = 0\" = 0\n",
                 ExitPassed);
}

TEST_F(OutputTest, SeveralTextsAreCountedOverTheSameLines)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    EXPECT_PLAYS("spawn p RunnerProbe_C\n"
                 "call p Shout Message=\"A\" bToScreen=true bToLog=true\n"
                 "call p Shout Message=\"B\" bToScreen=true\n"
                 "call p Warn Message=\"B\"\n"
                 "expect output \"A\" = 2 \"B\" = 2 \"C\" = 0\n"
                 "expect output \"A\" = 0 \"B\" = 0\n"
                 "call p Shout Message=\"B\" bToLog=true\n"
                 "expect output \"A\" = 1 \"B\" = 1 \"C\" = 1\n"
                 "expect output \"B\" = 0\n",
                 ExitExpectationFailed);
    // Each count that fails says so on its own line; the one that held says nothing.
    EXPECT_EQ(OutText(), "[screen] A\n[log] A\n[screen] B\n[engine] Warning: B\n[log] B\n"
                         "line 8: expected output \"A\" = 1, got 0\n"
                         "line 8: expected output \"C\" = 1, got 0\n");
}

TEST_F(OutputTest, OnlyACountPerTextIsKept)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    StartSession();
    ASSERT_EQ(RunLine("spawn p RunnerProbe_C"), ELineOutcome::Done);
    for (int32 Line = 0; Line < 1000; ++Line)
    {
        // Line numbers 0, 100 and so on up to 900 give 10 rare warnings, which leaves 990 often
        // messages.
        ASSERT_EQ(RunLine(Line % 100 == 0 ? "call p Warn Message=\"rare\"" : "call p Shout Message=\"often\" bToLog=true"),
                  ELineOutcome::Done);
    }
    const FRunnerOutput& Output = Session->GetOutput();
    // A thousand printed lines leave two entries, one for each distinct text, so memory does not
    // grow with repeated output.
    EXPECT_EQ(Output.NumCountedTexts(), 2u);
    EXPECT_EQ(Output.CountSinceRestart("often"), 990);
    EXPECT_EQ(Output.CountSinceRestart("rare"), 10);
    EXPECT_EQ(RunLine("expect output \"often\" = 990 \"rare\" = 10"), ELineOutcome::Done);
    // The expect line above restarted the counts, which drops the entries themselves and does not
    // just set them to 0.
    EXPECT_EQ(Output.NumCountedTexts(), 0u);
}

TEST_F(OutputTest, OutputThatCannotBeWrittenStopsTheLevelAtItsLine)
{
    // Every write fails, as on a full device.
    struct FFullDevice : std::streambuf
    {
        // The device sets up no buffer, so the first character written already comes here, and
        // returning eof puts the stream in a failed state.
        int_type overflow(int_type) override { return traits_type::eof(); }
    } Device;
    std::ostream Full(&Device);
    FLevelSession FullSession(FRunnerOptions(), Full, Err);
    EXPECT_EQ(FullSession.Play("spawn p Actor\nget p bHidden\nspawn q Actor\n"), ExitScriptError);
    EXPECT_EQ(ErrText(), "line 2: the output could not be written\n");
    EXPECT_EQ(FullSession.GetInterpreter().GetResolver().FindScriptName("q"), nullptr);
}

TEST_F(OutputTest, AFailedOutputCountSaysWhatItFound)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    EXPECT_PLAYS("spawn p RunnerProbe_C\ncall p Shout Message=\"two words\" bToLog=true\nexpect output \"two words\" = 2\n",
                 ExitExpectationFailed);
    EXPECT_EQ(OutText(), "[log] two words\nline 3: expected output \"two words\" = 2, got 1\n");
}

TEST_F(OutputTest, ErrorsGoToTheErrorStream)
{
    // The unknown command ends the level, so the second get prints nothing and the output holds
    // p.Count once.
    EXPECT_PLAYS("spawn p RunnerProbe_C\nget p Count\nfly p\nget p Count\n", ExitScriptError);
    EXPECT_EQ(OutText(), "p.Count = 0\n");
    EXPECT_EQ(ErrText(), "line 3: unknown command 'fly'\n");
}

TEST_F(OutputTest, TimePrefixesEveryLineWithTheGameTime)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    FRunnerOptions Options;
    Options.bPrintTime = true;
    // A frame lasts 0.25 seconds at this rate, so 1.5 seconds are exactly six frames and the
    // printed time needs no rounding.
    Options.FramesPerSecond = 4;
    EXPECT_EQ(Play("spawn p RunnerProbe_C\n"
                   "call p Shout Message=\"start\" bToScreen=true\n"
                   "tick 1.5\n"
                   "get p Count\n"
                   "expect p Count = 1\n"
                   "oops\n",
                   Options),
              ExitScriptError);
    EXPECT_EQ(OutText(), "[0.000] [screen] start\n[1.500] p.Count = 0\n[1.500] line 5: expected p.Count = 1, got 0\n");
    EXPECT_EQ(ErrText(), "[1.500] line 6: unknown command 'oops'\n");
}
} // namespace
