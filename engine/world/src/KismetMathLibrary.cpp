/*
 * Registers the math function library and its easing enumeration, and logs requests for an easing
 * that isn't supported. Four functions are exposed as pure; their bodies are not defined here.
 */
#include "World/KismetMathLibrary.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

template <>
UEnum* StaticEnum<EEasingFunc::Type>()
{
    // Linear is the one easing registered by name.
    static constexpr FEnumeratorParam Enumerators[] = {{"EEasingFunc::Linear", 0}};
    // The enum is a Type nested in a namespace, so it is registered under the namespace's name in
    // the Namespaced form.
    return EngineEnum<EEasingFunc::Type>("EEasingFunc", UEnum::ECppForm::Namespaced, Enumerators);
}

void UKismetMathLibrary::ReportUnsupportedEasing(EEasingFunc::Type EasingFunc)
{
    // Prints the number, since an unsupported value has no registered name to show.
    LogMessage(LogEngine, ELogVerbosity::Warning,
               Printf("VEase: easing function %d is not supported; eased linearly", static_cast<int32>(EasingFunc)));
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
