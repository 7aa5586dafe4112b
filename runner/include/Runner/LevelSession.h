#pragma once

#include "Runner/LevelHost.h"
#include "Runner/LevelOptions.h"
#include "Runner/RunnerOutput.h"
#include "Runner/ScriptInterpreter.h"

#include <ostream>
#include <string_view>

// One level being played: the module loaded through the module manager, the sample content, a
// world with its viewport, the output and the interpreter, made in that order and gone in reverse.
class FLevelSession
{
public:
    FLevelSession(const FRunnerOptions& Options, std::ostream& Out, std::ostream& Err);

    // Plays every line in order, each line's output as it happens: ExitPassed, ExitExpectationFailed
    // when an expectation failed, ExitScriptError at the first line that could not be carried out or
    // whose output could not be written (the script stops there).
    int32 Play(std::string_view Script);
    // Prints the engine's view of a class or enumeration: ExitPassed, or ExitScriptError with the
    // message when the name is neither.
    int32 Describe(std::string_view Name);

    FLevelHost& GetHost() { return Host; }
    FScriptInterpreter& GetInterpreter() { return Interpreter; }
    FRunnerOutput& GetOutput() { return Output; }

private:
    // False, with the message printed, when the module could not be loaded.
    bool CheckModuleLoaded();

    FRunnerOutput Output;
    bool bModuleLoaded;
    FLevelHost Host;
    FScriptInterpreter Interpreter;
};
