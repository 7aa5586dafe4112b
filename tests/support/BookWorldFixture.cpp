/*
 * Gives book tests a fresh world and the steps they share: spawning books and pages, filling
 * slots, setting turn flags and advancing the clock. SetUp fills World, which the spawn helpers
 * and TickFor use without checking, so they belong inside a running test. FReflectedCall finds a
 * function by name, keeps its parameters in one block and runs it on the object, so inputs are set
 * before Run and outputs read after it.
 */
#include "BookWorldFixture.h"

#include "SampleWorld.h"

#include "book/E_AddPage.h"

#include "World/EngineReset.h"

void FBookWorldTest::SetUp()
{
    World = StartSampleWorld();
}

void FBookWorldTest::TearDown()
{
    ResetEngineForTests();
}

ABP_MasterBook_C* FBookWorldTest::SpawnBook(UClass* Class)
{
    return World->SpawnActor<ABP_MasterBook_C>(Class);
}

ABP_MasterBook_C* FBookWorldTest::ConstructBook()
{
    // FinishSpawning is left to the caller; until it is called the book stays in the state its
    // constructor gave it.
    return Cast<ABP_MasterBook_C>(World->SpawnActorDeferred(ABP_MasterBook_C::StaticClass(), FTransform::Identity));
}

ABP_MasterPage_C* FBookWorldTest::SpawnPage(UClass* Class)
{
    return World->SpawnActor<ABP_MasterPage_C>(Class);
}

TArray<ABP_MasterPage_C*> FBookWorldTest::AddPages(ABP_MasterBook_C* Book, std::initializer_list<int32> Slots, UClass* PageClass)
{
    TArray<ABP_MasterPage_C*> Added;
    for (int32 Slot : Slots)
    {
        ABP_MasterPage_C* Page = SpawnPage(PageClass);
        // The result follows the order of Slots, not the slot numbers: for {2, 0} the page sent to
        // slot 2 is element 0 of the returned array.
        Book->AddPageToBook(AddPage_SpecificIndex, Page, false, Slot);
        Added.Add(Page);
    }
    return Added;
}

int32 FBookWorldTest::CountPagesIn(const ABP_MasterBook_C* Book)
{
    int32 Count = 0;
    for (const ABP_MasterPage_C* Page : Book->PageArray)
    {
        // IsValid instead of a plain null test, so a page pending destruction counts as an empty
        // slot.
        Count += IsValid(Page) ? 1 : 0;
    }
    return Count;
}

void FBookWorldTest::MarkTurned(ABP_MasterBook_C* Book, std::initializer_list<int32> Slots)
{
    for (int32 Slot : Slots)
    {
        // Slot indexes both arrays directly and must already exist in them, so the book's
        // construction script has to have run.
        Book->PageStartedTurn[Slot] = true;
        Book->PageQueueAdded[Slot] = true;
    }
}

void FBookWorldTest::MarkQueued(ABP_MasterBook_C* Book, std::initializer_list<int32> Slots)
{
    for (int32 Slot : Slots)
    {
        Book->PageQueueAdded[Slot] = true;
    }
}

void FBookWorldTest::TickFor(float Seconds, float Step)
{
    // Adding a half rounds to the nearest whole step, so a quotient that falls just under 60 still
    // gives 60 steps. With a step of 1/60, 0.04 seconds is 2.4 steps and runs 2.
    const int32 Steps = static_cast<int32>(Seconds / Step + 0.5f);
    for (int32 Index = 0; Index < Steps; ++Index)
    {
        World->Tick(Step);
    }
}

FReflectedCall::FReflectedCall(UObject* InObject, const char* FunctionName)
    : Object(InObject), Block(InObject->FindFunction(FName(FunctionName)))
{
}

FReflectedCall& FReflectedCall::Set(const char* ParamName, bool Value)
{
    // Overload resolution prefers this non-template Set for a bool, which is stored as a byte of 0
    // or 1; GetBool reads it back the same way.
    Block.Get<uint8>(FName(ParamName)) = Value ? 1 : 0;
    return *this;
}

bool FReflectedCall::Run()
{
    // The call works on the block's own memory, which is why Get can read the outputs there
    // afterwards.
    return CallFunctionByName(Object, Block.GetFunction()->GetFName(), Block.GetData());
}

bool FReflectedCall::GetBool(const char* ParamName)
{
    return Block.Get<uint8>(FName(ParamName)) != 0;
}
