#pragma once

#include "Object/Object.h"

class UUserWidget;

// Script-callable widget operations.
class UWidgetBlueprintLibrary : public UObject
{
public:
    using UObject::UObject;

    static UClass* StaticClass();

    // A new, initialised user widget of WidgetType inside the world of WorldContextObject. None when
    // WidgetType is none; a class that is not a user widget class, or a context outside any world, is
    // logged and refused. No player owns widgets here: OwningPlayer is accepted and not used.
    static UUserWidget* Create(UObject* WorldContextObject, UClass* WidgetType, UObject* OwningPlayer);
};
