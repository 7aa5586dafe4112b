/*
 * Turns the command line into run settings in one pass from left to right, writing each accepted
 * value straight into OutOptions. A refused argument ends the pass, leaving earlier values
 * written, so the options are meant for use only after a true result. OutError must be empty on
 * entry, since the option reader judges success by it. The number readers bound a 64-bit value
 * before narrowing it.
 */
#include "Runner/LevelOptions.h"

#include "Runner/ValueText.h"

#include <limits>
#include <string_view>

namespace
{
bool ReadSeed(std::string_view Text, int32& OutValue)
{
    // Limits of the int32 range make the cast below lossless: -1 is accepted, 2147483648 is
    // refused, and OutValue then keeps its old value.
    int64 Value = 0;
    if (!ReadIntegerText(Text, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max(), Value))
    {
        return false;
    }
    OutValue = static_cast<int32>(Value);
    return true;
}

// Reads the value of an option that takes one; false with the message when it is missing or bad.
bool ReadOptionValue(std::string_view Option, std::string_view Value, FRunnerOptions& Options, FString& OutError)
{
    // The name is compared first, so only the matching option's reader runs. A good read makes its
    // condition false and falls through the other names without setting a message.
    if (Option == "--seed" && !ReadSeed(Value, Options.Seed))
    {
        OutError = "--seed needs a 32-bit integer";
    }
    else if (Option == "--fps" && !ReadPositiveInteger(Value, Options.FramesPerSecond))
    {
        OutError = "--fps needs a whole number above 0";
    }
    else if (Option == "--viewport" && !ReadViewportSize(Value, Options.ViewportWidth, Options.ViewportHeight))
    {
        OutError = "--viewport needs WIDTHxHEIGHT, both above 0";
    }
    return OutError.empty();
}
} // namespace

bool ReadPositiveInteger(std::string_view Text, int32& OutValue)
{
    int64 Value = 0;
    if (!ReadIntegerText(Text, 1, std::numeric_limits<int32>::max(), Value))
    {
        return false;
    }
    OutValue = static_cast<int32>(Value);
    return true;
}

bool ReadViewportSize(std::string_view Text, int32& OutWidth, int32& OutHeight)
{
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2"
    // for the height and is refused. The width is stored before the height is read, so neither
    // counts after false.
    const std::size_t Cross = Text.find('x');
    return Cross != std::string_view::npos && ReadPositiveInteger(Text.substr(0, Cross), OutWidth) &&
           ReadPositiveInteger(Text.substr(Cross + 1), OutHeight);
}

bool ParseRunnerOptions(int ArgumentCount, const char* const* Arguments, FRunnerOptions& OutOptions, FString& OutError)
{
    // "bookplay describe NAME ..." is "bookplay --describe NAME ..."; a lone "describe" is a level.
    int First = 1;
    // Three arguments guarantee that Arguments[2] exists; the loop then starts at 3, past both
    // words.
    if (ArgumentCount >= 3 && std::string_view(Arguments[1]) == "describe")
    {
        OutOptions.DescribeName = FString(Arguments[2]);
        First = 3;
    }
    for (int Index = First; Index < ArgumentCount; ++Index)
    {
        const std::string_view Argument = Arguments[Index];
        if (Argument == "--describe")
        {
            if (Index + 1 >= ArgumentCount || !OutOptions.DescribeName.empty())
            {
                // The first test is repeated to pick the message, and a missing name takes
                // precedence over a second one.
                OutError = Index + 1 >= ArgumentCount ? "--describe needs a class or enumeration" : "only one name can be described";
                return false;
            }
            OutOptions.DescribeName = FString(Arguments[++Index]);
        }
        else if (Argument == "--time")
        {
            OutOptions.bPrintTime = true;
        }
        else if (Argument == "--seed" || Argument == "--fps" || Argument == "--viewport")
        {
            // Whatever follows is consumed as the value, so "--fps --time" tries to read "--time"
            // as a number and is refused. At the end of the arguments Index stays put and the
            // value is empty.
            const std::string_view Value = Index + 1 < ArgumentCount ? std::string_view(Arguments[++Index]) : std::string_view();
            if (!ReadOptionValue(Argument, Value, OutOptions, OutError))
            {
                return false;
            }
        }
        else if (Argument.starts_with("-"))
        {
            // Known options were matched above, so a level path that begins with a dash has to be
            // written as "./-name".
            OutError = "unknown option " + FString(Argument);
            return false;
        }
        else if (!OutOptions.LevelPath.empty())
        {
            OutError = "only one level can be played";
            return false;
        }
        else
        {
            OutOptions.LevelPath = FString(Argument);
        }
    }
    // Tested after the loop because the name and the level may come in either order.
    if (!OutOptions.DescribeName.empty() && !OutOptions.LevelPath.empty())
    {
        OutError = "a level cannot be played while describing";
        return false;
    }
    return true;
}
