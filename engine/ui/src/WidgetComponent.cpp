/*
 * Lets an actor's component refer to a user widget and exposes that reference, with its display
 * settings, to reflection. The widget is created elsewhere and handed in through SetWidget.
 */
#include "UI/WidgetComponent.h"

#include "Object/CoreStructs.h"
#include "Object/ReflectionBuilder.h"
#include "UI/UserWidget.h"
#include "UMGClass.h"

UWidgetComponent::UWidgetComponent(const FObjectInitializer& Initializer) : UPrimitiveComponent(Initializer)
{
}

void UWidgetComponent::SetWidget(UUserWidget* InWidget)
{
    // Replaces the reference and nothing more: neither widget is initialized, removed or put in
    // the viewport here. Null clears it.
    Widget = InWidget;
}

UClass* UWidgetComponent::StaticClass()
{
    return GetUMGClass<UWidgetComponent, UPrimitiveComponent>("WidgetComponent", &Reflect);
}

void UWidgetComponent::Reflect(UClass* Class)
{
    using FlagPatterns::Setting;
    ReflectClass<UWidgetComponent>(Class)
        .Property<&UWidgetComponent::DrawSize>("DrawSize", Setting)
        .Property<&UWidgetComponent::bWindowFocusable>("bWindowFocusable", Setting)
        .Property<&UWidgetComponent::Widget>("Widget", CPF_ExportObject | CPF_InstancedReference)
        .Function<&UWidgetComponent::SetWidget>("SetWidget", FlagPatterns::Callable, {"InWidget"})
        .Function<&UWidgetComponent::GetUserWidgetObject>("GetUserWidgetObject", FlagPatterns::Callable | FUNC_BlueprintPure);
}
