/*
 * Keeps the single-node playback state of a skeletal mesh component, advances it with time, and
 * registers the component, its enums and its playback struct for reflection. The state lives in
 * AnimationData: the setters write it, Play and Stop switch bSavedPlaying, and TickAnimation moves
 * SavedPosition. Starting also hands the component to its world, while stopping only clears the
 * flag. An animation has to be set before Play is called, which otherwise changes nothing.
 */
#include "World/SkeletalMeshComponent.h"

#include "EngineReflection.h"
#include "World/AnimationAsset.h"
#include "World/Meshes.h"
#include "World/World.h"

#include <cmath>

using namespace EngineReflection;

template <>
UEnum* StaticEnum<EAnimationMode::Type>()
{
    // The numbers are written out rather than taken from the C++ enumerators, so a change to an
    // enumerator's value has to be made here too.
    static constexpr FEnumeratorParam Enumerators[] = {{"EAnimationMode::AnimationBlueprint", 0},
                                                       {"EAnimationMode::AnimationSingleNode", 1},
                                                       {"EAnimationMode::AnimationCustomMode", 2}};
    return EngineEnum<EAnimationMode::Type>("EAnimationMode", UEnum::ECppForm::Namespaced, Enumerators);
}

template <>
UEnum* StaticEnum<EVisibilityBasedAnimTickOption::Type>()
{
    static constexpr FEnumeratorParam Enumerators[] = {
        {"EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones", 0},
        {"EVisibilityBasedAnimTickOption::AlwaysTickPose", 1},
        {"EVisibilityBasedAnimTickOption::OnlyTickMontagesWhenNotRendered", 2},
        {"EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered", 3}};
    return EngineEnum<EVisibilityBasedAnimTickOption::Type>("EVisibilityBasedAnimTickOption", UEnum::ECppForm::Namespaced,
                                                            Enumerators);
}

template <>
UScriptStruct* StaticStruct<FSingleAnimationPlayData>()
{
    return EngineStruct<FSingleAnimationPlayData>("SingleAnimationPlayData", [](UScriptStruct* Struct) {
        ReflectStruct<FSingleAnimationPlayData>(Struct)
            .Property<&FSingleAnimationPlayData::AnimToPlay>("AnimToPlay", Setting)
            .Property<&FSingleAnimationPlayData::bSavedLooping>("bSavedLooping", Setting)
            .Property<&FSingleAnimationPlayData::bSavedPlaying>("bSavedPlaying", Setting)
            .Property<&FSingleAnimationPlayData::SavedPosition>("SavedPosition", Setting)
            .Property<&FSingleAnimationPlayData::SavedPlayRate>("SavedPlayRate", Setting);
    });
}

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& Initializer) : UPrimitiveComponent(Initializer)
{
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh)
{
    SkeletalMesh = NewMesh;
}

// ---------------------------------------------------------------------------------------------
// Single-node animation

void USkeletalMeshComponent::SetAnimation(UAnimationAsset* NewAnimToPlay)
{
    // Changing from one animation to another keeps position, rate and the playing flag, so the new
    // one carries on from the old SavedPosition unless SetPosition is called.
    AnimationData.AnimToPlay = NewAnimToPlay;
    if (NewAnimToPlay == nullptr)
    {
        StopPlaying();
    }
}

void USkeletalMeshComponent::SetPosition(float InPos, bool)
{
    // Stored as given, even when out of range: the next TickAnimation made while playing wraps or
    // clamps it.
    AnimationData.SavedPosition = InPos;
}

void USkeletalMeshComponent::SetPlayRate(float Rate)
{
    AnimationData.SavedPlayRate = Rate;
}

void USkeletalMeshComponent::Play(bool bLooping)
{
    if (AnimationData.AnimToPlay == nullptr)
    {
        return;
    }
    AnimationData.bSavedLooping = bLooping;
    StartPlaying();
}

void USkeletalMeshComponent::Stop()
{
    StopPlaying();
}

