#include "UI/BoxPanelSlot.h"

#include "Object/ReflectionBuilder.h"
#include "UMGClass.h"

namespace
{
void ReflectBoxPanelSlot(UClass* Class)
{
    ReflectClass<UBoxPanelSlot>(Class)
        .Property<&UBoxPanelSlot::Padding>("Padding", UMGSetting)
        .Property<&UBoxPanelSlot::Size>("Size", UMGSetting)
        .Property<&UBoxPanelSlot::HorizontalAlignment>("HorizontalAlignment", UMGSetting)
        .Property<&UBoxPanelSlot::VerticalAlignment>("VerticalAlignment", UMGSetting);
}
} // namespace

UClass* UBoxPanelSlot::StaticClass()
{
    return GetUMGClass<UBoxPanelSlot, UPanelSlot>("BoxPanelSlot", &ReflectBoxPanelSlot, CLASS_Abstract);
}
