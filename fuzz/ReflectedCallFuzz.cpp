// Fuzz target: the module's reflected functions called by name from a byte stream. A world of a few
// books, loose pages, capture actors, a stacker and a panel is driven by calls of every reflected
// function of the five classes (found on their class objects, so that new functions are covered as
// they come) on live, destroyed and collected objects, default objects and none, with arguments
// drawn from the bytes; by ticks of odd lengths, collections, pick-ups and drops, spawns with odd
// settings and destructions. After each step the books' invariants must hold; at the end, once
// everything is destroyed and collected, the objects left are as many as at the start.

#include "BookFuzzWorld.h"
#include "BookInvariants.h"
#include "FuzzBytes.h"
#include "FuzzValues.h"

#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/Function.h"
#include "Object/ObjectGlobals.h"
#include "UI/UserWidget.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "World/Actor.h"
#include "World/World.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace
{
constexpr int32 MaxStepsPerInput = 400;

// Reflected calls made over all inputs, shown with their rate when the program ends.
uint64 NumCalls = 0;
std::chrono::steady_clock::time_point FirstInput;

void ReportCalls()
{
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - FirstInput).count();
    std::fprintf(stderr, "reflected call fuzz: %llu reflected calls in %.1f s (%.0f a second)\n",
                 static_cast<unsigned long long>(NumCalls), Seconds, Seconds > 0.0 ? static_cast<double>(NumCalls) / Seconds : 0.0);
}

// With BOOK_FUZZ_TRACE set, every step is printed as it is taken, to see what an input does.
const bool bTrace = std::getenv("BOOK_FUZZ_TRACE") != nullptr;

[[noreturn]] void Fail(const char* What, const FString& Detail)
{
    std::fprintf(stderr, "reflected call fuzz: %s\n%s\n", What, Detail.c_str());
    std::abort();
}

EFuzzKind PickKind(FFuzzBytes& Bytes)
{
    return static_cast<EFuzzKind>(Bytes.Below(NumFuzzKinds));
}

// An object of the kind to call on: one seen so far (destroyed and collected ones among them), a
// default object, or none.
UObject* PickTarget(const FBookFuzzWorld& World, EFuzzKind Kind, FFuzzBytes& Bytes)
{
    std::vector<UObject*> Targets = World.ObjectsOf(Kind);
    Targets.push_back(Bytes.Pick(World.ClassesOf(Kind))->GetDefaultObject());
    Targets.push_back(nullptr);
    return Bytes.Pick(Targets);
}

// The inputs of the call take values from the bytes; outputs and the return value stay zero.
void Call(const FBookFuzzWorld& World, UObject* Target, UFunction* Function, FFuzzBytes& Bytes)
{
    FParamBlock Block(Function);
    for (UProperty* Param : Function->GetProperties())
    {
        const bool bOutputOnly = Param->HasAnyPropertyFlags(CPF_ReturnParm) ||
                                 (Param->HasAnyPropertyFlags(CPF_OutParm) && !Param->HasAnyPropertyFlags(CPF_ReferenceParm));
        if (!bOutputOnly)
        {
            FillFuzzValue(Param, Param->ContainerPtrToValuePtr<void>(Block.GetData()), Bytes, World);
        }
    }
    if (bTrace)
    {
        std::fprintf(stderr, "call %s on %s\n", Function->GetName().c_str(), Target != nullptr ? Target->GetPathName().c_str() : "none");
    }
    CallFunctionByName(Target, Function->GetFName(), Block.GetData());
    ++NumCalls;
}

void CallAnyFunction(const FBookFuzzWorld& World, FFuzzBytes& Bytes)
{
    const EFuzzKind Kind = PickKind(Bytes);
    const TArray<UFunction*>& Functions = World.BaseClass(Kind)->GetFunctions();
    if (Functions.Num() == 0)
    {
        return;
    }
    UObject* Target = PickTarget(World, Kind, Bytes);
    Call(World, Target, Functions[static_cast<int32>(Bytes.Below(static_cast<uint32>(Functions.Num())))], Bytes);
}

// A pick-up or a drop of a book: the call with its arguments from the bytes, as often as any other.
void CallBookFunction(const FBookFuzzWorld& World, const char* Name, FFuzzBytes& Bytes)
{
    UObject* Target = PickTarget(World, EFuzzKind::Book, Bytes);
    Call(World, Target, World.BaseClass(EFuzzKind::Book)->FindFunctionByName(FName(Name)), Bytes);
}

void Tick(const FBookFuzzWorld& World, FFuzzBytes& Bytes)
{
    const float Delta = Bytes.Below(4) == 0 ? Bytes.Raw<float>()
                                             : Bytes.Pick<float>({0.0f, 1e-4f, 0.001f, 1.0f / 60.0f, 0.01f, 0.02f, 0.05f, 0.26f,
                                                                  0.3f, 1.0f, 2.5f, -0.1f});
    // Raw bytes give any float: the world refuses what is not a length of time; a long one is cut.
    if (bTrace)
    {
        std::fprintf(stderr, "tick %g\n", static_cast<double>(Delta));
    }
    World.GetWorld()->Tick(Delta > 5.0f ? 5.0f : Delta);
}

