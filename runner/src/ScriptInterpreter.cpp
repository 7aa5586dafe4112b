/*
 * Carries out a level script one line at a time. RunLine splits a line into tokens, finds the
 * command in a table and runs its handler, which resolves names through Resolver, acts on Host and
 * prints through Output. Handlers read and check their arguments before they act, so a malformed
 * line is refused before it changes the world. A handler returns false for a line that cannot be
 * carried out; a failed expectation is a separate flag on a line that did run. The frame rate, the
 * tick flag and the last call's outputs carry over between lines.
 */
#include "Runner/ScriptInterpreter.h"

#include "Runner/LevelHost.h"
#include "Runner/LevelOptions.h"
#include "Runner/PropertyValue.h"
#include "Runner/RunnerOutput.h"
#include "Runner/ScriptSyntax.h"
#include "Runner/TypeDescription.h"
#include "Runner/ValueCompare.h"
#include "Runner/ValueText.h"

#include "Core/Math.h"
#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/Function.h"
#include "Object/GarbageCollection.h"
#include "UI/GameViewport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <unordered_set>

namespace
{
// A tick longer than this many frames is refused rather than left to run for ages.
constexpr double MaxFramesPerTick = 10'000'000.0;

// Min and Max count the command word too, so "get TARGET PROP" asks for exactly 3.
bool CheckArgumentCount(const std::vector<FString>& Tokens, std::size_t Min, std::size_t Max, const char* Usage,
                        FString& OutError)
{
    if (Tokens.size() < Min || Tokens.size() > Max)
    {
        OutError = FString("usage: ") + Usage;
        return false;
    }
    return true;
}

// The largest size_t, which no token count can exceed, so it works as "no upper limit".
constexpr std::size_t AnyCount = std::numeric_limits<std::size_t>::max();

// "PROP=VALUE" into its two halves.
bool SplitAssignment(std::string_view Token, std::string_view& OutName, std::string_view& OutValue, FString& OutError)
{
    // The first '=' splits the token, so A=B=C gives the name A and the value B=C. A quote before
    // that '=' means the '=' belongs to quoted text, and the token is refused. With no quote at
    // all, find returns npos, the largest value, and the comparison passes. An empty value gets
    // through here and is left to the value reader.
    const std::size_t Equals = Token.find('=');
    const std::size_t Quote = Token.find('"');
    if (Equals == std::string_view::npos || Equals == 0 || Quote < Equals)
    {
        OutError = "expected NAME=VALUE, got " + Quoted(Token);
        return false;
    }
    OutName = Token.substr(0, Equals);
    OutValue = Token.substr(Equals + 1);
    return true;
}

// A value read for a named property, kept apart until the whole line has been read.
struct FAssignment
{
    const UProperty* Property;
    std::unique_ptr<FPropertyValue> Value;
};

// Reads into memory that must already hold an initialised value of the property's type. The
// reader's own message is put after the name and type, so the user sees which assignment on a long
// line was wrong.
bool ReadAssignmentValue(const UProperty* Property, std::string_view Name, std::string_view Text,
                         const FTargetResolver& Resolver, void* Value, FString& OutError)
{
    FString ValueError;
    if (!ReadValueText(Property, Text, Value, Resolver, ValueError))
    {
        OutError = FString(Name) + " (" + DescribePropertyType(Property) + "): " + ValueError;
        return false;
    }
    return true;
}

// Names are compared as FName, the form parameters are looked up by, rather than as raw text.
bool CheckNotRepeated(std::unordered_set<FName>& Seen, std::string_view Name, FString& OutError)
{
    if (!Seen.insert(FName(Name)).second)
    {
        OutError = Quoted(Name) + " is given twice";
        return false;
    }
    return true;
}

// Finds the property (or parameter) an assignment names; null with a message when there is none.
using FPropertyLookup = std::function<const UProperty*(std::string_view Name, FString& OutError)>;

// Reads every NAME=VALUE token from First on.
bool ReadAssignments(const std::vector<FString>& Tokens, std::size_t First, const FPropertyLookup& Lookup,
                     const FTargetResolver& Resolver, std::vector<FAssignment>& OutAssignments, FString& OutError)
{
    // Stops at the first bad token and may leave earlier assignments in OutAssignments. Callers
    // drop the list on failure, which is what makes a line apply either all of its values or none.
    std::unordered_set<FName> Seen;
    for (std::size_t Index = First; Index < Tokens.size(); ++Index)
    {
        std::string_view Name;
        std::string_view Text;
        if (!SplitAssignment(Tokens[Index], Name, Text, OutError) || !CheckNotRepeated(Seen, Name, OutError))
        {
            return false;
        }
        const UProperty* Property = Lookup(Name, OutError);
        if (Property == nullptr)
        {
            return false;
        }
        // The name has to be found first, because the property decides the size, alignment and
        // type of the value that the text is read into.
        auto Value = std::make_unique<FPropertyValue>(Property);
        if (!ReadAssignmentValue(Property, Name, Text, Resolver, Value->GetData(), OutError))
        {
            return false;
        }
        OutAssignments.push_back(FAssignment{Property, std::move(Value)});
    }
    return true;
}

// Script lines write only what scripts may write.
FPropertyLookup WritableAt(const FTargetLocation& Location, std::string_view Target)
{
    // The lambda keeps a reference to Location and a view of Target, so it must not outlive
    // either. Callers build it inside the ReadAssignments call, where even a temporary passed as
    // Target lives long enough.
    return [&Location, Target](std::string_view Name, FString& OutError) {
        return FindWritableProperty(Location, Target, Name, OutError);
    };
}

bool ReadFloatArgument(std::string_view Text, const char* What, float& OutValue, FString& OutError)
{
    // Infinity and NaN are refused here because later range checks would miss NaN: each comparison
    // with it is false, so it would pass both the frame limit in Tick and the tolerance check in
    // Expect.
    if (!ReadFloatText(Text, OutValue) || !std::isfinite(OutValue))
    {
        OutError = FString(What) + ": expected a number, got " + Quoted(Text);
        return false;
    }
    return true;
}
} // namespace

