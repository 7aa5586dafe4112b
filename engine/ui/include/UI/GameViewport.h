#pragma once

#include "Core/Array.h"
#include "Core/String.h"
#include "Object/GarbageCollection.h"
#include "UI/WidgetLayout.h"

class UUserWidget;

// The screen that user widgets are added to. Whoever runs the game (the runner, a test fixture)
// makes one next to its world; while it lives it is the current viewport and keeps its widgets
// alive through garbage collection. It must go before the objects it shows are reset.
class FGameViewport : public FGCRootProvider
{
public:
    FGameViewport();
    ~FGameViewport() override;

    // The viewport that AddToViewport uses; null while none exists.
    static FGameViewport* GetCurrent();

    // False when the widget is already shown (logged).
    bool AddWidget(UUserWidget* Widget, int32 ZOrder);
    // False when the widget is not shown.
    bool RemoveWidget(UUserWidget* Widget);
    bool Contains(const UUserWidget* Widget) const;

    // Bottom to top: by z-order, then in the order they were added.
    TArray<UUserWidget*> GetViewportWidgets() const;

    // In layout units; 1280 by 720 unless set. A size that is not positive is logged and refused.
    bool SetSize(int32 Width, int32 Height);
    int32 GetWidth() const { return Width; }
    int32 GetHeight() const { return Height; }

    // Every widget shown, laid out: each viewport widget over the whole viewport, bottom to top,
    // and depth first what it shows, through panels and user widgets' trees.
    TArray<FLaidOutWidget> LayOutWidgets() const;

    // One line per widget of the layout, indented two spaces per level: class name, widget name,
    // "at X,Y size WxH", and a text block's text in double quotes.
    TArray<FString> DescribeWidgets() const;

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    struct FEntry
    {
        UUserWidget* Widget = nullptr;
        int32 ZOrder = 0;
    };

    int32 FindEntry(const UUserWidget* Widget) const;

    TArray<FEntry> Entries;
    int32 Width = 1280;
    int32 Height = 720;
};
