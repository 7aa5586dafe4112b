#pragma once

#include "Core/Array.h"
#include "UI/WidgetLayout.h"

class UPanelWidget;

// The layout both boxes share: children one after another along the box's axis, each in its slot's
// padding; a slot sized "Automatic" takes its child's desired length, the "Fill" slots share what
// is left by their values. Across the axis each child is aligned within the box.
namespace BoxLayout
{
enum class EAxis : uint8
{
    Horizontal,
    Vertical,
};

FVector2D GetDesiredSize(const UPanelWidget& Box, EAxis Axis);
void ArrangeChildren(const UPanelWidget& Box, EAxis Axis, const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children);
} // namespace BoxLayout
