// The world's costs: timer calls against plain function calls, setting a timer among many, a tick of
// a world of idle actors against an empty one, and a collection of a world of 100,000 objects.

#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "Object/ReflectionBuilder.h"
#include "World/Actor.h"
#include "World/BoxComponent.h"
#include "World/EngineReset.h"
#include "World/KismetSystemLibrary.h"
#include "World/SkeletalMeshComponent.h"
#include "World/World.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace
{
constexpr int32 NumTimers = 10000;
constexpr float TimerPeriod = 0.01f;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr int32 FramesIn10Seconds = 600;

// The called function's body, the same for the timers and the plain calls.
int64 CallsMade = 0;

class UBenchTarget : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass()
    {
        return GetNativeClass<UBenchTarget>({.Package = "/Script/WorldBench",
                                             .Name = "BenchTarget",
                                             .SuperClass = &UObject::StaticClass,
                                             .Reflect = [](UClass* Class) {
                                                 ReflectClass<UBenchTarget>(Class).Function<&UBenchTarget::OnTimer>(
                                                     "OnTimer", FUNC_Native | FUNC_Public | FUNC_BlueprintCallable);
                                             }});
    }

    virtual void OnTimer() { ++CallsMade; }
};

// An actor with a small component tree, four objects in all.
class ABenchActor : public AActor
{
public:
    explicit ABenchActor(const FObjectInitializer& Initializer) : AActor(Initializer)
    {
        Root = CreateDefaultSubobject<USceneComponent>(FName("Root"));
        SetRootComponent(Root);
        Box = CreateDefaultSubobject<UBoxComponent>(FName("Box"));
        Box->SetupAttachment(Root);
        Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(FName("Mesh"));
        Mesh->SetupAttachment(Box);
    }

    static UClass* StaticClass()
    {
        return GetNativeClass<ABenchActor>({.Package = "/Script/WorldBench",
                                            .Name = "BenchActor",
                                            .SuperClass = &AActor::StaticClass,
                                            .Reflect = [](UClass* Class) {
                                                ReflectClass<ABenchActor>(Class)
                                                    .Property<&ABenchActor::Root>("Root", CPF_BlueprintVisible)
                                                    .Property<&ABenchActor::Box>("Box", CPF_BlueprintVisible)
                                                    .Property<&ABenchActor::Mesh>("Mesh", CPF_BlueprintVisible);
                                            }});
    }

    USceneComponent* Root = nullptr;
    UBoxComponent* Box = nullptr;
    USkeletalMeshComponent* Mesh = nullptr;
};

std::vector<UBenchTarget*> MakeTargets(UWorld* World, int32 Count)
{
    std::vector<UBenchTarget*> Targets;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Targets.push_back(NewObject<UBenchTarget>(World));
    }
    return Targets;
}

// (a) 10,000 looping 0.01 s timers over 10 s of game time at 60 ticks per second.
void BM_TimerCalls(benchmark::State& State)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    const std::vector<UBenchTarget*> Targets = MakeTargets(World, NumTimers);
    const FName Function("OnTimer");
    for (UBenchTarget* Target : Targets)
    {
        World->GetTimerManager().SetTimer(Target, Function, TimerPeriod, true);
    }
    const int64 Before = CallsMade;
    for (auto _ : State)
    {
        for (int32 Frame = 0; Frame < FramesIn10Seconds; ++Frame)
        {
            World->Tick(FrameTime);
        }
    }
    State.SetItemsProcessed(CallsMade - Before);
    ResetEngineForTests();
}
BENCHMARK(BM_TimerCalls)->Unit(benchmark::kMillisecond);

// (a) What of a timer call is the reflected call itself: the same calls through ProcessEvent.
void BM_ReflectedCalls(benchmark::State& State)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    const std::vector<UBenchTarget*> Targets = MakeTargets(World, NumTimers);
    UFunction* Function = Targets.front()->FindFunction(FName("OnTimer"));
    const int64 Before = CallsMade;
    for (auto _ : State)
    {
        for (int32 Round = 0; Round < 1000; ++Round)
        {
            for (UBenchTarget* Target : Targets)
            {
                Target->ProcessEvent(Function, nullptr);
            }
        }
    }
    State.SetItemsProcessed(CallsMade - Before);
    ResetEngineForTests();
}
BENCHMARK(BM_ReflectedCalls)->Unit(benchmark::kMillisecond);

