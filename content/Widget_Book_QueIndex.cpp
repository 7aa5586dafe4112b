/*
 * Shows a number in a single text block. BuildWidgetTree makes the block and keeps it in
 * IndexText, SetCueNumber turns the number into text for it, and the class getter reflects both.
 */
#include "content/Widget_Book_QueIndex.h"

#include "content/ContentClass.h"
#include "content/TextEntryWidget.h"

#include "Object/ReflectionBuilder.h"
#include "UI/TextBlock.h"

void UWidget_Book_QueIndex_C::SetCueNumber(int32 CueNumber)
{
    // Without a block the number is dropped and not kept for later.
    if (IsValid(IndexText))
    {
        IndexText->SetText(FText::FromString(LexToString(CueNumber)));
    }
}

void UWidget_Book_QueIndex_C::BuildWidgetTree()
{
    static const FName Name("IndexText");
    IndexText = BuildTextBlockTree(*this, Name);
}

UClass* UWidget_Book_QueIndex_C::StaticClass()
{
    return GetContentClass<UWidget_Book_QueIndex_C, UUserWidget>(
        "/Game/Velloquint/Debug/Widget_Book_QueIndex", "Widget_Book_QueIndex_C", [](UClass* Class) {
            // The debug panel accepts this function only under this name and with a single int32
            // input.
            ReflectClass<UWidget_Book_QueIndex_C>(Class)
                .Property<&UWidget_Book_QueIndex_C::IndexText>("IndexText", FlagPatterns::InstancedMember)
                .Function<&UWidget_Book_QueIndex_C::SetCueNumber>("SetCueNumber", FlagPatterns::Callable, {"CueNumber"});
        });
}
