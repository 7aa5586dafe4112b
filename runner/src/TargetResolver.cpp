/*
 * Turns the dotted names in a script into typed memory. Resolve splits a target into steps, finds
 * what its leading names stand for, then follows properties, array elements and references to an
 * FTargetLocation; FindTargetProperty and FindWritableProperty look up one more property in such a
 * location. Classes and enumerations go through ResolveType instead, by path, registration or
 * package search. The resolver keeps the script names and the last call's outputs between calls,
 * and AddReferencedObjects reports the objects these refer to.
 */
#include "Runner/TargetResolver.h"

#include "Runner/ScriptSyntax.h"
#include "Runner/ValueText.h"

#include "Object/Class.h"
#include "Object/DeferredRegistration.h"
#include "Object/Enum.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "Object/Property.h"
#include "Object/ScriptStruct.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <system_error>

namespace
{
// The packages of the engine's compiled-in classes.
constexpr const char* EngineClassPackages[] = {"/Script/CoreUObject", "/Script/Engine", "/Script/UMG"};

constexpr std::string_view LastOutputsName = "last";
constexpr std::string_view PlayerName = "player";
// Words that commands and values read as themselves, so no script name may take them.
constexpr std::string_view ReservedWords[] = {LastOutputsName, PlayerName, "output", "none", "true", "false", "unset"};

// One ".Name[i][j]" of a target.
struct FPathStep
{
    // A view into the target text, so a step must not outlive the text it was parsed from.
    std::string_view Name;
    std::vector<int64> Indices;
};

// The object path a deferred registration of that name was made under; null when none was.
template <class FRegistration>
const char* FindRegisteredPath(const std::vector<FRegistration>& Registrations, std::string_view Name)
{
    // Letter case is ignored and the first match wins.
    for (const FRegistration& Registration : Registrations)
    {
        if (EqualsIgnoreCase(Name, Registration.ObjectName))
        {
            return Registration.ObjectPath;
        }
    }
    return nullptr;
}

// Splits one part into its name and indices: "Grid[12][3]" gives Grid with 12 and 3. Indices are
// parsed but not range-checked here, so "[-1]" passes and StepInto refuses it against the real
// array.
bool ParseStep(std::string_view Part, FPathStep& OutStep, FString& OutError)
{
    const std::size_t Bracket = Part.find('[');
    OutStep.Name = Part.substr(0, Bracket);
    if (OutStep.Name.empty())
    {
        OutError = "a name is missing in the target";
        return false;
    }
    // Without a bracket there is nothing left to parse, and substr may not be called with npos as
    // its start.
    std::string_view Rest = Bracket == std::string_view::npos ? std::string_view() : Part.substr(Bracket);
    while (!Rest.empty())
    {
        const std::size_t Close = Rest.find(']');
        int64 Index = 0;
        // For "[12][3]" Close is 3, so two characters are taken from position 1. With no ']' the
        // view is empty and the test below reports it.
        const std::string_view Digits = Rest.substr(1, Close == std::string_view::npos ? 0 : Close - 1);
        const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Index);
        // The first test catches stray text between indices, as in "[1]x[2]". The last one catches
        // trailing characters, as in "[1x]", where from_chars stops early without an error.
        if (Rest.front() != '[' || Close == std::string_view::npos || Digits.empty() || Error != std::errc() ||
            End != Digits.data() + Digits.size())
        {
            OutError = "bad index in " + Quoted(Part) + " (expected [number])";
            return false;
        }
        OutStep.Indices.push_back(Index);
        Rest.remove_prefix(Close + 1);
    }
    return true;
}

bool ParseTarget(std::string_view Target, std::vector<FPathStep>& OutSteps, FString& OutError)
{
    if (Target.empty())
    {
        OutError = "a target is missing";
        return false;
    }
    // Dots inside brackets or quotes do not split, so a malformed index such as "[1.5]" reaches
    // ParseStep in one piece and is named whole in the message.
    for (const std::string_view Part : SplitTopLevel(Target, '.'))
    {
        FPathStep Step;
        if (!ParseStep(Part, Step, OutError))
        {
            return false;
        }
        OutSteps.push_back(Step);
    }
    return true;
}

