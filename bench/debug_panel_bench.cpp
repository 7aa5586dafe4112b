// The debug panel's costs: one refresh of a book of 25 pages with 10 turns queued, and one queued
// page turn of that book with its panel shown against the same turn without a panel.

#include "BenchBooks.h"
#include "SampleWorld.h"

#include "book/BP_MasterBook.h"
#include "book/E_GoToSelection.h"

#include "debug_overlay/Widget_Book_Debug.h"

#include "Object/GarbageCollection.h"
#include "UI/GameViewport.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "World/EngineReset.h"
#include "World/World.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int32 NumPages = 25;
constexpr float QueueTimerPeriod = 0.01f;
// A turn requested from idle plays on the 25th call of the queue timer, whose first call comes two
// periods after it is set; the call after it finds the queue empty and stops the timer.
constexpr int32 TicksPerQueuedTurn = 27;
// Refreshes leave their old entries to the collector: collect now and then, outside the timing.
constexpr int32 IterationsPerCollection = 64;

// A world with a viewport and the sample content, and a book of 27 slots with pages in slots 1 to 25.
class FBookScene
{
public:
    FBookScene()
    {
        World = StartSampleWorld();
        Viewport = std::make_unique<FGameViewport>();
        Book = SpawnBookWithPages(World, NumPages);
    }
    ~FBookScene()
    {
        Viewport.reset();
        ResetEngineForTests();
    }
    FBookScene(const FBookScene&) = delete;
    FBookScene& operator=(const FBookScene&) = delete;

    void ShowPanel()
    {
        Book->ShowDebugWidget = true;
        Book->AddWidgetDebug();
    }

    UWorld* World = nullptr;
    std::unique_ptr<FGameViewport> Viewport;
    ABP_MasterBook_C* Book = nullptr;
};

void CollectNowAndThen(benchmark::State& State, int64& Iterations)
{
    if (++Iterations % IterationsPerCollection == 0)
    {
        State.PauseTiming();
        CollectGarbage();
        State.ResumeTiming();
    }
}

// One UpdateCueDebug: 27 page list lines and 10 queue entries made anew, five texts formatted.
void BM_RefreshBookOf25PagesWith10Queued(benchmark::State& State)
{
    FBookScene Scene;
    Scene.Book->TurnQueueForward = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    UWidget_Book_Debug_C* Panel =
        Cast<UWidget_Book_Debug_C>(UWidgetBlueprintLibrary::Create(Scene.World, UWidget_Book_Debug_C::StaticClass(), nullptr));
    // On screen, so that the collections keep it.
    Panel->AddToViewport(0);
    int64 Iterations = 0;
    for (auto _ : State)
    {
        Panel->UpdateCueDebug(Scene.Book);
        CollectNowAndThen(State, Iterations);
    }
    benchmark::DoNotOptimize(Panel->PagesInfo->GetChildrenCount());
}
BENCHMARK(BM_RefreshBookOf25PagesWith10Queued)->Unit(benchmark::kMicrosecond);

// One forward turn of the page in slot 1: the request, then the queue timer's calls until it has
// played the turn and stopped, with the cover's spread and the pages' glides timed alongside. The
// argument says whether the book shows its panel.
void BM_QueuedPageTurn(benchmark::State& State)
{
    FBookScene Scene;
    const bool bPanelShown = State.range(0) != 0;
    if (bPanelShown)
    {
        Scene.ShowPanel();
    }
    int64 Iterations = 0;
    for (auto _ : State)
    {
        State.PauseTiming();
        // Opened at slot 1, with the timers of the previous turn run out.
        Scene.Book->GoToPageInstantly(GoToSelection_SpecificIndex, 1);
        for (int32 Tick = 0; Tick < 200; ++Tick)
        {
            Scene.World->Tick(QueueTimerPeriod);
        }
        State.ResumeTiming();

        Scene.Book->GoToNextPage();
        for (int32 Tick = 0; Tick < TicksPerQueuedTurn; ++Tick)
        {
            Scene.World->Tick(QueueTimerPeriod);
        }
        CollectNowAndThen(State, Iterations);
    }
    State.SetLabel(bPanelShown ? "panel shown" : "no panel");
}
BENCHMARK(BM_QueuedPageTurn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
