/*
 * Checks how user widgets come into being and get their trees. The first tests go through the
 * library's Create: which world the widget lands in, which classes and contexts are refused, and
 * that content can make the same calls by name. The later ones build a template tree by hand, give
 * it to a bare probe and compare the copy with the template, including the members bound to the
 * copied widgets. Both kinds rely on the fixture's engine reset, since names such as
 * TestCueEntry_0 are counted from a fresh start.
 */
#include "TestWidgets.h"
#include "UITestFixture.h"

#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/Package.h"
#include "UI/Border.h"
#include "UI/CanvasPanel.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetTree.h"
#include "World/Actor.h"

#include <utility>
#include <vector>

namespace
{
using UserWidgetTest = UITest;

TEST_F(UserWidgetTest, CreateMakesAnInitialisedWidgetOfTheClassInTheWorld)
{
    UTestCueEntry* Entry = Create<UTestCueEntry>();

    ASSERT_NE(Entry, nullptr);
    EXPECT_EQ(Entry->GetClass(), UTestCueEntry::StaticClass());
    // The number is 0 because the engine was reset before the test and this is the first entry
    // made.
    EXPECT_EQ(Entry->GetName(), "TestCueEntry_0");
    EXPECT_EQ(Entry->GetOuter(), World);
    ASSERT_NE(Entry->WidgetTree, nullptr);
    EXPECT_EQ(Entry->WidgetTree->GetOuter(), Entry);
    // The member set by BuildWidgetTree and the tree's root are one object, so Create has already
    // run the initialisation.
    EXPECT_EQ(Entry->WidgetTree->RootWidget, Entry->CueNumberText);
    EXPECT_FALSE(Entry->IsInViewport());
}

TEST_F(UserWidgetTest, TheWidgetGoesIntoTheWorldOfItsContext)
{
    AActor* Actor = World->SpawnActor<AActor>();
    // A context outside every world, or none, names the current world.
    UObject* const Contexts[] = {World, Actor, nullptr, GetTransientPackage()};
    // World and Actor lead to the world directly. The null context and the transient package lead
    // to none and fall back to the current world, which is the same one here.
    for (UObject* WorldContext : Contexts)
    {
        UUserWidget* Widget = UWidgetBlueprintLibrary::Create(WorldContext, UTestCueEntry::StaticClass(), nullptr);

        EXPECT_NE(Widget, nullptr);
        if (Widget == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Widget->GetOuter(), World);
    }
}

TEST_F(UserWidgetTest, CreateWithoutAWorldIsRefused)
{
    // Destroyed before the capture opens, so the capture holds only what the two calls log.
    World->DestroyWorld();
    FScopedLogCapture Capture;

    EXPECT_EQ(UWidgetBlueprintLibrary::Create(nullptr, UTestCueEntry::StaticClass(), nullptr), nullptr);
    // A destroyed world handed in as the context counts as no world, just as a null context does.
    EXPECT_EQ(UWidgetBlueprintLibrary::Create(World, UTestCueEntry::StaticClass(), nullptr), nullptr);

    EXPECT_EQ(Warnings(Capture), (TArray<FString>{"WidgetBlueprintLibrary::Create: there is no world to create a TestCueEntry in",
                                                  "WidgetBlueprintLibrary::Create: there is no world to create a TestCueEntry in"}));
}

TEST_F(UserWidgetTest, CreateOfThePlainUserWidgetClassGivesAnEmptyTree)
{
    UUserWidget* Widget = UWidgetBlueprintLibrary::Create(World, UUserWidget::StaticClass(), nullptr);

    ASSERT_NE(Widget, nullptr);
    // The tree object exists even if the class puts nothing in it; only its root is null. Code
    // using WidgetTree has to check the root separately.
    ASSERT_NE(Widget->WidgetTree, nullptr);
    EXPECT_EQ(Widget->WidgetTree->RootWidget, nullptr);
}

TEST_F(UserWidgetTest, CreateWithoutAClassGivesNoneQuietly)
{
    FScopedLogCapture Capture;

    EXPECT_EQ(UWidgetBlueprintLibrary::Create(World, nullptr, nullptr), nullptr);
    // A missing class is passed over without a log line, unlike a class of the wrong kind, which
    // the next test expects a warning for.
    EXPECT_TRUE(Capture.Lines().IsEmpty());
}

TEST_F(UserWidgetTest, CreateRefusesClassesThatAreNotUserWidgetClasses)
{
    struct FCase
    {
        UClass* Class;
        const char* Warning;
    };
    // A plain object, a widget and a panel: being a widget is not enough, the class has to derive
    // from UUserWidget.
    const FCase Cases[] = {
        {UObject::StaticClass(), "WidgetBlueprintLibrary::Create: /Script/CoreUObject.Object is not a user widget class"},
        {UTextBlock::StaticClass(), "WidgetBlueprintLibrary::Create: /Script/UMG.TextBlock is not a user widget class"},
        {UVerticalBox::StaticClass(), "WidgetBlueprintLibrary::Create: /Script/UMG.VerticalBox is not a user widget class"},
    };
    // Class objects are built on first use; only widgets would count below.
    UUserWidget::StaticClass();
    for (const FCase& Case : Cases)
    {
        FScopedLogCapture Capture;
        // Counted for each case, so that a refused call is shown to leave no half-made object
        // behind. The check has to come before creation, not after it.
        const int32 ObjectsBefore = GetNumObjects();

        EXPECT_EQ(UWidgetBlueprintLibrary::Create(World, Case.Class, nullptr), nullptr) << Case.Warning;
        EXPECT_EQ(Warnings(Capture), TArray<FString>{Case.Warning});
        EXPECT_EQ(GetNumObjects(), ObjectsBefore) << Case.Warning;
    }
}

TEST_F(UserWidgetTest, InitializeRunsOnce)
{
    UTestCueEntry* Entry = Create<UTestCueEntry>();
    UWidgetTree* Tree = Entry->WidgetTree;

    // Create has initialised the widget already, so this is the second call, and it must do
    // nothing.
    Entry->Initialize();

    EXPECT_EQ(Entry->WidgetTree, Tree);
    // A second build would make another text block and leave the member and the tree pointing to
    // different widgets.
    EXPECT_EQ(Tree->FindWidget(FName("CueNumberText")), Entry->CueNumberText);
}

TEST_F(UserWidgetTest, ContentCallsByNameReachTheWidgetsOfTheTree)
{
    UFunction* CreateFunction = UWidgetBlueprintLibrary::StaticClass()->FindFunctionByName(FName("Create"));
    ASSERT_NE(CreateFunction, nullptr);
    // The block is laid out from the function's reflected parameters, and values are written and
    // read in it by name. It belongs to one function, so the second call below needs a block of
    // its own.
    FParamBlock CreateParams(CreateFunction);
    CreateParams.Get<UObject*>(FName("WorldContextObject")) = World;
    CreateParams.Get<UClass*>(FName("WidgetType")) = UTestCueEntry::StaticClass();
    // Create is called on the library's default object, so no instance of the library has to be
    // made.
    ASSERT_TRUE(CallFunctionByName(UWidgetBlueprintLibrary::StaticClass()->GetDefaultObject(), FName("Create"),
                                   CreateParams.GetData()));
    // The call writes its result into the same block. It is read as a plain UObject pointer and
    // then cast, as the parameter is not declared as this class.
    UTestCueEntry* Entry = Cast<UTestCueEntry>(CreateParams.Get<UObject*>(FName("ReturnValue")));
    ASSERT_NE(Entry, nullptr);

    UFunction* SetCueNumber = Entry->FindFunction(FName("SetCueNumber"));
    ASSERT_NE(SetCueNumber, nullptr);
    FParamBlock CueParams(SetCueNumber);
    // A negative number shows that the sign survives the way through the block and into the text.
    CueParams.Get<int32>(FName("Number")) = -12;
    ASSERT_TRUE(CallFunctionByName(Entry, FName("SetCueNumber"), CueParams.GetData()));

    EXPECT_EQ(Entry->CueNumberText->GetText().ToString(), "-12");
}
// --- Trees copied from a template ---

class TemplateCopyTest : public UITest
{
protected:
    // Builds Root, Frame and Lines inside one another, with Title and Caption in Lines. The
    // settings are given values of their own, such as font size 18 where a new text has 24, so
    // that one left out of the copy shows as a difference.
    void SetUp() override
    {
        UITest::SetUp();
        // The transient package is the outer, so the template belongs to no user widget. This has
        // to follow the base SetUp, which resets the engine.
        Template = NewObject<UWidgetTree>(GetTransientPackage(), FName("Template"));
        UCanvasPanel* Root = Make<UCanvasPanel>("Root");
        Template->RootWidget = Root;
        UBorder* Frame = Make<UBorder>("Frame");
        Frame->Padding = FMargin(7.0f);
        Frame->BrushColor = FLinearColor(0.1f, 0.2f, 0.3f, 0.4f);
        // Named explicitly, so the test can tell whether the copy keeps a slot's name or makes a
        // new one.
        UCanvasPanelSlot* FrameSlot = Cast<UCanvasPanelSlot>(Root->AddChildInNamedSlot(Frame, FName("FrameSlot")));
        FrameSlot->LayoutData = FAnchorData{FMargin(1.0f, 2.0f, 3.0f, 4.0f), FAnchors{FVector2D(0.5f, 0.0f), FVector2D(0.5f, 1.0f)},
                                            FVector2D(0.25f, 0.75f)};
        FrameSlot->bAutoSize = true;
        FrameSlot->ZOrder = 3;
        UVerticalBox* Lines = Make<UVerticalBox>("Lines");
        UBorderSlot* LinesSlot = Cast<UBorderSlot>(Frame->AddChild(Lines));
        LinesSlot->Padding = FMargin(5.0f);
        LinesSlot->HorizontalAlignment = HAlign_Center;
        UTextBlock* Title = Make<UTextBlock>("Title");
        // A text with a key and not just a string, so that the copy can be tested for keeping the
        // key.
        Title->SetText(FText::AsLocalizable("[Tests]", "TitleKey", "Title"));
        Title->Font = FSlateFontInfo{FName("Bold"), 18};
        Title->ColorAndOpacity = FLinearColor(1.0f, 0.0f, 0.0f, 0.5f);
        Title->Justification = ETextJustify::Right;
        Title->Visibility = ESlateVisibility::Hidden;
        Title->bIsVariable = true;
        UVerticalBoxSlot* TitleSlot = Lines->AddChildToVerticalBox(Title);
        TitleSlot->Padding = FMargin(0.0f, 1.0f, 0.0f, 2.0f);
        TitleSlot->Size = FSlateChildSize{2.0f, ESlateSizeRule::Fill};
        TitleSlot->VerticalAlignment = VAlign_Bottom;
        // A text block under the name of the probe's border member: this is what makes the binding
        // of Caption fail.
        Lines->AddChildToVerticalBox(Make<UTextBlock>("Caption"));
    }

