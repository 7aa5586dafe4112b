// What overlap updates cost: a component's move (the moves of a page gliding in its book) against the
// number of actors in the world, and a move of player 0's character, which tests every component.

#include "Object/ReflectionBuilder.h"
#include "World/Actor.h"
#include "World/BoxComponent.h"
#include "World/Character.h"
#include "World/EngineReset.h"
#include "World/SphereComponent.h"
#include "World/World.h"

#include <benchmark/benchmark.h>

namespace
{
// A trigger sphere overlapping the Pawn channel, with a box under it, far from the character.
class ATriggerActor : public AActor
{
public:
    explicit ATriggerActor(const FObjectInitializer& Initializer) : AActor(Initializer)
    {
        Sphere = CreateDefaultSubobject<USphereComponent>(FName("Sphere"));
        Sphere->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
        Sphere->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
        SetRootComponent(Sphere);
        Box = CreateDefaultSubobject<UBoxComponent>(FName("Box"));
        Box->SetupAttachment(Sphere);
    }

    static UClass* StaticClass()
    {
        return GetNativeClass<ATriggerActor>({.Package = "/Script/OverlapBench", .Name = "TriggerActor", .SuperClass = &AActor::StaticClass});
    }

    USphereComponent* Sphere = nullptr;
    UBoxComponent* Box = nullptr;
};

UWorld* MakeWorldOfTriggers(int64 Count)
{
    ResetEngineForTests();
    UWorld* World = UWorld::CreateWorld();
    World->BeginPlay();
    for (int64 Index = 0; Index < Count; ++Index)
    {
        World->SpawnActor<ATriggerActor>(ATriggerActor::StaticClass(),
                                         FTransform(FRotator::ZeroRotator, FVector(1000.0f * static_cast<float>(Index + 1), 0.0f, 0.0f)));
    }
    return World;
}

// (a) One actor moves; its cost should not grow with the world.
void BM_MoveActorAmongTriggers(benchmark::State& State)
{
    UWorld* World = MakeWorldOfTriggers(State.range(0));
    ATriggerActor* Mover = World->SpawnActor<ATriggerActor>(ATriggerActor::StaticClass(), FTransform(FRotator::ZeroRotator, FVector(0.0f, 5000.0f, 0.0f)));
    float Offset = 0.0f;
    for (auto _ : State)
    {
        Offset = Offset > 100.0f ? 0.0f : Offset + 1.0f;
        Mover->SetActorLocation(FVector(Offset, 5000.0f, 0.0f));
    }
    ResetEngineForTests();
}
BENCHMARK(BM_MoveActorAmongTriggers)->Arg(10)->Arg(1000);

// (b) The character moves; every component of the world is tested against it.
void BM_MoveCharacterAmongTriggers(benchmark::State& State)
{
    UWorld* World = MakeWorldOfTriggers(State.range(0));
    ACharacter* Character = World->GetPlayerCharacter();
    float Offset = 0.0f;
    for (auto _ : State)
    {
        Offset = Offset > 100.0f ? 0.0f : Offset + 1.0f;
        Character->SetActorLocation(FVector(Offset, -5000.0f, 0.0f));
    }
    ResetEngineForTests();
}
BENCHMARK(BM_MoveCharacterAmongTriggers)->Arg(10)->Arg(1000);

// (c) A tick of a world of triggers nobody moves.
void BM_TickWorldOfTriggers(benchmark::State& State)
{
    UWorld* World = MakeWorldOfTriggers(State.range(0));
    for (auto _ : State)
    {
        World->Tick(1.0f / 60.0f);
    }
    ResetEngineForTests();
}
BENCHMARK(BM_TickWorldOfTriggers)->Arg(0)->Arg(1000);
} // namespace

BENCHMARK_MAIN();
