#include "Runner/LevelPlayer.h"

#include "Runner/LevelSession.h"

#include <fstream>
#include <sstream>

namespace
{
bool ReadLevelFile(const FString& Path, FString& OutScript)
{
    std::ifstream File(Path, std::ios::binary);
    if (!File)
    {
        return false;
    }
    std::ostringstream Contents;
    Contents << File.rdbuf();
    OutScript = Contents.str();
    return true;
}
} // namespace

int32 RunBookplay(int ArgumentCount, const char* const* Arguments, std::ostream& Out, std::ostream& Err)
{
    FRunnerOptions Options;
    FString Error;
    if (!ParseRunnerOptions(ArgumentCount, Arguments, Options, Error))
    {
        Err << "bookplay: " << Error << '\n' << BookplayUsage << '\n';
        return ExitScriptError;
    }
    const FString LevelPath = Options.LevelPath.empty() ? FString(BOOKPLAY_TOUR_LEVEL) : Options.LevelPath;
    FString Script;
    if (!ReadLevelFile(LevelPath, Script))
    {
        Err << "bookplay: cannot read the level " << LevelPath << '\n';
        return ExitScriptError;
    }
    FLevelSession Session(Options, Out, Err);
    return Session.Play(Script);
}
