// Fuzz target: the runner's script reader. Any bytes, played as a level, end with exit 0, 1 or 2 and
// nothing else (a crash, a hang or a sanitizer report fails the run), and a line that is refused
// (exit 2) changes nothing: the level stopped at that line looks exactly as the level of the lines
// before it alone.

#include "WorldSnapshot.h"

#include "Runner/LevelOptions.h"
#include "Runner/LevelSession.h"
#include "Runner/ScriptSyntax.h"
#include "Runner/ValueText.h"

#include "World/EngineReset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

namespace
{
// Inputs are kept small and quick, so that the fuzzer tries many: longer texts and levels that would
// tick more frames than this are passed over.
constexpr std::size_t MaxScriptBytes = 4096;
constexpr double MaxFrames = 1200.0;

[[noreturn]] void Fail(const char* What, std::string_view Detail)
{
    std::fprintf(stderr, "script reader fuzz: %s\n%.*s\n", What, static_cast<int>(Detail.size()), Detail.data());
    std::abort();
}

template <class F>
void ForEachLine(std::string_view Script, F&& Visit)
{
    std::size_t Start = 0;
    while (Start <= Script.size())
    {
        const std::size_t End = Script.find('\n', Start);
        if (!Visit(Script.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start)))
        {
            return;
        }
        if (End == std::string_view::npos)
        {
            return;
        }
        Start = End + 1;
    }
}

// At most MaxFrames in all, counting every tick at the highest frame rate the level names before it.
bool IsQuickEnough(std::string_view Script)
{
    int32 FramesPerSecond = FRunnerOptions().FramesPerSecond;
    double Frames = 0.0;
    ForEachLine(Script, [&](std::string_view Line) {
        std::vector<FString> Tokens;
        FString Ignored;
        if (!TokenizeScriptLine(Line, Tokens, Ignored) || Tokens.size() != 2)
        {
            return true;
        }
        int32 Rate = 0;
        float Seconds = 0.0f;
        if (Tokens[0] == "fps" && ReadPositiveInteger(Tokens[1], Rate))
        {
            FramesPerSecond = std::max(FramesPerSecond, Rate);
        }
        else if (Tokens[0] == "tick" && ReadFloatText(Tokens[1], Seconds) && std::isfinite(Seconds) && Seconds > 0.0f)
        {
            Frames += std::round(static_cast<double>(Seconds) * FramesPerSecond);
        }
        return Frames <= MaxFrames;
    });
    return Frames <= MaxFrames;
}

struct FPlayed
{
    int32 ExitCode = 0;
    FString Errors;
    FString Snapshot;
};

FPlayed Play(std::string_view Script, std::string_view SnapshotWords)
{
    ResetEngineForTests();
    FPlayed Played;
    {
        std::ostringstream Out;
        std::ostringstream Err;
        FLevelSession Session(FRunnerOptions(), Out, Err);
        Played.ExitCode = Session.Play(Script);
        Played.Errors = Err.str();
        Played.Snapshot = TakeWorldSnapshot(Session, SnapshotWords);
    }
    ResetEngineForTests();
    return Played;
}

// The number of the line an error names ("line 12: ..."), 0 for none.
int32 RefusedLine(const FString& Errors)
{
    int32 Line = 0;
    if (std::sscanf(Errors.c_str(), "line %d: ", &Line) != 1)
    {
        return 0;
    }
    // A line that runs out of memory keeps what it had done; it is no refusal.
    return Errors.find("out of memory") == FString::npos ? Line : 0;
}

// The script up to the start of that line.
std::string_view LinesBefore(std::string_view Script, int32 Line)
{
    std::size_t Start = 0;
    for (int32 Number = 1; Number < Line && Start <= Script.size(); ++Number)
    {
        const std::size_t End = Script.find('\n', Start);
        if (End == std::string_view::npos)
        {
            return Script;
        }
        Start = End + 1;
    }
    return Script.substr(0, Start);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size > MaxScriptBytes)
    {
        return 0;
    }
    const std::string_view Script(reinterpret_cast<const char*>(Data), Size);
    if (!IsQuickEnough(Script))
    {
        return 0;
    }
    const FPlayed Whole = Play(Script, Script);
    if (Whole.ExitCode != ExitPassed && Whole.ExitCode != ExitExpectationFailed && Whole.ExitCode != ExitScriptError)
    {
        Fail("an exit code other than 0, 1 or 2", Whole.Errors);
    }
    const int32 Line = Whole.ExitCode == ExitScriptError ? RefusedLine(Whole.Errors) : 0;
    if (Line == 0)
    {
        return 0;
    }
    const FPlayed Before = Play(LinesBefore(Script, Line), Script);
    if (Before.ExitCode == ExitScriptError)
    {
        Fail("the lines before a refused line did not play alike", Before.Errors);
    }
    const FString Difference = DescribeSnapshotDifference(Before.Snapshot, Whole.Snapshot);
    if (!Difference.empty())
    {
        Fail("a refused line changed the level", Whole.Errors + Difference);
    }
    return 0;
}
