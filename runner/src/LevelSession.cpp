/*
 * Sets up one level run and takes its script through the interpreter line by line. The constructor
 * loads the module and content, then wires the host's screen text, clock and object lookups into
 * the output and the interpreter. Describe and Play turn interpreter outcomes into exit codes. A
 * failed module load is only remembered during construction; both entry points report it before
 * doing anything else.
 */
#include "Runner/LevelSession.h"

#include "Core/Math.h"
#include "Object/ModuleManager.h"
#include "content/SampleContent.h"

namespace
{
constexpr const char* ModuleName = "NativizedAssets";

// Content is loaded once the module is, and the generator seeded, before the world exists.
bool LoadModuleAndContent(int32 Seed)
{
    const bool bLoaded = FModuleManager::Get().LoadModule(FName(ModuleName)) != nullptr;
    LoadSampleContent();
    FMath::RandInit(Seed);
    return bLoaded;
}
} // namespace

// The module is loaded from a member initializer so that it happens before Host is built. Members
// are initialised in the order the class declares them, whatever this list says, so bModuleLoaded
// has to stay declared ahead of Host.
FLevelSession::FLevelSession(const FRunnerOptions& Options, std::ostream& Out, std::ostream& Err)
    : Output(Out, Err),
      bModuleLoaded(LoadModuleAndContent(Options.Seed)),
      Host(Options.ViewportWidth, Options.ViewportHeight),
      Interpreter(Host, Output, Options.FramesPerSecond)
{
    // The callbacks capture this, so the session has to stay at one address while they are in use.
    Host.SetScreenPrinter([this](const FString& Text) { Output.PrintScreen(Text); });
    if (Options.bPrintTime)
    {
        Output.SetClock([this] { return Host.GetTimeSeconds(); });
    }
    FTargetResolver& Resolver = Interpreter.GetResolver();
    Resolver.SetEngineNameFinder([this](FName Name) { return Host.FindByEngineName(Name); });
    Resolver.SetPlayerFinder([this] { return Host.GetPlayer(); });
    for (const FString& Package : GetSampleClassPackages())
    {
        Resolver.AddClassPackage(Package);
    }
}

int32 FLevelSession::Describe(std::string_view Name)
{
    if (!CheckModuleLoaded())
    {
        return ExitScriptError;
    }
    FString Error;
    if (!Interpreter.Describe(Name, Error))
    {
        Output.PrintError(Error);
        return ExitScriptError;
    }
    return ExitPassed;
}

bool FLevelSession::CheckModuleLoaded()
{
    if (!bModuleLoaded)
    {
        Output.PrintError(FString("the module ") + ModuleName + " could not be loaded");
    }
    return bModuleLoaded;
}

int32 FLevelSession::Play(std::string_view Script)
{
    if (!CheckModuleLoaded())
    {
        return ExitScriptError;
    }
    bool bExpectationFailed = false;
    int32 LineNumber = 0;
    std::size_t Start = 0;
    while (Start <= Script.size())
    {
        const std::size_t End = Script.find('\n', Start);
        const std::string_view Line = Script.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start);
        const ELineOutcome Outcome = Interpreter.RunLine(Line, ++LineNumber);
        if (Outcome == ELineOutcome::ScriptError)
        {
            return ExitScriptError;
        }
        // Output that could not be written (a full device, a closed pipe) is a run that did not happen.
        if (Output.HasWriteFailed())
        {
            Output.PrintError(Printf("line %d: the output could not be written", LineNumber));
            return ExitScriptError;
        }
        // A failed expectation is remembered while later lines still run; a script error ends the
        // run at once and outranks it.
        bExpectationFailed = bExpectationFailed || Outcome == ELineOutcome::ExpectationFailed;
        if (End == std::string_view::npos)
        {
            break;
        }
        Start = End + 1;
    }
    return bExpectationFailed ? ExitExpectationFailed : ExitPassed;
}
