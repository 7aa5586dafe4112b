/*
 * Supplies small actors that world tests use to observe timers, spawning and component trees. The
 * timer probes append a letter to a log for each call, the construction probe counts its events
 * and copies a setting, and the tree actor builds three nested components. Each class registers
 * under one script package and reflects selected members by name, which is how the engine's
 * lookups by name find them. Plain counters stay unreflected and are read directly from C++.
 */
#include "WorldTestActors.h"

#include "Object/FlagPatterns.h"
#include "Object/ReflectionBuilder.h"
#include "World/BoxComponent.h"
#include "World/SkeletalMeshComponent.h"
#include "World/World.h"

namespace
{
const char* const TestPackage = "/Script/WorldTests";
using FlagPatterns::Callable;
using FlagPatterns::Pure;
// Leaves out FUNC_BlueprintCallable, which UserConstructionScript adds in its own registration and
// ReceiveBeginPlay does not.
constexpr EFunctionFlags Event = FUNC_Native | FUNC_Public | FUNC_Event | FUNC_BlueprintEvent;
constexpr EPropertyFlags Visible = FlagPatterns::Setting;
} // namespace

int32 ATimerProbe::Calls(char Letter) const
{
    int32 Count = 0;
    for (char Entry : Log)
    {
        // The match is case-sensitive: for a Log of "AaB", Calls('A') is 1, since 'a' marks the
        // derived probe's TickA.
        Count += Entry == Letter ? 1 : 0;
    }
    return Count;
}

void ATimerProbe::Record(char Letter)
{
    // Log and CallTimes are updated before OnCall, so the callback already sees the call it runs
    // in: during the first TickA, Calls('A') is 1.
    Log += Letter;
    CallTimes.push_back(GetWorld()->GetTimeSeconds());
    if (OnCall)
    {
        // The callback comes last and Record touches no member after it, so changes it makes to
        // the probe are not overwritten.
        OnCall(*this);
    }
}

UClass* ATimerProbe::StaticClass()
{
    return GetNativeClass<ATimerProbe>({.Package = TestPackage,
                                        .Name = "TimerProbe",
                                        .SuperClass = &AActor::StaticClass,
                                        .Reflect = [](UClass* Class) {
                                            // The tick functions are virtual, and a call through a
                                            // pointer to a virtual member picks the object's own
                                            // override. A derived probe's TickA therefore runs
                                            // under this registration without one of its own.
                                            ReflectClass<ATimerProbe>(Class)
                                                .Function<&ATimerProbe::TickA>("TickA", Callable)
                                                .Function<&ATimerProbe::TickB>("TickB", Callable)
                                                .Function<&ATimerProbe::TickC>("TickC", Callable)
                                                .Function<&ATimerProbe::TakesParameter>("TakesParameter", Callable, {"Value"});
                                        }});
}

void ADerivedTimerProbe::TickA()
{
    // Writes to Log directly and bypasses Record, so this call adds no entry to CallTimes and does
    // not run OnCall. After one TickA and one TickB the Log is "aB" while CallTimes has one entry.
    Log += 'a';
}

int32 ADerivedTimerProbe::CountCalls() const
{
    // Counts letters in Log, so it includes the TickA calls that CallTimes lacks.
    return static_cast<int32>(Log.size());
}

UClass* ADerivedTimerProbe::StaticClass()
{
    return GetNativeClass<ADerivedTimerProbe>({.Package = TestPackage,
                                               .Name = "DerivedTimerProbe",
                                               .SuperClass = &ATimerProbe::StaticClass,
                                               .Reflect = [](UClass* Class) {
                                                   // Only the new function is added here; "TickA" is
                                                   // registered by the parent class.
                                                   ReflectClass<ADerivedTimerProbe>(Class).Function<&ADerivedTimerProbe::CountCalls>(
                                                       "CountCalls", Pure);
                                               }});
}

// ---------------------------------------------------------------------------------------------

AConstructionProbe::AConstructionProbe(const FObjectInitializer& Initializer) : AActor(Initializer)
{
    Root = CreateDefaultSubobject<USceneComponent>(FName("Root"));
    SetRootComponent(Root);
}

void AConstructionProbe::UserConstructionScript()
{
    ++ConstructionRuns;
    // Copied before a possible destruction, so the value is kept for that case too. With Setting
    // at 7 between the spawn steps this becomes 7; the initial -1 shows that the script has not
    // run.
    SettingSeenByConstruction = Setting;
    if (bDestroyInConstruction)
    {
        // Destroys the actor from inside its own construction script, while it is still being
        // spawned; the counter and the copy above are already written by then.
        K2_DestroyActor();
    }
}

void AConstructionProbe::ReceiveBeginPlay()
{
    ++BeginPlayRuns;
}

UClass* AConstructionProbe::StaticClass()
{
    return GetNativeClass<AConstructionProbe>(
        {.Package = TestPackage,
         .Name = "ConstructionProbe",
         .SuperClass = &AActor::StaticClass,
         .Reflect = [](UClass* Class) {
             // The setting, the reference and the root are reflected. The counters and
             // bDestroyInConstruction are not, so code that goes through reflection does not see
             // them.
             ReflectClass<AConstructionProbe>(Class)
                 .Property<&AConstructionProbe::Setting>("Setting", Visible)
                 .Property<&AConstructionProbe::Other>("Other", Visible)
                 .Property<&AConstructionProbe::Root>("Root", Visible)
                 .Function<&AConstructionProbe::UserConstructionScript>("UserConstructionScript", Event | FUNC_BlueprintCallable)
                 .Function<&AConstructionProbe::ReceiveBeginPlay>("ReceiveBeginPlay", Event);
         }});
}

// ---------------------------------------------------------------------------------------------

ATreeActor::ATreeActor(const FObjectInitializer& Initializer) : AActor(Initializer)
{
    Root = CreateDefaultSubobject<USceneComponent>(FName("Root"));
    SetRootComponent(Root);
    Box = CreateDefaultSubobject<UBoxComponent>(FName("Box"));
    // A parent has to be created before a child can be attached to it, which fixes the order Root,
    // Box, Mesh.
    Box->SetupAttachment(Root);
    Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(FName("Mesh"));
    Mesh->SetupAttachment(Box);
}

UClass* ATreeActor::StaticClass()
{
    return GetNativeClass<ATreeActor>({.Package = TestPackage,
                                       .Name = "TreeActor",
                                       .SuperClass = &AActor::StaticClass,
                                       .Reflect = [](UClass* Class) {
                                           ReflectClass<ATreeActor>(Class)
                                               .Property<&ATreeActor::Root>("Root", Visible)
                                               .Property<&ATreeActor::Box>("Box", Visible)
                                               .Property<&ATreeActor::Mesh>("Mesh", Visible);
                                       }});
}
