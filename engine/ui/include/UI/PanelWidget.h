#pragma once

#include "Core/Array.h"
#include "UI/Widget.h"

class UPanelSlot;

// A widget that holds children, each in a slot of the panel's own slot class, in the order they
// were added.
class UPanelWidget : public UWidget
{
public:
    using UWidget::UWidget;

    static UClass* StaticClass();

    // Adds Content as the last child, taking it out of any panel (or the viewport) it was in, and
    // returns its new slot. None for a none or pending widget; a panel that cannot take it (a
    // single-child panel that is full, or Content holding this panel) logs a warning and refuses.
    UPanelSlot* AddChild(UWidget* Content) { return AddChildInNamedSlot(Content, NAME_None); }
    // AddChild with a slot named SlotName (none: the slot class's name and a number), as a tree
    // built from a table names its slots; a name already taken in this panel is refused as well.
    UPanelSlot* AddChildInNamedSlot(UWidget* Content, FName SlotName);

    int32 GetChildrenCount() const { return Slots.Num(); }
    // None (and a warning) for an index out of range.
    UWidget* GetChildAt(int32 Index) const;
    // INDEX_NONE when Content is not a child of this panel.
    int32 GetChildIndex(const UWidget* Content) const;

    // The child leaves the panel; its slot is dropped. False (and a warning) for an index out of range.
    bool RemoveChildAt(int32 Index);
    // False when Content is not a child of this panel.
    bool RemoveChild(UWidget* Content);
    void ClearChildren();

    const TArray<UPanelSlot*>& GetSlots() const { return Slots; }

protected:
    // The class of the slots this panel makes for its children.
    virtual UClass* GetSlotClass() const = 0;

    bool bCanHaveMultipleChildren = true;

private:
    friend void ReflectPanelWidget(UClass* Class);

    // True when Content is this panel or holds it, through panels and user widgets' trees.
    bool IsHeldBy(const UWidget* Content) const;

    TArray<UPanelSlot*> Slots;
};
