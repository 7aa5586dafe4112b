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

// Places each child by anchors and offsets within its own area.
class UCanvasPanel : public UPanelWidget
{
public:
    using UPanelWidget::UPanelWidget;

    static UClass* StaticClass();

protected:
    UClass* GetSlotClass() const override;
};
