#pragma once

#include "Core/Math.h"
#include "World/PrimitiveComponent.h"

class UUserWidget;

// A component that shows a user widget on a quad in the world, DrawSize layout units large. The
// widget is not added to the viewport; whoever renders the component (a scene capture) shows it.
// The component keeps its widget alive for the garbage collector.
class UWidgetComponent : public UPrimitiveComponent
{
public:
    explicit UWidgetComponent(const FObjectInitializer& Initializer);

    static UClass* StaticClass();

    // Shows InWidget from now on, in place of the widget shown so far; none shows nothing.
    void SetWidget(UUserWidget* InWidget);
    UUserWidget* GetUserWidgetObject() const { return Widget; }

    // Reflected settings, under the engine's names.
    FVector2D DrawSize = FVector2D(500.0f, 500.0f);
    bool bWindowFocusable = true;

private:
    static void Reflect(UClass* Class);

    UUserWidget* Widget = nullptr;
};
