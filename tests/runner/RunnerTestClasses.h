#pragma once

#include "Core/Math.h"
#include "Core/Text.h"
#include "Object/Class.h"
#include "Object/CoreStructs.h"
#include "World/Actor.h"
#include "World/SkeletalMeshComponent.h"
#include "World/TimerHandle.h"
#include "book/E_Spawn.h"
#include "book/E_WidgetPageResolution.h"

// Small classes the runner tests play levels against, made as content would make them: dynamic
// classes under /Game/RunnerTests, built again after every reset.

// Holds a property of every kind a script can write, and functions of every parameter kind.
class ARunnerProbe : public AActor
{
public:
    explicit ARunnerProbe(const FObjectInitializer& Initializer);
    static UClass* StaticClass();
    static constexpr const char* PackagePath = "/Game/RunnerTests/RunnerProbe";

    // Lifecycle events, recording what they saw.
    virtual void UserConstructionScript();
    virtual void ReceiveBeginPlay();

    virtual int32 Add(int32 A, int32 B);
    virtual void Split(float Value, int32& Whole, float& Fraction);
    virtual bool IsPositive(int32 Value);
    virtual void Describe(const FVector& Where, const FString& Prefix, FString& Text);
    virtual ARunnerProbe* FindChild(int32 Index);
    virtual void Shout(FString Message, bool bToScreen, bool bToLog);
    virtual void ReadOutOfRange(int32 Index);
    virtual void Warn(FString Message);
    virtual void Tock();
    // The number the engine passed for the enumerator.
    virtual int32 ModeNumber(E_Spawn Mode);
    // Fails as an allocation that cannot be had does.
    virtual void RunOutOfMemory();

    bool bFlag = false;
    int32 Count = 0;
    float Scale = 0.0f;
    uint8 Byte = 0;
    E_Spawn SpawnMode = Spawn_SpawnOnEventBeginPlay;
    E_WidgetPageResolution Resolution = WidgetPageResolution_1024x1024;
    EAnimationMode::Type AnimationMode = EAnimationMode::AnimationBlueprint;
    FName Tag;
    FString Label;
    FText Caption;
    UObject* Other = nullptr;
    ARunnerProbe* Partner = nullptr;
    TSubclassOf<AActor> ActorClass;
    TArray<int32> Numbers;
    TArray<ARunnerProbe*> Children;
    TArray<E_Spawn> Modes;
    TArray<FVector> Points;
    FVector Location;
    FRotator Rotation;
    FTransform Placement;
    FLinearColor Tint;
    FFormatArgumentData Argument;
    USkeletalMeshComponent* Mesh = nullptr;
    FTimerHandle Timer;
    TArray<FTimerHandle> Timers;
    // What scripts may read but not write: a property they do not see, and one they may only read.
    int32 Unseen = 0;
    FVector Fixed;

    int32 Constructions = 0;
    int32 CountAtConstruction = -1;
    bool bBegunPlay = false;
    int32 Tocks = 0;
};

// A probe that destroys itself in its construction script.
class ARunnerShortLived : public ARunnerProbe
{
public:
    using ARunnerProbe::ARunnerProbe;
    static UClass* StaticClass();
    static constexpr const char* PackagePath = "/Game/RunnerTests/RunnerShortLived";

    void UserConstructionScript() override;
};

// An object that is no actor, for refusals.
class URunnerThing : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();
    static constexpr const char* PackagePath = "/Game/RunnerTests/RunnerThing";

    int32 Value = 0;
};
