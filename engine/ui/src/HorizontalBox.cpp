/*
 * Binds the shared box layout to the horizontal axis, so children stand left to right and the box
 * asks for their summed widths and largest height. GetSlotClass must name a UBoxPanelSlot class,
 * because that layout casts its slots to it.
 */
#include "UI/HorizontalBox.h"

#include "BoxLayout.h"
#include "UMGClass.h"

FVector2D UHorizontalBox::GetDesiredSize() const
{
    return BoxLayout::GetDesiredSize(*this, BoxLayout::EAxis::Horizontal);
}

void UHorizontalBox::ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const
{
    BoxLayout::ArrangeChildren(*this, BoxLayout::EAxis::Horizontal, Allotted, Children);
}

UClass* UHorizontalBox::GetSlotClass() const
{
    return UHorizontalBoxSlot::StaticClass();
}

UClass* UHorizontalBoxSlot::StaticClass()
{
    return GetUMGClass<UHorizontalBoxSlot, UBoxPanelSlot>("HorizontalBoxSlot");
}

UClass* UHorizontalBox::StaticClass()
{
    return GetUMGClass<UHorizontalBox, UPanelWidget>("HorizontalBox");
}
