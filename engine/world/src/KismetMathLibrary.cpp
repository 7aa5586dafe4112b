#include "World/KismetMathLibrary.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

template <>
UEnum* StaticEnum<EEasingFunc::Type>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"EEasingFunc::Linear", 0}};
    return EngineEnum<EEasingFunc::Type>("EEasingFunc", UEnum::ECppForm::Namespaced, Enumerators);
}

float UKismetMathLibrary::MapRangeClamped(float Value, float InRangeA, float InRangeB, float OutRangeA, float OutRangeB)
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

FVector UKismetMathLibrary::VEase(FVector A, FVector B, float Alpha, EEasingFunc::Type EasingFunc, float, int32)
{
    if (EasingFunc != EEasingFunc::Linear)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("VEase: easing function %d is not supported; eased linearly", static_cast<int32>(EasingFunc)));
    }
    const FVector Span = B - A;
    const FVector Step = Span * Alpha;
    return A + Step;
}

float UKismetMathLibrary::FClamp(float Value, float Min, float Max)
{
    return FMath::Clamp(Value, Min, Max);
}

float UKismetMathLibrary::Lerp(float A, float B, float Alpha)
{
    const float Span = B - A;
    const float Step = Alpha * Span;
    return A + Step;
}

UClass* UKismetMathLibrary::StaticClass()
{
    return EngineClass<UKismetMathLibrary, UBlueprintFunctionLibrary>("KismetMathLibrary", [](UClass* Class) {
        ReflectClass<UKismetMathLibrary>(Class)
            .Function<&UKismetMathLibrary::MapRangeClamped>("MapRangeClamped", Pure,
                                                            {"Value", "InRangeA", "InRangeB", "OutRangeA", "OutRangeB"})
            .Function<&UKismetMathLibrary::VEase>("VEase", Pure, {"A", "B", "Alpha", "EasingFunc", "BlendExp", "Steps"})
            .Function<&UKismetMathLibrary::FClamp>("FClamp", Pure, {"Value", "Min", "Max"})
            .Function<&UKismetMathLibrary::Lerp>("Lerp", Pure, {"A", "B", "Alpha"});
    });
}
