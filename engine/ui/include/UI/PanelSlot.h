#pragma once

#include "UI/Visual.h"

class UPanelWidget;
class UWidget;

// Holds one child of a panel together with the panel's settings for that child. Panels make their
// slots; each panel class has its own slot class.
class UPanelSlot : public UVisual
{
public:
    using UVisual::UVisual;

    static UClass* StaticClass();

    UPanelWidget* Parent = nullptr;
    UWidget* Content = nullptr;
};
