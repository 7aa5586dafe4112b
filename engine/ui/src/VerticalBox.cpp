/*
 * Stacks children vertically by handing measuring and arranging to BoxLayout with the vertical
 * axis. GetSlotClass names the slot type that goes with this panel, and AddChildToVerticalBox
 * relies on it.
 */
#include "UI/VerticalBox.h"

#include "BoxLayout.h"
#include "Object/ReflectionBuilder.h"
#include "UMGClass.h"

UVerticalBoxSlot* UVerticalBox::AddChildToVerticalBox(UWidget* Content)
{
    // The cast is unchecked: it holds only while the slots AddChild returns are of the class
    // GetSlotClass names. A null result stays null.
    return static_cast<UVerticalBoxSlot*>(AddChild(Content));
}

FVector2D UVerticalBox::GetDesiredSize() const
{
    return BoxLayout::GetDesiredSize(*this, BoxLayout::EAxis::Vertical);
}

void UVerticalBox::ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const
{
    BoxLayout::ArrangeChildren(*this, BoxLayout::EAxis::Vertical, Allotted, Children);
}

UClass* UVerticalBox::GetSlotClass() const
{
    return UVerticalBoxSlot::StaticClass();
}

UClass* UVerticalBoxSlot::StaticClass()
{
    return GetUMGClass<UVerticalBoxSlot, UBoxPanelSlot>("VerticalBoxSlot");
}

namespace
{
void ReflectVerticalBox(UClass* Class)
{
    ReflectClass<UVerticalBox>(Class).Function<&UVerticalBox::AddChildToVerticalBox>("AddChildToVerticalBox", FlagPatterns::Callable,
                                                                                      {"Content"});
}
} // namespace

UClass* UVerticalBox::StaticClass()
{
    return GetUMGClass<UVerticalBox, UPanelWidget>("VerticalBox", &ReflectVerticalBox);
}
