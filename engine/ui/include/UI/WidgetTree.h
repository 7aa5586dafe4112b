#pragma once

#include "Object/ObjectGlobals.h"
#include "UI/Widget.h"

#include <functional>
#include <type_traits>

// The widgets of one user widget: they are made inside the tree, and the root holds the rest
// through its panels.
class UWidgetTree : public UObject
{
public:
    using UObject::UObject;

    static UClass* StaticClass();

    // A new widget of WidgetClass (T or derived from it) inside this tree, named WidgetName (none: the
    // class name and a number). A user widget is given its own tree at once. A class that is not a T,
    // or a name already taken in the tree, is logged and refused (none).
    template <class T>
    T* ConstructWidget(UClass* WidgetClass = T::StaticClass(), FName WidgetName = NAME_None)
    {
        static_assert(std::is_base_of_v<UWidget, T>);
        T* Widget = NewObject<T>(this, WidgetClass, WidgetName);
        InitializeConstructedWidget(Widget);
        return Widget;
    }

    // The widget of that name among the root and the widgets below it; none when absent.
    UWidget* FindWidget(FName Name) const;
    template <class T>
    T* FindWidget(FName Name) const
    {
        return Cast<T>(FindWidget(Name));
    }

    // Visits the root and the widgets below it through panels, depth first, a panel before its
    // children and children in order; the root is at depth 0. Does not enter the trees of user
    // widgets it meets.
    void ForEachWidget(const std::function<void(UWidget& Widget, int32 Depth)>& Visit) const;

    UWidget* RootWidget = nullptr;

private:
    static void InitializeConstructedWidget(UWidget* Widget);
};
