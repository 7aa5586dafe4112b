#include "UI/GameViewport.h"

#include "Object/Class.h"
#include "UI/TextBlock.h"
#include "UI/UILog.h"
#include "UI/UserWidget.h"
#include "UI/WidgetTree.h"

namespace
{
FGameViewport* CurrentViewport = nullptr;

void DescribeWidget(const UWidget& Widget, int32 Depth, TArray<FString>& Lines)
{
    FString Line(static_cast<std::size_t>(Depth) * 2, ' ');
    Line += Widget.GetClass()->GetName() + " " + Widget.GetName();
    if (const UTextBlock* TextBlock = Cast<UTextBlock>(&Widget))
    {
        Line += " \"" + TextBlock->GetText().ToString() + "\"";
    }
    Lines.Add(std::move(Line));

    const UUserWidget* UserWidget = Cast<UUserWidget>(&Widget);
    if (UserWidget == nullptr || !IsValid(UserWidget->WidgetTree))
    {
        return;
    }
    // The tree's walk goes through its panels and stops at nested user widgets, whose own trees
    // the recursion describes.
    UserWidget->WidgetTree->ForEachWidget([Depth, &Lines](UWidget& Inner, int32 InnerDepth) {
        DescribeWidget(Inner, Depth + 1 + InnerDepth, Lines);
    });
}
} // namespace

FGameViewport::FGameViewport()
{
    BOOK_CHECK(CurrentViewport == nullptr);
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
    BOOK_CHECK(Widget != nullptr);
    if (Contains(Widget))
    {
        LogMessage(LogUMG, ELogVerbosity::Warning,
                   Printf("AddToViewport: %s is already in the viewport", Widget->GetName().c_str()));
        return false;
    }
    int32 Index = 0;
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
    if (NewWidth <= 0 || NewHeight <= 0)
    {
        LogMessage(LogUMG, ELogVerbosity::Warning, Printf("Viewport size %dx%d refused: both must be positive", NewWidth, NewHeight));
        return false;
    }
    Width = NewWidth;
    Height = NewHeight;
    return true;
}

TArray<FString> FGameViewport::DescribeWidgets() const
{
    TArray<FString> Lines;
    for (const FEntry& Entry : Entries)
    {
        if (IsValid(Entry.Widget))
        {
            DescribeWidget(*Entry.Widget, 0, Lines);
        }
    }
    return Lines;
}

void FGameViewport::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (FEntry& Entry : Entries)
    {
        Collector.AddReferencedObject(Entry.Widget);
    }
    // A widget pending destruction has just been cleared: it leaves the viewport.
    for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
    {
        if (Entries[Index].Widget == nullptr)
        {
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
