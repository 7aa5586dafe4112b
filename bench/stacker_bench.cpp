// The book stacker's construction: loop-mode stackers of 501 books (its most) and of 101 (how the
// cost grows), against 501 books spawned one by one. Each pass of the stacker adds a child actor
// component whose book is spawned from the class's template and then re-created of the listed class,
// so a pass builds two books.

#include "SampleWorld.h"

#include "book/BP_BookStacker.h"
#include "book/BP_MasterBook.h"

#include "Object/GarbageCollection.h"
#include "World/EngineReset.h"
#include "World/World.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int32 RowOfBooks = 501;

// Clears the world of the actors spawned since, outside the timing.
void DestroyAndCollect(UWorld* World, int32 KeepActors)
{
    while (World->GetActors().Num() > KeepActors)
    {
        World->GetActors().Last()->K2_DestroyActor();
    }
    CollectGarbage();
}

// A stacker in loop mode that places Books books of 4 units each, 501 at the most.
ABP_BookStacker_C* SpawnLoopStacker(UWorld* World, int32 Books)
{
    const float LoopLength = 4.0f * static_cast<float>(Books - 1);
    auto* Stacker = static_cast<ABP_BookStacker_C*>(World->SpawnActorDeferred(ABP_BookStacker_C::StaticClass(), FTransform::Identity));
    Stacker->BooksToStack = {ABP_MasterBook_C::StaticClass()};
    Stacker->Loop = true;
    Stacker->LoopLength = LoopLength;
    Stacker->FinishSpawning(FTransform::Identity);
    return Stacker;
}

void BM_LoopStacker(benchmark::State& State)
{
    const int32 Books = static_cast<int32>(State.range(0));
    UWorld* World = StartSampleWorld();
    const int32 KeepActors = World->GetActors().Num();
    // Once untimed: the classes, their data and default objects are built, and the row is checked.
    ABP_BookStacker_C* First = SpawnLoopStacker(World, Books);
    const bool bFullRow = World->GetActors().Num() == KeepActors + 1 + Books;
    First->K2_DestroyActor();
    if (!bFullRow || World->GetActors().Num() != KeepActors)
    {
        State.SkipWithError("the stacker did not place its books, or left some behind");
        return;
    }
    CollectGarbage();
    for (auto _ : State)
    {
        ABP_BookStacker_C* Stacker = SpawnLoopStacker(World, Books);
        State.PauseTiming();
        // The stacker takes its books along.
        Stacker->K2_DestroyActor();
        CollectGarbage();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * Books);
    ResetEngineForTests();
}
// The most a stacker places, and a fifth of it to show how the cost grows.
BENCHMARK(BM_LoopStacker)->Arg(101)->Arg(RowOfBooks)->Unit(benchmark::kMillisecond);

void BM_Spawn501BooksOneByOne(benchmark::State& State)
{
    UWorld* World = StartSampleWorld();
    const int32 KeepActors = World->GetActors().Num();
    for (auto _ : State)
    {
        for (int32 Index = 0; Index < RowOfBooks; ++Index)
        {
            const FTransform Place(FRotator::ZeroRotator, FVector(4.0f * static_cast<float>(Index), 0.0f, 0.0f));
            World->SpawnActor<ABP_MasterBook_C>(ABP_MasterBook_C::StaticClass(), Place);
        }
        State.PauseTiming();
        DestroyAndCollect(World, KeepActors);
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * RowOfBooks);
    ResetEngineForTests();
}
BENCHMARK(BM_Spawn501BooksOneByOne)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
