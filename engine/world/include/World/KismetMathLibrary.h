#pragma once

#include "Core/Math.h"
#include "Object/Enum.h"
#include "World/BlueprintFunctionLibrary.h"

namespace EEasingFunc
{
enum Type : uint8
{
    Linear,
};
}

template <>
UEnum* StaticEnum<EEasingFunc::Type>();

// Single precision throughout.
class UKismetMathLibrary : public UBlueprintFunctionLibrary
{
public:
    using UBlueprintFunctionLibrary::UBlueprintFunctionLibrary;
    static UClass* StaticClass();

    // t = (Value - InRangeA) / (InRangeB - InRangeA) clamped to 0..1 when the input range is wider
    // than 1e-8; for a narrower range t = 1 when Value >= InRangeB, else 0. Result OutRangeA +
    // (OutRangeB - OutRangeA) * t.
    static float MapRangeClamped(float Value, float InRangeA, float InRangeB, float OutRangeA, float OutRangeB);
    // Linear: A + (B - A) * Alpha, componentwise. An easing function that is not supported is logged
    // and eased linearly.
    static FVector VEase(FVector A, FVector B, float Alpha, EEasingFunc::Type EasingFunc, float BlendExp = 2.0f,
                         int32 Steps = 2);
    static float FClamp(float Value, float Min, float Max);
    // A + Alpha * (B - A).
    static float Lerp(float A, float B, float Alpha);
};
