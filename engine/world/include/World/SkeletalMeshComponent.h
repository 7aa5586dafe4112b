#pragma once

#include "Object/ScriptStruct.h"
#include "World/PrimitiveComponent.h"

class UAnimationAsset;
class USkeletalMesh;

namespace EAnimationMode
{
enum Type : uint8
{
    AnimationBlueprint,
    AnimationSingleNode,
    AnimationCustomMode,
};
}

namespace EVisibilityBasedAnimTickOption
{
enum Type : uint8
{
    AlwaysTickPoseAndRefreshBones,
    AlwaysTickPose,
    OnlyTickMontagesWhenNotRendered,
    OnlyTickPoseWhenRendered,
};
}

template <>
UEnum* StaticEnum<EAnimationMode::Type>();
template <>
UEnum* StaticEnum<EVisibilityBasedAnimTickOption::Type>();

// The single-node animation of a skeletal mesh component: the asset, where it stands, how fast and
// whether it plays. The component's single-node calls read and write these values, so they always
// show the animation's present state.
struct FSingleAnimationPlayData
{
    UAnimationAsset* AnimToPlay = nullptr;
    bool bSavedLooping = false;
    bool bSavedPlaying = false;
    float SavedPosition = 0.0f;
    float SavedPlayRate = 1.0f;

    friend bool operator==(const FSingleAnimationPlayData&, const FSingleAnimationPlayData&) = default;
};

template <>
UScriptStruct* StaticStruct<FSingleAnimationPlayData>();

// A skinned mesh with one animation played directly (single-node mode). A playing animation moves by
// play rate times the tick's delta in the world's animation step and stops at either end of the
// asset's length (a looping one wraps round instead).
class USkeletalMeshComponent : public UPrimitiveComponent
{
public:
    explicit USkeletalMeshComponent(const FObjectInitializer& Initializer);

    static UClass* StaticClass();

    void SetSkeletalMesh(USkeletalMesh* NewMesh);
    USkeletalMesh* GetSkeletalMesh() const { return SkeletalMesh; }

    // Keeps the position and the play rate. Setting none stops the animation.
    void SetAnimation(UAnimationAsset* NewAnimToPlay);
    UAnimationAsset* GetAnimationAsset() const { return AnimationData.AnimToPlay; }
    // Stores the position whether or not an animation is set; notifies are not simulated.
    void SetPosition(float InPos, bool bFireNotifies);
    float GetPosition() const { return AnimationData.SavedPosition; }
    void SetPlayRate(float Rate);
    float GetPlayRate() const { return AnimationData.SavedPlayRate; }
    // Starts playing from the present position; without an animation nothing plays.
    void Play(bool bLooping);
    void Stop();
    bool IsPlaying() const { return AnimationData.bSavedPlaying; }

    // The world's animation step: moves a playing animation on by DeltaSeconds. False once it has
    // stopped.
    bool TickAnimation(float DeltaSeconds);

    // Reflected settings, under the engine's names.
    USkeletalMesh* SkeletalMesh = nullptr;
    EAnimationMode::Type AnimationMode = EAnimationMode::AnimationBlueprint;
    FSingleAnimationPlayData AnimationData;
    EVisibilityBasedAnimTickOption::Type VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPose;
    bool bPerBoneMotionBlur = true;
    // The cloth simulation class (for example ClothingSimulationFactoryNv); none by default.
    UClass* ClothingSimulationFactory = nullptr;

protected:
    void OnOwnerDestroyed() override;

private:
    static void Reflect(UClass* Class);

    void StartPlaying();
    void StopPlaying();
};
