// The command line of bookplay.

#include "CaseName.h"
#include "RunnerTestFixture.h"

#include "Runner/LevelPlayer.h"

#include "Core/Math.h"
#include "UI/GameViewport.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace
{
// Parses the command line "bookplay Arguments...".
bool Parse(const std::vector<const char*>& Arguments, FRunnerOptions& OutOptions, FString& OutError)
{
    // The program name fills slot 0, as it does in the argv of main, so the first real argument
    // always lands at index 1.
    std::vector<const char*> CommandLine{"bookplay"};
    CommandLine.insert(CommandLine.end(), Arguments.begin(), Arguments.end());
    // The count includes the program name, so an empty list is parsed with a count of 1. Unlike
    // the argv of main, the array has no null pointer at its end, which leaves the count as its
    // only bound.
    return ParseRunnerOptions(static_cast<int>(CommandLine.size()), CommandLine.data(), OutOptions, OutError);
}

// A command line as its cases' names show it.
void PrintArguments(const std::vector<const char*>& Arguments, std::ostream* Out)
{
    // An empty list would otherwise print nothing, since the loop below does not run for it.
    if (Arguments.empty())
    {
        *Out << "no arguments";
    }
    for (std::size_t Index = 0; Index < Arguments.size(); ++Index)
    {
        *Out << (Index == 0 ? "" : " ") << Arguments[Index];
    }
}

// A command line that must parse, with the value each option must then hold. The rows below fill
// the fields by position, so a new field belongs at the end with a default, or every row has to
// change.
struct FOptionsCase
{
    std::vector<const char*> Arguments;
    int32 Seed;
    int32 FramesPerSecond;
    int32 Width;
    int32 Height;
    bool bTime;
    const char* Level;
    // The default lets rows that describe nothing leave this out.
    const char* Describe = "";
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FOptionsCase& Case, std::ostream* Out)
{
    PrintArguments(Case.Arguments, Out);
}

class OptionsTest : public ::testing::TestWithParam<FOptionsCase>
{
};

TEST_P(OptionsTest, AreRead)
{
    FRunnerOptions Options;
    FString Error;
    // A refused command line ends the case here, with the parser's message, because comparing the
    // options would say nothing more.
    ASSERT_TRUE(Parse(GetParam().Arguments, Options, Error)) << Error;
    EXPECT_EQ(Options.Seed, GetParam().Seed);
    EXPECT_EQ(Options.FramesPerSecond, GetParam().FramesPerSecond);
    EXPECT_EQ(Options.ViewportWidth, GetParam().Width);
    EXPECT_EQ(Options.ViewportHeight, GetParam().Height);
    EXPECT_EQ(Options.bPrintTime, GetParam().bTime);
    EXPECT_EQ(Options.LevelPath, GetParam().Level);
    EXPECT_EQ(Options.DescribeName, GetParam().Describe);
}

// Options may stand before or after the level, and "-5" after --seed is read as its value although
// it starts with a dash. The bare word describe acts like --describe only when a name follows:
// alone, as in the last row, it is taken as the path of a level.
INSTANTIATE_TEST_SUITE_P(CommandLines, OptionsTest,
    ::testing::Values(
        FOptionsCase{{}, 1, 60, 1280, 720, false, ""},
        FOptionsCase{{"a.level"}, 1, 60, 1280, 720, false, "a.level"},
        FOptionsCase{{"--seed", "-5", "--fps", "30", "--viewport", "800x600", "--time", "b.level"}, -5, 30, 800, 600, true, "b.level"},
        FOptionsCase{{"c.level", "--fps", "1"}, 1, 1, 1280, 720, false, "c.level"},
        FOptionsCase{{"--describe", "BP_MasterBook_C"}, 1, 60, 1280, 720, false, "", "BP_MasterBook_C"},
        FOptionsCase{{"describe", "E_Spawn", "--seed", "3"}, 3, 60, 1280, 720, false, "", "E_Spawn"},
        FOptionsCase{{"describe"}, 1, 60, 1280, 720, false, "describe"}),
    FCaseName());

// A command line that must be refused, with the whole message expected for it. Any change to the
// parser's wording has to be made here too.
struct FBadOptionsCase
{
    std::vector<const char*> Arguments;
    const char* Error;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FBadOptionsCase& Case, std::ostream* Out)
{
    PrintArguments(Case.Arguments, Out);
}

class BadOptionsTest : public ::testing::TestWithParam<FBadOptionsCase>
{
};

TEST_P(BadOptionsTest, AreRefused)
{
    FRunnerOptions Options;
    FString Error;
    EXPECT_FALSE(Parse(GetParam().Arguments, Options, Error));
    EXPECT_EQ(Error, GetParam().Error);
}

// A missing value gives the same message as a bad one, as the three --fps rows show. Both
// spellings of describe fill one name, so using them together is refused. In the last row A is the
// name and B counts as a level, which is why the message is about the level and not about a second
// name.
INSTANTIATE_TEST_SUITE_P(CommandLines, BadOptionsTest,
    ::testing::Values(
        FBadOptionsCase{{"--fps", "0"}, "--fps needs a whole number above 0"},
        FBadOptionsCase{{"--fps", "fast"}, "--fps needs a whole number above 0"},
        FBadOptionsCase{{"--fps"}, "--fps needs a whole number above 0"},
        FBadOptionsCase{{"--seed", "1.5"}, "--seed needs a 32-bit integer"},
        FBadOptionsCase{{"--viewport", "800"}, "--viewport needs WIDTHxHEIGHT, both above 0"},
        FBadOptionsCase{{"--viewport", "0x600"}, "--viewport needs WIDTHxHEIGHT, both above 0"},
        FBadOptionsCase{{"--viewport", "800x-1"}, "--viewport needs WIDTHxHEIGHT, both above 0"},
        FBadOptionsCase{{"--verbose"}, "unknown option --verbose"},
        FBadOptionsCase{{"a.level", "b.level"}, "only one level can be played"},
        FBadOptionsCase{{"--describe"}, "--describe needs a class or enumeration"},
        FBadOptionsCase{{"describe", "A", "--describe", "B"}, "only one name can be described"},
        FBadOptionsCase{{"--describe", "A", "a.level"}, "a level cannot be played while describing"},
        FBadOptionsCase{{"describe", "A", "B"}, "a level cannot be played while describing"}),
    FCaseName());

using BookplayTest = RunnerTest;

TEST_F(BookplayTest, PlaysTheLevelFileItIsGiven)
{
    // Path has to outlive Arguments, which holds only a pointer into its text.
    const FString Path = ::testing::TempDir() + "bookplay_options_test.level";
    {
        // The inner block closes the file before the run, so the text has left the stream's buffer
        // when the level is read.
        std::ofstream File(Path);
        File << "spawn a Actor\nget a bHidden\n";
    }
    const char* Arguments[] = {"bookplay", "--viewport", "640x480", Path.c_str()};
    // The checks here are EXPECT and not ASSERT, so a failure still reaches the line that removes
    // the file.
    EXPECT_EQ(RunBookplay(4, Arguments, Out, Err), ExitPassed) << ErrText();
    EXPECT_EQ(OutText(), "a.bHidden = false\n");
    std::remove(Path.c_str());
}

TEST_F(BookplayTest, RefusesAMissingLevelADirectoryAndBadOptions)
{
    const char* Missing[] = {"bookplay", "/nonexistent/missing.level"};
    EXPECT_EQ(RunBookplay(2, Missing, Out, Err), ExitScriptError);
    EXPECT_EQ(ErrText(), "bookplay: cannot read the level /nonexistent/missing.level\n");
    // Err gathers the text of every run, so it is emptied before the next message is compared as a
    // whole.
    Err.str("");
    const FString Directory = ::testing::TempDir();
    const char* NotAFile[] = {"bookplay", Directory.c_str()};
    EXPECT_EQ(RunBookplay(2, NotAFile, Out, Err), ExitScriptError);
    EXPECT_EQ(ErrText(), "bookplay: cannot read the level " + Directory + ": it is a directory\n");
    Err.str("");
    const char* Bad[] = {"bookplay", "--fps", "0"};
    EXPECT_EQ(RunBookplay(3, Bad, Out, Err), ExitScriptError);
    // A bad option is followed by the usage text, while a level that cannot be read gives only its
    // one line.
    EXPECT_EQ(ErrText(), FString("bookplay: --fps needs a whole number above 0\n") + BookplayUsage + "\n");
}

TEST_F(BookplayTest, DescribesANamedTypeAndExitsWithoutALevel)
{
    const char* Book[] = {"bookplay", "describe", "BP_MasterBook_C"};
    EXPECT_EQ(RunBookplay(3, Book, Out, Err), ExitPassed) << ErrText();
    // Only the first line is compared, so the members listed for the class may change without
    // breaking this test.
    EXPECT_EQ(OutText().substr(0, OutText().find('\n')), "class BP_MasterBook_C");
    EXPECT_EQ(ErrText(), "");
    // Emptied so that the check below proves the unknown name printed nothing to the normal
    // output.
    Out.str("");
    const char* Unknown[] = {"bookplay", "--describe", "BP_NoSuchBook_C"};
    EXPECT_EQ(RunBookplay(3, Unknown, Out, Err), ExitScriptError);
    EXPECT_EQ(OutText(), "");
    EXPECT_EQ(ErrText(), "'BP_NoSuchBook_C' names no class and no enumeration\n");
}

TEST_F(BookplayTest, TheViewportTakesTheGivenSize)
{
    FRunnerOptions Options;
    // Both numbers differ from the default of 1280 by 720, so a viewport that ignored the options
    // would fail the checks.
    Options.ViewportWidth = 640;
    Options.ViewportHeight = 480;
    StartSession(Options);
    EXPECT_EQ(Session->GetHost().GetViewport().GetWidth(), 640);
    EXPECT_EQ(Session->GetHost().GetViewport().GetHeight(), 480);
}

TEST_F(BookplayTest, TheSeedOptionSeedsTheGenerator)
{
    FRunnerOptions Options;
    Options.Seed = 7;
    StartSession(Options);
    // This must be the first draw after the session seeds the generator. Seeding again with 7 and
    // drawing once then has to give the same number; a draw made while the session starts, after
    // the seeding, would shift the sequence and fail the test.
    const int32 Drawn = FMath::Rand();
    FMath::RandInit(7);
    EXPECT_EQ(Drawn, FMath::Rand());
}
} // namespace
