#pragma once

#include "Core/Array.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "Core/Types.h"

#include <string_view>

namespace ELogVerbosity
{
enum Type : uint8
{
    NoLogging,
    Fatal,
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose
};
}

// Each layer declares its own, e.g. inline const FLogCategory LogEngine{FName("LogEngine")};
struct FLogCategory
{
    FName Name;
};

inline const FLogCategory LogCore{FName("LogCore")};

class FOutputDevice
{
public:
    virtual ~FOutputDevice();
    virtual void Serialize(const FString& Text, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
};

// Hands the line to every installed output; with none installed only the fallback has it.
// A Fatal line aborts the program after the outputs have it.
void LogMessage(const FLogCategory& Category, ELogVerbosity::Type Verbosity, const FString& Text);

void AddLogOutput(FOutputDevice* Output);
void RemoveLogOutput(FOutputDevice* Output);
// The output that receives a line while no output is installed, so that a line nobody listens to
// can still be noticed (a test fails on it); null for none. Returns the one it replaces.
FOutputDevice* SetLogFallback(FOutputDevice* Output);

struct FLogLine
{
    FString Text;
    ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
    FName Category;
};

// Records every log line while it lives.
class FScopedLogCapture : public FOutputDevice
{
public:
    FScopedLogCapture();
    ~FScopedLogCapture() override;
    FScopedLogCapture(const FScopedLogCapture&) = delete;
    FScopedLogCapture& operator=(const FScopedLogCapture&) = delete;

    void Serialize(const FString& Text, ELogVerbosity::Type Verbosity, const FName& Category) override;

    const TArray<FLogLine>& Lines() const { return CapturedLines; }
    // Lines whose text is exactly Text.
    int32 Count(std::string_view Text) const;

private:
    TArray<FLogLine> CapturedLines;
};
