// Memory over a long session: rounds of spawning a book of 25 pages, turning two pages, destroying
// the book with its pages and collecting. Nothing should stay behind a round, so the peak resident
// memory after 10,000 rounds should stand within 10 % of the peak after 1,000.

#include "BenchBooks.h"

#include "content/SampleContent.h"

#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "World/EngineReset.h"
#include "World/World.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace
{
constexpr float FrameTime = 1.0f / 60.0f;
// Two turns of 0.25 s each, with a little to spare.
constexpr int32 FramesPerRound = 36;

double PeakResidentMegabytes()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return static_cast<double>(Usage.ru_maxrss) / 1024.0;
}

void PlayRound(UWorld* World)
{
    ABP_MasterBook_C* Book = SpawnBookWithPages(World);
    Book->GoToNextPage();
    Book->GoToNextPage();
    for (int32 Frame = 0; Frame < FramesPerRound; ++Frame)
    {
        World->Tick(FrameTime);
    }
    DestroyBookWithPages(Book);
    CollectGarbage();
}

// One run of 10,000 rounds; the peaks after the first 1,000 and after all of them, and their ratio.
void BM_BookRoundsPeakMemory(benchmark::State& State)
{
    ResetEngineForTests();
    LoadSampleContent();
    UWorld* World = UWorld::CreateWorld();
    World->BeginPlay();
    double PeakAfter1000 = 0.0;
    int32 NamesAfter1000 = 0;
    for (auto _ : State)
    {
        for (int32 Round = 1; Round <= 10000; ++Round)
        {
            PlayRound(World);
            if (Round == 1000)
            {
                PeakAfter1000 = PeakResidentMegabytes();
                NamesAfter1000 = FName::GetNumEntries();
            }
        }
    }
    const double PeakAfter10000 = PeakResidentMegabytes();
    State.counters["peak_MB_1000_rounds"] = PeakAfter1000;
    State.counters["peak_MB_10000_rounds"] = PeakAfter10000;
    State.counters["peak_ratio"] = PeakAfter10000 / PeakAfter1000;
    State.counters["objects_left"] = GetNumObjects();
    State.counters["names_added_after_1000_rounds"] = FName::GetNumEntries() - NamesAfter1000;
    State.SetItemsProcessed(State.iterations() * 10000);
    ResetEngineForTests();
}
BENCHMARK(BM_BookRoundsPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
