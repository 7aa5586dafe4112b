#pragma once

#include "book/BP_MasterBook.h"
#include "book/BP_MasterPage.h"

#include "Core/Array.h"
#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/Property.h"
#include "World/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

// Every test starts from a clean engine with the sample content loaded and one world that plays,
// and leaves a clean engine behind.
class FBookWorldTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A book spawned as content spawns one: its construction script sizes its three slot arrays to
    // BookPageLimit.
    ABP_MasterBook_C* SpawnBook(UClass* Class = ABP_MasterBook_C::StaticClass());
    // A book as its constructor leaves it: the first spawn step only, so neither its construction
    // script nor its begin play has run.
    ABP_MasterBook_C* ConstructBook();
    // An actor of Class whose settings are made between the two spawn steps, as a level sets them.
    template <class T>
    T* SpawnWith(UClass* Class, const std::function<void(T&)>& Settings)
    {
        T* Actor = Cast<T>(World->SpawnActorDeferred(Class, FTransform::Identity));
        Settings(*Actor);
        Actor->FinishSpawning(FTransform::Identity);
        return Actor;
    }
    ABP_MasterPage_C* SpawnPage(UClass* Class = ABP_MasterPage_C::StaticClass());
    template <class T>
    T* SpawnPageOf()
    {
        return static_cast<T*>(SpawnPage(T::StaticClass()));
    }

    // New pages put into the slots given, one after another, through AddPageToBook.
    TArray<ABP_MasterPage_C*> AddPages(ABP_MasterBook_C* Book, std::initializer_list<int32> Slots,
                                       UClass* PageClass = ABP_MasterPage_C::StaticClass());
    // The slots that hold a page.
    static int32 CountPagesIn(const ABP_MasterBook_C* Book);
    // Slots lying on the turned side: PageStartedTurn and PageQueueAdded both set.
    static void MarkTurned(ABP_MasterBook_C* Book, std::initializer_list<int32> Slots);
    // Slots waiting for a forward turn: PageQueueAdded set only.
    static void MarkQueued(ABP_MasterBook_C* Book, std::initializer_list<int32> Slots);

    // Advances the game clock by whole steps.
    void TickFor(float Seconds, float Step = 1.0f / 60.0f);

    UWorld* World = nullptr;
};

// A reflected member read through the engine's view of the object.
template <class T>
T& ReflectedMember(UObject* Object, const char* Name)
{
    UProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
    EXPECT_NE(Property, nullptr) << Name;
    return *Property->ContainerPtrToValuePtr<T>(Object);
}

// A call by name with a parameter block; outputs are read back after Run.
class FReflectedCall
{
public:
    FReflectedCall(UObject* InObject, const char* FunctionName);

    template <class T>
    FReflectedCall& Set(const char* ParamName, const T& Value)
    {
        Block.Get<T>(FName(ParamName)) = Value;
        return *this;
    }
    FReflectedCall& Set(const char* ParamName, bool Value);

    bool Run();

    template <class T>
    T Get(const char* ParamName)
    {
        return Block.Get<T>(FName(ParamName));
    }
    bool GetBool(const char* ParamName);

    UFunction* GetFunction() const { return Block.GetFunction(); }

private:
    UObject* Object;
    FParamBlock Block;
};