// Joins the first Count names with dots and leaves their indices out; Count must not exceed the
// number of steps.
FString JoinNames(const std::vector<FPathStep>& Steps, std::size_t Count)
{
    FString Joined;
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        Joined += (Index > 0 ? "." : "") + FString(Steps[Index].Name);
    }
    return Joined;
}

FTargetLocation LocationOfObject(UObject* Object)
{
    // An object is its own container: Memory and Object are the same address, and property offsets
    // count from it.
    return FTargetLocation{Object->GetClass(), Object, Object, false};
}

// Steps from a location into one of its properties (and array elements), which must hold an object
// or a structure.
bool StepInto(FTargetLocation& Location, const FPathStep& Step, const FString& PathSoFar, FString& OutError)
{
    // Goes through the same lookup as the last name of a target, so inputs of the last call are
    // refused here too.
    const UProperty* Property = FindTargetProperty(Location, PathSoFar, Step.Name, OutError);
    if (Property == nullptr)
    {
        return false;
    }
    FString Path = PathSoFar + "." + FString(Step.Name);
    void* Value = Property->ContainerPtrToValuePtr<void>(Location.Memory);
    // An array's elements are written as the array is.
    const bool bWritable = Location.bWritable && Property->IsScriptWritable();
    // Each index peels off one array level: the first applies to the property itself, the next to
    // the element it selected.
    for (const int64 Index : Step.Indices)
    {
        const UArrayProperty* Array = Cast<UArrayProperty>(Property);
        if (Array == nullptr)
        {
            OutError = Quoted(Path) + " is a " + DescribePropertyType(Property) + ", not an array";
            return false;
        }
        const int32 Count = UArrayProperty::Num(Value);
        // Compared as int64 before the cast below, so an index beyond the int32 range is refused
        // rather than cut down to a valid one.
        if (Index < 0 || Index >= Count)
        {
            OutError = Printf("index %lld out of range: ", static_cast<long long>(Index)) + Quoted(Path) +
                       Printf(" has %d element%s", Count, Count == 1 ? "" : "s");
            return false;
        }
        // Value and Property move on together, so that the next index, or the checks after the
        // loop, see the element with the element's own type.
        Value = Array->GetElementPtr(Value, static_cast<int32>(Index));
        Property = Array->Inner;
        Path += Printf("[%lld]", static_cast<long long>(Index));
    }
    if (Cast<UObjectProperty>(Property) != nullptr)
    {
        UObject* Object = UObjectProperty::GetObjectPropertyValue(Value);
        if (Object == nullptr)
        {
            OutError = Quoted(Path) + " is none";
            return false;
        }
        // Following a reference leaves the memory that held it, so bWritable is not passed on: it
        // spoke of the place where the reference is stored, not of the object referred to.
        Location = LocationOfObject(Object);
        return true;
    }
    if (const UStructProperty* Struct = Cast<UStructProperty>(Property))
    {
        // A structure lies inside its owner's memory, so it has no object of its own and inherits
        // the writability gathered on the way. One read-only property in the chain makes
        // everything below it read-only until a reference is followed.
        Location = FTargetLocation{Struct->Struct, Value, nullptr, false, bWritable};
        return true;
    }
    OutError = Quoted(Path) + " is a " + DescribePropertyType(Property) + ", not an object or structure";
    return false;
}
} // namespace

bool IsOutputParam(const UProperty* Param)
{
    // A const reference parameter carries the out flag as well, since it is passed by reference;
    // the const flag tells it from a real output.
    return Param->HasAnyPropertyFlags(CPF_OutParm) && !Param->HasAnyPropertyFlags(CPF_ConstParm);
}

