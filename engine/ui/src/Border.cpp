#include "UI/Border.h"

#include "UMGClass.h"

UBorder::UBorder(const FObjectInitializer& Initializer) : UPanelWidget(Initializer)
{
    bCanHaveMultipleChildren = false;
}

UClass* UBorder::GetSlotClass() const
{
    return UBorderSlot::StaticClass();
}

UClass* UBorderSlot::StaticClass()
{
    return GetUMGClass<UBorderSlot, UPanelSlot>("BorderSlot");
}

UClass* UBorder::StaticClass()
{
    return GetUMGClass<UBorder, UPanelWidget>("Border");
}