FScriptInterpreter::FScriptInterpreter(FLevelHost& InHost, FRunnerOutput& InOutput, int32 InFramesPerSecond)
    : Host(InHost), Output(InOutput), FramesPerSecond(InFramesPerSecond)
{
}

// A line that yields no tokens counts as done without reaching a handler. An error from the
// tokenizer, the command lookup or the handler ends up in the same place and is printed once with
// the line number.
ELineOutcome FScriptInterpreter::RunLine(std::string_view Line, int32 LineNumber)
{
    struct FCommand
    {
        const char* Name;
        FHandler Handler;
    };
    static constexpr FCommand Commands[] = {
        {"spawn", &FScriptInterpreter::Spawn},     {"call", &FScriptInterpreter::Call},
        {"set", &FScriptInterpreter::Set},         {"get", &FScriptInterpreter::Get},
        {"expect", &FScriptInterpreter::Expect},   {"tick", &FScriptInterpreter::Tick},
        {"player", &FScriptInterpreter::Player},   {"destroy", &FScriptInterpreter::Destroy},
        {"gc", &FScriptInterpreter::CollectGarbageNow}, {"seed", &FScriptInterpreter::Seed},
        {"screen", &FScriptInterpreter::Screen},   {"fps", &FScriptInterpreter::SetFramesPerSecond},
        {"viewport", &FScriptInterpreter::SetViewportSize}, {"describe", &FScriptInterpreter::DescribeCommand},
    };

    // Both fields belong to the current line: handlers use the number in expectation messages, and
    // the flag must be cleared or one failed expectation would mark the lines after it as failed
    // too.
    CurrentLine = LineNumber;
    bExpectationFailed = false;
    FTokens Tokens;
    FString Error;
    bool bDone = TokenizeScriptLine(Line, Tokens, Error);
    if (bDone && !Tokens.empty())
    {
        const auto Found = std::find_if(std::begin(Commands), std::end(Commands),
                                        [&Tokens](const FCommand& Command) { return Tokens.front() == Command.Name; });
        if (Found == std::end(Commands))
        {
            Error = "unknown command " + Quoted(Tokens.front());
            bDone = false;
        }
        else
        {
            bDone = RunHandler(Found->Handler, Tokens, Error);
        }
    }
    if (!bDone)
    {
        Output.PrintError(Printf("line %d: ", LineNumber) + Error);
        return ELineOutcome::ScriptError;
    }
    return bExpectationFailed ? ELineOutcome::ExpectationFailed : ELineOutcome::Done;
}

