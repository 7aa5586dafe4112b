#pragma once

#include "Core/Array.h"
#include "UI/SlateTypes.h"
#include "UI/Visual.h"
#include "UI/WidgetLayout.h"

class UPanelSlot;
class UPanelWidget;

// The base of every widget. A widget sits in at most one panel, through the slot that the panel made
// for it; a user widget may instead sit in the viewport.
class UWidget : public UVisual
{
public:
    using UVisual::UVisual;

    static UClass* StaticClass();

    // The panel that holds this widget; none for a tree's root or a widget in no panel.
    UPanelWidget* GetParent() const;

    // Leaves the panel that holds it (a user widget leaves the viewport). Without one nothing happens.
    virtual void RemoveFromParent();

    // The size the widget asks for, from its content and settings; none unless a class says.
    virtual FVector2D GetDesiredSize() const { return FVector2D(); }
    // The places of the widgets shown inside this one when it stands at Allotted; none unless a
    // class has children to show.
    virtual void ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const;

    // The slot of the panel that holds this widget, with the panel's settings for it.
    UPanelSlot* Slot = nullptr;
    ESlateVisibility Visibility = ESlateVisibility::Visible;
    // Set on the widgets of a tree that members of its user widget refer to by name.
    bool bIsVariable = false;
};
