#pragma once

#include "Object/Enum.h"
#include "World/SceneCaptureComponent.h"

class UTextureRenderTarget2D;

namespace ECameraProjectionMode
{
enum Type : uint8
{
    Perspective,
    Orthographic,
};
}

// What a capture writes into its target.
enum ESceneCaptureSource : uint8
{
    SCS_SceneColorHDR,
};

template <>
UEnum* StaticEnum<ECameraProjectionMode::Type>();
template <>
UEnum* StaticEnum<ESceneCaptureSource>();

// A scene capture looking along its X axis into a 2D render target. It never renders by itself (not
// every frame, not on movement: those switches are stored only); CaptureScene renders once, now.
class USceneCaptureComponent2D : public USceneCaptureComponent
{
public:
    using USceneCaptureComponent::USceneCaptureComponent;

    static UClass* StaticClass();

    // Renders the view into TextureTarget: the target counts the render (see
    // UTextureRenderTarget2D::GetRenderCount). Without a valid target nothing is rendered.
    void CaptureScene();

    // Reflected settings, under the engine's names.
    ECameraProjectionMode::Type ProjectionType = ECameraProjectionMode::Perspective;
    // The width of the view in world units, in the orthographic projection.
    float OrthoWidth = 512.0f;
    UTextureRenderTarget2D* TextureTarget = nullptr;
    ESceneCaptureSource CaptureSource = SCS_SceneColorHDR;
    float PostProcessBlendWeight = 1.0f;

private:
    static void Reflect(UClass* Class);
};
