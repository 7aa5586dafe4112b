#include "UI/CanvasPanel.h"

#include "UMGClass.h"

UClass* UCanvasPanel::GetSlotClass() const
{
    return UCanvasPanelSlot::StaticClass();
}

UClass* UCanvasPanelSlot::StaticClass()
{
    return GetUMGClass<UCanvasPanelSlot, UPanelSlot>("CanvasPanelSlot");
}

UClass* UCanvasPanel::StaticClass()
{
    return GetUMGClass<UCanvasPanel, UPanelWidget>("CanvasPanel");
}
