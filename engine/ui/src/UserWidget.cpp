/*
 * Gives a user widget its own widget tree and shows it, either as a child in a panel or directly
 * in the game viewport, but not both. The tree comes from BuildWidgetTree or from a template
 * copied by InitializeFromTemplate, and Initialize builds one only when none is there. Measuring
 * and arranging then pass straight to the tree's root widget.
 */
#include "UI/UserWidget.h"

#include "Object/ObjectGlobals.h"
#include "Object/Property.h"
#include "Object/ReflectionBuilder.h"
#include "UI/GameViewport.h"
#include "UI/PanelWidget.h"
#include "UI/UILog.h"
#include "UI/WidgetTree.h"
#include "UMGClass.h"

namespace
{
// Every user widget's tree bears this name; it is looked up once.
FName TreeName()
{
    static const FName Name("WidgetTree");
    return Name;
}
} // namespace

void UUserWidget::Initialize()
{
    if (bInitialized)
    {
        return;
    }
    // Set before the work starts, so a call back into Initialize from one of the steps below
    // returns at once and cannot build a second tree.
    bInitialized = true;
    InitializeNativeClassData();
    // A tree that is present by now, such as a copy made by InitializeFromTemplate, is kept and
    // BuildWidgetTree does not run.
    if (WidgetTree == nullptr)
    {
        WidgetTree = NewObject<UWidgetTree>(this, TreeName(), RF_Transient);
        BuildWidgetTree();
    }
}

// Copies the template with this widget as the outer, then points each object property of the class
// at the copied widget of the same name. A widget named "Title" lands in the property "Title"; one
// without such a property stays in the tree unbound. A null template leaves the current tree as it
// is.
void UUserWidget::InitializeFromTemplate(const UWidgetTree* Template)
{
    if (Template == nullptr)
    {
        return;
    }
    WidgetTree = DuplicateObject(Template, this, TreeName());
    if (WidgetTree == nullptr)
    {
        return;
    }
    WidgetTree->ForEachWidget([this](UWidget& Widget, int32) {
        const UObjectProperty* Member = Cast<UObjectProperty>(GetClass()->FindPropertyByName(Widget.GetFName()));
        if (Member == nullptr)
        {
            return;
        }
        // The property is written through an untyped pointer below, so the type has to be checked
        // first. A mismatch skips this one widget and the walk goes on.
        if (!Widget.IsA(Member->PropertyClass))
        {
            LogMessage(LogUMG, ELogVerbosity::Warning,
                       Printf("%s: member %s cannot refer to the %s of that name; it is not bound", GetName().c_str(),
                              Member->GetName().c_str(), Widget.GetClass()->GetName().c_str()));
            return;
        }
        UObjectProperty::SetObjectPropertyValue(Member->ContainerPtrToValuePtr<void>(this), &Widget);
    });
}

FVector2D UUserWidget::GetDesiredSize() const
{
    // Without a valid tree or root the widget asks for no space.
    return IsValid(WidgetTree) && IsValid(WidgetTree->RootWidget) ? WidgetTree->RootWidget->GetDesiredSize() : FVector2D();
}

void UUserWidget::ArrangeChildren(const FWidgetGeometry& Allotted, TArray<FArrangedWidget>& Children) const
{
    if (IsValid(WidgetTree) && IsValid(WidgetTree->RootWidget))
    {
        // The root gets the whole allotted area, whatever size it desired.
        Children.Add({WidgetTree->RootWidget, Allotted});
    }
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
    FGameViewport* Viewport = FGameViewport::GetCurrent();
    if (Viewport == nullptr)
    {
        LogMessage(LogUMG, ELogVerbosity::Warning, Printf("AddToViewport: there is no viewport to show %s", GetName().c_str()));
        return;
    }
    // The slot is what tells a held widget apart: it must leave its panel before it can go into
    // the viewport.
    if (UPanelWidget* Parent = GetParent())
    {
        LogMessage(LogUMG, ELogVerbosity::Warning,
                   Printf("AddToViewport: %s is held by %s and cannot also be in the viewport", GetName().c_str(),
                          Parent->GetName().c_str()));
        return;
    }
    Viewport->AddWidget(this, ZOrder);
}

bool UUserWidget::IsInViewport() const
{
    const FGameViewport* Viewport = FGameViewport::GetCurrent();
    return Viewport != nullptr && Viewport->Contains(this);
}

void UUserWidget::RemoveFromParent()
{
    FGameViewport* Viewport = FGameViewport::GetCurrent();
    // The viewport is tried first. The panel route runs when there is no viewport or when it
    // reports that it did not remove this widget.
    if (Viewport == nullptr || !Viewport->RemoveWidget(this))
    {
        UWidget::RemoveFromParent();
    }
}

namespace
{
void ReflectUserWidget(UClass* Class)
{
    // The flags keep the tree out of saving and duplication, since it belongs to one instance.
    ReflectClass<UUserWidget>(Class)
        .Property<&UUserWidget::WidgetTree>("WidgetTree", CPF_Transient | CPF_DuplicateTransient)
        .Function<&UUserWidget::AddToViewport>("AddToViewport", FlagPatterns::Callable, {"ZOrder"})
        .Function<&UUserWidget::IsInViewport>("IsInViewport", FlagPatterns::Callable | FUNC_BlueprintPure);
}
} // namespace

UClass* UUserWidget::StaticClass()
{
    return GetUMGClass<UUserWidget, UWidget>("UserWidget", &ReflectUserWidget);
}