// What a level sets between the two spawn steps of a placed actor: its settings editable per
// instance, and the tuning values that a content class may give other defaults (a book's slot limit
// and queue times), huge and negative ones among them.
std::vector<UProperty*> SpawnSettings(UClass* Class)
{
    static const FName TuningValues[] = {FName("BookPageLimit"), FName("QueueDelay"), FName("QueueTimerLoop")};
    std::vector<UProperty*> Settings;
    for (const UStruct* Level = Class; Level != nullptr; Level = Level->GetSuperStruct())
    {
        for (UProperty* Property : Level->GetProperties())
        {
            const bool bPerInstance =
                Property->HasAnyPropertyFlags(CPF_Edit) && !Property->HasAnyPropertyFlags(CPF_DisableEditOnInstance);
            if (bPerInstance || std::find(std::begin(TuningValues), std::end(TuningValues), Property->GetFName()) != std::end(TuningValues))
            {
                Settings.push_back(Property);
            }
        }
    }
    return Settings;
}

void Spawn(const FBookFuzzWorld& World, FFuzzBytes& Bytes)
{
    const EFuzzKind Kind = PickKind(Bytes);
    UClass* Class = Bytes.Pick(World.ClassesOf(Kind));
    UWorld* Target = World.GetWorld();
    if (bTrace)
    {
        std::fprintf(stderr, "spawn %s\n", Class->GetName().c_str());
    }
    if (Kind == EFuzzKind::Panel)
    {
        if (UUserWidget* Panel = UWidgetBlueprintLibrary::Create(Target, Class, nullptr); Panel != nullptr && Bytes.Bool())
        {
            Panel->AddToViewport(static_cast<int32>(Bytes.Below(3)));
        }
        return;
    }
    const FTransform Transform(FRotator(0.0f, 0.0f, 0.0f), FVector(static_cast<float>(Bytes.Below(5)) * 100.0f, 0.0f, 0.0f));
    AActor* Actor = Target->SpawnActorDeferred(Class, Transform);
    if (Actor == nullptr)
    {
        return;
    }
    const std::vector<UProperty*> Settings = SpawnSettings(Class);
    for (uint32 Count = Bytes.Below(5); Count > 0 && !Settings.empty(); --Count)
    {
        const UProperty* Setting = Bytes.Pick(Settings);
        FillFuzzValue(Setting, Setting->ContainerPtrToValuePtr<void>(Actor), Bytes, World);
        if (bTrace)
        {
            std::fprintf(stderr, "  setting %s of a new %s\n", Setting->GetName().c_str(), Class->GetName().c_str());
        }
    }
    UWorld::FinishSpawning(Actor, Transform);
}

void Destroy(const FBookFuzzWorld& World, FFuzzBytes& Bytes)
{
    const std::vector<UObject*>& Known = World.ObjectsOf(PickKind(Bytes));
    if (Known.empty())
    {
        return;
    }
    UObject* Object = Bytes.Pick(Known);
    if (bTrace)
    {
        std::fprintf(stderr, "destroy %s\n", Object != nullptr ? Object->GetPathName().c_str() : "none");
    }
    if (auto* Actor = Cast<AActor>(Object))
    {
        Actor->K2_DestroyActor();
    }
    else if (auto* Widget = Cast<UUserWidget>(Object))
    {
        Widget->RemoveFromParent();
    }
}

void Step(const FBookFuzzWorld& World, FFuzzBytes& Bytes)
{
    switch (Bytes.Below(16))
    {
    case 0:
    case 1:
        Tick(World, Bytes);
        break;
    case 2:
        if (bTrace)
        {
            std::fprintf(stderr, "collect garbage\n");
        }
        CollectGarbage();
        break;
    case 3:
        CallBookFunction(World, "PickUpBook", Bytes);
        break;
    case 4:
        CallBookFunction(World, "DropBook", Bytes);
        break;
    case 5:
        Spawn(World, Bytes);
        break;
    case 6:
        Destroy(World, Bytes);
        break;
    default:
        CallAnyFunction(World, Bytes);
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (NumCalls == 0 && FirstInput == std::chrono::steady_clock::time_point())
    {
        FirstInput = std::chrono::steady_clock::now();
        std::atexit(ReportCalls);
    }
    FFuzzBytes Bytes(Data, Size);
    FBookFuzzWorld World;
    FBookInvariants Invariants;
    if (const FString Broken = Invariants.Check(World.GetWorld()); !Broken.empty())
    {
        Fail("a book of the starting world is broken", Broken);
    }
    for (int32 StepIndex = 0; StepIndex < MaxStepsPerInput && !Bytes.IsEmpty(); ++StepIndex)
    {
        Step(World, Bytes);
        World.Refresh();
        if (const FString Broken = Invariants.Check(World.GetWorld()); !Broken.empty())
        {
            Fail("a book invariant broke", Printf("after step %d: ", StepIndex) + Broken);
        }
    }
    World.DestroyEverything();
    if (GetNumObjects() != World.GetBaselineObjects())
    {
        Fail("objects were left once everything was destroyed and collected",
             Printf("%d objects, %d at the start", GetNumObjects(), World.GetBaselineObjects()));
    }
    return 0;
}
