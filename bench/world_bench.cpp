// The world's costs: a tick of a world of idle actors against an empty one, and a collection of a
// world of 100,000 objects.

#include "WorldTestActors.h"

#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "World/EngineReset.h"
#include "World/World.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr float FrameTime = 1.0f / 60.0f;

// A tick of a world of Arg actors without timers, each a small tree of components (the world
// tests' ATreeActor, four objects in all).
void BM_TickWorldOfIdleActors(benchmark::State& State)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    World->BeginPlay();
    for (int64 Index = 0; Index < State.range(0); ++Index)
    {
        World->SpawnActor<ATreeActor>();
    }
    for (auto _ : State)
    {
        World->Tick(FrameTime);
    }
    ResetEngineForTests();
}
BENCHMARK(BM_TickWorldOfIdleActors)->Arg(0)->Arg(10000);

// A full collection of a world of 100,000 objects: 25,000 actors of four objects each, all
// reachable from the world.
void BM_CollectWorldOf100000Objects(benchmark::State& State)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    const int32 Base = GetNumObjects();
    while (GetNumObjects() - Base < 100000)
    {
        World->SpawnActor<ATreeActor>();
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