    // Puts the widget into Template, not into the tree of a user widget. A name is required, as
    // there is no fallback to a generated one.
    template <class T>
    T* Make(const char* Name)
    {
        return Template->ConstructWidget<T>(T::StaticClass(), FName(Name));
    }

    // A probe with no tree yet, as the engine holds a widget before initialising it.
    UTemplateCopyProbe* NewProbe() const { return NewObject<UTemplateCopyProbe>(World); }

    UWidgetTree* Template = nullptr;
};

TEST_F(TemplateCopyTest, TheCopyHasEveryWidgetAndSlotWithTheirSettings)
{
    UTemplateCopyProbe* Probe = NewProbe();
    // The probe's Caption member cannot be bound (MembersAreBoundToTheCopysWidgetsOfTheirNames).
    FScopedLogCapture Capture;

    // Called directly on a probe that was made with NewObject, so Create and its own
    // initialisation are not involved.
    Probe->InitializeFromTemplate(Template);

    EXPECT_EQ(Warnings(Capture).Num(), 1);
    UWidgetTree* Copy = Probe->WidgetTree;
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->GetName(), "WidgetTree");
    EXPECT_EQ(Copy->GetOuter(), Probe);
    // Name and depth of each widget in walking order. Equal lists mean the same widgets, nested
    // the same way and in the same order.
    std::vector<std::pair<FString, int32>> Original;
    std::vector<std::pair<FString, int32>> Copied;
    Template->ForEachWidget([&Original](UWidget& Widget, int32 Depth) { Original.push_back({Widget.GetName(), Depth}); });
    Copy->ForEachWidget([&Copied, Copy](UWidget& Widget, int32 Depth) {
        Copied.push_back({Widget.GetName(), Depth});
        EXPECT_EQ(Widget.GetOuter(), Copy) << Widget.GetName();
        // The root sits in no panel and has no slot to check.
        if (Widget.Slot != nullptr)
        {
            // A slot's outer is its panel and the panel's outer is the tree, so this shows that
            // the slot belongs to the copy and was not shared with the template.
            EXPECT_TRUE(Widget.Slot->IsIn(Copy)) << Widget.GetName();
            EXPECT_EQ(Widget.Slot->Content, &Widget);
            EXPECT_EQ(Widget.Slot->GetOuter(), Widget.GetParent());
        }
    });
    EXPECT_EQ(Copied, Original);

