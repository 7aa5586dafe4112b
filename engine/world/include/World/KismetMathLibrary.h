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

// Single precision throughout. The functions are inline: scripts call them on every step of a glide,
// and a call would cost more than the arithmetic.
class UKismetMathLibrary : public UBlueprintFunctionLibrary
{
public:
    using UBlueprintFunctionLibrary::UBlueprintFunctionLibrary;
    static UClass* StaticClass();

    // t = (Value - InRangeA) / (InRangeB - InRangeA) clamped to 0..1 when the input range is wider
    // than 1e-8; for a narrower range t = 1 when Value >= InRangeB, else 0. Result OutRangeA +
    // (OutRangeB - OutRangeA) * t.
    static float MapRangeClamped(float Value, float InRangeA, float InRangeB, float OutRangeA, float OutRangeB)
    {
        const float InRange = InRangeB - InRangeA;
        float Alpha = 0.0f;
        if (FMath::Abs(InRange) > 1.0e-8f)
        {
            const float Offset = Value - InRangeA;
            const float Ratio = Offset / InRange;
            Alpha = FMath::Clamp(Ratio, 0.0f, 1.0f);
        }
        else
        {
            // A point as the input range: the value is before it or not.
            Alpha = Value >= InRangeB ? 1.0f : 0.0f;
        }
        const float OutRange = OutRangeB - OutRangeA;
        const float Scaled = OutRange * Alpha;
        return OutRangeA + Scaled;
    }
    // Linear: A + (B - A) * Alpha, componentwise (the blend exponent and the steps shape other
    // easings). An easing function that is not supported is logged and eased linearly.
    static FVector VEase(FVector A, FVector B, float Alpha, EEasingFunc::Type EasingFunc, [[maybe_unused]] float BlendExp = 2.0f,
                         [[maybe_unused]] int32 Steps = 2)
    {
        if (EasingFunc != EEasingFunc::Linear)
        {
            ReportUnsupportedEasing(EasingFunc);
        }
        const FVector Span = B - A;
        const FVector Step = Span * Alpha;
        return A + Step;
    }
    static float FClamp(float Value, float Min, float Max) { return FMath::Clamp(Value, Min, Max); }
    // A + Alpha * (B - A).
    static float Lerp(float A, float B, float Alpha)
    {
        const float Span = B - A;
        const float Step = Alpha * Span;
        return A + Step;
    }

private:
    static void ReportUnsupportedEasing(EEasingFunc::Type EasingFunc);
};
