#pragma once

#include "Core/Array.h"
#include "Core/Logging.h"
#include "Core/String.h"
#include "Core/Types.h"

#include <string_view>

// The channel on which the script virtual machine reports a script's faulty array access.

class FScriptMessageListener
{
public:
    virtual ~FScriptMessageListener();
    virtual void OnScriptMessage(ELogVerbosity::Type Verbosity, const FString& Text) = 0;
};

// Hands the message to every listener; with none only the fallback has it.
void ReportScriptMessage(ELogVerbosity::Type Verbosity, const FString& Text);

void AddScriptMessageListener(FScriptMessageListener* Listener);
void RemoveScriptMessageListener(FScriptMessageListener* Listener);
// The listener that receives a message while no listener is installed; null for none. Returns the
// one it replaces.
FScriptMessageListener* SetScriptMessageFallback(FScriptMessageListener* Listener);

struct FScriptMessage
{
    ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
    FString Text;
};

// Records every script message while it lives.
class FScopedScriptMessageCapture : public FScriptMessageListener
{
public:
    FScopedScriptMessageCapture();
    ~FScopedScriptMessageCapture() override;
    FScopedScriptMessageCapture(const FScopedScriptMessageCapture&) = delete;
    FScopedScriptMessageCapture& operator=(const FScopedScriptMessageCapture&) = delete;

    void OnScriptMessage(ELogVerbosity::Type Verbosity, const FString& Text) override;

    const TArray<FScriptMessage>& Messages() const { return CapturedMessages; }
    // Messages whose text is exactly Text.
    int32 Count(std::string_view Text) const;

private:
    TArray<FScriptMessage> CapturedMessages;
};

// The texts of the array operations' reports. LastIndex is the last valid index, 0 for an empty
// array.
namespace ScriptMessages
{
// Reported at Error verbosity.
FString AccessOutOfBounds(int32 Index, int32 Length);
// Reported at Warning verbosity.
FString InvalidSet(int32 Index, int32 LastIndex);
// Reported at Warning verbosity.
FString InvalidRemove(int32 Index, int32 LastIndex);
// Reported at Warning verbosity.
FString NegativeResize(int32 Size);
// Reported at Warning verbosity: a resize beyond MaxScriptArrayNum.
FString OversizedResize(int32 Size);
}