    const UBorder* Frame = Copy->FindWidget<UBorder>(FName("Frame"));
    EXPECT_EQ(Frame->Padding, FMargin(7.0f));
    EXPECT_EQ(Frame->BrushColor, FLinearColor(0.1f, 0.2f, 0.3f, 0.4f));
    const UCanvasPanelSlot* FrameSlot = Cast<UCanvasPanelSlot>(Frame->Slot);
    EXPECT_EQ(FrameSlot->GetName(), "FrameSlot");
    // Compared with the template's slot as it is now, so the template is shown to be unchanged as
    // well.
    EXPECT_EQ(FrameSlot->LayoutData, Cast<UCanvasPanelSlot>(Template->FindWidget(FName("Frame"))->Slot)->LayoutData);
    EXPECT_TRUE(FrameSlot->bAutoSize);
    EXPECT_EQ(FrameSlot->ZOrder, 3);
    const UBorderSlot* LinesSlot = Cast<UBorderSlot>(Copy->FindWidget(FName("Lines"))->Slot);
    EXPECT_EQ(LinesSlot->Padding, FMargin(5.0f));
    EXPECT_EQ(LinesSlot->HorizontalAlignment, HAlign_Center);
    const UTextBlock* Title = Copy->FindWidget<UTextBlock>(FName("Title"));
    // Comparing the strings would pass even if the key were lost, as both read "Title".
    EXPECT_TRUE(Title->GetText().IdenticalTo(FText::AsLocalizable("[Tests]", "TitleKey", "Title")));
    EXPECT_EQ(Title->Font, (FSlateFontInfo{FName("Bold"), 18}));
    EXPECT_EQ(Title->ColorAndOpacity, FLinearColor(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Title->Justification, ETextJustify::Right);
    EXPECT_EQ(Title->Visibility, ESlateVisibility::Hidden);
    EXPECT_TRUE(Title->bIsVariable);
    const UVerticalBoxSlot* TitleSlot = Cast<UVerticalBoxSlot>(Title->Slot);
    EXPECT_EQ(TitleSlot->Padding, FMargin(0.0f, 1.0f, 0.0f, 2.0f));
    EXPECT_EQ(TitleSlot->Size, (FSlateChildSize{2.0f, ESlateSizeRule::Fill}));
    EXPECT_EQ(TitleSlot->VerticalAlignment, VAlign_Bottom);
    // The template keeps its own widgets.
    EXPECT_EQ(Template->FindWidget(FName("Title"))->GetOuter(), Template);
    // Same name, different object: the template must not have handed its own widget over.
    EXPECT_NE(Template->FindWidget(FName("Title")), Title);
}

TEST_F(TemplateCopyTest, MembersAreBoundToTheCopysWidgetsOfTheirNames)
{
    UTemplateCopyProbe* Probe = NewProbe();
    FScopedLogCapture Capture;

    Probe->InitializeFromTemplate(Template);

    // A member is bound when a widget of its name exists in the copy and fits the member's class,
    // so it points into the probe's own tree and not into the template.
    EXPECT_EQ(Probe->Lines, Probe->WidgetTree->FindWidget(FName("Lines")));
    EXPECT_EQ(Probe->Title, Probe->WidgetTree->FindWidget(FName("Title")));
    // A border pointer cannot hold the text block named Caption, so it stays null and is reported.
    // Absent stays null too, but without a warning, since a member that matches no widget is no
    // error.
    EXPECT_EQ(Probe->Caption, nullptr);
    EXPECT_EQ(Probe->Absent, nullptr);
    EXPECT_EQ(Warnings(Capture),
              TArray<FString>{"TemplateCopyProbe_0: member Caption cannot refer to the TextBlock of that name; it is not bound"});
}

TEST_F(TemplateCopyTest, EachWidgetGetsACopyOfItsOwnAndNoneGivesNoTree)
{
    UTemplateCopyProbe* First = NewProbe();
    UTemplateCopyProbe* Second = NewProbe();
    FScopedLogCapture Capture;
    First->InitializeFromTemplate(Template);
    Second->InitializeFromTemplate(Template);
    // Each copy reports its own unbound Caption member.
    EXPECT_EQ(Warnings(Capture).Num(), 2);

    // Both the trees and the bound members differ, so the second copy was not made by sharing the
    // first.
    EXPECT_NE(First->WidgetTree, Second->WidgetTree);
    EXPECT_NE(First->Title, Second->Title);
    // Changing one copy must reach neither the other copy nor the template, which would pass the
    // change on to later widgets.
    First->Title->SetText(FText::FromString("Changed"));
    EXPECT_EQ(Second->Title->GetText().ToString(), "Title");
    EXPECT_EQ(Template->FindWidget<UTextBlock>(FName("Title"))->GetText().ToString(), "Title");

    UTemplateCopyProbe* Untouched = NewProbe();
    // A null template is accepted and leaves the probe as it was, without even an empty tree.
    Untouched->InitializeFromTemplate(nullptr);
    EXPECT_EQ(Untouched->WidgetTree, nullptr);
}
} // namespace
