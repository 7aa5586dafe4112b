/*
 * Registers the scene capture components, their enums and their show flag struct with reflection,
 * and gives scripts two operations on them. ShowOnlyComponent adds to the list of components a
 * capture is limited to, and CaptureScene passes a capture on to the render target. No drawing
 * happens in this code: the target is merely told to receive a render. The abstract base holds the
 * settings shared by captures, and the 2D class adds the projection, the target and the blend
 * weight.
 */
#include "EngineReflection.h"
#include "World/PrimitiveComponent.h"
#include "World/SceneCaptureComponent.h"
#include "World/SceneCaptureComponent2D.h"
#include "World/TextureRenderTarget2D.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

// For a scoped enum the enumerator names carry the enum's own name as a prefix, which goes with
// the EnumClass form passed below. The values are written out by hand, so they must be kept in
// step with the C++ declaration.
template <>
UEnum* StaticEnum<ESceneCapturePrimitiveRenderMode>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"ESceneCapturePrimitiveRenderMode::PRM_LegacySceneCapture", 0},
                                                       {"ESceneCapturePrimitiveRenderMode::PRM_RenderScenePrimitives", 1},
                                                       {"ESceneCapturePrimitiveRenderMode::PRM_UseShowOnlyList", 2}};
    return EngineEnum<ESceneCapturePrimitiveRenderMode>("ESceneCapturePrimitiveRenderMode", UEnum::ECppForm::EnumClass,
                                                        Enumerators);
}

template <>
UEnum* StaticEnum<ECameraProjectionMode::Type>()
{
    // The C++ type is the Type enum inside a namespace. Scripts see the namespace's name, so the
    // prefix is ECameraProjectionMode without Type.
    static constexpr FEnumeratorParam Enumerators[] = {{"ECameraProjectionMode::Perspective", 0},
                                                       {"ECameraProjectionMode::Orthographic", 1}};
    return EngineEnum<ECameraProjectionMode::Type>("ECameraProjectionMode", UEnum::ECppForm::Namespaced, Enumerators);
}

template <>
UEnum* StaticEnum<ESceneCaptureSource>()
{
    // A regular enum puts its enumerators in the surrounding scope, so the name here has no
    // prefix.
    static constexpr FEnumeratorParam Enumerators[] = {{"SCS_SceneColorHDR", 0}};
    return EngineEnum<ESceneCaptureSource>("ESceneCaptureSource", UEnum::ECppForm::Regular, Enumerators);
}

template <>
UScriptStruct* StaticStruct<FEngineShowFlagsSetting>()
{
    // The lambda fills in the struct's two properties; it is handed to EngineStruct together with
    // the name under which the struct is registered.
    return EngineStruct<FEngineShowFlagsSetting>("EngineShowFlagsSetting", [](UScriptStruct* Struct) {
        ReflectStruct<FEngineShowFlagsSetting>(Struct)
            .Property<&FEngineShowFlagsSetting::ShowFlagName>("ShowFlagName", Setting)
            .Property<&FEngineShowFlagsSetting::Enabled>("Enabled", Setting);
    });
}

// ---------------------------------------------------------------------------------------------

USceneCaptureComponent::USceneCaptureComponent(const FObjectInitializer& Initializer) : USceneComponent(Initializer)
{
}

// Adds a component to the show-only list at most once; a second call with the same one changes
// nothing. PrimitiveRenderMode is not touched, so choosing the mode that uses the list is a
// separate step for the caller.
void USceneCaptureComponent::ShowOnlyComponent(UPrimitiveComponent* InComponent)
{
    // Null is refused with a warning, so this function does not put empty entries into the list.
    if (InComponent == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("ShowOnlyComponent on %s: the component is none; the list is unchanged", GetPathName().c_str()));
        return;
    }
    if (!ShowOnlyComponents.Contains(InComponent))
    {
        ShowOnlyComponents.Add(InComponent);
    }
}

UClass* USceneCaptureComponent::StaticClass()
{
    // Abstract, so that captures are made from a concrete subclass such as
    // USceneCaptureComponent2D.
    return EngineClass<USceneCaptureComponent, USceneComponent>("SceneCaptureComponent", &Reflect, CLASS_Abstract);
}

void USceneCaptureComponent::Reflect(UClass* Class)
{
    // ParamFlags stands directly after ShowOnlyComponent, the one function here that has an
    // InComponent parameter, and marks that parameter as an instanced reference.
    ReflectClass<USceneCaptureComponent>(Class)
        .Property<&USceneCaptureComponent::PrimitiveRenderMode>("PrimitiveRenderMode", Setting)
        .Property<&USceneCaptureComponent::ShowOnlyComponents>("ShowOnlyComponents", Setting)
        .Property<&USceneCaptureComponent::bCaptureEveryFrame>("bCaptureEveryFrame", Setting)
        .Property<&USceneCaptureComponent::bCaptureOnMovement>("bCaptureOnMovement", Setting)
        .Property<&USceneCaptureComponent::bAlwaysPersistRenderingState>("bAlwaysPersistRenderingState", Setting)
        .Property<&USceneCaptureComponent::MaxViewDistanceOverride>("MaxViewDistanceOverride", Setting)
        .Property<&USceneCaptureComponent::ShowFlagSettings>("ShowFlagSettings", Setting)
        .Function<&USceneCaptureComponent::ShowOnlyComponent>("ShowOnlyComponent", Callable, {"InComponent"})
        .ParamFlags("InComponent", CPF_InstancedReference);
}

// ---------------------------------------------------------------------------------------------

void USceneCaptureComponent2D::CaptureScene()
{
    // IsValid turns away a target that is unset and one that is pending destruction. In both cases
    // the call does nothing and logs nothing.
    if (IsValid(TextureTarget))
    {
        TextureTarget->ReceiveRender();
    }
}

UClass* USceneCaptureComponent2D::StaticClass()
{
    return EngineClass<USceneCaptureComponent2D, USceneCaptureComponent>("SceneCaptureComponent2D", &Reflect);
}

void USceneCaptureComponent2D::Reflect(UClass* Class)
{
    // Lists just what the 2D capture adds; the shared settings are registered by the base class's
    // own Reflect.
    ReflectClass<USceneCaptureComponent2D>(Class)
        .Property<&USceneCaptureComponent2D::ProjectionType>("ProjectionType", Setting)
        .Property<&USceneCaptureComponent2D::OrthoWidth>("OrthoWidth", Setting)
        .Property<&USceneCaptureComponent2D::TextureTarget>("TextureTarget", Setting)
        .Property<&USceneCaptureComponent2D::CaptureSource>("CaptureSource", Setting)
        .Property<&USceneCaptureComponent2D::PostProcessBlendWeight>("PostProcessBlendWeight", Setting)
        .Function<&USceneCaptureComponent2D::CaptureScene>("CaptureScene", Callable);
}
