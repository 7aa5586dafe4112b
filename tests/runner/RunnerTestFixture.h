#pragma once

#include "RunnerTestClasses.h"

#include "Runner/LevelSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string_view>

// Each test plays level scripts from strings in its own session, on an engine reset before and after.
class RunnerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new session (the previous one ends first) that also knows the test classes by name.
    FLevelSession& StartSession(const FRunnerOptions& Options = FRunnerOptions());
    // Plays Script in a new session; returns the exit code.
    int32 Play(std::string_view Script, const FRunnerOptions& Options = FRunnerOptions());
    // Runs one more line in the current session.
    ELineOutcome RunLine(std::string_view Line, int32 LineNumber = 1);

    FString OutText() const { return Out.str(); }
    FString ErrText() const { return Err.str(); }
    // The object a script name stands for in the current session.
    template <class T>
    T* Named(std::string_view Name)
    {
        return Cast<T>(Session->GetInterpreter().GetResolver().FindScriptName(Name));
    }
    // The error stream holds one error, for that line, naming the problem as Message says.
    bool ReportedError(int32 LineNumber, std::string_view Message) const;

    std::ostringstream Out;
    std::ostringstream Err;
    std::unique_ptr<FLevelSession> Session;
};

// Prints the script's output when an expectation on it fails.
#define EXPECT_PLAYS(Script, Code) EXPECT_EQ(Play(Script), Code) << "out:\n" << OutText() << "err:\n" << ErrText()