// (a) The same number of calls through std::function: each function 1000 times, as each timer is
// called 1000 times in 10 s.
void BM_PlainFunctionCalls(benchmark::State& State)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    const std::vector<UBenchTarget*> Targets = MakeTargets(World, NumTimers);
    std::vector<std::function<void()>> Functions;
    for (UBenchTarget* Target : Targets)
    {
        Functions.emplace_back([Target] { Target->OnTimer(); });
    }
    const int64 Before = CallsMade;
    for (auto _ : State)
    {
        for (int32 Round = 0; Round < 1000; ++Round)
        {
            for (const std::function<void()>& Function : Functions)
            {
                Function();
            }
        }
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(CallsMade - Before);
    ResetEngineForTests();
}
BENCHMARK(BM_PlainFunctionCalls)->Unit(benchmark::kMillisecond);

// (b) Setting a timer (replacing the running one of that object and function) with 10,000 pending.
void BM_SetTimerAmongManyPending(benchmark::State& State)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    const std::vector<UBenchTarget*> Targets = MakeTargets(World, NumTimers + 1);
    const FName Function("OnTimer");
    FTimerManager& Timers = World->GetTimerManager();
    for (int32 Index = 0; Index < NumTimers; ++Index)
    {
        Timers.SetTimer(Targets[static_cast<std::size_t>(Index)], Function, TimerPeriod, true);
    }
    UBenchTarget* Extra = Targets.back();
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Timers.SetTimer(Extra, Function, TimerPeriod, true, TimerPeriod));
    }
    State.SetItemsProcessed(State.iterations());
    ResetEngineForTests();
}
BENCHMARK(BM_SetTimerAmongManyPending);

// (b) The same through the script library, which also draws its random number and makes the name.
void BM_K2SetTimerAmongManyPending(benchmark::State& State)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    const std::vector<UBenchTarget*> Targets = MakeTargets(World, NumTimers + 1);
    for (int32 Index = 0; Index < NumTimers; ++Index)
    {
        World->GetTimerManager().SetTimer(Targets[static_cast<std::size_t>(Index)], FName("OnTimer"), TimerPeriod, true);
    }
    UBenchTarget* Extra = Targets.back();
    const FString Function = "OnTimer";
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(UKismetSystemLibrary::K2_SetTimer(Extra, Function, TimerPeriod, true, TimerPeriod, 0.0f));
    }
    State.SetItemsProcessed(State.iterations());
    ResetEngineForTests();
}
BENCHMARK(BM_K2SetTimerAmongManyPending);

// (c) A tick of a world of Arg actors without timers.
void BM_TickWorldOfIdleActors(benchmark::State& State)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    World->BeginPlay();
    for (int64 Index = 0; Index < State.range(0); ++Index)
    {
        World->SpawnActor<ABenchActor>();
    }
    for (auto _ : State)
    {
        World->Tick(FrameTime);
    }
    ResetEngineForTests();
}
BENCHMARK(BM_TickWorldOfIdleActors)->Arg(0)->Arg(10000);

// (d) A full collection of a world of 100,000 objects: 25,000 actors of four objects each, all
// reachable from the world.
void BM_CollectWorldOf100000Objects(benchmark::State& State)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    const int32 Base = GetNumObjects();
    while (GetNumObjects() - Base < 100000)
    {
        World->SpawnActor<ABenchActor>();
    }
    const int32 Objects = GetNumObjects();
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(CollectGarbage());
    }
    State.counters["objects"] = Objects;
    State.SetItemsProcessed(State.iterations() * Objects);
    ResetEngineForTests();
}
BENCHMARK(BM_CollectWorldOf100000Objects)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
