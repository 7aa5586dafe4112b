#pragma once

#include "Core/Array.h"
#include "Core/Math.h"

class UWidget;

// The layout pass: every widget asks for a desired size from its content (UWidget::GetDesiredSize)
// and places its children inside the place it is given (UWidget::ArrangeChildren). Positions are
// in layout units from the top-left corner of the viewport, y pointing down.

// Where a widget stands: its top-left corner and its size.
struct FWidgetGeometry
{
    FVector2D Position;
    FVector2D Size;

    friend constexpr bool operator==(const FWidgetGeometry&, const FWidgetGeometry&) = default;
};

// A child and the place its parent gives it.
struct FArrangedWidget
{
    UWidget* Widget = nullptr;
    FWidgetGeometry Geometry;
};

// One widget of a layout pass, with its depth below the widget the pass began with.
struct FLaidOutWidget
{
    const UWidget* Widget = nullptr;
    FWidgetGeometry Geometry;
    int32 Depth = 0;
};

// Lays Widget out at Geometry, then everything it shows (a panel's children, a user widget's tree)
// inside it, appending each widget to Out depth first, a widget before its children.
void LayOutWidget(const UWidget& Widget, const FWidgetGeometry& Geometry, TArray<FLaidOutWidget>& Out);
