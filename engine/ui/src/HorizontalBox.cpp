#include "UI/HorizontalBox.h"

#include "UMGClass.h"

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
