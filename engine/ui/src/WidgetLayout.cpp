/*
 * Flattens a widget tree into a list of geometries and depths, each parent ahead of its children.
 */
#include "UI/WidgetLayout.h"

#include "UI/Widget.h"

namespace
{
void LayOutAtDepth(const UWidget& Widget, const FWidgetGeometry& Geometry, int32 Depth, TArray<FLaidOutWidget>& Out)
{
    Out.Add(FLaidOutWidget{&Widget, Geometry, Depth});
    TArray<FArrangedWidget> Children;
    Widget.ArrangeChildren(Geometry, Children);
    for (const FArrangedWidget& Child : Children)
    {
        // With a user widget at depth 0, its root widget gets 1 and that one's children 2.
        LayOutAtDepth(*Child.Widget, Child.Geometry, Depth + 1, Out);
    }
}
} // namespace

void LayOutWidget(const UWidget& Widget, const FWidgetGeometry& Geometry, TArray<FLaidOutWidget>& Out)
{
    LayOutAtDepth(Widget, Geometry, 0, Out);
}
