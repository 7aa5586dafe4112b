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
// A class that keeps a tree template of its own instead gives each instance a copy of it in
// InitializeNativeClassData, through InitializeFromTemplate.
//
// Widgets are created through UWidgetBlueprintLibrary::Create (or a tree's ConstructWidget), which
// initialise them; a user widget is shown by adding it to the viewport. It lays out its tree's root
// over the whole place it is given.
class UUserWidget : public UWidget
{
public:
    using UWidget::UWidget;

    static UClass* StaticClass();

    // Gives the widget its tree: the class's copy of its template, or else a new tree the class
    // builds its widgets in. Runs once; the engine calls it right after creating the widget.
    void Initialize();

    // Shows the widget in the current viewport, above widgets of a lower z-order and above those of
    // the same z-order added earlier. A widget already shown or held by a panel, or no viewport, is
    // logged and refused.
    void AddToViewport(int32 ZOrder);
    bool IsInViewport() const;
    // Leaves the viewport, or else the panel that holds the widget.
    void RemoveFromParent() override;

    FVector2D GetDesiredSize() const override;
    void ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const override;

    UWidgetTree* WidgetTree = nullptr;

protected:
    // Where a class with a tree template gives the widget its copy (InitializeFromTemplate). Runs
    // first in Initialize; without a tree by then, the widget gets a new one and BuildWidgetTree.
    virtual void InitializeNativeClassData() {}
    // Where a class builds its widgets in WidgetTree (set when it runs) and sets the tree's root.
    virtual void BuildWidgetTree() {}

    // Makes a copy of Template the widget's own tree (named "WidgetTree"), then sets every object
    // member of the widget's class (its bases' included) whose name is the name of a widget of the
    // copy to that widget. A member whose type cannot hold the widget is left as it is, with a
    // warning. A none template gives no tree.
    void InitializeFromTemplate(const UWidgetTree* Template);

private:
    bool bInitialized = false;
};
