#include "World/KismetTextLibrary.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"

#include <utility>

using namespace EngineReflection;

FText UKismetTextLibrary::Conv_StringToText(FString InString)
{
    return FText::FromString(std::move(InString));
}

FText UKismetTextLibrary::Format(const FText& InPattern, const TArray<FFormatArgumentData>& InArgs)
{
    return FText::Format(InPattern, InArgs);
}

UClass* UKismetTextLibrary::StaticClass()
{
    return EngineClass<UKismetTextLibrary, UBlueprintFunctionLibrary>("KismetTextLibrary", [](UClass* Class) {
        ReflectClass<UKismetTextLibrary>(Class)
            .Function<&UKismetTextLibrary::Conv_StringToText>("Conv_StringToText", Pure, {"InString"})
            .Function<&UKismetTextLibrary::Format>("Format", Pure, {"InPattern", "InArgs"});
    });
}
