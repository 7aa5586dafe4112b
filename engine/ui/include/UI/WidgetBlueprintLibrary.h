#pragma once

#include "World/BlueprintFunctionLibrary.h"

class UUserWidget;

// Script-callable widget operations.
class UWidgetBlueprintLibrary : public UBlueprintFunctionLibrary
{
public:
    using UBlueprintFunctionLibrary::UBlueprintFunctionLibrary;

    static UClass* StaticClass();

    // A new, initialised user widget of WidgetType inside the world of WorldContextObject (the current
    // world for a context outside every world). None when WidgetType is none; a class that is not a
    // user widget class, or no world, is logged and refused. No player owns widgets here: OwningPlayer
    // is accepted and not used.
    static UUserWidget* Create(UObject* WorldContextObject, UClass* WidgetType, UObject* OwningPlayer);
};