// Returns whether the animation is still playing after this step; false goes together with a
// cleared bSavedPlaying.
bool USkeletalMeshComponent::TickAnimation(float DeltaSeconds)
{
    const UAnimationAsset* Animation = AnimationData.AnimToPlay;
    if (!AnimationData.bSavedPlaying || !IsValid(Animation))
    {
        AnimationData.bSavedPlaying = false;
        return false;
    }
    const float Length = Animation->GetPlayLength();
    const float Rate = AnimationData.SavedPlayRate;
    const float Step = Rate * DeltaSeconds;
    float Position = AnimationData.SavedPosition + Step;
    // A looping animation without length goes to the clamped path below, where it ends: fmod by
    // zero would make the position NaN.
    if (AnimationData.bSavedLooping && Length > 0.0f)
    {
        // The remainder keeps the sign of the position, so playing backwards needs the shift
        // below. With Length 2, 1.75 + 0.5 wraps to 0.25, while 0.5 - 1 gives -0.5 and then 1.5.
        Position = std::fmod(Position, Length);
        if (Position < 0.0f)
        {
            Position += Length;
        }
        AnimationData.SavedPosition = Position;
        return true;
    }
    // The inner maximum keeps the upper bound from falling below the lower one if Length is
    // negative.
    Position = FMath::Clamp(Position, 0.0f, FMath::Max(Length, 0.0f));
    AnimationData.SavedPosition = Position;
    // Which end counts depends on the direction: with Length 2, a step from 1.9 by 0.2 clamps to 2
    // and ends, but a backward step from 2 goes on until 0. At rate 0 an animation with a length
    // stays playing where it is.
    const bool bAtEnd = Length <= 0.0f || (Rate > 0.0f && Position >= Length) || (Rate < 0.0f && Position <= 0.0f);
    if (bAtEnd)
    {
        AnimationData.bSavedPlaying = false;
    }
    return !bAtEnd;
}

void USkeletalMeshComponent::StartPlaying()
{
    AnimationData.bSavedPlaying = true;
    // Without a world the flag stays set, but the component joins no list here.
    if (UWorld* World = GetWorld())
    {
        World->AddPlayingAnimation(this);
    }
}

void USkeletalMeshComponent::StopPlaying()
{
    // The world drops the component from its list at its next animation step.
    AnimationData.bSavedPlaying = false;
}

void USkeletalMeshComponent::OnOwnerDestroyed()
{
    // The world drops it at its next animation step, or the collection does.
    StopPlaying();
    UPrimitiveComponent::OnOwnerDestroyed();
}

// ---------------------------------------------------------------------------------------------

UClass* USkeletalMeshComponent::StaticClass()
{
    return EngineClass<USkeletalMeshComponent, UPrimitiveComponent>("SkeletalMeshComponent", &Reflect);
}

void USkeletalMeshComponent::Reflect(UClass* Class)
{
    // Names in braces follow the order of the method's parameters; bFireNotifies names the one
    // that SetPosition ignores. TickAnimation, StartPlaying and StopPlaying are not registered.
    ReflectClass<USkeletalMeshComponent>(Class)
        .Property<&USkeletalMeshComponent::SkeletalMesh>("SkeletalMesh", Setting)
        .Property<&USkeletalMeshComponent::AnimationMode>("AnimationMode", Setting)
        .Property<&USkeletalMeshComponent::AnimationData>("AnimationData", Setting)
        .Property<&USkeletalMeshComponent::VisibilityBasedAnimTickOption>("VisibilityBasedAnimTickOption", Setting)
        .Property<&USkeletalMeshComponent::bPerBoneMotionBlur>("bPerBoneMotionBlur", Setting)
        .Property<&USkeletalMeshComponent::ClothingSimulationFactory>("ClothingSimulationFactory", Setting)
        .Function<&USkeletalMeshComponent::SetSkeletalMesh>("SetSkeletalMesh", Callable, {"NewMesh"})
        .Function<&USkeletalMeshComponent::SetAnimation>("SetAnimation", Callable, {"NewAnimToPlay"})
        .Function<&USkeletalMeshComponent::GetAnimationAsset>("GetAnimationAsset", Pure)
        .Function<&USkeletalMeshComponent::SetPosition>("SetPosition", Callable, {"InPos", "bFireNotifies"})
        .Function<&USkeletalMeshComponent::GetPosition>("GetPosition", Pure)
        .Function<&USkeletalMeshComponent::SetPlayRate>("SetPlayRate", Callable, {"Rate"})
        .Function<&USkeletalMeshComponent::GetPlayRate>("GetPlayRate", Pure)
        .Function<&USkeletalMeshComponent::Play>("Play", Callable, {"bLooping"})
        .Function<&USkeletalMeshComponent::Stop>("Stop", Callable)
        .Function<&USkeletalMeshComponent::IsPlaying>("IsPlaying", Pure);
}
