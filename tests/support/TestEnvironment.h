#pragma once

#include <gtest/gtest.h>

// The environment every test program runs in (TestMain.cpp): a test fails on any engine warning or
// error, and any script message, that no capture of its own received. A test that expects a report
// captures it (FScopedLogCapture, FScopedScriptMessageCapture, a runner session) and checks its text.
class FStrictMessageEnvironment : public testing::Environment
{
public:
    void SetUp() override;
    void TearDown() override;
};

// A test that counts what the print facility puts out skips itself in the shipping build, which
// discards it.
#if ENGINE_SHIPPING
#define SKIP_WHERE_PRINTS_ARE_DISCARDED() GTEST_SKIP() << "the shipping build discards the print facility's output"
#else
#define SKIP_WHERE_PRINTS_ARE_DISCARDED() static_cast<void>(0)
#endif