const UProperty* FindTargetProperty(const FTargetLocation& Location, std::string_view Target, std::string_view Name,
                                    FString& OutError)
{
    const UProperty* Property = Location.Type->FindPropertyByName(FName(Name));
    // For the last call Type is the function, whose properties include its inputs. Those are
    // reported as missing outputs instead of being handed back.
    if (Property != nullptr && (!Location.bOutputsOnly || IsOutputParam(Property)))
    {
        return Property;
    }
    OutError = Location.bOutputsOnly ? "the last call (" + Location.Type->GetName() + ") has no output " + Quoted(Name)
                                     : Quoted(Target) + " (" + Location.Type->GetName() + ") has no property " + Quoted(Name);
    return nullptr;
}

// Adds the write rules to FindTargetProperty. The place is judged first and then the property
// itself, so the message names the outermost reason: a writable field inside a read-only structure
// fails on the structure.
const UProperty* FindWritableProperty(const FTargetLocation& Location, std::string_view Target, std::string_view Name,
                                      FString& OutError)
{
    const UProperty* Property = FindTargetProperty(Location, Target, Name, OutError);
    if (Property == nullptr)
    {
        return nullptr;
    }
    const FString Named = Quoted(FString(Target) + "." + FString(Name));
    if (!Location.bWritable)
    {
        OutError = Named + " lies in a property that scripts may not write";
        return nullptr;
    }
    if (!Property->HasAnyPropertyFlags(CPF_BlueprintVisible))
    {
        OutError = Named + " is not visible to scripts, so they may not write it";
        return nullptr;
    }
    if (!Property->IsScriptWritable())
    {
        OutError = Named + " is read-only to scripts: the engine keeps it";
        return nullptr;
    }
    return Property;
}

FTargetResolver::FTargetResolver()
{
    // The engine's packages are put in first, so ResolveType searches them before those added
    // later and their types win when a short name occurs twice.
    for (const char* Package : EngineClassPackages)
    {
        ClassPackages.push_back(Package);
    }
}

FTargetResolver::~FTargetResolver() = default;