bool FScriptInterpreter::RunHandler(FHandler Handler, const FTokens& Tokens, FString& OutError)
{
    // Memory that cannot be had ends the level like any line that cannot be carried out; what the
    // line had done by then stays done.
    try
    {
        return (this->*Handler)(Tokens, OutError);
    }
    catch (const std::bad_alloc&)
    {
        OutError = "out of memory: the line could not be carried out";
        return false;
    }
}

bool FScriptInterpreter::Spawn(const FTokens& Tokens, FString& OutError)
{
    // The script name is checked before anything is spawned, so a bad name does not leave an actor
    // in the world that the script cannot refer to.
    if (!CheckArgumentCount(Tokens, 3, AnyCount, "spawn NAME CLASS [PROP=VALUE ...]", OutError) ||
        !Resolver.IsValidScriptName(Tokens[1], OutError))
    {
        return false;
    }
    UClass* Class = Resolver.ResolveClass(Tokens[2], OutError);
    if (Class == nullptr)
    {
        return false;
    }
    if (!Host.IsSpawnableActorClass(Class))
    {
        OutError = "class " + Class->GetName() + " is not an actor class that can be spawned";
        return false;
    }
    std::vector<FAssignment> Assignments;
    // No actor exists yet, so the properties are looked up on the class alone, with null pointers
    // in place of an object and its memory.
    const FTargetLocation ClassDefaults{Class, nullptr, nullptr, false};
    if (!ReadAssignments(Tokens, 3, WritableAt(ClassDefaults, Class->GetName()), Resolver, Assignments, OutError))
    {
        return false;
    }
    // The values were read beforehand, so a bad one is refused before an actor exists. They are
    // handed to the host as a callback that fills in the spawned object, rather than written after
    // SpawnActor returns.
    UObject* Actor = Host.SpawnActor(Class, [&Assignments](UObject* Spawned) {
        for (const FAssignment& Assignment : Assignments)
        {
            Assignment.Value->CopyIntoContainer(Spawned);
        }
    });
    if (Actor == nullptr)
    {
        OutError = "the engine did not spawn a " + Class->GetName();
        return false;
    }
    return Resolver.AddScriptName(Tokens[1], Actor, OutError);
}

