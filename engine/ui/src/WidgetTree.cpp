/*
 * Walks and searches the widgets under a tree's root. ForEachWidget visits a parent before its
 * children and passes each one's depth, starting from 0; FindWidget is built on that walk.
 */
#include "UI/WidgetTree.h"

#include "Object/ReflectionBuilder.h"
#include "UI/PanelSlot.h"
#include "UI/PanelWidget.h"
#include "UI/UserWidget.h"
#include "UMGClass.h"

namespace
{
void VisitWidget(UWidget& Widget, int32 Depth, const std::function<void(UWidget&, int32)>& Visit)
{
    Visit(Widget, Depth);
    // Only panels are descended into. A nested user widget is visited itself, but the widgets of
    // its own tree are not.
    if (const UPanelWidget* Panel = Cast<UPanelWidget>(&Widget))
    {
        for (const UPanelSlot* Slot : Panel->GetSlots())
        {
            // Empty slots and content that is no longer valid are skipped along with everything
            // below them.
            if (Slot != nullptr && IsValid(Slot->Content))
            {
                VisitWidget(*Slot->Content, Depth + 1, Visit);
            }
        }
    }
}
} // namespace

UWidget* UWidgetTree::FindWidget(FName Name) const
{
    UWidget* Found = nullptr;
    ForEachWidget([&Found, Name](UWidget& Widget, int32) {
        // The walk cannot be stopped early, so this test keeps the first match when a name occurs
        // twice.
        if (Found == nullptr && Widget.GetFName() == Name)
        {
            Found = &Widget;
        }
    });
    return Found;
}

void UWidgetTree::ForEachWidget(const std::function<void(UWidget& Widget, int32 Depth)>& Visit) const
{
    if (IsValid(RootWidget))
    {
        VisitWidget(*RootWidget, 0, Visit);
    }
}

void UWidgetTree::InitializeConstructedWidget(UWidget* Widget)
{
    // Other kinds of widget, and null, need nothing here.
    if (UUserWidget* UserWidget = Cast<UUserWidget>(Widget))
    {
        UserWidget->Initialize();
    }
}

namespace
{
void ReflectWidgetTree(UClass* Class)
{
    ReflectClass<UWidgetTree>(Class).Property<&UWidgetTree::RootWidget>("RootWidget", CPF_None);
}
} // namespace

UClass* UWidgetTree::StaticClass()
{
    return GetUMGClass<UWidgetTree, UObject>("WidgetTree", &ReflectWidgetTree);
}
