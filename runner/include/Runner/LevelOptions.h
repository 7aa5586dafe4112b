#pragma once

#include "Core/String.h"
#include "Core/Types.h"

#include <string_view>

// The settings of one run of bookplay:
//   bookplay [--seed N] [--fps N] [--viewport WxH] [--time] [LEVEL]
//   bookplay --describe NAME      (also: bookplay describe NAME)
// A level's own `fps` and `viewport` lines take the place of the options. Describing a class or an
// enumeration plays no level.
struct FRunnerOptions
{
    int32 Seed = 1;
    int32 FramesPerSecond = 60;
    int32 ViewportWidth = 1280;
    int32 ViewportHeight = 720;
    // Every output line starts with the game time.
    bool bPrintTime = false;
    // Empty: the sample tour level.
    FString LevelPath;
    // A class or enumeration to describe instead of playing a level.
    FString DescribeName;
};

inline constexpr const char* BookplayUsage =
    "usage: bookplay [--seed N] [--fps N] [--viewport WxH] [--time] [LEVEL]\n       bookplay --describe CLASS|ENUM";

// Exit codes of a run.
inline constexpr int32 ExitPassed = 0;
inline constexpr int32 ExitExpectationFailed = 1;
inline constexpr int32 ExitScriptError = 2;

// A whole number above 0 ("60"), and a viewport size of two of them ("1280x720"); the level lines
// `fps` and `viewport` read them as the options do.
bool ReadPositiveInteger(std::string_view Text, int32& OutValue);
bool ReadViewportSize(std::string_view Text, int32& OutWidth, int32& OutHeight);

// False with a message for an unknown option, a bad number, more than one level, or a level given
// with a name to describe.
bool ParseRunnerOptions(int ArgumentCount, const char* const* Arguments, FRunnerOptions& OutOptions, FString& OutError);
