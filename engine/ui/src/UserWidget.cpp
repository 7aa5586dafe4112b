#include "UI/UserWidget.h"

#include "Object/ObjectGlobals.h"
#include "Object/ReflectionBuilder.h"
#include "UI/GameViewport.h"
#include "UI/PanelWidget.h"
#include "UI/UILog.h"
#include "UI/WidgetTree.h"
#include "UMGClass.h"

void UUserWidget::Initialize()
{
    if (bInitialized)
    {
        return;
    }
    bInitialized = true;
    WidgetTree = NewObject<UWidgetTree>(this, FName("WidgetTree"), RF_Transient);
    BuildWidgetTree();
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
    FGameViewport* Viewport = FGameViewport::GetCurrent();
    if (Viewport == nullptr)
    {
        LogMessage(LogUMG, ELogVerbosity::Warning, Printf("AddToViewport: there is no viewport to show %s", GetName().c_str()));
        return;
    }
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
    if (Viewport == nullptr || !Viewport->RemoveWidget(this))
    {
        UWidget::RemoveFromParent();
    }
}

namespace
{
void ReflectUserWidget(UClass* Class)
{
    ReflectClass<UUserWidget>(Class)
        .Property<&UUserWidget::WidgetTree>("WidgetTree", CPF_Transient | CPF_DuplicateTransient)
        .Function<&UUserWidget::AddToViewport>("AddToViewport", UMGCallable, {"ZOrder"})
        .Function<&UUserWidget::IsInViewport>("IsInViewport", UMGCallable | FUNC_BlueprintPure);
}
} // namespace

UClass* UUserWidget::StaticClass()
{
    return GetUMGClass<UUserWidget, UWidget>("UserWidget", &ReflectUserWidget);
}
