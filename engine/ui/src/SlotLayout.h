#pragma once

#include "UI/SlateTypes.h"
#include "UI/WidgetLayout.h"

// What the panels' layouts share: paddings and the alignment of a child within its slot.
namespace SlotLayout
{
FVector2D Grow(const FVector2D& Size, const FMargin& Margin);
// The area inside Margin; never of a negative size.
FWidgetGeometry Shrink(const FWidgetGeometry& Area, const FMargin& Margin);
// A child of Desired size in Area: a filled axis takes the whole area, another the desired size
// (at most the area's) at the start, centre or end.
FWidgetGeometry Align(const FWidgetGeometry& Area, const FVector2D& Desired, EHorizontalAlignment Horizontal,
                      EVerticalAlignment Vertical);
} // namespace SlotLayout
