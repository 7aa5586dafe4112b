// Calls by name against direct virtual calls, and finding a function by name as classes grow.

#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "Object/FlagPatterns.h"
#include "Object/ReflectionBuilder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
class UBenchTarget : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();

    virtual int32 Combine(int32 A, float B) { return A + static_cast<int32>(B); }
};

// A class derived in content that overrides the function. With it in the program the compiler can no
// longer resolve a direct call on a target at compile time: the call goes through the object's
// table of virtual functions, as every call of a reflected function does.
class UBenchTargetOverride : public UBenchTarget
{
public:
    using UBenchTarget::UBenchTarget;
    static UClass* StaticClass()
    {
        return GetNativeClass<UBenchTargetOverride>(
            {.Package = "/Script/Bench", .Name = "BenchTargetOverride", .SuperClass = &UBenchTarget::StaticClass});
    }

    int32 Combine(int32 A, float B) override { return A - static_cast<int32>(B); }
};

using FlagPatterns::Callable;

UClass* UBenchTarget::StaticClass()
{
    return GetNativeClass<UBenchTarget>({.Package = "/Script/Bench", .Name = "BenchTarget", .SuperClass = &UObject::StaticClass,
                                         .Reflect = [](UClass* Class) {
        ReflectClass<UBenchTarget>(Class).Function<&UBenchTarget::Combine>("Combine", Callable, {"A", "B"});
    }});
}

// A class with Count reflected functions (the same method under Count names).
template <int Count>
class UWideTarget : public UBenchTarget
{
public:
    using UBenchTarget::UBenchTarget;
    static UClass* StaticClass()
    {
        return GetNativeClass<UWideTarget>(
            {.Package = "/Script/Bench", .Name = Name(), .SuperClass = &UBenchTarget::StaticClass, .Reflect = [](UClass* Class) {
                 TClassBuilder<UWideTarget> Builder = ReflectClass<UWideTarget>(Class);
                 for (int Index = 0; Index < Count; ++Index)
                 {
                     Builder.template Function<&UBenchTarget::Combine>(("Function" + std::to_string(Index)).c_str(), Callable, {"A", "B"});
                 }
             }});
    }
    static const char* Name()
    {
        static const std::string Text = "WideTarget" + std::to_string(Count);
        return Text.c_str();
    }
};

// Arg 0: a target of the class itself; 1: of the derived class.
void BM_DirectVirtualCall(benchmark::State& State)
{
    UBenchTarget* Target =
        State.range(0) == 0 ? NewObject<UBenchTarget>(nullptr) : NewObject<UBenchTargetOverride>(nullptr);
    int32 A = 1;
    float B = 2.0f;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Target);
        benchmark::DoNotOptimize(A);
        benchmark::DoNotOptimize(B);
        benchmark::DoNotOptimize(Target->Combine(A, B));
    }
}
BENCHMARK(BM_DirectVirtualCall)->Arg(0)->Arg(1);

// The function already found, the parameter block already built: ProcessEvent and the entry routine.
void BM_ProcessEventTwoParameters(benchmark::State& State)
{
    UBenchTarget* Target = NewObject<UBenchTarget>(nullptr);
    UFunction* Function = Target->FindFunction("Combine");
    FParamBlock Block(Function);
    Block.Get<int32>("A") = 1;
    Block.Get<float>("B") = 2.0f;
    void* Parms = Block.GetData();
    const int32& Result = Block.Get<int32>("ReturnValue");
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Target);
        Target->ProcessEvent(Function, Parms);
        benchmark::DoNotOptimize(Result);
    }
}
BENCHMARK(BM_ProcessEventTwoParameters);

// Finding the function by name on every call.
void BM_CallFunctionByNameTwoParameters(benchmark::State& State)
{
    UBenchTarget* Target = NewObject<UBenchTarget>(nullptr);
    FParamBlock Block(Target->FindFunction("Combine"));
    void* Parms = Block.GetData();
    const FName Name("Combine");
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(CallFunctionByName(Target, Name, Parms));
    }
}
BENCHMARK(BM_CallFunctionByNameTwoParameters);

template <int Count>
void BM_FindFunction(benchmark::State& State)
{
    UClass* Class = UWideTarget<Count>::StaticClass();
    UObject* Target = NewObject<UWideTarget<Count>>(nullptr);
    // The last function recorded, and the base class's function one class up.
    const FName Own("Function" + std::to_string(Count - 1));
    const FName Inherited("Combine");
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Target->FindFunction(Own));
        benchmark::DoNotOptimize(Target->FindFunction(Inherited));
    }
    State.counters["Functions"] = static_cast<double>(Class->GetFunctions().Num());
}
BENCHMARK(BM_FindFunction<8>);
BENCHMARK(BM_FindFunction<64>);
BENCHMARK(BM_FindFunction<512>);
BENCHMARK(BM_FindFunction<4096>);
} // namespace

BENCHMARK_MAIN();
