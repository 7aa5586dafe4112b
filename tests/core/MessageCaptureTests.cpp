/*
 * Follows log lines and script messages from the call that reports them to whoever hears them.
 * Scoped captures record what is reported while they live, nested ones each get a copy, and the
 * installed fallback hears only what no capture took. The two channels are separate, each with its
 * own captures and fallback. The last test relies on the fallback of the test program, which turns
 * an uncaptured warning into a test failure, so tests that report one need a capture or a fallback
 * of their own.
 */
#include "Core/Logging.h"
#include "Core/ScriptMessages.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <limits>

namespace
{
const FLogCategory LogCoreTests{FName("LogCoreTests")};

// An output and a listener that are not installed, to stand as the fallback.
class FUninstalledRecorder : public FOutputDevice, public FScriptMessageListener
{
public:
    // Both channels append to the same array, so one comparison shows what arrived from either and
    // in which order.
    void Serialize(const FString& Text, ELogVerbosity::Type, const FName&) override { Texts.Add(Text); }
    void OnScriptMessage(ELogVerbosity::Type, const FString& Text) override { Texts.Add(Text); }

    TArray<FString> Texts;
};
} // namespace

TEST(LogCapture, RecordsTextVerbosityAndCategory)
{
    FScopedLogCapture Capture;
    LogMessage(LogCoreTests, ELogVerbosity::Warning, "Unknown function Foo");
    LogMessage(LogCore, ELogVerbosity::Display, "Unknown function Foo");
    // NoLogging drops the line altogether, which is why two lines are expected below and not
    // three.
    LogMessage(LogCoreTests, ELogVerbosity::NoLogging, "never shown");

    // An assertion, because the indexing below needs both lines to be there.
    ASSERT_EQ(Capture.Lines().Num(), 2);
    EXPECT_EQ(Capture.Lines()[0].Text, "Unknown function Foo");
    EXPECT_EQ(Capture.Lines()[0].Verbosity, ELogVerbosity::Warning);
    EXPECT_EQ(Capture.Lines()[0].Category, FName("LogCoreTests"));
    EXPECT_EQ(Capture.Lines()[1].Category, FName("LogCore"));
    EXPECT_EQ(Capture.Count("Unknown function Foo"), 2);
    // Count compares the whole text, not a part of it, and adds up all categories: the full text
    // is found twice, its beginning not at all.
    EXPECT_EQ(Capture.Count("Unknown function"), 0);
}

TEST(LogCapture, OnlyWhileAlive)
{
    // Reported at Log, since a warning without a capture would fail the test in the strict
    // environment.
    LogMessage(LogCoreTests, ELogVerbosity::Log, "before");
    FScopedLogCapture Outer;
    {
        FScopedLogCapture Inner;
        LogMessage(LogCoreTests, ELogVerbosity::Log, "both");
        EXPECT_EQ(Inner.Lines().Num(), 1);
    }
    LogMessage(LogCoreTests, ELogVerbosity::Log, "outer only");
    EXPECT_EQ(Outer.Count("before"), 0);
    EXPECT_EQ(Outer.Count("both"), 1);
    EXPECT_EQ(Outer.Count("outer only"), 1);
}

TEST(LogDeathTest, FatalAborts)
{
    // The statement runs in a child process, which must die, and the second argument is matched as
    // a pattern against what the child wrote to its error output.
    EXPECT_DEATH(LogMessage(LogCoreTests, ELogVerbosity::Fatal, "impossible"), "impossible");
}

TEST(ScriptMessageTexts, ExactWording)
{
    struct FCase
    {
        FString Actual;
        const char* Expected;
    };
    // The lowest int32 has no positive counterpart, so wording built by negating the size would go
    // wrong here.
    const int32 Min = std::numeric_limits<int32>::min();
    const FCase Cases[] = {
        {ScriptMessages::AccessOutOfBounds(5, 3), "Attempted to access index 5 from array of length 3!"},
        {ScriptMessages::AccessOutOfBounds(-1, 0), "Attempted to access index -1 from array of length 0!"},
        {ScriptMessages::InvalidSet(27, 26), "Attempted to set an invalid index on array [27/26]!"},
        {ScriptMessages::InvalidSet(-2, 0), "Attempted to set an invalid index on array [-2/0]!"},
        {ScriptMessages::InvalidRemove(4, 3), "Attempted to remove an item from an invalid index from array [4/3]!"},
        {ScriptMessages::NegativeResize(-1), "Attempted to resize an array using negative size: Size = -1!"},
        {ScriptMessages::NegativeResize(Min), "Attempted to resize an array using negative size: Size = -2147483648!"},
        {ScriptMessages::OversizedResize(2147483647),
         "Attempted to resize an array beyond its maximum of 1048576 elements: Size = 2147483647!"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Case.Actual, Case.Expected);
    }
}

