/*
 * Declares a panel that arranges its children in a row, together with its slot type, which
 * inherits padding, size rule and alignment from the shared box slot.
 */
#pragma once

#include "UI/BoxPanelSlot.h"
#include "UI/PanelWidget.h"

class UHorizontalBoxSlot : public UBoxPanelSlot
{
public:
    using UBoxPanelSlot::UBoxPanelSlot;

    static UClass* StaticClass();
};

// Lines its children up left to right.
class UHorizontalBox : public UPanelWidget
{
public:
    using UPanelWidget::UPanelWidget;

    static UClass* StaticClass();

    FVector2D GetDesiredSize() const override;
    void ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const override;

protected:
    UClass* GetSlotClass() const override;
};
