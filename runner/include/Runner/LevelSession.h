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

    FLevelHost& GetHost() { return Host; }
    FScriptInterpreter& GetInterpreter() { return Interpreter; }
    FRunnerOutput& GetOutput() { return Output; }

private:
    FRunnerOutput Output;
    bool bModuleLoaded;
    FLevelHost Host;
    FScriptInterpreter Interpreter;
};
