#include "Runner/LevelPlayer.h"

#include "Runner/LevelSession.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <system_error>

namespace
{
// The level's text; false with what went wrong (the path alone when it cannot be opened).
bool ReadLevelFile(const FString& Path, FString& OutScript, FString& OutError)
{
    OutError = "cannot read the level " + Path;
    std::error_code Ignored;
    // A directory opens as a file here and reads as nothing.
    if (std::filesystem::is_directory(Path, Ignored))
    {
        OutError += ": it is a directory";
        return false;
    }
    std::ifstream File(Path, std::ios::binary);
    if (!File)
    {
        return false;
    }
    std::ostringstream Contents;
    Contents << File.rdbuf();
    if (File.bad())
    {
        OutError += ": reading failed";
        return false;
    }
    OutScript = Contents.str();
    return true;
}

int32 Run(int ArgumentCount, const char* const* Arguments, std::ostream& Out, std::ostream& Err)
{
    FRunnerOptions Options;
    FString Error;
    if (!ParseRunnerOptions(ArgumentCount, Arguments, Options, Error))
    {
        Err << "bookplay: " << Error << '\n' << BookplayUsage << '\n';
        return ExitScriptError;
    }
    if (!Options.DescribeName.empty())
    {
        FLevelSession Session(Options, Out, Err);
        return Session.Describe(Options.DescribeName);
    }
    const FString LevelPath = Options.LevelPath.empty() ? FString(BOOKPLAY_TOUR_LEVEL) : Options.LevelPath;
    FString Script;
    if (!ReadLevelFile(LevelPath, Script, Error))
    {
        Err << "bookplay: " << Error << '\n';
        return ExitScriptError;
    }
    FLevelSession Session(Options, Out, Err);
    return Session.Play(Script);
}
} // namespace

int32 RunBookplay(int ArgumentCount, const char* const* Arguments, std::ostream& Out, std::ostream& Err)
{
    // The lines catch what runs out of memory while they play; this catches the rest (a level too
    // big to read, a session that cannot be set up).
    try
    {
        return Run(ArgumentCount, Arguments, Out, Err);
    }
    catch (const std::bad_alloc&)
    {
        Err << "bookplay: out of memory\n";
        return ExitScriptError;
    }
}
