/*
 * Delivers each log message to the installed outputs, or to a single fallback when none is
 * installed. A scoped capture is itself an output: it installs itself on construction, so while it
 * lives the fallback receives nothing. The list holds plain pointers, so an output must be removed
 * before it is destroyed.
 */
#include "Core/Logging.h"

#include "CaptureSupport.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{
TReceiverList<FOutputDevice>& LogOutputs()
{
    // Built on first use, so outputs can be added during static initialisation of other files.
    static TReceiverList<FOutputDevice> Outputs;
    return Outputs;
}

FOutputDevice* Fallback = nullptr;
}

FOutputDevice::~FOutputDevice() = default;

void LogMessage(const FLogCategory& Category, ELogVerbosity::Type Verbosity, const FString& Text)
{
    if (Verbosity == ELogVerbosity::NoLogging)
    {
        return;
    }
    if (LogOutputs().IsEmpty())
    {
        if (Fallback != nullptr)
        {
            Fallback->Serialize(Text, Verbosity, Category.Name);
        }
    }
    else
    {
        LogOutputs().ForEach([&](FOutputDevice& Output) { Output.Serialize(Text, Verbosity, Category.Name); });
    }
    // Comes after delivery, so the outputs have the message before the process ends.
    if (Verbosity == ELogVerbosity::Fatal)
    {
        std::fprintf(stderr, "Fatal error: %s: %s\n", Category.Name.ToString().c_str(), Text.c_str());
        std::abort();
    }
}

void AddLogOutput(FOutputDevice* Output)
{
    LogOutputs().Add(Output);
}

void RemoveLogOutput(FOutputDevice* Output)
{
    LogOutputs().Remove(Output);
}

FOutputDevice* SetLogFallback(FOutputDevice* Output)
{
    return std::exchange(Fallback, Output);
}

FScopedLogCapture::FScopedLogCapture()
{
    AddLogOutput(this);
}

FScopedLogCapture::~FScopedLogCapture()
{
    RemoveLogOutput(this);
}

void FScopedLogCapture::Serialize(const FString& Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
    CapturedLines.Add(FLogLine{Text, Verbosity, Category});
}

int32 FScopedLogCapture::Count(std::string_view Text) const
{
    return CountRecordsWithText(CapturedLines, Text);
}
