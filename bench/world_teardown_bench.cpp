// What taking actors out of a world costs as the world grows: a whole world of books torn down
// (every actor destroyed, then the collection that frees them), that collection alone, and one book
// with its pages destroyed among many. Books of 25 pages: 26 actors a book.

#include "BenchBooks.h"

#include "content/SampleContent.h"

#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "World/EngineReset.h"
#include "World/World.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
UWorld* MakeWorldOfBooks(int64 Books, std::vector<ABP_MasterBook_C*>* Spawned = nullptr)
{
    UWorld* World = UWorld::CreateWorld();
    World->BeginPlay();
    for (int64 Index = 0; Index < Books; ++Index)
    {
        ABP_MasterBook_C* Book = SpawnBookWithPages(World);
        if (Spawned != nullptr)
        {
            Spawned->push_back(Book);
        }
    }
    return World;
}

// Every actor destroyed and freed; reported per actor, which should not grow with the world.
void BM_TearDownWorldOfBooks(benchmark::State& State)
{
    ResetEngineForTests();
    LoadSampleContent();
    int64 Actors = 0;
    for (auto _ : State)
    {
        State.PauseTiming();
        UWorld* World = MakeWorldOfBooks(State.range(0));
        Actors += World->GetActors().Num();
        State.ResumeTiming();
        World->DestroyWorld();
        benchmark::DoNotOptimize(CollectGarbage());
    }
    State.SetItemsProcessed(Actors);
    ResetEngineForTests();
}
BENCHMARK(BM_TearDownWorldOfBooks)->Arg(100)->Arg(1000)->Arg(8000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The collection alone that frees a torn-down world of books, per object freed: objects of real
// classes, with their component lists and arrays to free as well.
void BM_CollectTornDownWorldOfBooks(benchmark::State& State)
{
    ResetEngineForTests();
    LoadSampleContent();
    int64 Freed = 0;
    for (auto _ : State)
    {
        State.PauseTiming();
        MakeWorldOfBooks(State.range(0))->DestroyWorld();
        State.ResumeTiming();
        Freed += CollectGarbage();
    }
    State.SetItemsProcessed(Freed);
    ResetEngineForTests();
}
BENCHMARK(BM_CollectTornDownWorldOfBooks)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

// One book in the middle of the spawn order and its 25 pages destroyed (not yet collected); a new
// book takes its place, untimed. The cost should be the same in every world.
void BM_DestroyOneBookAmongMany(benchmark::State& State)
{
    ResetEngineForTests();
    LoadSampleContent();
    std::vector<ABP_MasterBook_C*> Books;
    UWorld* World = MakeWorldOfBooks(State.range(0), &Books);
    std::size_t Next = Books.size() / 2;
    int64 Destroyed = 0;
    for (auto _ : State)
    {
        DestroyBookWithPages(Books[Next]);
        State.PauseTiming();
        Books[Next] = SpawnBookWithPages(World);
        Next = (Next + 1) % Books.size();
        // Freed now and then, so that the world stays the size it was.
        if (++Destroyed % 256 == 0)
        {
            CollectGarbage();
        }
        State.ResumeTiming();
    }
    State.counters["actors"] = static_cast<double>(World->GetActors().Num());
    ResetEngineForTests();
}
BENCHMARK(BM_DestroyOneBookAmongMany)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
