/*
 * Shows a given text in a single text block. BuildWidgetTree makes the block and keeps it in
 * InfoText, SetCueNumber writes to it, and the class getter reflects both, so that the debug panel
 * can find the function by name.
 */
#include "content/Widget_Book_PageInfo.h"

#include "content/ContentClass.h"
#include "content/TextEntryWidget.h"

#include "Object/ReflectionBuilder.h"
#include "UI/TextBlock.h"

void UWidget_Book_PageInfo_C::SetCueNumber(FText CueNumber)
{
    // InfoText is null until BuildWidgetTree has run; a text given before that is dropped.
    if (IsValid(InfoText))
    {
        InfoText->SetText(std::move(CueNumber));
    }
}

void UWidget_Book_PageInfo_C::BuildWidgetTree()
{
    static const FName Name("InfoText");
    InfoText = BuildTextBlockTree(*this, Name);
}

UClass* UWidget_Book_PageInfo_C::StaticClass()
{
    return GetContentClass<UWidget_Book_PageInfo_C, UUserWidget>(
        "/Game/Velloquint/Debug/Widget_Book_PageInfo", "Widget_Book_PageInfo_C", [](UClass* Class) {
            ReflectClass<UWidget_Book_PageInfo_C>(Class)
                .Property<&UWidget_Book_PageInfo_C::InfoText>("InfoText", FlagPatterns::InstancedMember)
                .Function<&UWidget_Book_PageInfo_C::SetCueNumber>("SetCueNumber", FlagPatterns::Callable, {"CueNumber"});
        });
}
