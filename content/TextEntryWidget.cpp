/*
 * Builds a widget tree of one text block and hands the block back, so that the calling widget can
 * keep it in its own member.
 */
#include "content/TextEntryWidget.h"

#include "UI/TextBlock.h"
#include "UI/UserWidget.h"
#include "UI/WidgetTree.h"

UTextBlock* BuildTextBlockTree(UUserWidget& Widget, FName TextBlockName)
{
    UTextBlock* TextBlock = Widget.WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TextBlockName);
    if (TextBlock != nullptr)
    {
        TextBlock->bIsVariable = true;
        // The size of the debug panel's own lines.
        static const FName Regular("Regular");
        TextBlock->Font.TypefaceFontName = Regular;
        TextBlock->Font.Size = 12;
    }
    // A null block is stored as well, which leaves the tree without a root.
    Widget.WidgetTree->RootWidget = TextBlock;
    return TextBlock;
}
