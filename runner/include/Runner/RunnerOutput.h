#pragma once

#include "Core/Logging.h"
#include "Core/ScriptMessages.h"
#include "Core/String.h"

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string_view>

// Where everything a level prints goes, as it happens. Engine output gets a prefix:
//   [screen] TEXT              a print to the screen
//   [log] TEXT                 a print to the log
//   [script] Warning: TEXT     a script message (Warning or Error)
//   [engine] Warning: TEXT     an engine report in the log (Warning or Error)
// The text of such a line (what follows the prefix) is what `expect output` counts. The runner's
// own lines (values, call outputs, failed expectations) go out unprefixed, and script errors to the
// error stream. With a clock, every line starts with the game time.
//
// While it lives it listens to the log and to the script message channel.
class FRunnerOutput : public FOutputDevice, public FScriptMessageListener
{
public:
    FRunnerOutput(std::ostream& InOut, std::ostream& InErr);
    ~FRunnerOutput() override;
    FRunnerOutput(const FRunnerOutput&) = delete;
    FRunnerOutput& operator=(const FRunnerOutput&) = delete;

    // Game time in seconds for the "--time" prefix; none: no prefix.
    void SetClock(std::function<double()> InClock) { Clock = std::move(InClock); }

    void PrintScreen(const FString& Text) { PrintEngineLine("[screen] ", Text); }
    void PrintResult(const FString& Line);
    void PrintError(const FString& Line);

    // True once a line could not be written to the output stream.
    bool HasWriteFailed() const { return Out.fail(); }

    // Engine lines with exactly this text since the last call of RestartCount. Only a count per
    // text is kept, so a long level that prints the same texts over and over holds no more.
    int64 CountSinceRestart(std::string_view Text) const;
    void RestartCount() { CountsSinceRestart.clear(); }
    // How many different texts have been counted since the restart.
    std::size_t NumCountedTexts() const { return CountsSinceRestart.size(); }

    void Serialize(const FString& Text, ELogVerbosity::Type Verbosity, const FName& Category) override;
    void OnScriptMessage(ELogVerbosity::Type Verbosity, const FString& Text) override;

private:
    void PrintEngineLine(std::string_view Prefix, const FString& Text);
    void Write(std::ostream& Stream, const FString& Line) const;

    std::ostream& Out;
    std::ostream& Err;
    std::function<double()> Clock;
    std::map<FString, int64, std::less<>> CountsSinceRestart;
};