bool FTargetResolver::IsValidScriptName(std::string_view Name, FString& OutError) const
{
    const auto IsWordCharacter = [](char Character) {
        return (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') ||
               (Character >= '0' && Character <= '9') || Character == '_';
    };
    // An empty name fails here, which also keeps front() from being called on it.
    bool bWord = !Name.empty() && !(Name.front() >= '0' && Name.front() <= '9');
    for (const char Character : Name)
    {
        bWord = bWord && IsWordCharacter(Character);
    }
    if (!bWord)
    {
        OutError = Quoted(Name) + " is not a name (letters, digits and '_', not starting with a digit)";
        return false;
    }
    // The comparison is exact, so "Player" is allowed although "player" is not.
    if (std::find(std::begin(ReservedWords), std::end(ReservedWords), Name) != std::end(ReservedWords))
    {
        OutError = Quoted(Name) + " is a reserved word";
        return false;
    }
    // A name stays taken while its entry exists, even if the object behind it has become null.
    if (ScriptNames.find(Name) != ScriptNames.end())
    {
        OutError = "the name " + Quoted(Name) + " is already taken";
        return false;
    }
    return true;
}

bool FTargetResolver::AddScriptName(const FString& Name, UObject* Object, FString& OutError)
{
    if (!IsValidScriptName(Name, OutError))
    {
        return false;
    }
    // emplace would silently keep an older entry; the check above has already ruled that out.
    ScriptNames.emplace(Name, Object);
    return true;
}

// Null means either an unknown name or one whose object is gone. ResolveHead searches the map
// itself to tell the two apart.
UObject* FTargetResolver::FindScriptName(std::string_view Name) const
{
    const auto Found = ScriptNames.find(Name);
    return Found != ScriptNames.end() ? Found->second : nullptr;
}

void FTargetResolver::SetLastOutputs(std::unique_ptr<FParamBlock> Block)
{
    // Takes ownership and destroys the previous block, so locations resolved through "last" before
    // this call point to freed memory. A null block makes "last" name nothing again.
    LastOutputs = std::move(Block);
}

// Finds what the first name of a target stands for. The order decides who wins: the two fixed
// words, then script names, then the engine's names, so a script name hides an engine object of
// the same name.
bool FTargetResolver::ResolveHead(std::string_view Head, FTargetLocation& OutLocation, FString& OutError) const
{
    if (Head == LastOutputsName)
    {
        if (LastOutputs == nullptr)
        {
            OutError = "no call with outputs has been made yet, so 'last' names nothing";
            return false;
        }
        // The function serves as the type and its parameter block as the memory. Object stays
        // null, so "last" alone cannot be used where an object is wanted.
        OutLocation = FTargetLocation{LastOutputs->GetFunction(), LastOutputs->GetData(), nullptr, true};
        return true;
    }
    if (Head == PlayerName)
    {
        // Asked anew on each use rather than remembered, so a replaced character is picked up. An
        // unset finder counts as no player.
        UObject* Player = PlayerFinder ? PlayerFinder() : nullptr;
        if (Player == nullptr)
        {
            OutError = "player 0's character has been destroyed";
            return false;
        }
        OutLocation = LocationOfObject(Player);
        return true;
    }
    const auto Named = ScriptNames.find(Head);
    if (Named != ScriptNames.end())
    {
        // The entry outlives its object, which allows a clearer message than "unknown target" and
        // keeps the search from going on to an engine object of that name.
        if (Named->second == nullptr)
        {
            OutError = Quoted(Head) + " was destroyed and collected";
            return false;
        }
        OutLocation = LocationOfObject(Named->second);
        return true;
    }
    if (UObject* Found = EngineNameFinder ? EngineNameFinder(FName(Head)) : nullptr)
    {
        OutLocation = LocationOfObject(Found);
        return true;
    }
    OutError = "unknown target " + Quoted(Head);
    return false;
}

// Works on a local location and copies it out at the end, so OutLocation is untouched on failure.
bool FTargetResolver::Resolve(std::string_view Target, FTargetLocation& OutLocation, FString& OutError) const
{
    std::vector<FPathStep> Steps;
    if (!ParseTarget(Target, Steps, OutError))
    {
        return false;
    }
    std::size_t HeadSteps = 1;
    FTargetLocation Location;
    // ParseStep refuses empty names, so front() has a character to read.
    if (Steps.front().Name.front() == '/')
    {
        // An object path holds dots of its own: take the longest run of leading names that finds an
        // object, and read what follows as properties.
        std::size_t PlainNames = 0;
        // A name with an index cannot belong to an object path, so it bounds the run. In
        // "/Game/Map.Map.Level.Items[0]" three names are plain.
        while (PlainNames < Steps.size() && Steps[PlainNames].Indices.empty())
        {
            ++PlainNames;
        }
        HeadSteps = PlainNames;
        UObject* Found = nullptr;
        // Tries the longest path first. With those three names, if only "/Game/Map.Map" exists,
        // HeadSteps drops to 2 and Level and Items[0] are read as properties.
        while (HeadSteps > 0 && (Found = FindObjectByPath(JoinNames(Steps, HeadSteps))) == nullptr)
        {
            --HeadSteps;
        }
        if (Found == nullptr)
        {
            // PlainNames is 0 when the first name itself has an index; the message then still
            // shows that name.
            OutError = "no object at " + Quoted(JoinNames(Steps, PlainNames > 0 ? PlainNames : 1));
            return false;
        }
        Location = LocationOfObject(Found);
    }
    else
    {
        // A head stands for an object or a call block, so an index makes sense only from the first
        // property on.
        if (!Steps.front().Indices.empty())
        {
            OutError = Quoted(Steps.front().Name) + " is not an array; index a property: name.Property[index]";
            return false;
        }
        if (!ResolveHead(Steps.front().Name, Location, OutError))
        {
            return false;
        }
    }
    // Path serves the error messages. StepInto builds its own longer copy and does not hand it
    // back, so the loop below repeats the extension, indices included.
    FString Path = JoinNames(Steps, HeadSteps);
    for (std::size_t Index = HeadSteps; Index < Steps.size(); ++Index)
    {
        if (!StepInto(Location, Steps[Index], Path, OutError))
        {
            return false;
        }
        Path += "." + FString(Steps[Index].Name);
        for (const int64 ElementIndex : Steps[Index].Indices)
        {
            Path += Printf("[%lld]", static_cast<long long>(ElementIndex));
        }
    }
    OutLocation = Location;
    return true;
}

UObject* FTargetResolver::ResolveObject(std::string_view Target, FString& OutError) const
{
    FTargetLocation Location;
    if (!Resolve(Target, Location, OutError))
    {
        return nullptr;
    }
    // Structures and the last call's block resolve to a location without an object and are turned
    // away here.
    if (Location.Object == nullptr)
    {
        OutError = Quoted(Target) + " is a " + Location.Type->GetName() + ", not an object";
        return nullptr;
    }
    return Location.Object;
}

UClass* FTargetResolver::ResolveClass(std::string_view Text, FString& OutError) const
{
    // The cast holds because ResolveType checks each path it finds against the type class and
    // passes that class to its package search.
    return static_cast<UClass*>(
        ResolveType(Text, UClass::StaticClass(), FindRegisteredPath(GetDeferredClassRegistrations(), Text), "class", OutError));
}

UEnum* FTargetResolver::ResolveEnum(std::string_view Text, FString& OutError) const
{
    return static_cast<UEnum*>(
        ResolveType(Text, UEnum::StaticClass(), FindRegisteredPath(GetDeferredEnumRegistrations(), Text), "enumeration", OutError));
}

// Tries three sources in turn: a full path, a deferred registration, then the known packages. The
// first two are final: if they fail, the error is reported and no package is searched, so a type
// that could not be obtained is not replaced by a namesake.
UObject* FTargetResolver::ResolveType(std::string_view Text, UClass* TypeClass, const char* RegisteredPath, const char* What,
                                      FString& OutError) const
{
    // A slash marks a path, since a plain type name has none.
    if (Text.find('/') != std::string_view::npos)
    {
        UObject* Found = FindObjectByPath(Text);
        if (Found == nullptr || !Found->IsA(TypeClass))
        {
            OutError = Found == nullptr ? "no " + FString(What) + " at " + Quoted(Text)
                                        : Quoted(Text) + " is a " + Found->GetClass()->GetName() + ", not a " + What;
            return nullptr;
        }
        return Found;
    }
    if (RegisteredPath != nullptr)
    {
        UObject* Found = FindObjectByPath(RegisteredPath);
        if (Found == nullptr || !Found->IsA(TypeClass))
        {
            OutError = "the " + FString(What) + " registered as " + Quoted(Text) + " could not be built";
            return nullptr;
        }
        return Found;
    }
    const FName Name(Text);
    for (const FString& PackagePath : ClassPackages)
    {
        // A package that cannot be found is passed over, so a path may be listed before its
        // package exists.
        if (UPackage* Package = FindPackage(PackagePath))
        {
            if (UObject* Found = StaticFindObjectFast(TypeClass, Package, Name))
            {
                return Found;
            }
        }
    }
    OutError = "unknown " + FString(What) + " " + Quoted(Text);
    return nullptr;
}

void FTargetResolver::AddClassPackage(const FString& PackagePath)
{
    // Appended last and not checked for duplicates; a repeated path merely costs another search.
    ClassPackages.push_back(PackagePath);
}

void FTargetResolver::AddReferencedObjects(FReferenceCollector& Collector)
{
    // Bound by reference, so the collector is given the map's own pointer and not a copy.
    for (auto& [Name, Object] : ScriptNames)
    {
        if (Object != nullptr)
        {
            Collector.AddReferencedObject(Object);
        }
    }
    if (LastOutputs != nullptr)
    {
        // The block is plain memory that the collector cannot walk by itself, so the function's
        // properties are used to find the references in it.
        LastOutputs->GetFunction()->AddReferencedObjectsInValue(LastOutputs->GetData(), Collector);
    }
}
