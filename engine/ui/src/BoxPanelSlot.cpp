/*
 * Registers the layout settings that box slots have in common, namely padding, size and both
 * alignments, on an abstract class from which concrete slot classes such as UHorizontalBoxSlot
 * derive.
 */
#include "UI/BoxPanelSlot.h"

#include "Object/ReflectionBuilder.h"
#include "UMGClass.h"

namespace
{
void ReflectBoxPanelSlot(UClass* Class)
{
    ReflectClass<UBoxPanelSlot>(Class)
        .Property<&UBoxPanelSlot::Padding>("Padding", FlagPatterns::Setting)
        .Property<&UBoxPanelSlot::Size>("Size", FlagPatterns::Setting)
        .Property<&UBoxPanelSlot::HorizontalAlignment>("HorizontalAlignment", FlagPatterns::Setting)
        .Property<&UBoxPanelSlot::VerticalAlignment>("VerticalAlignment", FlagPatterns::Setting);
}
} // namespace

UClass* UBoxPanelSlot::StaticClass()
{
    return GetUMGClass<UBoxPanelSlot, UPanelSlot>("BoxPanelSlot", &ReflectBoxPanelSlot, CLASS_Abstract);
}
