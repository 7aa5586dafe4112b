#pragma once

#include "UI/Widget.h"

class UWidgetTree;

// A widget made of other widgets, which it keeps in its own widget tree. Content derives its widget
// classes from it and builds their widgets in BuildWidgetTree:
//
//   void UMyEntry::BuildWidgetTree()
//   {
//       Label = WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName("Label"));
//       WidgetTree->RootWidget = Label;
//   }
//
// Widgets are created through UWidgetBlueprintLibrary::Create (or a tree's ConstructWidget), which
// initialise them; a user widget is shown by adding it to the viewport.
class UUserWidget : public UWidget
{
public:
    using UWidget::UWidget;

    static UClass* StaticClass();

    // Gives the widget its tree and has the class build its widgets in it. Runs once; the engine
    // calls it right after creating the widget.
    void Initialize();

    // Shows the widget in the current viewport, above widgets of a lower z-order and above those of
    // the same z-order added earlier. A widget already shown or held by a panel, or no viewport, is
    // logged and refused.
    void AddToViewport(int32 ZOrder);
    bool IsInViewport() const;
    // Leaves the viewport, or else the panel that holds the widget.
    void RemoveFromParent() override;

    UWidgetTree* WidgetTree = nullptr;

protected:
    // Where a class builds its widgets in WidgetTree (set when it runs) and sets the tree's root.
    virtual void BuildWidgetTree() {}

private:
    bool bInitialized = false;
};
