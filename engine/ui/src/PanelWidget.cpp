/*
 * Maintains the links between a panel, its slots and their children, which must agree both ways:
 * the slot points to its panel and child, and the child's Slot points back. Adding makes its
 * checks before it changes anything, then detaches the child from its former holder and links a
 * fresh slot. RemoveChild and ClearChildren both go through RemoveChildAt, which undoes those
 * links.
 */
#include "UI/PanelWidget.h"

#include "Object/ObjectGlobals.h"
#include "Object/ReflectionBuilder.h"
#include "UI/PanelSlot.h"
#include "UI/UILog.h"
#include "UI/UserWidget.h"
#include "UI/WidgetTree.h"
#include "UMGClass.h"

namespace
{
// The widget that holds Widget: its panel, or for the root of a user widget's tree that user widget.
const UWidget* GetHolder(const UWidget* Widget)
{
    if (const UPanelWidget* Parent = Widget->GetParent())
    {
        return Parent;
    }
    // A widget made inside the tree but not yet placed in a panel has no holder, although the tree
    // is its outer; only the root passes on to the user widget.
    const UWidgetTree* Tree = Cast<UWidgetTree>(Widget->GetOuter());
    return Tree != nullptr && Tree->RootWidget == Widget ? Cast<UUserWidget>(Tree->GetOuter()) : nullptr;
}

FString ChildIndexMessage(const UPanelWidget* Panel, int32 Index)
{
    return Printf("%s: child index %d is out of range (%d children)", Panel->GetName().c_str(), Index,
                  Panel->GetChildrenCount());
}
} // namespace

UPanelSlot* UPanelWidget::AddChildInNamedSlot(UWidget* Content, FName SlotName)
{
    // Refused without a log line, unlike the cases below.
    if (!IsValid(Content))
    {
        return nullptr;
    }
    // This also refuses the child the panel already holds, since that child would leave its slot
    // only further down.
    if (!bCanHaveMultipleChildren && !Slots.IsEmpty())
    {
        LogMessage(LogUMG, ELogVerbosity::Warning,
                   Printf("%s holds a single child: %s was not added", GetName().c_str(), Content->GetName().c_str()));
        return nullptr;
    }
    // A widget placed inside itself, directly or through a descendant, would close a loop that a
    // walk down the children could not leave.
    if (IsHeldBy(Content))
    {
        LogMessage(LogUMG, ELogVerbosity::Warning,
                   Printf("%s cannot be added inside itself (to %s)", Content->GetName().c_str(), GetName().c_str()));
        return nullptr;
    }
    // The new slot takes this name inside the panel, so the name has to be free. Testing it before
    // the child is detached leaves a refused child where it was.
    if (!SlotName.IsNone() && StaticFindObjectFast(nullptr, this, SlotName) != nullptr)
    {
        LogMessage(LogUMG, ELogVerbosity::Warning,
                   Printf("%s already has a slot named %s: %s was not added", GetName().c_str(), SlotName.ToString().c_str(),
                          Content->GetName().c_str()));
        return nullptr;
    }
    // Must come before Content->Slot is overwritten, while the child can still find its former
    // holder. A child already in this panel loses its old slot here and so moves to the end.
    Content->RemoveFromParent();
    UPanelSlot* NewSlot = NewObject<UPanelSlot>(this, GetSlotClass(), SlotName);
    NewSlot->Parent = this;
    NewSlot->Content = Content;
    Content->Slot = NewSlot;
    Slots.Add(NewSlot);
    return NewSlot;
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
    if (!Slots.IsValidIndex(Index))
    {
        LogMessage(LogUMG, ELogVerbosity::Warning, ChildIndexMessage(this, Index));
        return nullptr;
    }
    // A null result need not mean a bad index: the slot or its child may have been cleared.
    return Slots[Index] != nullptr ? Slots[Index]->Content : nullptr;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
    if (Content == nullptr)
    {
        return INDEX_NONE;
    }
    for (int32 Index = 0; Index < Slots.Num(); ++Index)
    {
        if (Slots[Index] != nullptr && Slots[Index]->Content == Content)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
    if (!Slots.IsValidIndex(Index))
    {
        LogMessage(LogUMG, ELogVerbosity::Warning, ChildIndexMessage(this, Index));
        return false;
    }
    // Kept before the array gives the slot up, because its links still have to be undone.
    UPanelSlot* Removed = Slots[Index];
    Slots.RemoveAt(Index);
    // A slot or child pending destruction may already have been cleared by a collection.
    if (Removed != nullptr)
    {
        // The child's link is cleared only if it still names this slot, so a child that points to
        // another slot keeps that link.
        if (Removed->Content != nullptr && Removed->Content->Slot == Removed)
        {
            Removed->Content->Slot = nullptr;
        }
        Removed->Content = nullptr;
        Removed->Parent = nullptr;
    }
    return true;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
    const int32 Index = GetChildIndex(Content);
    return Index != INDEX_NONE && RemoveChildAt(Index);
}

void UPanelWidget::ClearChildren()
{
    while (!Slots.IsEmpty())
    {
        // RemoveChildAt drops the array entry even when the slot is null, so the loop ends.
        RemoveChildAt(Slots.Num() - 1);
    }
}

bool UPanelWidget::IsHeldBy(const UWidget* Content) const
{
    // Climbs through panels and from a tree's root to the user widget around it, so it also
    // catches a user widget being added to a panel within its own tree.
    for (const UWidget* Holder = this; Holder != nullptr; Holder = GetHolder(Holder))
    {
        if (Holder == Content)
        {
            return true;
        }
    }
    return false;
}

void ReflectPanelWidget(UClass* Class)
{
    ReflectClass<UPanelWidget>(Class)
        .Property<&UPanelWidget::Slots>("Slots", CPF_None)
        .Function<&UPanelWidget::AddChild>("AddChild", FlagPatterns::Callable, {"Content"})
        .Function<&UPanelWidget::GetChildrenCount>("GetChildrenCount", FlagPatterns::Callable | FUNC_BlueprintPure)
        .Function<&UPanelWidget::GetChildAt>("GetChildAt", FlagPatterns::Callable | FUNC_BlueprintPure, {"Index"})
        .Function<&UPanelWidget::RemoveChildAt>("RemoveChildAt", FlagPatterns::Callable, {"Index"})
        .Function<&UPanelWidget::RemoveChild>("RemoveChild", FlagPatterns::Callable, {"Content"})
        .Function<&UPanelWidget::ClearChildren>("ClearChildren", FlagPatterns::Callable);
}

UClass* UPanelWidget::StaticClass()
{
    return GetUMGClass<UPanelWidget, UWidget>("PanelWidget", &ReflectPanelWidget, CLASS_Abstract);
}