bool FScriptInterpreter::Call(const FTokens& Tokens, FString& OutError)
{
    if (!CheckArgumentCount(Tokens, 3, AnyCount, "call TARGET FUNCTION [PARAM=VALUE ...]", OutError))
    {
        return false;
    }
    UObject* Object = Resolver.ResolveObject(Tokens[1], OutError);
    if (Object == nullptr)
    {
        return false;
    }
    // A destroyed object can still be found by its name, so the state has to be checked after
    // resolving.
    if (Object->IsPendingKill())
    {
        OutError = Quoted(Tokens[1]) + " has been destroyed; nothing can be called on it";
        return false;
    }
    UFunction* Function = Object->FindFunction(FName(Tokens[2]));
    if (Function == nullptr)
    {
        OutError = "class " + Object->GetClass()->GetName() + " has no function " + Quoted(Tokens[2]);
        return false;
    }
    // A default object holds the values that new objects of its class start from, so a call that
    // changed it would leak into later spawns.
    if (CouldChangeDefaultObject(Object, Function))
    {
        OutError = Quoted(Tokens[1]) + " is a default object: only static and pure functions can be called on it, not " +
                   Quoted(Tokens[2]);
        return false;
    }
    const FPropertyLookup FindParam = [Function](std::string_view Name, FString& OutParamError) -> const UProperty* {
        const UProperty* Param = Function->FindParam(FName(Name));
        if (Param == nullptr)
        {
            OutParamError = Function->GetName() + " has no parameter " + Quoted(Name);
            return nullptr;
        }
        // The function writes its outputs (the return value among them); a value for one is a mistake.
        // A reference is given and written back.
        if (IsOutputParam(Param) && !Param->HasAnyPropertyFlags(CPF_ReferenceParm))
        {
            OutParamError = Function->GetName() + " has no parameter " + Quoted(Name) + " to give: it is an output";
            return nullptr;
        }
        return Param;
    };
    std::vector<FAssignment> Arguments;
    if (!ReadAssignments(Tokens, 3, FindParam, Resolver, Arguments, OutError))
    {
        return false;
    }
    // Parameters the line leaves out keep what the new block holds. The block is on the heap
    // because it may be handed to the resolver below and outlive this call.
    auto Block = std::make_unique<FParamBlock>(Function);
    for (const FAssignment& Argument : Arguments)
    {
        Argument.Value->CopyIntoContainer(Block->GetData());
    }
    // The filled block is examined, not the tokens, so this has to come after the copies above and
    // before the call.
    if (const UProperty* Param = FindDefaultObjectArgument(Function, Block->GetData()))
    {
        OutError = Param->GetName() + " holds a default object: only static and pure functions are given one, not " +
                   Quoted(Tokens[2]);
        return false;
    }

    // The function writes its outputs back into the same block, which is why the block is read
    // again below.
    Object->ProcessEvent(Function, Block->GetData());

    FString Outputs;
    for (const UProperty* Param : Function->GetProperties())
    {
        // Each output adds " NAME=VALUE", so outputs A and B written as 1 and 2 make the line "T.F
        // -> A=1 B=2". References count as outputs here if IsOutputParam says so, although a value
        // may be given for them.
        if (IsOutputParam(Param))
        {
            Outputs += " " + Param->GetName() + "=" + WriteValueText(Param, Param->ContainerPtrToValuePtr<void>(Block->GetData()));
        }
    }
    // A call with no outputs prints nothing and leaves the outputs of an earlier call in place.
    // The block is moved away last, after its values have been turned into text.
    if (!Outputs.empty())
    {
        Output.PrintResult(Tokens[1] + "." + Tokens[2] + " ->" + Outputs);
        Resolver.SetLastOutputs(std::move(Block));
    }
    return true;
}

bool FScriptInterpreter::Set(const FTokens& Tokens, FString& OutError)
{
    // The order of the checks matters: Resolve fills Location before WritableAt refers to it.
    // Values are written only after the whole line has been read, so a mistake in the third
    // assignment leaves the first two unwritten.
    FTargetLocation Location;
    std::vector<FAssignment> Assignments;
    if (!CheckArgumentCount(Tokens, 3, AnyCount, "set TARGET PROP=VALUE ...", OutError) ||
        !Resolver.Resolve(Tokens[1], Location, OutError) ||
        !ReadAssignments(Tokens, 2, WritableAt(Location, Tokens[1]), Resolver, Assignments, OutError))
    {
        return false;
    }
    for (const FAssignment& Assignment : Assignments)
    {
        Assignment.Value->CopyIntoContainer(Location.Memory);
    }
    return true;
}

bool FScriptInterpreter::Get(const FTokens& Tokens, FString& OutError)
{
    FTargetLocation Location;
    if (!CheckArgumentCount(Tokens, 3, 3, "get TARGET PROP", OutError) || !Resolver.Resolve(Tokens[1], Location, OutError))
    {
        return false;
    }
    // This is the plain lookup, not the one for writing that Set uses, as reading changes nothing.
    const UProperty* Property = FindTargetProperty(Location, Tokens[1], Tokens[2], OutError);
    if (Property == nullptr)
    {
        return false;
    }
    Output.PrintResult(Tokens[1] + "." + Tokens[2] + " = " +
                       WriteValueText(Property, Property->ContainerPtrToValuePtr<void>(Location.Memory)));
    return true;
}

