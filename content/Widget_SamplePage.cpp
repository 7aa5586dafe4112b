/*
 * Builds a page face from one text block with a fixed title. The title is set while the tree is
 * built, so no caller has to supply it, and the block is reflected as PageText.
 */
#include "content/Widget_SamplePage.h"

#include "content/ContentClass.h"
#include "content/TextEntryWidget.h"

#include "Object/ReflectionBuilder.h"
#include "UI/TextBlock.h"

void UWidget_SamplePage_C::BuildWidgetTree()
{
    PageText = BuildTextBlockTree(*this, FName("PageText"));
    // BuildTextBlockTree passes on a null when no block could be made.
    if (PageText != nullptr)
    {
        PageText->SetText(FText::FromString("Sample Page"));
    }
}

UClass* UWidget_SamplePage_C::StaticClass()
{
    return GetContentClass<UWidget_SamplePage_C, UUserWidget>("/Game/Sample/Widget_SamplePage", "Widget_SamplePage_C",
                                                              [](UClass* Class) {
        ReflectClass<UWidget_SamplePage_C>(Class).Property<&UWidget_SamplePage_C::PageText>("PageText", FlagPatterns::InstancedMember);
    });
}
