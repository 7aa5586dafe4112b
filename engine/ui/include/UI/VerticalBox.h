#pragma once

#include "UI/BoxPanelSlot.h"
#include "UI/PanelWidget.h"

class UVerticalBoxSlot : public UBoxPanelSlot
{
public:
    using UBoxPanelSlot::UBoxPanelSlot;

    static UClass* StaticClass();
};

// Stacks its children top to bottom.
class UVerticalBox : public UPanelWidget
{
public:
    using UPanelWidget::UPanelWidget;

    static UClass* StaticClass();

    // AddChild with the slot's class known; a none entry is ignored.
    UVerticalBoxSlot* AddChildToVerticalBox(UWidget* Content);

    FVector2D GetDesiredSize() const override;
    void ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const override;

protected:
    UClass* GetSlotClass() const override;
};