bool FScriptInterpreter::Expect(const FTokens& Tokens, FString& OutError)
{
    // The word "output" is taken here before any target is resolved, so a target of that name
    // cannot be tested with this command.
    if (Tokens.size() >= 2 && Tokens[1] == "output")
    {
        return ExpectOutput(Tokens, OutError);
    }
    const char* Usage = "expect TARGET PROP = VALUE, expect TARGET PROP != VALUE, expect TARGET PROP ~ VALUE TOLERANCE "
                        "or expect output \"TEXT\" = N ...";
    if (!CheckArgumentCount(Tokens, 5, 6, Usage, OutError))
    {
        return false;
    }
    const bool bNear = Tokens[3] == "~";
    const bool bUnequal = Tokens[3] == "!=";
    // Only '~' takes a tolerance: "expect T P ~ 1.0 0.1" has 6 tokens, while the '=' and '!='
    // forms have 5. A tolerance after '=' or a missing one after '~' gives the usage message.
    if ((Tokens[3] != "=" && !bUnequal && !bNear) || Tokens.size() != (bNear ? 6u : 5u))
    {
        OutError = FString("usage: ") + Usage;
        return false;
    }
    FTargetLocation Location;
    if (!Resolver.Resolve(Tokens[1], Location, OutError))
    {
        return false;
    }
    const UProperty* Property = FindTargetProperty(Location, Tokens[1], Tokens[2], OutError);
    if (Property == nullptr)
    {
        return false;
    }
    // The expected text is read as a value of the property's own type, so the comparison is
    // between two values of one type and not between strings.
    FPropertyValue Expected(Property);
    if (!ReadAssignmentValue(Property, Tokens[2], Tokens[4], Resolver, Expected.GetData(), OutError))
    {
        return false;
    }
    float Tolerance = 0.0f;
    if (bNear)
    {
        if (!IsNearComparable(Property))
        {
            OutError = "'~' compares floats and vectors; " + Tokens[2] + " is a " + DescribePropertyType(Property);
            return false;
        }
        if (!ReadFloatArgument(Tokens[5], "tolerance", Tolerance, OutError))
        {
            return false;
        }
        if (Tolerance < 0.0f)
        {
            OutError = "tolerance: expected a number not below 0, got " + Quoted(Tokens[5]);
            return false;
        }
    }
    const void* Actual = Property->ContainerPtrToValuePtr<void>(Location.Memory);
    // Comparing with bUnequal flips the result for '!='. Equal values give true != false, which
    // holds, for '=', and true != true, which fails, for '!='.
    const bool bHeld = bNear ? ValuesNear(Property, Actual, Expected.GetData(), Tolerance)
                             : ValuesEqual(Property, Actual, Expected.GetData()) != bUnequal;
    if (!bHeld)
    {
        // A failed expectation is reported through the flag while the handler still returns true,
        // so the level goes on to its next line.
        bExpectationFailed = true;
        Output.PrintResult(Printf("line %d: expected ", CurrentLine) + Tokens[1] + "." + Tokens[2] + " " + Tokens[3] + " " +
                           WriteValueText(Property, Expected.GetData()) + (bNear ? " within " + LexToString(Tolerance) : "") +
                           ", got " + WriteValueText(Property, Actual));
    }
    return true;
}

bool FScriptInterpreter::ExpectOutput(const FTokens& Tokens, FString& OutError)
{
    // Each "TEXT" = N is counted against the same lines, those since the previous count.
    struct FOutputCount
    {
        FString Text;
        int64 Count;
    };
    const char* Usage = "expect output \"TEXT\" = N [\"TEXT\" = N ...]";
    // Two leading tokens and then groups of three: one count makes 5 tokens and two make 8, while
    // 6 leaves a remainder of 1 and is refused.
    if (Tokens.size() < 5 || (Tokens.size() - 2) % 3 != 0)
    {
        OutError = FString("usage: ") + Usage;
        return false;
    }
    std::vector<FOutputCount> Counts;
    for (std::size_t Index = 2; Index < Tokens.size(); Index += 3)
    {
        FOutputCount Count;
        if (!ReadQuotedString(Tokens[Index], Count.Text) || Tokens[Index + 1] != "=")
        {
            OutError = FString("usage: ") + Usage;
            return false;
        }
        if (!ReadIntegerText(Tokens[Index + 2], 0, std::numeric_limits<int32>::max(), Count.Count))
        {
            OutError = "expected a count of lines (0 or more), got " + Quoted(Tokens[Index + 2]);
            return false;
        }
        // Two counts for one text would either repeat each other or contradict each other, so the
        // second is refused.
        const bool bRepeated = std::any_of(Counts.begin(), Counts.end(),
                                           [&Count](const FOutputCount& Earlier) { return Earlier.Text == Count.Text; });
        if (bRepeated)
        {
            OutError = QuoteString(Count.Text) + " is counted twice";
            return false;
        }
        Counts.push_back(std::move(Count));
    }
    // The loop goes on after a mismatch, so one run reports each wrong count on the line.
    for (const FOutputCount& Count : Counts)
    {
        const int64 Actual = Output.CountSinceRestart(Count.Text);
        if (Actual != Count.Count)
        {
            bExpectationFailed = true;
            Output.PrintResult(Printf("line %d: expected output ", CurrentLine) + QuoteString(Count.Text) +
                               Printf(" = %lld, got %lld", static_cast<long long>(Count.Count), static_cast<long long>(Actual)));
        }
    }
    // The count restarts whether or not the numbers matched, so the next "expect output" sees only
    // later lines. A malformed line returns earlier and leaves the count running.
    Output.RestartCount();
    return true;
}

