/*
 * Registers a slot's two links, to its panel and to its child, as reflected properties of an
 * abstract class.
 */
#include "UI/PanelSlot.h"

#include "Object/ReflectionBuilder.h"
#include "UI/PanelWidget.h"
#include "UMGClass.h"

namespace
{
void ReflectPanelSlot(UClass* Class)
{
    ReflectClass<UPanelSlot>(Class)
        .Property<&UPanelSlot::Parent>("Parent", CPF_None)
        .Property<&UPanelSlot::Content>("Content", CPF_None);
}
} // namespace

UClass* UPanelSlot::StaticClass()
{
    return GetUMGClass<UPanelSlot, UVisual>("PanelSlot", &ReflectPanelSlot, CLASS_Abstract);
}
