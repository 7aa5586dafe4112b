#pragma once

#include "Core/String.h"
#include "World/BlueprintFunctionLibrary.h"

// The string operations of scripts.
class UKismetStringLibrary : public UBlueprintFunctionLibrary
{
public:
    using UBlueprintFunctionLibrary::UBlueprintFunctionLibrary;
    static UClass* StaticClass();

    // "true" or "false".
    static FString Conv_BoolToString(bool InBool);
};
