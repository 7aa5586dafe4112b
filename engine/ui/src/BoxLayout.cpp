/*
 * Places the children of a box one after another, with the axis passed in so that the same
 * arithmetic serves rows and columns. CollectEntries first drops slots without a valid child and
 * measures the rest; the desired size and the arrangement both start from that list, so a dropped
 * child takes no space in either. Arranging then goes over the list twice, first to sum fixed
 * lengths and fill weights, then to hand out places from a running offset.
 */
#include "BoxLayout.h"

#include "SlotLayout.h"
#include "UI/BoxPanelSlot.h"
#include "UI/PanelWidget.h"

#include <algorithm>

namespace
{
using BoxLayout::EAxis;

// Returns a reference so that callers can assign to the chosen component; the const overload
// returns a copy.
float& Along(FVector2D& Vector, EAxis Axis)
{
    return Axis == EAxis::Vertical ? Vector.Y : Vector.X;
}

float Along(const FVector2D& Vector, EAxis Axis)
{
    return Axis == EAxis::Vertical ? Vector.Y : Vector.X;
}

float& Across(FVector2D& Vector, EAxis Axis)
{
    return Axis == EAxis::Vertical ? Vector.X : Vector.Y;
}

float Across(const FVector2D& Vector, EAxis Axis)
{
    return Axis == EAxis::Vertical ? Vector.X : Vector.Y;
}

float PaddingAlong(const FMargin& Padding, EAxis Axis)
{
    return Axis == EAxis::Vertical ? Padding.Top + Padding.Bottom : Padding.Left + Padding.Right;
}

// The box's slots whose child is valid, each with its child's desired size within its padding.
struct FBoxEntry
{
    const UBoxPanelSlot* Slot;
    FVector2D PaddedDesired;
};

TArray<FBoxEntry> CollectEntries(const UPanelWidget& Box)
{
    TArray<FBoxEntry> Entries;
    for (const UPanelSlot* Slot : Box.GetSlots())
    {
        if (Slot != nullptr && IsValid(Slot->Content))
        {
            // The cast is unchecked: a box must make its slots from a class derived from
            // UBoxPanelSlot, as UHorizontalBox does.
            const UBoxPanelSlot* BoxSlot = static_cast<const UBoxPanelSlot*>(Slot);
            Entries.Add({BoxSlot, SlotLayout::Grow(Slot->Content->GetDesiredSize(), BoxSlot->Padding)});
        }
    }
    return Entries;
}
} // namespace

FVector2D BoxLayout::GetDesiredSize(const UPanelWidget& Box, EAxis Axis)
{
    FVector2D Size;
    for (const FBoxEntry& Entry : CollectEntries(Box))
    {
        // Children of 100x20 and 60x30 in a vertical box ask for 100x50. Fill slots count here
        // with their child's desired length too.
        Along(Size, Axis) += Along(Entry.PaddedDesired, Axis);
        Across(Size, Axis) = std::max(Across(Size, Axis), Across(Entry.PaddedDesired, Axis));
    }
    return Size;
}

void BoxLayout::ArrangeChildren(const UPanelWidget& Box, EAxis Axis, const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children)
{
    const TArray<FBoxEntry> Entries = CollectEntries(Box);
    float FixedLength = 0.0f;
    float FillWeights = 0.0f;
    for (const FBoxEntry& Entry : Entries)
    {
        if (Entry.Slot->Size.SizeRule == ESlateSizeRule::Fill)
        {
            // A fill slot's padding is set aside first, so the weights divide only the length left
            // for the children themselves.
            FixedLength += PaddingAlong(Entry.Slot->Padding, Axis);
            FillWeights += Entry.Slot->Size.Value;
        }
        else
        {
            FixedLength += Along(Entry.PaddedDesired, Axis);
        }
    }
    // When the fixed lengths exceed the box this stays at zero, and the places run past the box's
    // end instead of being scaled down.
    const float FreeLength = std::max(0.0f, Along(Allotted.Size, Axis) - FixedLength);

    float Offset = Along(Allotted.Position, Axis);
    for (const FBoxEntry& Entry : Entries)
    {
        // In a box 300 long with one automatic child of 60 and two unpadded fill slots of values 1
        // and 3, the free 240 is split into 60 and 180. Testing FillWeights avoids a division by
        // zero when the fill values sum to 0; such slots keep just their padding.
        const float Length = Entry.Slot->Size.SizeRule == ESlateSizeRule::Fill
                                 ? PaddingAlong(Entry.Slot->Padding, Axis) + (FillWeights > 0.0f ? FreeLength * Entry.Slot->Size.Value / FillWeights : 0.0f)
                                 : Along(Entry.PaddedDesired, Axis);
        FWidgetGeometry SlotArea = Allotted;
        Along(SlotArea.Position, Axis) = Offset;
        Along(SlotArea.Size, Axis) = Length;
        Offset += Length;

        // Along the axis the child fills its share; across it, its slot's alignment places it.
        const FWidgetGeometry Inside = SlotLayout::Shrink(SlotArea, Entry.Slot->Padding);
        // Measured again because the entry's size includes the padding, while Align works inside
        // it.
        const FVector2D Desired = Entry.Slot->Content->GetDesiredSize();
        const EHorizontalAlignment Horizontal = Axis == EAxis::Vertical ? Entry.Slot->HorizontalAlignment : HAlign_Fill;
        const EVerticalAlignment Vertical = Axis == EAxis::Vertical ? VAlign_Fill : Entry.Slot->VerticalAlignment;
        Children.Add({Entry.Slot->Content, SlotLayout::Align(Inside, Desired, Horizontal, Vertical)});
    }
}
