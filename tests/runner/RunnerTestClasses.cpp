/*
 * Builds the reflected classes that the runner tests use from level scripts, with fields of many
 * types, functions with inputs, outputs and return values, and calls that fail on purpose. Each
 * StaticClass goes through one helper, which registers the class under its script name together
 * with its super class and an optional callback that binds C++ members to the names scripts use.
 * The probe records its own construction and begin of play in reflected fields, so a script can
 * read what happened to it. A second actor derives from the probe and destroys itself during
 * construction, and a plain object carries a single value.
 */
#include "RunnerTestClasses.h"

#include "Core/ScriptMessages.h"
#include "Object/CoreStructs.h"
#include "Object/ObjectInitializer.h"
#include "Object/FlagPatterns.h"
#include "Object/ReflectionBuilder.h"
#include "World/KismetTextLibrary.h"
#include "World/KismetArrayLibrary.h"
#include "World/KismetSystemLibrary.h"
#include "World/WorldLog.h"

#include <cmath>
#include <new>

namespace
{
using FlagPatterns::Callable;
// The flags of an ordinary script property. Mesh, Unseen and Fixed spell out their own, because
// each stands for a different kind of access.
constexpr EPropertyFlags Visible = FlagPatterns::Setting;

// Super is handed over as the address of its StaticClass, not as a finished class. Reflect may
// stay null for a class that adds no members of its own.
template <class T, class Super>
UClass* GetTestClass(const char* Name, void (*Reflect)(UClass* Class) = nullptr)
{
    return GetDynamicClass<T>({.Package = T::PackagePath, .Name = Name, .SuperClass = &Super::StaticClass, .Reflect = Reflect});
}

void ReflectProbe(UClass* Class)
{
    // The strings are the names a script writes, and they can differ from C++, as in
    // "IsPositive?". Parameter names follow the order of the C++ parameters. Functions that write
    // to a reference parameter, Split and Describe, also carry FUNC_HasOutParms.
    ReflectClass<ARunnerProbe>(Class)
        .Property<&ARunnerProbe::bFlag>("bFlag", Visible)
        .Property<&ARunnerProbe::Count>("Count", Visible)
        .Property<&ARunnerProbe::Scale>("Scale", Visible)
        .Property<&ARunnerProbe::Byte>("Byte", Visible)
        .Property<&ARunnerProbe::SpawnMode>("SpawnMode", Visible)
        .Property<&ARunnerProbe::Resolution>("Resolution", Visible)
        .Property<&ARunnerProbe::AnimationMode>("AnimationMode", Visible)
        .Property<&ARunnerProbe::Tag>("Tag", Visible)
        .Property<&ARunnerProbe::Label>("Label", Visible)
        .Property<&ARunnerProbe::Caption>("Caption", Visible)
        .Property<&ARunnerProbe::Other>("Other", Visible)
        .Property<&ARunnerProbe::Partner>("Partner", Visible)
        .Property<&ARunnerProbe::ActorClass>("ActorClass", Visible)
        .Property<&ARunnerProbe::Numbers>("Numbers", Visible)
        .Property<&ARunnerProbe::Children>("Children", Visible)
        .Property<&ARunnerProbe::Modes>("Modes", Visible)
        .Property<&ARunnerProbe::Points>("Points", Visible)
        .Property<&ARunnerProbe::Location>("Location", Visible)
        .Property<&ARunnerProbe::Rotation>("Rotation", Visible)
        .Property<&ARunnerProbe::Placement>("Placement", Visible)
        .Property<&ARunnerProbe::Tint>("Tint", Visible)
        .Property<&ARunnerProbe::Argument>("Argument", Visible)
        .Property<&ARunnerProbe::Mesh>("Mesh", CPF_BlueprintVisible | CPF_InstancedReference)
        .Property<&ARunnerProbe::Timer>("Timer", Visible)
        .Property<&ARunnerProbe::Timers>("Timers", Visible)
        .Property<&ARunnerProbe::Constructions>("Constructions", Visible)
        .Property<&ARunnerProbe::CountAtConstruction>("CountAtConstruction", Visible)
        .Property<&ARunnerProbe::bBegunPlay>("bBegunPlay", Visible)
        .Property<&ARunnerProbe::Tocks>("Tocks", Visible)
        .Property<&ARunnerProbe::Unseen>("Unseen", CPF_Edit)
        .Property<&ARunnerProbe::Fixed>("Fixed", CPF_BlueprintVisible | CPF_BlueprintReadOnly)
        .Function<&ARunnerProbe::UserConstructionScript>("UserConstructionScript", Callable | FUNC_Event)
        .Function<&ARunnerProbe::ReceiveBeginPlay>("ReceiveBeginPlay", Callable | FUNC_Event)
        .Function<&ARunnerProbe::Add>("Add", Callable, {"A", "B"})
        .Function<&ARunnerProbe::Split>("Split", Callable | FUNC_HasOutParms, {"Value", "Whole", "Fraction"})
        .Function<&ARunnerProbe::IsPositive>("IsPositive?", Callable | FUNC_BlueprintPure, {"Value"})
        .Function<&ARunnerProbe::Describe>("Describe", Callable | FUNC_HasOutParms, {"Where", "Prefix", "Text"})
        .Function<&ARunnerProbe::FindChild>("FindChild", Callable | FUNC_BlueprintPure, {"Index"})
        .Function<&ARunnerProbe::Shout>("Shout", Callable, {"Message", "bToScreen", "bToLog"})
        .Function<&ARunnerProbe::ReadOutOfRange>("ReadOutOfRange", Callable, {"Index"})
        .Function<&ARunnerProbe::Warn>("Warn", Callable, {"Message"})
        .Function<&ARunnerProbe::Tock>("Tock", Callable)
        .Function<&ARunnerProbe::ModeNumber>("ModeNumber", Callable | FUNC_BlueprintPure, {"Mode"})
        .Function<&ARunnerProbe::RunOutOfMemory>("RunOutOfMemory", Callable);
}
} // namespace

