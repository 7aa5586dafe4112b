/*
 * Writes result and error lines, and turns log entries and script messages into prefixed lines on
 * the result stream. The object registers itself as a listener when built and unregisters when
 * destroyed, so it must stay at one address in between. Engine and script lines are also counted
 * by text; result and error lines are not.
 */
#include "Runner/RunnerOutput.h"

namespace
{
// The category of the print facility's log lines.
const FName PrintCategory("LogBlueprintUserMessages");

const char* SeverityOf(ELogVerbosity::Type Verbosity)
{
    return Verbosity <= ELogVerbosity::Error ? "Error: " : "Warning: ";
}
} // namespace

FRunnerOutput::FRunnerOutput(std::ostream& InOut, std::ostream& InErr) : Out(InOut), Err(InErr)
{
    AddLogOutput(this);
    AddScriptMessageListener(this);
}

FRunnerOutput::~FRunnerOutput()
{
    RemoveScriptMessageListener(this);
    RemoveLogOutput(this);
}

void FRunnerOutput::PrintResult(const FString& Line)
{
    Write(Out, Line);
}

void FRunnerOutput::PrintError(const FString& Line)
{
    // Flushing the results first keeps them ahead of the error when both streams end up in one
    // place.
    Out.flush();
    Write(Err, Line);
}

int64 FRunnerOutput::CountSinceRestart(std::string_view Text) const
{
    const auto Found = CountsSinceRestart.find(Text);
    return Found != CountsSinceRestart.end() ? Found->second : 0;
}

void FRunnerOutput::Serialize(const FString& Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
    if (Category == PrintCategory)
    {
        PrintEngineLine("[log] ", Text);
    }
    else if (Verbosity <= ELogVerbosity::Warning)
    {
        PrintEngineLine(FString("[engine] ") + SeverityOf(Verbosity), Text);
    }
}

void FRunnerOutput::OnScriptMessage(ELogVerbosity::Type Verbosity, const FString& Text)
{
    PrintEngineLine(FString("[script] ") + SeverityOf(Verbosity), Text);
}

void FRunnerOutput::PrintEngineLine(std::string_view Prefix, const FString& Text)
{
    // The count is kept for the bare text, without prefix or clock time, so a lookup has to give
    // the whole message exactly.
    ++CountsSinceRestart[Text];
    Write(Out, FString(Prefix) + Text);
}

void FRunnerOutput::Write(std::ostream& Stream, const FString& Line) const
{
    if (Clock)
    {
        Stream << Printf("[%.3f] ", Clock());
    }
    Stream << Line << '\n';
    Stream.flush();
}