bool FScriptInterpreter::Tick(const FTokens& Tokens, FString& OutError)
{
    float Seconds = 0.0f;
    if (!CheckArgumentCount(Tokens, 2, 2, "tick SECONDS", OutError) ||
        !ReadFloatArgument(Tokens[1], "seconds", Seconds, OutError))
    {
        return false;
    }
    // Time is rounded to whole frames, halves away from zero: at 30 frames per second 0.25 seconds
    // is 7.5 and runs 8 frames, while 0.01 is 0.3 and runs none. The range is checked while the
    // number is still a double, because converting one that does not fit in int64 is undefined.
    const double Frames = std::round(static_cast<double>(Seconds) * FramesPerSecond);
    if (Frames < 0.0 || Frames > MaxFramesPerTick)
    {
        OutError = "tick " + Quoted(Tokens[1]) + Printf(": the number of frames must be from 0 to %.0f", MaxFramesPerTick);
        return false;
    }
    // An accepted tick sets this even when it rounds to no frames, so "tick 0" is enough to rule
    // out later fps and viewport lines.
    bTicked = true;
    const float DeltaSeconds = 1.0f / static_cast<float>(FramesPerSecond);
    for (int64 Frame = 0; Frame < static_cast<int64>(Frames); ++Frame)
    {
        Host.Tick(DeltaSeconds);
    }
    return true;
}

bool FScriptInterpreter::Player(const FTokens& Tokens, FString& OutError)
{
    FVector Location;
    // All three coordinates are read before the move, so a bad Z does not leave the player moved
    // partway.
    if (!CheckArgumentCount(Tokens, 4, 4, "player X Y Z", OutError) || !ReadFloatArgument(Tokens[1], "X", Location.X, OutError) ||
        !ReadFloatArgument(Tokens[2], "Y", Location.Y, OutError) || !ReadFloatArgument(Tokens[3], "Z", Location.Z, OutError))
    {
        return false;
    }
    if (!Host.MovePlayer(Location))
    {
        OutError = "player 0's character has been destroyed";
        return false;
    }
    return true;
}

bool FScriptInterpreter::Destroy(const FTokens& Tokens, FString& OutError)
{
    if (!CheckArgumentCount(Tokens, 2, 2, "destroy TARGET", OutError))
    {
        return false;
    }
    UObject* Object = Resolver.ResolveObject(Tokens[1], OutError);
    if (Object == nullptr)
    {
        return false;
    }
    // Default objects are turned away before the host is asked, since its refusal is reported
    // below as "not an actor", which would mislead here.
    if (Object->IsTemplate())
    {
        OutError = Quoted(Tokens[1]) + " is a default object (or part of one); it belongs to no world and is not destroyed";
        return false;
    }
    if (!Host.DestroyActor(Object))
    {
        OutError = Quoted(Tokens[1]) + " is a " + Object->GetClass()->GetName() + ", not an actor";
        return false;
    }
    return true;
}

bool FScriptInterpreter::CollectGarbageNow(const FTokens& Tokens, FString& OutError)
{
    if (!CheckArgumentCount(Tokens, 1, 1, "gc", OutError))
    {
        return false;
    }
    CollectGarbage();
    return true;
}

