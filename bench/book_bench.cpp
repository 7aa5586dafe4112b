// The books' costs: N books of 25 pages all turning to their end at once (the work of a 1/60-s
// frame on average and the worst frame, as N grows), and filling a book with pages one by one (every
// page added re-stacks every page, so the cost grows with the square of the pages).

#include "BenchBooks.h"
#include "SampleWorld.h"

#include "book/BP_MasterBook.h"
#include "book/E_AddPage.h"
#include "book/E_GoToSelection.h"
#include "content/BP_PagePlain.h"

#include "Object/GarbageCollection.h"
#include "World/EngineReset.h"
#include "World/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace
{
constexpr float FrameTime = 1.0f / 60.0f;
constexpr int32 PagesPerBook = 25;
// A turn to the end takes 27 queue turns of 0.26 s and the cover's last move: well under 20 s.
constexpr int32 MaxFrames = 20 * 60;

double Seconds(std::chrono::steady_clock::duration Duration)
{
    return std::chrono::duration<double>(Duration).count();
}

// Arg books of 25 pages on a grid, 100 units apart, all told to turn to their end in one frame; then
// frames of 1/60 s until every timer is done. The time reported is that of the frames; the counters
// give the work of an average frame and of the worst one.
void BM_BooksTurningToTheirEnd(benchmark::State& State)
{
    const int32 NumBooks = static_cast<int32>(State.range(0));
    double FrameSeconds = 0.0;
    double WorstFrame = 0.0;
    int64 Frames = 0;
    for (auto _ : State)
    {
        UWorld* World = StartSampleWorld();
        std::vector<ABP_MasterBook_C*> Books;
        const int32 Side = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(NumBooks))));
        for (int32 Index = 0; Index < NumBooks; ++Index)
        {
            const FVector Location(100.0f * static_cast<float>(Index % Side), 100.0f * static_cast<float>(Index / Side), 0.0f);
            Books.push_back(SpawnBookWithPages(World, PagesPerBook, Location));
        }
        double ThisRun = 0.0;
        const auto Start = std::chrono::steady_clock::now();
        for (ABP_MasterBook_C* Book : Books)
        {
            Book->TurnToPage(GoToSelection_BookEnd, 0);
        }
        World->Tick(FrameTime);
        ThisRun += Seconds(std::chrono::steady_clock::now() - Start);
        int32 Frame = 1;
        for (; Frame < MaxFrames && World->GetTimerManager().GetNumActiveTimers() > 0; ++Frame)
        {
            const auto Before = std::chrono::steady_clock::now();
            World->Tick(FrameTime);
            const double Spent = Seconds(std::chrono::steady_clock::now() - Before);
            ThisRun += Spent;
            WorstFrame = std::max(WorstFrame, Spent);
        }
        State.SetIterationTime(ThisRun);
        FrameSeconds += ThisRun;
        Frames += Frame;
        bool bAllAtTheEnd = World->GetTimerManager().GetNumActiveTimers() == 0;
        for (ABP_MasterBook_C* Book : Books)
        {
            bAllAtTheEnd = bAllAtTheEnd && Book->PageStartedTurn.Num() == PagesPerBook + 2 && Book->PageStartedTurn.Last();
        }
        if (!bAllAtTheEnd)
        {
            State.SkipWithError("the books did not all turn to their end");
            break;
        }
    }
    State.counters["frames"] = static_cast<double>(Frames) / static_cast<double>(State.iterations());
    State.counters["avg_frame_ms"] = 1000.0 * FrameSeconds / static_cast<double>(std::max<int64>(Frames, 1));
    State.counters["worst_frame_ms"] = 1000.0 * WorstFrame;
    ResetEngineForTests();
}
BENCHMARK(BM_BooksTurningToTheirEnd)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// A book of Arg + 2 slots filled with Arg pages through AddPageToBook; the pages are spawned, and
// the book destroyed and collected, outside the timing.
void BM_FillBook(benchmark::State& State)
{
    const int32 NumPages = static_cast<int32>(State.range(0));
    UWorld* World = StartSampleWorld();
    for (auto _ : State)
    {
        State.PauseTiming();
        ABP_MasterBook_C* Book = SpawnEmptyBook(World, NumPages);
        std::vector<ABP_MasterPage_C*> Pages;
        for (int32 Index = 0; Index < NumPages; ++Index)
        {
            Pages.push_back(World->SpawnActor<ABP_MasterPage_C>(ABP_PagePlain_C::StaticClass()));
        }
        State.ResumeTiming();
        for (ABP_MasterPage_C* Page : Pages)
        {
            Book->AddPageToBook(AddPage_FindFreeSlot, Page, false, 0);
        }
        State.PauseTiming();
        if (Book->TotalAmountOfPages != NumPages)
        {
            State.SkipWithError("the book did not take every page");
            break;
        }
        for (ABP_MasterPage_C* Page : Pages)
        {
            Page->K2_DestroyActor();
        }
        Book->K2_DestroyActor();
        CollectGarbage();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * NumPages);
    State.counters["per_page"] = benchmark::Counter(static_cast<double>(State.iterations() * NumPages),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ResetEngineForTests();
}
BENCHMARK(BM_FillBook)->Arg(5)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
