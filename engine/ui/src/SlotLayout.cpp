/*
 * Does the margin and alignment arithmetic that the panels build on: Grow adds a margin to a
 * desired size, Shrink takes one off a place, and Align sets a child within what remains, one axis
 * at a time.
 */
#include "SlotLayout.h"

#include <algorithm>

namespace
{
struct FAxisPlace
{
    float Start;
    float Size;
};

// Both alignments number fill, start, centre and end alike.
FAxisPlace AlignOnAxis(float AreaStart, float AreaSize, float Desired, uint8 Alignment)
{
    if (Alignment == HAlign_Fill)
    {
        return {AreaStart, AreaSize};
    }
    // Capping the size at the area keeps Free from going negative. A desired 40 in an area that
    // starts at 10 and is 100 long leaves 60 free, so the child starts at 40 when centred and at
    // 70 when set to the end.
    const float Size = std::min(Desired, AreaSize);
    const float Free = AreaSize - Size;
    switch (Alignment)
    {
    case HAlign_Center:
        return {AreaStart + Free * 0.5f, Size};
    case HAlign_Right:
        return {AreaStart + Free, Size};
    // Left and top land here.
    default:
        return {AreaStart, Size};
    }
}
} // namespace

FVector2D SlotLayout::Grow(const FVector2D& Size, const FMargin& Margin)
{
    return FVector2D(Size.X + Margin.Left + Margin.Right, Size.Y + Margin.Top + Margin.Bottom);
}

FWidgetGeometry SlotLayout::Shrink(const FWidgetGeometry& Area, const FMargin& Margin)
{
    // Margins larger than the area give size zero, but the corner still moves by the full left and
    // top margins.
    return {FVector2D(Area.Position.X + Margin.Left, Area.Position.Y + Margin.Top),
            FVector2D(std::max(0.0f, Area.Size.X - Margin.Left - Margin.Right), std::max(0.0f, Area.Size.Y - Margin.Top - Margin.Bottom))};
}

FWidgetGeometry SlotLayout::Align(const FWidgetGeometry& Area, const FVector2D& Desired, EHorizontalAlignment Horizontal,
                                  EVerticalAlignment Vertical)
{
    const FAxisPlace X = AlignOnAxis(Area.Position.X, Area.Size.X, Desired.X, Horizontal);
    const FAxisPlace Y = AlignOnAxis(Area.Position.Y, Area.Size.Y, Desired.Y, Vertical);
    return {FVector2D(X.Start, Y.Start), FVector2D(X.Size, Y.Size)};
}
