#include "UI/BoxPanelSlot.h"

#include "UMGClass.h"

UClass* UBoxPanelSlot::StaticClass()
{
    return GetUMGClass<UBoxPanelSlot, UPanelSlot>("BoxPanelSlot", nullptr, CLASS_Abstract);
}