bool FScriptInterpreter::Seed(const FTokens& Tokens, FString& OutError)
{
    int64 Seed = 0;
    if (!CheckArgumentCount(Tokens, 2, 2, "seed N", OutError))
    {
        return false;
    }
    // The number is read as 64 bits but held to the 32-bit limits, so the cast below loses nothing
    // and 2147483648 is an error rather than a wrapped seed.
    if (!ReadIntegerText(Tokens[1], std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max(), Seed))
    {
        OutError = "seed: expected a 32-bit integer, got " + Quoted(Tokens[1]);
        return false;
    }
    // Restarts the same generator that the session seeded from its options, so later draws follow
    // this seed instead.
    FMath::RandInit(static_cast<int32>(Seed));
    return true;
}

bool FScriptInterpreter::Screen(const FTokens& Tokens, FString& OutError)
{
    if (!CheckArgumentCount(Tokens, 1, 1, "screen", OutError))
    {
        return false;
    }
    // The markers show where the dump starts and ends even when the screen is empty. These lines
    // are printed as results, so "expect output" does not count them.
    Output.PrintResult("--- screen ---");
    for (const FString& Line : Host.DescribeScreen())
    {
        Output.PrintResult(Line);
    }
    Output.PrintResult("--- end ---");
    return true;
}

bool FScriptInterpreter::DescribeCommand(const FTokens& Tokens, FString& OutError)
{
    return CheckArgumentCount(Tokens, 2, 2, "describe CLASS or describe ENUM", OutError) && Describe(Tokens[1], OutError);
}

bool FScriptInterpreter::Describe(std::string_view Name, FString& OutError)
{
    std::vector<FString> Lines;
    FString Unused;
    // Classes are tried first, so a name that fits both a class and an enumeration describes the
    // class. The two lookup messages are dropped because neither alone would be true of a name
    // that fits neither.
    if (UClass* Class = Resolver.ResolveClass(Name, Unused))
    {
        Lines = DescribeClass(Class);
    }
    else if (const UEnum* Enum = Resolver.ResolveEnum(Name, Unused))
    {
        Lines = DescribeEnum(Enum);
    }
    else
    {
        OutError = Quoted(Name) + " names no class and no enumeration";
        return false;
    }
    for (const FString& Line : Lines)
    {
        Output.PrintResult(Line);
    }
    return true;
}

bool FScriptInterpreter::SetFramesPerSecond(const FTokens& Tokens, FString& OutError)
{
    int32 Frames = 0;
    if (!CheckArgumentCount(Tokens, 2, 2, "fps N", OutError) || !CheckBeforeFirstTick("fps", OutError))
    {
        return false;
    }
    // The number must be above 0 because Tick divides by it to get the length of a frame.
    // FramesPerSecond is replaced only once the text has been accepted.
    if (!ReadPositiveInteger(Tokens[1], Frames))
    {
        OutError = "fps: expected a whole number above 0, got " + Quoted(Tokens[1]);
        return false;
    }
    FramesPerSecond = Frames;
    return true;
}

bool FScriptInterpreter::SetViewportSize(const FTokens& Tokens, FString& OutError)
{
    int32 Width = 0;
    int32 Height = 0;
    if (!CheckArgumentCount(Tokens, 2, 2, "viewport WxH", OutError) || !CheckBeforeFirstTick("viewport", OutError))
    {
        return false;
    }
    // Both sizes go into locals first, so the viewport keeps its old size when the text is
    // refused.
    if (!ReadViewportSize(Tokens[1], Width, Height))
    {
        OutError = "viewport: expected WIDTHxHEIGHT, both above 0, got " + Quoted(Tokens[1]);
        return false;
    }
    Host.GetViewport().SetSize(Width, Height);
    return true;
}

// Tick sets the flag and nothing here clears it, so once a tick has been accepted this refuses for
// the rest of the interpreter's life. A tick refused for its arguments does not count.
bool FScriptInterpreter::CheckBeforeFirstTick(const char* Command, FString& OutError) const
{
    if (bTicked)
    {
        OutError = FString(Command) + " must come before the first tick, as it holds for the whole level";
        return false;
    }
    return true;
}
