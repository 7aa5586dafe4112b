/*
 * Converts a boolean to the lowercase text "true" or "false" and registers that conversion as a
 * pure script function.
 */
#include "World/KismetStringLibrary.h"

#include "EngineReflection.h"

using namespace EngineReflection;

FString UKismetStringLibrary::Conv_BoolToString(bool InBool)
{
    return InBool ? "true" : "false";
}

UClass* UKismetStringLibrary::StaticClass()
{
    return EngineClass<UKismetStringLibrary, UBlueprintFunctionLibrary>("KismetStringLibrary", [](UClass* Class) {
        ReflectClass<UKismetStringLibrary>(Class).Function<&UKismetStringLibrary::Conv_BoolToString>("Conv_BoolToString", Pure,
                                                                                                     {"InBool"});
    });
}
