/*
 * Lays out a panel that holds at most one child, inset by two margins: the border's own padding,
 * then the padding of the child's slot. The desired size grows the child's wish by both, and
 * arranging shrinks the allotted place by the same two. Both methods go through GetContentSlot, so
 * a border whose child is invalid behaves like an empty one.
 */
#include "UI/Border.h"

#include "Object/CoreStructs.h"
#include "Object/ReflectionBuilder.h"
#include "SlotLayout.h"
#include "UMGClass.h"

UBorder::UBorder(const FObjectInitializer& Initializer) : UPanelWidget(Initializer)
{
    // AddChildInNamedSlot refuses a second child while this is false, which lets GetContentSlot
    // look at slot 0 alone.
    bCanHaveMultipleChildren = false;
}

FVector2D UBorder::GetDesiredSize() const
{
    const UBorderSlot* ChildSlot = GetContentSlot();
    if (ChildSlot == nullptr)
    {
        return SlotLayout::Grow(FVector2D(), Padding);
    }
    // A child asking for 100x20, with slot padding 5 and border padding 10 on every side, makes
    // the border ask for 130x50.
    return SlotLayout::Grow(SlotLayout::Grow(ChildSlot->Content->GetDesiredSize(), ChildSlot->Padding), Padding);
}

void UBorder::ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const
{
    const UBorderSlot* ChildSlot = GetContentSlot();
    if (ChildSlot == nullptr)
    {
        return;
    }
    const FWidgetGeometry Inside = SlotLayout::Shrink(SlotLayout::Shrink(Allotted, Padding), ChildSlot->Padding);
    Children.Add({ChildSlot->Content, SlotLayout::Align(Inside, ChildSlot->Content->GetDesiredSize(), ChildSlot->HorizontalAlignment,
                                                         ChildSlot->VerticalAlignment)});
}

const UBorderSlot* UBorder::GetContentSlot() const
{
    // The unchecked cast relies on GetSlotClass, which names the class this panel makes its slots
    // from.
    const UBorderSlot* ChildSlot = GetSlots().IsEmpty() ? nullptr : static_cast<const UBorderSlot*>(GetSlots()[0]);
    return ChildSlot != nullptr && IsValid(ChildSlot->Content) ? ChildSlot : nullptr;
}

UClass* UBorder::GetSlotClass() const
{
    return UBorderSlot::StaticClass();
}

namespace
{
void ReflectBorderSlot(UClass* Class)
{
    ReflectClass<UBorderSlot>(Class)
        .Property<&UBorderSlot::Padding>("Padding", FlagPatterns::Setting)
        .Property<&UBorderSlot::HorizontalAlignment>("HorizontalAlignment", FlagPatterns::Setting)
        .Property<&UBorderSlot::VerticalAlignment>("VerticalAlignment", FlagPatterns::Setting);
}

void ReflectBorder(UClass* Class)
{
    ReflectClass<UBorder>(Class)
        .Property<&UBorder::Padding>("Padding", FlagPatterns::Setting)
        .Property<&UBorder::BrushColor>("BrushColor", FlagPatterns::Setting);
}
} // namespace

UClass* UBorderSlot::StaticClass()
{
    return GetUMGClass<UBorderSlot, UPanelSlot>("BorderSlot", &ReflectBorderSlot);
}

UClass* UBorder::StaticClass()
{
    return GetUMGClass<UBorder, UPanelWidget>("Border", &ReflectBorder);
}
