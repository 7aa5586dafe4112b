#pragma once

#include "Core/Math.h"
#include "UI/PanelSlot.h"
#include "UI/PanelWidget.h"
#include "UI/SlateTypes.h"

class UBorderSlot : public UPanelSlot
{
public:
    using UPanelSlot::UPanelSlot;

    static UClass* StaticClass();

    FMargin Padding{4.0f, 2.0f, 4.0f, 2.0f};
    EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
    EVerticalAlignment VerticalAlignment = VAlign_Fill;
};

// A background brush around a single child. The child stands inside the border's Padding and,
// within that, inside its slot's Padding: the two add up.
class UBorder : public UPanelWidget
{
public:
    explicit UBorder(const FObjectInitializer& Initializer);

    static UClass* StaticClass();

    FVector2D GetDesiredSize() const override;
    void ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const override;

    FMargin Padding{4.0f, 2.0f, 4.0f, 2.0f};
    // Tints the background brush.
    FLinearColor BrushColor{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    UClass* GetSlotClass() const override;

private:
    // The slot of the child when it holds a valid one.
    const UBorderSlot* GetContentSlot() const;
};