ARunnerProbe::ARunnerProbe(const FObjectInitializer& Initializer) : AActor(Initializer)
{
    // Default subobjects belong to the constructor, and the mesh must exist before it can be made
    // the root.
    Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(FName("Mesh"));
    SetRootComponent(Mesh);
}

void ARunnerProbe::UserConstructionScript()
{
    // A counter and not a flag, so that a second run of the construction script would show.
    ++Constructions;
    // Keeps Count as it stood at this moment. Later writes to Count leave the copy alone, so a
    // script can tell a value set before construction from one set after it.
    CountAtConstruction = Count;
}

void ARunnerProbe::ReceiveBeginPlay()
{
    bBegunPlay = true;
}

int32 ARunnerProbe::Add(int32 A, int32 B)
{
    return A + B;
}

void ARunnerProbe::Split(float Value, int32& Whole, float& Fraction)
{
    // Truncation goes toward zero, so both parts keep the sign: 2.75 gives 2 and 0.75, and -2.75
    // gives -2 and -0.75. Value must lie in the range of int32 for the cast below to be defined.
    const float WholePart = std::trunc(Value);
    Whole = static_cast<int32>(WholePart);
    Fraction = Value - WholePart;
}

bool ARunnerProbe::IsPositive(int32 Value)
{
    // Zero does not count as positive.
    return Value > 0;
}

void ARunnerProbe::Describe(const FVector& Where, const FString& Prefix, FString& Text)
{
    // With the prefix "at " and the vector 1, 2.5, 0 the text becomes "at 1/2.5/0", since %g drops
    // trailing zeros.
    Text = Prefix + Printf("%g/%g/%g", static_cast<double>(Where.X), static_cast<double>(Where.Y), static_cast<double>(Where.Z));
}

ARunnerProbe* ARunnerProbe::FindChild(int32 Index)
{
    // An index outside Children logs a script error and yields no child, so a caller sees none and
    // the level goes on.
    return UKismetArrayLibrary::Array_Get(Children, Index);
}

void ARunnerProbe::Shout(FString Message, bool bToScreen, bool bToLog)
{
    // Colour and duration are fixed, so a script chooses only the text and its targets. With both
    // flags false nothing is printed.
    UKismetSystemLibrary::PrintString(this, Message, bToScreen, bToLog, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f), 2.0f);
}

void ARunnerProbe::ReadOutOfRange(int32 Index)
{
    // The element is dropped, because the call is made for the error it logs. Numbers is empty on
    // a fresh probe, so even index 0 is out of range.
    UKismetArrayLibrary::Array_Get(Numbers, Index);
}

void ARunnerProbe::Warn(FString Message)
{
    // Goes straight to the engine log and not through PrintString, so the line carries the engine
    // prefix and its verbosity.
    LogMessage(LogEngine, ELogVerbosity::Warning, Message);
}

void ARunnerProbe::Tock()
{
    ++Tocks;
}

int32 ARunnerProbe::ModeNumber(E_Spawn Mode)
{
    return static_cast<int32>(Mode);
}

void ARunnerProbe::RunOutOfMemory()
{
    // Throws what a failed new throws, so running out of memory can be tested without using any
    // up.
    throw std::bad_alloc();
}

UClass* ARunnerProbe::StaticClass()
{
    return GetTestClass<ARunnerProbe, AActor>("RunnerProbe_C", &ReflectProbe);
}

void ARunnerShortLived::UserConstructionScript()
{
    // The probe's part runs first, so the construction is recorded before the actor destroys
    // itself.
    ARunnerProbe::UserConstructionScript();
    K2_DestroyActor();
}

UClass* ARunnerShortLived::StaticClass()
{
    // No callback is passed: the fields and functions scripts see are those of the probe, its
    // super class.
    return GetTestClass<ARunnerShortLived, ARunnerProbe>("RunnerShortLived_C");
}

UClass* URunnerThing::StaticClass()
{
    // The lambda captures nothing, which is what lets it convert to the plain function pointer the
    // helper takes.
    return GetTestClass<URunnerThing, UObject>("RunnerThing_C", [](UClass* Class) {
        ReflectClass<URunnerThing>(Class).Property<&URunnerThing::Value>("Value", Visible);
    });
}
