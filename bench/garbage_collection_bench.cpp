// Garbage collection per object: a rooted list of objects linked through reflected references.

#include "Object/Class.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "Object/ReflectionBuilder.h"

#include <benchmark/benchmark.h>

namespace
{
class UBenchNode : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass()
    {
        return GetNativeClass<UBenchNode>({.Package = "/Script/Bench", .Name = "BenchNode", .SuperClass = &UObject::StaticClass,
                                           .Reflect = [](UClass* Class) {
            // The mark follows reflected references, so Next must be recorded here: without it the
            // nodes behind the rooted head would count as unreachable and be freed.
            ReflectClass<UBenchNode>(Class)
                .Property<&UBenchNode::Next>("Next", CPF_BlueprintVisible)
                .Property<&UBenchNode::Count>("Count", CPF_BlueprintVisible);
        }});
    }

    UBenchNode* Next = nullptr;
    int32 Count = 0;
};

// All objects reachable: the mark visits every one and the sweep frees none.
void BM_CollectGarbageAllReachable(benchmark::State& State)
{
    ResetObjectSystemForTests();
    const int32 Count = static_cast<int32>(State.range(0));
    UBenchNode* Head = NewObject<UBenchNode>(nullptr);
    // The root holds the head alone; the other nodes stay alive through the chain of Next.
    Head->AddToRoot();
    // Starts at 1 because the head is one of the Count objects: 100000 means 99999 nodes added
    // here.
    for (int32 Index = 1; Index < Count; ++Index)
    {
        UBenchNode* Node = NewObject<UBenchNode>(nullptr);
        // The new node takes over the old chain before the head points to it; the other order
        // would lose that chain. Adding A, then B gives Head, B, A.
        Node->Next = Head->Next;
        Head->Next = Node;
    }
    for (auto _ : State)
    {
        // Nothing is freed, so each iteration marks the same list and needs no rebuilding.
        benchmark::DoNotOptimize(CollectGarbage());
    }
    State.SetItemsProcessed(State.iterations() * Count);
    ResetObjectSystemForTests();
}
BENCHMARK(BM_CollectGarbageAllReachable)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every object unreachable: the collection frees all of them (creation is not timed).
void BM_CollectGarbageAllFreed(benchmark::State& State)
{
    ResetObjectSystemForTests();
    const int32 Count = static_cast<int32>(State.range(0));
    for (auto _ : State)
    {
        State.PauseTiming();
        for (int32 Index = 0; Index < Count; ++Index)
        {
            // The pointer is dropped on purpose: neither rooted nor referenced, the node is
            // garbage for the timed collection.
            NewObject<UBenchNode>(nullptr);
        }
        State.ResumeTiming();
        benchmark::DoNotOptimize(CollectGarbage());
    }
    State.SetItemsProcessed(State.iterations() * Count);
    ResetObjectSystemForTests();
}
BENCHMARK(BM_CollectGarbageAllFreed)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
