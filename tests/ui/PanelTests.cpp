/*
 * Checks the links between panels, slots and children: adding a widget makes a slot that points
 * both ways, and removing, moving or clearing cuts those links again. Widgets are built in the
 * tree of the fixture's Owner, so a test can also make Owner an ancestor by setting the tree's
 * root. Refused operations are checked from two sides, by the exact warnings in a log capture
 * opened just before the call and by the links that must have stayed as they were. The last tests
 * cover default settings, slot names and the reflected properties.
 */
#include "TestWidgets.h"
#include "UITestFixture.h"

#include "UI/Border.h"
#include "UI/CanvasPanel.h"
#include "Object/Class.h"
#include "Object/Property.h"
#include "UI/HorizontalBox.h"
#include "UI/PanelSlot.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetTree.h"

namespace
{
using PanelTest = UIWidgetTreeTest;

TEST_F(PanelTest, EachPanelHoldsItsChildrenInSlotsOfItsOwnClass)
{
    struct FCase
    {
        UPanelWidget* Panel;
        UClass* SlotClass;
    };
    // Each row pairs a panel with the slot class it must make. The panels go through the common
    // UPanelWidget interface below, so the slot class can only come from the panel itself.
    const FCase Cases[] = {
        {Make<UVerticalBox>("Vertical"), UVerticalBoxSlot::StaticClass()},
        {Make<UHorizontalBox>("Horizontal"), UHorizontalBoxSlot::StaticClass()},
        {Make<UCanvasPanel>("Canvas"), UCanvasPanelSlot::StaticClass()},
        {Make<UBorder>("Border"), UBorderSlot::StaticClass()},
    };
    for (const FCase& Case : Cases)
    {
        UTextBlock* Child = Tree->ConstructWidget<UTextBlock>();

        UPanelSlot* Slot = Case.Panel->AddChild(Child);

        // EXPECT with a continue instead of ASSERT, so that one failing panel does not keep the
        // others from being checked.
        EXPECT_NE(Slot, nullptr) << Case.Panel->GetName();
        if (Slot == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Slot->GetClass(), Case.SlotClass);
        // The panel is the slot's outer as well as its parent, which is why slot names need to be
        // unique within one panel only.
        EXPECT_EQ(Slot->GetOuter(), Case.Panel);
        EXPECT_EQ(Slot->Parent, Case.Panel);
        // The link is held at both ends: the slot knows its content and the child knows its slot.
        // GetParent has to agree with them.
        EXPECT_EQ(Slot->Content, Child);
        EXPECT_EQ(Child->Slot, Slot);
        EXPECT_EQ(Child->GetParent(), Case.Panel);
        EXPECT_EQ(Case.Panel->GetChildrenCount(), 1);
        EXPECT_EQ(Case.Panel->GetChildAt(0), Child);
        EXPECT_EQ(Case.Panel->GetChildIndex(Child), 0);
    }
}

TEST_F(PanelTest, ChildrenKeepTheOrderTheyWereAddedIn)
{
    UVerticalBox* Box = Make<UVerticalBox>("Box");
    UTextBlock* First = Make<UTextBlock>("First");
    UTextBlock* Second = Make<UTextBlock>("Second");
    UTextBlock* Third = Make<UTextBlock>("Third");

    EXPECT_NE(Box->AddChildToVerticalBox(First), nullptr);
    EXPECT_NE(Box->AddChildToVerticalBox(Second), nullptr);
    EXPECT_NE(Box->AddChildToVerticalBox(Third), nullptr);
    // Taking out the middle child shows that the rest close up: Third moves from index 2 to 1 and
    // First stays at 0.
    Box->RemoveChild(Second);

    EXPECT_EQ(Box->GetChildrenCount(), 2);
    EXPECT_EQ(Box->GetChildAt(0), First);
    EXPECT_EQ(Box->GetChildAt(1), Third);
    // A removed child is reported as INDEX_NONE, the answer for a widget the panel does not hold.
    EXPECT_EQ(Box->GetChildIndex(Second), INDEX_NONE);
}

TEST_F(PanelTest, RemoveFromParentUnlinksTheChildAndItsSlot)
{
    UVerticalBox* Box = Make<UVerticalBox>("Box");
    UTestCueEntry* Entry = Create<UTestCueEntry>();
    // The slot is kept here because Entry->Slot is null after the removal, and the slot's own ends
    // are checked too.
    UPanelSlot* Slot = Box->AddChild(Entry);

    Entry->RemoveFromParent();

    EXPECT_EQ(Box->GetChildrenCount(), 0);
    EXPECT_EQ(Entry->Slot, nullptr);
    EXPECT_EQ(Entry->GetParent(), nullptr);
    // The slot object outlives the link, so both of its pointers must be cleared; otherwise it
    // would still lead to a panel and a child that no longer know it.
    EXPECT_EQ(Slot->Parent, nullptr);
    EXPECT_EQ(Slot->Content, nullptr);
}

TEST_F(PanelTest, AddingAChildTakesItOutOfItsPreviousPlace)
{
    UVerticalBox* From = Make<UVerticalBox>("From");
    UHorizontalBox* To = Make<UHorizontalBox>("To");
    UTestCueEntry* Entry = Create<UTestCueEntry>();
    From->AddChild(Entry);

    // Entry is not removed from From first: AddChild does that itself, so a widget never sits in
    // two panels.
    To->AddChild(Entry);
    EXPECT_EQ(From->GetChildrenCount(), 0);
    EXPECT_EQ(Entry->GetParent(), To);

    // Entry leaves the panel before it goes to the viewport, so the last AddChild has only the
    // viewport to take it out of.
    To->RemoveChild(Entry);
    // The viewport counts as a place like a panel does, and being added to a panel ends it.
    Entry->AddToViewport(0);
    From->AddChild(Entry);
    EXPECT_FALSE(Entry->IsInViewport());
    EXPECT_EQ(Entry->GetParent(), From);
}

TEST_F(PanelTest, ClearChildrenEmptiesThePanel)
{
    UVerticalBox* Box = Make<UVerticalBox>("Box");
    UTextBlock* First = Make<UTextBlock>("First");
    UTextBlock* Second = Make<UTextBlock>("Second");
    Box->AddChild(First);
    Box->AddChild(Second);

    Box->ClearChildren();

    EXPECT_EQ(Box->GetChildrenCount(), 0);
    // An empty panel alone would not be enough: the children must have lost their parent too, or
    // they would claim a place they no longer have.
    EXPECT_EQ(First->GetParent(), nullptr);
    EXPECT_EQ(Second->GetParent(), nullptr);
}

TEST_F(PanelTest, NoneAndPendingChildrenAreIgnored)
{
    UVerticalBox* Box = Make<UVerticalBox>("Box");
    UTextBlock* Pending = Make<UTextBlock>("Pending");
    // Marked before the capture opens, so the capture holds only what the two AddChild calls log.
    Pending->MarkPendingKill();
    FScopedLogCapture Capture;

    EXPECT_EQ(Box->AddChildToVerticalBox(nullptr), nullptr);
    EXPECT_EQ(Box->AddChild(Pending), nullptr);

    EXPECT_EQ(Box->GetChildrenCount(), 0);
    // No line of whatever verbosity is allowed here, not just no warning: a null or pending child
    // is an ordinary case, unlike the refusals in the tests below.
    EXPECT_TRUE(Capture.Lines().IsEmpty());
}

TEST_F(PanelTest, ABorderHoldsASingleChild)
{
    UBorder* Border = Make<UBorder>("Border");
    UTextBlock* First = Make<UTextBlock>("First");
    UTextBlock* Second = Make<UTextBlock>("Second");
    Border->AddChild(First);
    FScopedLogCapture Capture;

    // The second child is turned away and does not replace the first. The null result is how the
    // caller learns of it.
    EXPECT_EQ(Border->AddChild(Second), nullptr);

    EXPECT_EQ(Warnings(Capture), TArray<FString>{"Border holds a single child: Second was not added"});
    EXPECT_EQ(Border->GetChildrenCount(), 1);
    // A refused child must be left without a parent, not half linked to the border.
    EXPECT_EQ(Second->GetParent(), nullptr);
}

TEST_F(PanelTest, AWidgetCannotBeAddedInsideItself)
{
    UVerticalBox* Outer = Make<UVerticalBox>("Outer");
    UBorder* Middle = Make<UBorder>("Middle");
    UVerticalBox* Inner = Make<UVerticalBox>("Inner");
    Outer->AddChild(Middle);
    Middle->AddChild(Inner);
    // Makes Owner an ancestor of Inner: the way up runs Inner, Middle, Outer and then the user
    // widget whose tree has Outer as root. The last case depends on it.
    Tree->RootWidget = Outer;
    struct FCase
    {
        UPanelWidget* Panel;
        UWidget* Content;
        const char* Warning;
    };
    // The rows are the panel itself, an ancestor two levels up, the direct parent and the user
    // widget around the tree. Accepting one of them would close a loop, and a walk down the tree
    // would never end. UserWidget_0 is the generated name of Owner.
    const FCase Cases[] = {
        {Outer, Outer, "Outer cannot be added inside itself (to Outer)"},
        {Inner, Outer, "Outer cannot be added inside itself (to Inner)"},
        {Inner, Middle, "Middle cannot be added inside itself (to Inner)"},
        {Inner, Owner, "UserWidget_0 cannot be added inside itself (to Inner)"},
    };
    for (const FCase& Case : Cases)
    {
        // A new capture for each row, so the comparison sees the warning of this call alone.
        FScopedLogCapture Capture;

        EXPECT_EQ(Case.Panel->AddChild(Case.Content), nullptr) << Case.Warning;

        EXPECT_EQ(Warnings(Capture), TArray<FString>{Case.Warning});
    }
    EXPECT_EQ(Inner->GetChildrenCount(), 0);
    // The check has to come before AddChild takes the content out of its previous place: Middle
    // was offered to Inner, was refused, and must still be in Outer.
    EXPECT_EQ(Middle->GetParent(), Outer);
    EXPECT_EQ(Inner->GetParent(), Middle);
}

TEST_F(PanelTest, IndicesOutOfRangeAreLoggedAndRefused)
{
    UVerticalBox* Box = Make<UVerticalBox>("Box");
    Box->AddChild(Make<UTextBlock>("Only"));
    // With one child only index 0 is valid, so these are one below, one past the end and far
    // beyond it.
    for (const int32 Index : {-1, 1, 100})
    {
        FScopedLogCapture Capture;
        const FString Warning = Printf("Box: child index %d is out of range (1 children)", Index);

        EXPECT_EQ(Box->GetChildAt(Index), nullptr);
        EXPECT_FALSE(Box->RemoveChildAt(Index));

        // The warning is expected twice because GetChildAt and RemoveChildAt each log it once,
        // with the same text.
        EXPECT_EQ(Warnings(Capture), (TArray<FString>{Warning, Warning}));
        EXPECT_EQ(Box->GetChildrenCount(), 1);
    }
}

TEST_F(PanelTest, RemovingAWidgetThatIsNotAChildChangesNothing)
{
    UVerticalBox* Box = Make<UVerticalBox>("Box");
    UVerticalBox* Other = Make<UVerticalBox>("Other");
    UTextBlock* Child = Make<UTextBlock>("Child");
    Other->AddChild(Child);

    // Child sits in a panel, but not in this one. Removal has to look for the child in Box itself;
    // unlinking through the child's own slot would tear it out of Other.
    EXPECT_FALSE(Box->RemoveChild(Child));
    EXPECT_FALSE(Box->RemoveChild(nullptr));

    EXPECT_EQ(Child->GetParent(), Other);
}

TEST_F(PanelTest, SlotsAndWidgetsStartWithTheirDefaultSettings)
{
    UCanvasPanelSlot* CanvasSlot = Cast<UCanvasPanelSlot>(Make<UCanvasPanel>("Canvas")->AddChild(Make<UBorder>("Frame")));
    const UTextBlock* Text = Make<UTextBlock>("Text");
    UVerticalBoxSlot* BoxSlot = Make<UVerticalBox>("Box")->AddChildToVerticalBox(Make<UTextBlock>("Other"));
    // Asserted, since the checks below dereference both slots.
    ASSERT_NE(CanvasSlot, nullptr);
    ASSERT_NE(BoxSlot, nullptr);

    EXPECT_EQ(CanvasSlot->ZOrder, 0);
    EXPECT_FALSE(CanvasSlot->bAutoSize);
    EXPECT_EQ(BoxSlot->Padding, FMargin());
    EXPECT_EQ(BoxSlot->Size.SizeRule, ESlateSizeRule::Automatic);
    // Fill by default is what stretches children across a box in the layout tests when they set no
    // alignment.
    EXPECT_EQ(BoxSlot->HorizontalAlignment, HAlign_Fill);
    // An entry's number text keeps this size, so the layout tests measure "42" as 24 by 36.
    EXPECT_EQ(Text->Font.Size, 24);
    EXPECT_EQ(Text->Visibility, ESlateVisibility::Visible);
}
TEST_F(PanelTest, ASlotTakesTheNameItsMakerGivesItOncePerPanel)
{
    UVerticalBox* Box = Make<UVerticalBox>("Box");
    UVerticalBox* Other = Make<UVerticalBox>("Other");
    UPanelSlot* Named = Box->AddChildInNamedSlot(Make<UTextBlock>("First"), FName("VerticalBoxSlot_4"));
    // The same name in a second panel is accepted, as each slot has its own panel as outer.
    UPanelSlot* Elsewhere = Other->AddChildInNamedSlot(Make<UTextBlock>("Second"), FName("VerticalBoxSlot_4"));
    ASSERT_NE(Named, nullptr);
    ASSERT_NE(Elsewhere, nullptr);
    EXPECT_EQ(Named->GetName(), "VerticalBoxSlot_4");
    EXPECT_EQ(Elsewhere->GetName(), "VerticalBoxSlot_4") << "names are unique within their panel only";
    EXPECT_NE(Named, Elsewhere);
    UTextBlock* Third = Make<UTextBlock>("Third");
    FScopedLogCapture Capture;

    // The name is taken within Box, so nothing is added at all: Third does not get a slot under
    // some other name, and the panel keeps its one child.
    EXPECT_EQ(Box->AddChildInNamedSlot(Third, FName("VerticalBoxSlot_4")), nullptr);

    EXPECT_EQ(Warnings(Capture), TArray<FString>{"Box already has a slot named VerticalBoxSlot_4: Third was not added"});
    EXPECT_EQ(Box->GetChildrenCount(), 1);
    EXPECT_EQ(Third->GetParent(), nullptr);
}

TEST_F(PanelTest, WidgetAndSlotSettingsAreReflectedUnderTheirNames)
{
    // Type holds the name of the struct or enum for such properties, and a plain word chosen by
    // this test ("text", "bool", "int32") for the others. Class is a function pointer, so the
    // class object is fetched inside the loop.
    const struct
    {
        UClass* (*Class)();
        const char* Property;
        const char* Type;
    } Settings[] = {
        {&UWidget::StaticClass, "Visibility", "ESlateVisibility"},
        {&UTextBlock::StaticClass, "Text", "text"},
        {&UTextBlock::StaticClass, "Font", "SlateFontInfo"},
        {&UTextBlock::StaticClass, "ColorAndOpacity", "LinearColor"},
        {&UTextBlock::StaticClass, "Justification", "ETextJustify"},
        {&UBorder::StaticClass, "Padding", "Margin"},
        {&UBorder::StaticClass, "BrushColor", "LinearColor"},
        {&UBorderSlot::StaticClass, "Padding", "Margin"},
        {&UBorderSlot::StaticClass, "HorizontalAlignment", "EHorizontalAlignment"},
        {&UBorderSlot::StaticClass, "VerticalAlignment", "EVerticalAlignment"},
        {&UVerticalBoxSlot::StaticClass, "Padding", "Margin"},
        {&UVerticalBoxSlot::StaticClass, "Size", "SlateChildSize"},
        {&UHorizontalBoxSlot::StaticClass, "HorizontalAlignment", "EHorizontalAlignment"},
        {&UHorizontalBoxSlot::StaticClass, "VerticalAlignment", "EVerticalAlignment"},
        {&UCanvasPanelSlot::StaticClass, "LayoutData", "AnchorData"},
        {&UCanvasPanelSlot::StaticClass, "bAutoSize", "bool"},
        {&UCanvasPanelSlot::StaticClass, "ZOrder", "int32"},
    };
    for (const auto& Setting : Settings)
    {
        // Adds the property's name to the failures in this round, which otherwise would not tell
        // the row.
        SCOPED_TRACE(Setting.Property);
        const UProperty* Property = Setting.Class()->FindPropertyByName(FName(Setting.Property));
        EXPECT_NE(Property, nullptr);
        if (Property == nullptr)
        {
            continue;
        }
        // Both flags have to be set; one of them is not enough.
        EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
        FString Type;
        // The type's name is found by the kind of property: a struct gives its struct's name, and
        // an enum may be held by either a byte or an enum property, so both are asked.
        // ETextJustify therefore matches whichever way it is stored.
        if (const UStructProperty* Struct = Cast<UStructProperty>(Property))
        {
            Type = Struct->Struct->GetName();
        }
        else if (const UByteProperty* Byte = Cast<UByteProperty>(Property))
        {
            // A byte property may have no enum, and is then a plain number.
            Type = Byte->Enum != nullptr ? Byte->Enum->GetName() : "uint8";
        }
        else if (const UEnumProperty* Enum = Cast<UEnumProperty>(Property))
        {
            Type = Enum->GetEnum()->GetName();
        }
        else
        {
            // Neither a struct nor an enum: text and bool are told apart, and the remaining kinds
            // take the name "int32".
            Type = Property->IsA<UTextProperty>() ? "text" : Property->IsA<UBoolProperty>() ? "bool" : "int32";
        }
        EXPECT_EQ(Type, Setting.Type);
    }
    // The layout structures name their fields as scripts write them.
    const UScriptStruct* Anchors = StaticStruct<FAnchorData>();
    // Looked up in the reflected struct, not in the C++ type, so renaming a field in C++ alone
    // does not affect these checks.
    EXPECT_NE(Anchors->FindPropertyByName(FName("Offsets")), nullptr);
    EXPECT_NE(Anchors->FindPropertyByName(FName("Anchors")), nullptr);
    EXPECT_NE(Anchors->FindPropertyByName(FName("Alignment")), nullptr);
    EXPECT_NE(StaticStruct<FSlateFontInfo>()->FindPropertyByName(FName("TypefaceFontName")), nullptr);
}
} // namespace
