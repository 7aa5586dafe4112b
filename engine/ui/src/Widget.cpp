/*
 * Supplies what widgets share: finding and leaving the parent panel, a default arrangement and the
 * reflected settings. The parent is not stored on the widget but read through its slot, so the
 * slot alone decides whether it has one.
 */
#include "UI/Widget.h"

#include "Object/ReflectionBuilder.h"
#include "UI/PanelSlot.h"
#include "UI/PanelWidget.h"
#include "UMGClass.h"

UPanelWidget* UWidget::GetParent() const
{
    return Slot != nullptr ? Slot->Parent : nullptr;
}

void UWidget::RemoveFromParent()
{
    // A widget without a parent is left alone, so repeated calls do no harm.
    if (UPanelWidget* Parent = GetParent())
    {
        Parent->RemoveChild(this);
    }
}

// Adds nothing, which makes a widget a leaf in layout unless its class overrides this.
void UWidget::ArrangeChildren(const FWidgetGeometry&, TArray<FArrangedWidget>&) const
{
}

namespace
{
void ReflectWidget(UClass* Class)
{
    ReflectClass<UWidget>(Class)
        .Property<&UWidget::Slot>("Slot", CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_InstancedReference)
        .Property<&UWidget::Visibility>("Visibility", FlagPatterns::Setting)
        .Property<&UWidget::bIsVariable>("bIsVariable", CPF_None)
        .Function<&UWidget::RemoveFromParent>("RemoveFromParent", FlagPatterns::Callable);
}
} // namespace

UClass* UWidget::StaticClass()
{
    return GetUMGClass<UWidget, UVisual>("Widget", &ReflectWidget, CLASS_Abstract);
}
