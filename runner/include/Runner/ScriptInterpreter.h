#pragma once

#include "Core/String.h"
#include "Core/Types.h"
#include "Runner/TargetResolver.h"

#include <string_view>
#include <vector>

class FLevelHost;
class FRunnerOutput;

enum class ELineOutcome : uint8
{
    Done,
    // An expectation did not hold; the script goes on.
    ExpectationFailed,
    // The line could not be carried out and changed nothing; the script stops.
    ScriptError,
};

// Carries out level script lines, one command a line:
//   spawn NAME CLASS [PROP=VALUE ...]      call TARGET FUNCTION [PARAM=VALUE ...]
//   set TARGET PROP=VALUE ...              get TARGET PROP
//   expect TARGET PROP = VALUE             expect TARGET PROP != VALUE
//   expect TARGET PROP ~ VALUE TOLERANCE   expect output "TEXT" = N ["TEXT" = N ...]
//   tick SECONDS       player X Y Z        destroy TARGET    gc    seed N    screen
//   fps N    viewport WxH                  (before the first tick)
//   describe CLASS    describe ENUM
// Every argument is read and checked before anything is done, so a line that fails leaves the
// world as it was.
class FScriptInterpreter
{
public:
    FScriptInterpreter(FLevelHost& InHost, FRunnerOutput& InOutput, int32 InFramesPerSecond);

    ELineOutcome RunLine(std::string_view Line, int32 LineNumber);

    FTargetResolver& GetResolver() { return Resolver; }

    // Prints the engine's view of the class or enumeration of that name or path; false with a
    // message when it names neither.
    bool Describe(std::string_view Name, FString& OutError);

private:
    using FTokens = std::vector<FString>;
    using FHandler = bool (FScriptInterpreter::*)(const FTokens&, FString&);

    // Runs one command's handler; an allocation that fails refuses the line.
    bool RunHandler(FHandler Handler, const FTokens& Tokens, FString& OutError);

    // Each returns false with OutError set when the line is refused.
    bool Spawn(const FTokens& Tokens, FString& OutError);
    bool Call(const FTokens& Tokens, FString& OutError);
    bool Set(const FTokens& Tokens, FString& OutError);
    bool Get(const FTokens& Tokens, FString& OutError);
    // A failed expectation is no error: it prints and sets bExpectationFailed.
    bool Expect(const FTokens& Tokens, FString& OutError);
    bool ExpectOutput(const FTokens& Tokens, FString& OutError);
    bool Tick(const FTokens& Tokens, FString& OutError);
    bool Player(const FTokens& Tokens, FString& OutError);
    bool Destroy(const FTokens& Tokens, FString& OutError);
    bool CollectGarbageNow(const FTokens& Tokens, FString& OutError);
    bool Seed(const FTokens& Tokens, FString& OutError);
    bool Screen(const FTokens& Tokens, FString& OutError);
    bool DescribeCommand(const FTokens& Tokens, FString& OutError);
    bool SetFramesPerSecond(const FTokens& Tokens, FString& OutError);
    bool SetViewportSize(const FTokens& Tokens, FString& OutError);
    // False with a message once time has passed: the settings hold for the whole level.
    bool CheckBeforeFirstTick(const char* Command, FString& OutError) const;

    FLevelHost& Host;
    FRunnerOutput& Output;
    int32 FramesPerSecond;
    bool bTicked = false;
    int32 CurrentLine = 0;
    bool bExpectationFailed = false;
    FTargetResolver Resolver;
};
