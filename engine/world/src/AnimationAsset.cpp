/*
 * Describes animation assets to the reflection system: an abstract base that is not instantiated
 * itself, and the sequence, which offers a length setting and the function GetPlayLength.
 */
#include "World/AnimationAsset.h"

#include "EngineReflection.h"

using namespace EngineReflection;

UClass* UAnimationAsset::StaticClass()
{
    return EngineClass<UAnimationAsset, UObject>("AnimationAsset", nullptr, CLASS_Abstract);
}

UClass* UAnimSequence::StaticClass()
{
    return EngineClass<UAnimSequence, UAnimationAsset>("AnimSequence", &Reflect);
}

void UAnimSequence::Reflect(UClass* Class)
{
    ReflectClass<UAnimSequence>(Class)
        .Property<&UAnimSequence::SequenceLength>("SequenceLength", Setting)
        .Function<&UAnimSequence::GetPlayLength>("GetPlayLength", Pure);
}
