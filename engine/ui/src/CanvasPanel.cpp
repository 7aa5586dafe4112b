/*
 * Places each child of a canvas from the anchors, offsets and alignment in its own slot, without
 * regard to its siblings. The two axes are worked out separately by PlaceOnAxis, so a child can
 * stretch on one and keep a set length on the other. Children come out in slot order.
 */
#include "UI/CanvasPanel.h"

#include "Object/CoreStructs.h"
#include "Object/ReflectionBuilder.h"
#include "UMGClass.h"

namespace
{
struct FAxisPlace
{
    float Start;
    float Length;
};

// One axis of a child's place: the canvas's start and length on it, and the slot's values for it.
FAxisPlace PlaceOnAxis(float CanvasStart, float CanvasLength, float AnchorMinimum, float AnchorMaximum, float OffsetStart,
                       float OffsetEnd, float Alignment, float DesiredLength, bool bAutoSize)
{
    // Anchors are fractions of the canvas: 0.5 on a canvas that starts at 0 and is 800 long gives
    // the point 400.
    const float MinimumPoint = CanvasStart + AnchorMinimum * CanvasLength;
    if (AnchorMinimum != AnchorMaximum)
    {
        const float MaximumPoint = CanvasStart + AnchorMaximum * CanvasLength;
        // Here the end offset is a margin: anchors 0 and 1 with offsets 10 and 20 on a canvas 800
        // long give start 10 and length 770. Alignment and bAutoSize have no effect in this case.
        return {MinimumPoint + OffsetStart, MaximumPoint - OffsetEnd - (MinimumPoint + OffsetStart)};
    }
    // With a single anchor point the end offset is the child's length, unless the slot sizes
    // itself to its content.
    const float Length = bAutoSize ? DesiredLength : OffsetEnd;
    // Alignment picks the part of the child that sits on the point: at point 400 with offset 0,
    // length 100 and alignment 0.5, the child starts at 350.
    return {MinimumPoint + OffsetStart - Alignment * Length, Length};
}
} // namespace

void UCanvasPanel::ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const
{
    for (const UPanelSlot* ChildSlot : GetSlots())
    {
        if (ChildSlot == nullptr || !IsValid(ChildSlot->Content))
        {
            continue;
        }
        const UCanvasPanelSlot* CanvasSlot = static_cast<const UCanvasPanelSlot*>(ChildSlot);
        const FAnchorData& Layout = CanvasSlot->LayoutData;
        // Measured only for auto-sized slots, because PlaceOnAxis reads the desired length in no
        // other case.
        const FVector2D Desired = CanvasSlot->bAutoSize ? CanvasSlot->Content->GetDesiredSize() : FVector2D();
        const FAxisPlace X = PlaceOnAxis(Allotted.Position.X, Allotted.Size.X, Layout.Anchors.Minimum.X, Layout.Anchors.Maximum.X,
                                         Layout.Offsets.Left, Layout.Offsets.Right, Layout.Alignment.X, Desired.X, CanvasSlot->bAutoSize);
        const FAxisPlace Y = PlaceOnAxis(Allotted.Position.Y, Allotted.Size.Y, Layout.Anchors.Minimum.Y, Layout.Anchors.Maximum.Y,
                                         Layout.Offsets.Top, Layout.Offsets.Bottom, Layout.Alignment.Y, Desired.Y, CanvasSlot->bAutoSize);
        Children.Add({CanvasSlot->Content, {FVector2D(X.Start, Y.Start), FVector2D(X.Length, Y.Length)}});
    }
}

UClass* UCanvasPanel::GetSlotClass() const
{
    return UCanvasPanelSlot::StaticClass();
}

namespace
{
void ReflectCanvasPanelSlot(UClass* Class)
{
    ReflectClass<UCanvasPanelSlot>(Class)
        .Property<&UCanvasPanelSlot::LayoutData>("LayoutData", FlagPatterns::Setting)
        .Property<&UCanvasPanelSlot::bAutoSize>("bAutoSize", FlagPatterns::Setting)
        .Property<&UCanvasPanelSlot::ZOrder>("ZOrder", FlagPatterns::Setting);
}
} // namespace

UClass* UCanvasPanelSlot::StaticClass()
{
    return GetUMGClass<UCanvasPanelSlot, UPanelSlot>("CanvasPanelSlot", &ReflectCanvasPanelSlot);
}

UClass* UCanvasPanel::StaticClass()
{
    return GetUMGClass<UCanvasPanel, UPanelWidget>("CanvasPanel");
}
