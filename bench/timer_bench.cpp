// The timers' costs: timer calls against reflected and plain function calls, calls of timers due at
// distinct times as their number grows, and setting a timer among many pending.

#include "Object/FlagPatterns.h"
#include "Object/ObjectGlobals.h"
#include "Object/ReflectionBuilder.h"
#include "World/EngineReset.h"
#include "World/KismetSystemLibrary.h"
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
        return GetNativeClass<UBenchTarget>({.Package = "/Script/TimerBench",
                                             .Name = "BenchTarget",
                                             .SuperClass = &UObject::StaticClass,
                                             .Reflect = [](UClass* Class) {
                                                 ReflectClass<UBenchTarget>(Class).Function<&UBenchTarget::OnTimer>(
                                                     "OnTimer", FlagPatterns::Callable);
                                             }});
    }

    virtual void OnTimer() { ++CallsMade; }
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

// The calls made, and the time of one.
void ReportCalls(benchmark::State& State, int64 Calls)
{
    State.SetItemsProcessed(Calls);
    State.counters["per_call"] = benchmark::Counter(static_cast<double>(Calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 10,000 looping 0.01 s timers over 10 s of game time at 60 ticks per second.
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
    ReportCalls(State, CallsMade - Before);
    ResetEngineForTests();
}
BENCHMARK(BM_TimerCalls)->Unit(benchmark::kMillisecond);

// What of a timer call is the reflected call itself: the same calls through ProcessEvent.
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
    ReportCalls(State, CallsMade - Before);
    ResetEngineForTests();
}
BENCHMARK(BM_ReflectedCalls)->Unit(benchmark::kMillisecond);

// The same number of calls through std::function: each function 1000 times, as each timer is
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
    ReportCalls(State, CallsMade - Before);
    ResetEngineForTests();
}
BENCHMARK(BM_PlainFunctionCalls)->Unit(benchmark::kMillisecond);

// Arg looping timers of one period, each due at a time of its own (spread evenly over the period, as
// timers set at different moments are), over one second of 60 ticks: a call's cost as the number of
// pending timers grows from 100 to 100,000.
void BM_TimerCallsDueAtDistinctTimes(benchmark::State& State)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    const int32 Count = static_cast<int32>(State.range(0));
    const std::vector<UBenchTarget*> Targets = MakeTargets(World, Count);
    constexpr float Period = 0.1f;
    const FName Function("OnTimer");
    for (int32 Index = 0; Index < Count; ++Index)
    {
        const float Delay = Period * static_cast<float>(Index) / static_cast<float>(Count);
        World->GetTimerManager().SetTimer(Targets[static_cast<std::size_t>(Index)], Function, Period, true, Delay);
    }
    const int64 Before = CallsMade;
    for (auto _ : State)
    {
        for (int32 Frame = 0; Frame < 60; ++Frame)
        {
            World->Tick(FrameTime);
        }
    }
    ReportCalls(State, CallsMade - Before);
    ResetEngineForTests();
}
BENCHMARK(BM_TimerCallsDueAtDistinctTimes)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Setting a timer (replacing the running one of that object and function) with 10,000 pending.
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

// The same through the script library, which also draws its random number, finds the world and
// reads the function's name from its text.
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

} // namespace

BENCHMARK_MAIN();
