/*
 * Exposes text conversion and formatting to scripts as pure functions and registers the structure
 * that carries one format argument. Both functions hand their work straight to FText. An argument
 * record has a name, a type and a separate field for each kind of value it can hold.
 */
#include "World/KismetTextLibrary.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "Object/ReflectionBuilder.h"

#include <utility>

using namespace EngineReflection;

FText UKismetTextLibrary::Conv_StringToText(FString InString)
{
    // The string arrives by value, so it can be moved into the text without copying it a second
    // time.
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
    // Fills in the same package, name and reflect callback that EngineStruct would pass on. The
    // lambda captures nothing, which lets it convert to a plain function pointer.
    return GetNativeStruct<FFormatArgumentData>({.Package = EnginePackage, .Name = "FormatArgumentData", .Reflect = [](UScriptStruct* Struct) {
        ReflectStruct<FFormatArgumentData>(Struct)
            .Property<&FFormatArgumentData::ArgumentName>("ArgumentName", Setting)
            .Property<&FFormatArgumentData::ArgumentValueType>("ArgumentValueType", Setting)
            .Property<&FFormatArgumentData::ArgumentValue>("ArgumentValue", Setting)
            .Property<&FFormatArgumentData::ArgumentValueInt>("ArgumentValueInt", Setting)
            .Property<&FFormatArgumentData::ArgumentValueFloat>("ArgumentValueFloat", Setting)
            .Property<&FFormatArgumentData::ArgumentValueGender>("ArgumentValueGender", Setting);
    }});
}
