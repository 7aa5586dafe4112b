#pragma once

#include "Core/String.h"
#include "World/Actor.h"
#include "World/TimerHandle.h"

#include <functional>
#include <vector>

class UBoxComponent;
class USceneComponent;
class USkeletalMeshComponent;

// Actors of the world tests, in "/Script/WorldTests".

// Counts the calls of its timer functions: each call of "TickA", "TickB" or "TickC" appends its
// letter to Log and the world time to CallTimes. OnCall, when set, runs inside every call.
class ATimerProbe : public AActor
{
public:
    using AActor::AActor;
    static UClass* StaticClass();

    virtual void TickA() { Record('A'); }
    virtual void TickB() { Record('B'); }
    virtual void TickC() { Record('C'); }
    virtual void TakesParameter(int32) {}

    int32 Calls(char Letter) const;

    FString Log;
    std::vector<float> CallTimes;
    FTimerHandle Handle;
    std::function<void(ATimerProbe&)> OnCall;

private:
    void Record(char Letter);
};

// A timer probe derived "in content": its own TickA, which records 'a', and a function that takes
// nothing but gives a value.
class ADerivedTimerProbe : public ATimerProbe
{
public:
    using ATimerProbe::ATimerProbe;
    static UClass* StaticClass();

    void TickA() override;
    virtual int32 CountCalls() const;
};

// Records what its construction script and begin play saw.
class AConstructionProbe : public AActor
{
public:
    explicit AConstructionProbe(const FObjectInitializer& Initializer);
    static UClass* StaticClass();

    virtual void UserConstructionScript();
    virtual void ReceiveBeginPlay();

    // Set between the two spawn steps; the construction script copies it.
    int32 Setting = 0;
    int32 SettingSeenByConstruction = -1;
    int32 ConstructionRuns = 0;
    int32 BeginPlayRuns = 0;
    bool bDestroyInConstruction = false;
    // Another actor, referenced through a reflected property.
    AActor* Other = nullptr;
    USceneComponent* Root = nullptr;
};

// A small component tree: Root, Box under Root, Mesh under Box.
class ATreeActor : public AActor
{
public:
    explicit ATreeActor(const FObjectInitializer& Initializer);
    static UClass* StaticClass();

    USceneComponent* Root = nullptr;
    UBoxComponent* Box = nullptr;
    USkeletalMeshComponent* Mesh = nullptr;
};
