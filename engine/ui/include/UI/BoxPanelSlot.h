#pragma once

#include "UI/PanelSlot.h"
#include "UI/SlateTypes.h"

// The settings a vertical or horizontal box keeps for each child.
class UBoxPanelSlot : public UPanelSlot
{
public:
    using UPanelSlot::UPanelSlot;

    static UClass* StaticClass();

    FMargin Padding;
    FSlateChildSize Size;
    EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
    EVerticalAlignment VerticalAlignment = VAlign_Fill;
};
