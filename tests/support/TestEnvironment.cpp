/*
 * Makes an engine warning, error or script message that reaches the fallback fail the running
 * test. One static object serves as fallback for both the log and script messages, installed in
 * SetUp and withdrawn in TearDown.
 */
#include "TestEnvironment.h"

#include "Core/Logging.h"
#include "Core/ScriptMessages.h"

namespace
{
// Receives what no capture receives, and fails the running test on a report among it.
class FUnexpectedReports : public FOutputDevice, public FScriptMessageListener
{
public:
    void Serialize(const FString& Text, ELogVerbosity::Type Verbosity, const FName& Category) override
    {
        // Text of other verbosities ends here without a trace.
        if (Verbosity == ELogVerbosity::Warning || Verbosity == ELogVerbosity::Error)
        {
            ADD_FAILURE() << "an engine " << (Verbosity == ELogVerbosity::Warning ? "warning" : "error")
                          << " that no capture expected: " << Category.ToString() << ": " << Text;
        }
    }

    void OnScriptMessage(ELogVerbosity::Type, const FString& Text) override
    {
        // The verbosity is ignored: a script message fails the test at whatever level it comes.
        ADD_FAILURE() << "a script message that no capture expected: " << Text;
    }
};

FUnexpectedReports UnexpectedReports;
} // namespace

void FStrictMessageEnvironment::SetUp()
{
    SetLogFallback(&UnexpectedReports);
    SetScriptMessageFallback(&UnexpectedReports);
}

void FStrictMessageEnvironment::TearDown()
{
    // Both fallbacks are cleared while UnexpectedReports still exists, so a message sent during
    // program exit cannot reach a destroyed object.
    SetLogFallback(nullptr);
    SetScriptMessageFallback(nullptr);
}
