#pragma once

#include "Core/Array.h"
#include "Core/String.h"
#include "Core/Text.h"
#include "Object/ScriptStruct.h"
#include "World/BlueprintFunctionLibrary.h"

// The text operations of scripts.
class UKismetTextLibrary : public UBlueprintFunctionLibrary
{
public:
    using UBlueprintFunctionLibrary::UBlueprintFunctionLibrary;
    static UClass* StaticClass();

    // A plain text showing InString.
    static FText Conv_StringToText(FString InString);
    // InPattern with each {Name} replaced by the argument of that name (see FText::Format).
    static FText Format(const FText& InPattern, const TArray<FFormatArgumentData>& InArgs);
};

// The argument record of Format, a structure of "/Script/Engine".
template <>
UScriptStruct* StaticStruct<FFormatArgumentData>();