TEST(ScriptMessageCapture, RecordsVerbosityAndTextWhileAlive)
{
    FScopedScriptMessageCapture Outer;
    // Outer hears this report. With no capture alive it would go to the fallback of the test
    // program.
    ReportScriptMessage(ELogVerbosity::Error, "before");
    FScopedScriptMessageCapture Capture;
    {
        FScopedLogCapture Log;
        ReportScriptMessage(ELogVerbosity::Error, ScriptMessages::AccessOutOfBounds(2, 2));
        ReportScriptMessage(ELogVerbosity::Warning, ScriptMessages::NegativeResize(-4));
        // Script messages do not pass through the log, so a log capture alone does not hear them.
        EXPECT_EQ(Log.Lines().Num(), 0);
    }
    ASSERT_EQ(Capture.Messages().Num(), 2);
    EXPECT_EQ(Capture.Messages()[0].Verbosity, ELogVerbosity::Error);
    EXPECT_EQ(Capture.Messages()[0].Text, "Attempted to access index 2 from array of length 2!");
    EXPECT_EQ(Capture.Messages()[1].Verbosity, ELogVerbosity::Warning);
    EXPECT_EQ(Capture.Count("Attempted to resize an array using negative size: Size = -4!"), 1);
    EXPECT_EQ(Capture.Count("before"), 0);
    EXPECT_EQ(Outer.Count("before"), 1);
}

TEST(MessageFallback, HasOnlyWhatNoCaptureHas)
{
    FUninstalledRecorder Fallback;
    // The setters return the fallback they replace. Until it is put back, uncaptured warnings land
    // in the recorder instead of failing the test.
    FOutputDevice* PreviousOutput = SetLogFallback(&Fallback);
    FScriptMessageListener* PreviousListener = SetScriptMessageFallback(&Fallback);
    LogMessage(LogCoreTests, ELogVerbosity::Log, "unheard line");
    ReportScriptMessage(ELogVerbosity::Warning, "unheard message");
    {
        FScopedLogCapture Log;
        FScopedScriptMessageCapture Script;
        LogMessage(LogCoreTests, ELogVerbosity::Warning, "heard line");
        ReportScriptMessage(ELogVerbosity::Warning, "heard message");
    }
    // Restored before the recorder goes out of scope, or the global pointers would outlive it. The
    // returned value also proves that the recorder was still installed.
    EXPECT_EQ(SetLogFallback(PreviousOutput), &Fallback);
    EXPECT_EQ(SetScriptMessageFallback(PreviousListener), &Fallback);
    EXPECT_EQ(Fallback.Texts, (TArray<FString>{"unheard line", "unheard message"}));
}

// Every test program runs in the strict message environment (tests/support/TestEnvironment.h).
TEST(StrictMessageEnvironment, FailsATestOnAReportNoCaptureExpected)
{
    // The macro takes the failure raised by the statement for itself and passes only if there is
    // exactly one, non-fatal, containing the given text.
    EXPECT_NONFATAL_FAILURE(LogMessage(LogCoreTests, ELogVerbosity::Warning, "a warning nobody captured"),
                            "a warning nobody captured");
    EXPECT_NONFATAL_FAILURE(LogMessage(LogCoreTests, ELogVerbosity::Error, "an error nobody captured"), "an error nobody captured");
    EXPECT_NONFATAL_FAILURE(ReportScriptMessage(ELogVerbosity::Warning, "a script message nobody captured"),
                            "a script message nobody captured");
    // Lines below a warning, as the print facility's, fail nothing.
    LogMessage(LogCoreTests, ELogVerbosity::Log, "a plain line");
    LogMessage(LogCoreTests, ELogVerbosity::Display, "a line on display");
}
