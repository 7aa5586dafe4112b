#pragma once

#include "Core/Array.h"
#include "Core/String.h"
#include "Object/Enum.h"
#include "Object/ScriptStruct.h"
#include "World/SceneComponent.h"

class UPrimitiveComponent;

// Which primitives a scene capture renders.
enum class ESceneCapturePrimitiveRenderMode : uint8
{
    PRM_LegacySceneCapture,
    PRM_RenderScenePrimitives,
    // Only the components on the capture's show-only list.
    PRM_UseShowOnlyList,
};

// One show flag of a capture switched on or off by name ("Fog", "TemporalAA", ...).
struct FEngineShowFlagsSetting
{
    FString ShowFlagName;
    bool Enabled = false;

    friend bool operator==(const FEngineShowFlagsSetting&, const FEngineShowFlagsSetting&) = default;
};

template <>
UEnum* StaticEnum<ESceneCapturePrimitiveRenderMode>();
template <>
UScriptStruct* StaticStruct<FEngineShowFlagsSetting>();

// A component that renders the scene from its own place into a texture (abstract). The settings are
// kept as the owner sets them; there is no renderer behind them, so what a capture renders is
// recorded rather than drawn (see USceneCaptureComponent2D::CaptureScene).
class USceneCaptureComponent : public USceneComponent
{
public:
    explicit USceneCaptureComponent(const FObjectInitializer& Initializer);

    static UClass* StaticClass();

    // Puts the component on the show-only list, once. None is refused with a logged warning.
    void ShowOnlyComponent(UPrimitiveComponent* InComponent);

    // Reflected settings, under the engine's names.
    ESceneCapturePrimitiveRenderMode PrimitiveRenderMode = ESceneCapturePrimitiveRenderMode::PRM_LegacySceneCapture;
    // The components rendered in the show-only mode; a destroyed one is cleared to none by the garbage
    // collector.
    TArray<UPrimitiveComponent*> ShowOnlyComponents;
    bool bCaptureEveryFrame = true;
    bool bCaptureOnMovement = true;
    bool bAlwaysPersistRenderingState = false;
    // Negative: no limit.
    float MaxViewDistanceOverride = -1.0f;
    TArray<FEngineShowFlagsSetting> ShowFlagSettings;

private:
    static void Reflect(UClass* Class);
};
