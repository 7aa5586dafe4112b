#include "World/KismetTextLibrary.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "Object/ReflectionBuilder.h"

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

template <>
UScriptStruct* StaticStruct<FFormatArgumentData>()
{
    constexpr EPropertyFlags Member = CPF_Edit | CPF_BlueprintVisible;
    return GetNativeStruct<FFormatArgumentData>({.Package = EnginePackage, .Name = "FormatArgumentData", .Reflect = [](UScriptStruct* Struct) {
        ReflectStruct<FFormatArgumentData>(Struct)
            .Property<&FFormatArgumentData::ArgumentName>("ArgumentName", Member)
            .Property<&FFormatArgumentData::ArgumentValueType>("ArgumentValueType", Member)
            .Property<&FFormatArgumentData::ArgumentValue>("ArgumentValue", Member)
            .Property<&FFormatArgumentData::ArgumentValueInt>("ArgumentValueInt", Member)
            .Property<&FFormatArgumentData::ArgumentValueFloat>("ArgumentValueFloat", Member)
            .Property<&FFormatArgumentData::ArgumentValueGender>("ArgumentValueGender", Member);
    }});
}
