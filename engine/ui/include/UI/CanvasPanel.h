#pragma once

#include "UI/PanelSlot.h"
#include "UI/PanelWidget.h"
#include "UI/SlateTypes.h"

class UCanvasPanelSlot : public UPanelSlot
{
public:
    using UPanelSlot::UPanelSlot;

    static UClass* StaticClass();

    FAnchorData LayoutData;
    // The child takes its desired size instead of the size the offsets give.
    bool bAutoSize = false;
    // Children with a higher z-order are drawn above the others.
    int32 ZOrder = 0;
};

// Places each child by anchors and offsets within its own area. On an axis where the two anchors
// are one point, the child's pivot (its Alignment) stands Offsets.Left (Top) away from that point,
// and the child is Offsets.Right (Bottom) long, or as long as it asks to be with bAutoSize. On an
// axis where they differ, the child stretches between them, Left (Top) in from the first and Right
// (Bottom) in from the second. A canvas takes the place it is given and asks for none.
class UCanvasPanel : public UPanelWidget
{
public:
    using UPanelWidget::UPanelWidget;

    static UClass* StaticClass();

    void ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const override;

protected:
    UClass* GetSlotClass() const override;
};
