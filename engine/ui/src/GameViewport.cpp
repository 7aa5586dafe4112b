/*
 * Keeps the user widgets on screen as a list ordered by ZOrder, and lays them out or describes
 * them as text on demand. Layout starts each valid entry at the full viewport size, and
 * DescribeWidgets turns the resulting flat list into one line per widget. The garbage collector's
 * visit reports the widgets as referenced and then drops the entries it has cleared.
 */
#include "UI/GameViewport.h"

#include "Object/Class.h"
#include "UI/TextBlock.h"
#include "UI/UILog.h"
#include "UI/UserWidget.h"

namespace
{
// Set by the constructor and cleared by the destructor, so it is null while no viewport exists. It
// does not own the viewport.
FGameViewport* CurrentViewport = nullptr;

FString DescribeWidget(const FLaidOutWidget& LaidOut)
{
    const UWidget& Widget = *LaidOut.Widget;
    const FWidgetGeometry& Geometry = LaidOut.Geometry;
    // Two spaces per level of depth, so the flat list reads as an indented tree.
    FString Line(static_cast<std::size_t>(LaidOut.Depth) * 2, ' ');
    Line += Widget.GetClass()->GetName() + " " + Widget.GetName() + " at " + LexToString(Geometry.Position.X) + "," +
            LexToString(Geometry.Position.Y) + " size " + LexToString(Geometry.Size.X) + "x" + LexToString(Geometry.Size.Y);
    if (const UTextBlock* TextBlock = Cast<UTextBlock>(&Widget))
    {
        Line += " " + QuoteString(TextBlock->GetText().ToString());
    }
    return Line;
}
} // namespace

FGameViewport::FGameViewport()
{
    // With two viewports alive, the second would replace the first here, and destroying either
    // would clear the pointer for both.
    ENGINE_CHECK(CurrentViewport == nullptr);
    CurrentViewport = this;
}

FGameViewport::~FGameViewport()
{
    CurrentViewport = nullptr;
}

FGameViewport* FGameViewport::GetCurrent()
{
    return CurrentViewport;
}

bool FGameViewport::AddWidget(UUserWidget* Widget, int32 ZOrder)
{
    ENGINE_CHECK(Widget != nullptr);
    if (Contains(Widget))
    {
        LogMessage(LogUMG, ELogVerbosity::Warning,
                   Printf("AddToViewport: %s is already in the viewport", Widget->GetName().c_str()));
        return false;
    }
    int32 Index = 0;
    // Entries of equal ZOrder are passed over as well, so widgets with the same value stay in the
    // order they were added: 5 added to 0, 5, 10 goes in at index 2.
    while (Index < Entries.Num() && Entries[Index].ZOrder <= ZOrder)
    {
        ++Index;
    }
    Entries.Insert(FEntry{Widget, ZOrder}, Index);
    return true;
}

bool FGameViewport::RemoveWidget(UUserWidget* Widget)
{
    const int32 Index = FindEntry(Widget);
    if (Index == INDEX_NONE)
    {
        return false;
    }
    Entries.RemoveAt(Index);
    return true;
}

bool FGameViewport::Contains(const UUserWidget* Widget) const
{
    return FindEntry(Widget) != INDEX_NONE;
}

TArray<UUserWidget*> FGameViewport::GetViewportWidgets() const
{
    TArray<UUserWidget*> Widgets;
    for (const FEntry& Entry : Entries)
    {
        Widgets.Add(Entry.Widget);
    }
    return Widgets;
}

bool FGameViewport::SetSize(int32 NewWidth, int32 NewHeight)
{
    // A refused size leaves the former width and height in place.
    if (NewWidth <= 0 || NewHeight <= 0)
    {
        LogMessage(LogUMG, ELogVerbosity::Warning, Printf("Viewport size %dx%d refused: both must be positive", NewWidth, NewHeight));
        return false;
    }
    Width = NewWidth;
    Height = NewHeight;
    return true;
}

TArray<FLaidOutWidget> FGameViewport::LayOutWidgets() const
{
    // Each entry gets the whole viewport from its origin, so widgets added directly may overlap.
    const FWidgetGeometry Screen{FVector2D(), FVector2D(static_cast<float>(Width), static_cast<float>(Height))};
    TArray<FLaidOutWidget> LaidOut;
    for (const FEntry& Entry : Entries)
    {
        // A widget pending destruction can remain in the list until the next collection clears its
        // entry.
        if (IsValid(Entry.Widget))
        {
            LayOutWidget(*Entry.Widget, Screen, LaidOut);
        }
    }
    return LaidOut;
}

TArray<FString> FGameViewport::DescribeWidgets() const
{
    TArray<FString> Lines;
    for (const FLaidOutWidget& LaidOut : LayOutWidgets())
    {
        Lines.Add(DescribeWidget(LaidOut));
    }
    return Lines;
}

void FGameViewport::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (FEntry& Entry : Entries)
    {
        // The collector may set this pointer to null, which is why the loop takes its entries by
        // non-const reference.
        Collector.AddReferencedObject(Entry.Widget);
    }
    // A widget pending destruction has just been cleared: it leaves the viewport.
    for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
    {
        if (Entries[Index].Widget == nullptr)
        {
            // Going from the back keeps the indexes still to be visited correct after a removal.
            Entries.RemoveAt(Index);
        }
    }
}

int32 FGameViewport::FindEntry(const UUserWidget* Widget) const
{
    for (int32 Index = 0; Index < Entries.Num(); ++Index)
    {
        if (Entries[Index].Widget == Widget)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}
