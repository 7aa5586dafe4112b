/*
 * Defines the user widget classes the UI tests create, each with a native class registered on
 * demand through StaticClass. An entry and a panel build their trees in code by overriding
 * BuildWidgetTree; the probe builds none and is filled from a template instead. The panel nests an
 * entry, so one tree contains another.
 */
#include "TestWidgets.h"

#include "Object/FlagPatterns.h"
#include "Object/ReflectionBuilder.h"
#include "UI/Border.h"
#include "UI/CanvasPanel.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetTree.h"

namespace
{
const char* const TestPackage = "/Script/UITests";
}

void UTestCueEntry::SetCueNumber(int32 Number)
{
    // Without a text block the number is dropped quietly. A caller has to wait until
    // BuildWidgetTree has run.
    if (IsValid(CueNumberText))
    {
        CueNumberText->SetText(FText::FromString(LexToString(Number)));
    }
}

void UTestCueEntry::BuildWidgetTree()
{
    // Constructed under the member's own name, so FindWidget("CueNumberText") and the member give
    // the same widget.
    CueNumberText = WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName("CueNumberText"));
    WidgetTree->RootWidget = CueNumberText;
}

UClass* UTestCueEntry::StaticClass()
{
    return GetNativeClass<UTestCueEntry>({.Package = TestPackage, .Name = "TestCueEntry", .SuperClass = &UUserWidget::StaticClass,
                                          .Reflect = [](UClass* Class) {
        // Reflection makes the function callable by name; "Number" is the name under which callers
        // fill in its parameter.
        ReflectClass<UTestCueEntry>(Class)
            .Property<&UTestCueEntry::CueNumberText>("CueNumberText", CPF_BlueprintVisible | CPF_InstancedReference)
            .Function<&UTestCueEntry::SetCueNumber>("SetCueNumber", FlagPatterns::Callable,
                                                    {"Number"});
    }});
}

void UTestPanel::BuildWidgetTree()
{
    UCanvasPanel* Root = WidgetTree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), FName("Root"));
    UBorder* Frame = WidgetTree->ConstructWidget<UBorder>(UBorder::StaticClass(), FName("Frame"));
    UVerticalBox* Lines = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), FName("Lines"));
    UTextBlock* Title = WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName("Title"));
    Title->SetText(FText::FromString("Title"));
    UTestCueEntry* Cue = WidgetTree->ConstructWidget<UTestCueEntry>(UTestCueEntry::StaticClass(), FName("Cue"));
    // Works before the entry is in a panel, because ConstructWidget has already built the entry's
    // own tree.
    Cue->SetCueNumber(7);

    // Linked from the outside in: Root, Frame, Lines, then Title above Cue.
    Root->AddChild(Frame);
    Frame->AddChild(Lines);
    Lines->AddChildToVerticalBox(Title);
    Lines->AddChildToVerticalBox(Cue);
    WidgetTree->RootWidget = Root;
}

UClass* UTestPanel::StaticClass()
{
    return GetNativeClass<UTestPanel>({.Package = TestPackage, .Name = "TestPanel", .SuperClass = &UUserWidget::StaticClass});
}

UClass* UTemplateCopyProbe::StaticClass()
{
    return GetNativeClass<UTemplateCopyProbe>({.Package = TestPackage, .Name = "TemplateCopyProbe", .SuperClass = &UUserWidget::StaticClass,
                                               .Reflect = [](UClass* Class) {
        constexpr EPropertyFlags Member = CPF_BlueprintVisible | CPF_InstancedReference;
        // The reflected names are matched with the template's widgets, so they must equal the
        // widget names. Caption is declared a border, while the template copy tests name a text
        // block so.
        ReflectClass<UTemplateCopyProbe>(Class)
            .Property<&UTemplateCopyProbe::Lines>("Lines", Member)
            .Property<&UTemplateCopyProbe::Title>("Title", Member)
            .Property<&UTemplateCopyProbe::Caption>("Caption", Member)
            .Property<&UTemplateCopyProbe::Absent>("Absent", Member);
    }});
}
