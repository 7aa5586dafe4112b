// The panel class as the engine sees it: its class object, function and property records, its class
// data and tree template, and the copy of the tree every panel gets.

#include "PanelFixture.h"

#include "book/BP_MasterBook.h"
#include "book/BP_MasterPage.h"
#include "content/Widget_Book_PageInfo.h"
#include "content/Widget_Book_QueIndex.h"

#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "Object/Property.h"
#include "UI/Border.h"
#include "UI/CanvasPanel.h"
#include "UI/HorizontalBox.h"
#include "UI/TextBlock.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetTree.h"
#include "World/KismetTextLibrary.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Shared access to the panel's class for the tests below. The tests read the one class object and
// its one template in place, so a test may look at them but must not alter them; changes belong on
// a panel made with CreatePanel.
class PanelClassTest : public FPanelTest
{
protected:
    static UDynamicClass* PanelClass()
    {
        UDynamicClass* Class = Cast<UDynamicClass>(UWidget_Book_Debug_C::StaticClass());
        // The default object is requested for its effect alone and its result dropped, so that
        // callers read TemplateSubobjects, UsedAssets and ReferencedConvertedFields only once that
        // object exists.
        Class->GetDefaultObject();
        return Class;
    }
    // Takes entry 0 without a count check; the test of the class data asserts that there is
    // exactly one entry. The lookup runs afresh on each call and hands out the shared template,
    // not a copy.
    static UWidgetTree* Template() { return Cast<UWidgetTree>(PanelClass()->TemplateSubobjects[0]); }
};

// The part before the dot is the package and the part after it the class; the path test checks the
// package part alone through GetOutermost.
constexpr const char* PanelPath = "/Game/Velloquint/Debug/Widget_Book_Debug.Widget_Book_Debug_C";

TEST_F(PanelClassTest, ClassIsADynamicUserWidgetClassFoundByPath)
{
    // The class is requested before it is looked up by path, so the lookup does not depend on
    // another test having asked for it earlier.
    UClass* Class = UWidget_Book_Debug_C::StaticClass();
    EXPECT_EQ(FindObjectByPath(PanelPath), Class);
    EXPECT_EQ(UWidget_Book_Debug_C::StaticClass(), Class) << "a second request builds nothing";
    EXPECT_EQ(Class->GetClass(), UDynamicClass::StaticClass());
    EXPECT_EQ(Class->GetPathName(), PanelPath);
    EXPECT_EQ(Class->GetOutermost()->GetName(), "/Game/Velloquint/Debug/Widget_Book_Debug");
    EXPECT_EQ(Class->GetSuperClass(), UUserWidget::StaticClass());
    EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
    EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
    // The three groups combine to 0x30A010A0. The comparison is exact, so an additional flag fails
    // it as surely as a missing one.
    EXPECT_EQ(static_cast<uint32>(Class->ClassFlags), 0x10000000u | 0xA010A0u | 0x20000000u);
    EXPECT_EQ(Class->ClassAddReferencedObjects, UUserWidget::StaticClass()->ClassAddReferencedObjects);
    EXPECT_EQ(FindObjectByPath("/Game/Velloquint/Debug/Widget_Book_Debug.Default__Widget_Book_Debug_C"), Class->GetDefaultObject());
}

// --- Function records ---

const char* const FunctionTable[] = {
    "UpdateBookName",      "UpdatePagesInfo",    "UpdateTotalAmountOfPages", "UpdateTurnedPages", "UpdatePreviousIndex",
    "UpdateNextIndex",     "UpdateCueBackwards", "UpdateCueForwards",        "UpdateCueDebug",
};

TEST_F(PanelClassTest, NineCallableFunctionsInTableOrderAndAlphabeticalEntries)
{
    UClass* Class = UWidget_Book_Debug_C::StaticClass();
    // Must stop the test on a wrong count, because the loop uses the class's function index to
    // read FunctionTable and would run past its nine names if the class had more.
    ASSERT_EQ(Class->GetFunctions().Num(), static_cast<int32>(std::size(FunctionTable)));
    for (int32 Index = 0; Index < Class->GetFunctions().Num(); ++Index)
    {
        const UFunction* Function = Class->GetFunctions()[Index];
        SCOPED_TRACE(FunctionTable[Index]);
        EXPECT_EQ(Function->GetName(), FunctionTable[Index]);
        EXPECT_EQ(static_cast<uint32>(Function->FunctionFlags), 0x4020400u);
        EXPECT_EQ(Function->GetOuter(), Class);
        EXPECT_TRUE(Function->HasAllFlags(RF_Public | RF_Transient));
        EXPECT_EQ(Function->GetReturnProperty(), nullptr);
        // Wrapping the literal in std::string makes this a comparison of characters; two plain
        // char pointers would compare addresses. It yields 1 for the last row, index 8, and 0 for
        // the eight before it.
        EXPECT_EQ(Function->NumParms, FunctionTable[Index] == std::string("UpdateCueDebug") ? 1 : 0);
    }
    // The loop has only counted this parameter. Here its name, flags and class are checked, since
    // a call by name sets its argument through the name "MasterBook".
    const UObjectProperty* MasterBook = Cast<UObjectProperty>(Class->FindFunctionByName(FName("UpdateCueDebug"))->GetParam(0));
    ASSERT_NE(MasterBook, nullptr);
    EXPECT_EQ(MasterBook->GetName(), "MasterBook");
    EXPECT_EQ(MasterBook->GetPropertyFlags(), CPF_Parm);
    EXPECT_EQ(MasterBook->PropertyClass, ABP_MasterBook_C::StaticClass());

    // The expected order comes from sorting a copy of the table, so a function added to the table
    // needs no second list. UpdateCueBackwards, for example, moves from seventh place to second,
    // right after UpdateBookName.
    std::vector<std::string> Alphabetical(std::begin(FunctionTable), std::end(FunctionTable));
    std::sort(Alphabetical.begin(), Alphabetical.end());
    std::vector<std::string> Entries;
    // The entries are collected as they stand and not sorted, so the comparison covers their order
    // as well as their names.
    for (const UClass::FNativeFunctionLookup& Entry : Class->GetNativeFunctionTable())
    {
        Entries.push_back(Entry.Name.ToString());
    }
    EXPECT_EQ(Entries, Alphabetical);
}

TEST_F(PanelClassTest, CallsByNameRunTheOverridesOfAPanelDerivedInContent)
{
    // The static_cast holds because the class passed in is UCountingPanel_C itself; CreatePanel
    // returns the base type whatever class it is given.
    UCountingPanel_C* Panel = static_cast<UCountingPanel_C*>(CreatePanel(UCountingPanel_C::StaticClass()));
    ABP_MasterBook_C* Book = BookWithPages({1});

    ASSERT_TRUE(FReflectedCall(Panel, "UpdateNextIndex").Run());
    EXPECT_EQ(Panel->NextIndexUpdates, 1);
    // The argument has to be set before Run, as the call carries it to the function. The direct
    // call above has already raised the count to 1, so the 2 expected below means the refresh
    // added exactly one.
    FReflectedCall Refresh(Panel, "UpdateCueDebug");
    Refresh.Set<ABP_MasterBook_C*>("MasterBook", Book);
    ASSERT_TRUE(Refresh.Run());
    EXPECT_EQ(Panel->NextIndexUpdates, 2) << "the refresh runs each update as a virtual operation";
    EXPECT_EQ(Panel->BookReference, Book);
    // The counting override passes the call on to the panel's own UpdateNextIndex, so this text
    // shows that the base update ran too and not just the counter.
    EXPECT_EQ(Panel->NextIndexText->GetText().ToString(), "Next Index: 0");
}

// --- Property records ---

constexpr EPropertyFlags Public = CPF_NativeAccessSpecifierPublic;
// Pattern of the eight widget members, records 0 to 7. The patterns are compared for equality, so
// each must list the complete set of flags.
constexpr EPropertyFlags NamedWidget = CPF_BlueprintVisible | CPF_ExportObject | CPF_InstancedReference | Public;
// Pattern of BookReference alone, record 8.
constexpr EPropertyFlags DefaultsOnly = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnInstance | Public;
// Pattern of the remaining 50 records, 9 to 58.
constexpr EPropertyFlags Temporary = CPF_Transient | CPF_DuplicateTransient | Public;

TEST_F(PanelClassTest, MembersAreRecordedInOrderWithTheirFlagPatterns)
{
    // Rows stand in record order, which here is alphabetical. The double w in BackwwardsCue is the
    // member's actual name and has to be spelled alike in the tree table, because members are
    // matched to widgets by name. Each class is given as a function, called only when its row is
    // checked.
    const struct
    {
        const char* Name;
        UClass* (*Class)();
    } Widgets[] = {
        {"BackwwardsCue", &UVerticalBox::StaticClass},   {"BookNameText", &UTextBlock::StaticClass},
        {"ForwardCue", &UVerticalBox::StaticClass},      {"NextIndexText", &UTextBlock::StaticClass},
        {"PagesInfo", &UVerticalBox::StaticClass},       {"PreviousIndexText", &UTextBlock::StaticClass},
        {"TotalAmountText", &UTextBlock::StaticClass},   {"TurnedPagesText", &UTextBlock::StaticClass},
    };
    const TArray<UProperty*>& Records = UWidget_Book_Debug_C::StaticClass()->GetProperties();
    // Fatal on a wrong count, since the fixed indices below, 0 to 8, rely on it. A member added to
    // the panel changes this number and may shift the ranges.
    ASSERT_EQ(Records.Num(), 59);
    for (int32 Index = 0; Index < 8; ++Index)
    {
        const UObjectProperty* Record = Cast<UObjectProperty>(Records[Index]);
        EXPECT_NE(Record, nullptr);
        // A record of the wrong kind is reported and skipped, not asserted, so the other rows are
        // still checked in the same run.
        if (Record == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Record->GetName(), Widgets[Index].Name);
        EXPECT_EQ(Record->GetPropertyFlags(), NamedWidget) << Widgets[Index].Name;
        EXPECT_EQ(Record->PropertyClass, Widgets[Index].Class()) << Widgets[Index].Name;
    }
    const UObjectProperty* BookReference = Cast<UObjectProperty>(Records[8]);
    ASSERT_NE(BookReference, nullptr);
    EXPECT_EQ(BookReference->GetName(), "BookReference");
    EXPECT_EQ(BookReference->GetPropertyFlags(), DefaultsOnly);
    EXPECT_EQ(BookReference->PropertyClass, ABP_MasterBook_C::StaticClass());

    int32 Arrays = 0;
    for (int32 Index = 9; Index < Records.Num(); ++Index)
    {
        const UProperty* Record = Records[Index];
        SCOPED_TRACE(Record->GetName());
        EXPECT_EQ(Record->GetPropertyFlags(), Temporary);
        // A dimension of 1 for the array members too: they are recorded as one dynamic array each,
        // not as a fixed run of elements.
        EXPECT_EQ(Record->GetArrayDim(), 1);
        EXPECT_TRUE(Record->HasAllFlags(RF_Public | RF_Transient));
        if (const UArrayProperty* Array = Cast<UArrayProperty>(Record))
        {
            ++Arrays;
            // The element record carries no flags of its own; the Temporary pattern sits on the
            // array's record only.
            EXPECT_EQ(Array->Inner->GetPropertyFlags(), CPF_None);
            EXPECT_TRUE(Array->Inner->IsA<UStructProperty>());
            // Guards the static_cast below, which does no check of its own.
            if (!(Array->Inner->IsA<UStructProperty>()))
            {
                continue;
            }
            EXPECT_EQ(static_cast<const UStructProperty*>(Array->Inner)->Struct, StaticStruct<FFormatArgumentData>());
        }
        if (const UBoolProperty* Flag = Cast<UBoolProperty>(Record))
        {
            // The setter writes 1 into exactly the bool's place in a panel-sized block.
            EXPECT_NE(Flag->GetSetter(), nullptr);
            if (Flag->GetSetter() == nullptr)
            {
                continue;
            }
            EXPECT_EQ(Flag->GetContainerSize(), static_cast<int32>(sizeof(UWidget_Book_Debug_C)));
            // Raw zeroed bytes stand in for a panel, so nothing is constructed and whatever is not
            // zero afterwards was written by the setter.
            std::vector<uint8> Block(sizeof(UWidget_Book_Debug_C), 0);
            Flag->GetSetter()(Block.data());
            EXPECT_EQ(Block[static_cast<std::size_t>(Flag->GetOffset())], 1);
            // The line above proves the right byte was set; this one proves that no second byte
            // became 1.
            EXPECT_EQ(std::count(Block.begin(), Block.end(), 1), 1);
        }
    }
    EXPECT_EQ(Arrays, 7);
    // 59 member records plus one element record for each of the 7 arrays gives 66.
    EXPECT_EQ(Records.Num() + Arrays, 66) << "property records, the arrays' element records included";
}

// --- Class data ---

TEST_F(PanelClassTest, ClassDataNamesTheBookTheEntryClassesAndTheTreeTemplate)
{
    UDynamicClass* Class = PanelClass();
    ASSERT_EQ(Class->ReferencedConvertedFields.Num(), 2);
    EXPECT_EQ(Class->ReferencedConvertedFields[0], ABP_MasterBook_C::StaticClass());
    EXPECT_EQ(Class->ReferencedConvertedFields[1], ABP_MasterPage_C::StaticClass());
    ASSERT_EQ(Class->UsedAssets.Num(), 2);
    EXPECT_EQ(Class->UsedAssets[0], UWidget_Book_PageInfo_C::StaticClass());
    EXPECT_EQ(Class->UsedAssets[0]->GetPathName(), "/Game/Velloquint/Debug/Widget_Book_PageInfo.Widget_Book_PageInfo_C");
    EXPECT_EQ(Class->UsedAssets[1], UWidget_Book_QueIndex_C::StaticClass());
    ASSERT_EQ(Class->TemplateSubobjects.Num(), 1);
    const UWidgetTree* Tree = Template();
    ASSERT_NE(Tree, nullptr);
    EXPECT_EQ(Tree->GetName(), "WidgetTree");
    EXPECT_EQ(Tree->GetOuter(), Class);
    // The tree itself is public and transactional, while the widgets and slots inside it carry a
    // different set, checked in the template test.
    EXPECT_EQ(Tree->GetFlags(), RF_Public | RF_Transactional);
}

TEST_F(PanelClassTest, ClassDataIsMadeOnceAndOnlyForExactlyThePanelClass)
{
    UDynamicClass* Class = PanelClass();
    // Keeps the pointer to compare later: a template rebuilt in place would leave the count at 1
    // but change the address.
    const UObject* Tree = Class->TemplateSubobjects[0];

    // Three occasions on which the data could be added again: creating a panel, creating a derived
    // panel, and requesting the derived class's default object.
    CreatePanel();
    CreatePanel(UCountingPanel_C::StaticClass());
    UCountingPanel_C::StaticClass()->GetDefaultObject();

    EXPECT_EQ(Class->TemplateSubobjects.Num(), 1);
    EXPECT_EQ(Class->TemplateSubobjects[0], Tree);
    EXPECT_EQ(Class->UsedAssets.Num(), 2);
    EXPECT_EQ(Class->ReferencedConvertedFields.Num(), 2);
    const UDynamicClass* Derived = Cast<UDynamicClass>(UCountingPanel_C::StaticClass());
    // The derived class keeps empty lists of its own, yet its panels still receive a tree, as the
    // test of the panels' copies shows. The template therefore has to be found through the parent
    // class.
    EXPECT_TRUE(Derived->TemplateSubobjects.IsEmpty());
    EXPECT_TRUE(Derived->UsedAssets.IsEmpty());
    EXPECT_TRUE(Derived->ReferencedConvertedFields.IsEmpty());
}

// --- The tree template ---

// One widget of the tree, as the panel's table gives it.
struct FTreeRow
{
    const char* Name;
    const char* Class;
    int32 Depth;
    // Null for the root, the one widget that sits in no slot; SlotClass is null with it.
    const char* SlotName;
    const char* SlotClass;
    bool bMember;
};

// Rows run depth first, each parent directly before its children, and a row's parent is the
// nearest row above it with a depth one less. ForwardCue at depth 5 thus belongs to Forwards at 4,
// inside HorizontalBox_206 at 3. Slot names are unique only within one parent, so
// VerticalBoxSlot_3 appears under both Forwards and Backwards, and their numbers do not follow the
// child order. Eight rows are marked as members, matching the eight widget records.
const FTreeRow TreeRows[] = {
    {"CanvasPanel_0", "CanvasPanel", 0, nullptr, nullptr, false},
    {"Border_518", "Border", 1, "CanvasPanelSlot_3", "CanvasPanelSlot", false},
    {"VerticalBox_242", "VerticalBox", 2, "BorderSlot_0", "BorderSlot", false},
    {"BookNameText", "TextBlock", 3, "VerticalBoxSlot_2", "VerticalBoxSlot", true},
    {"TotalAmountText", "TextBlock", 3, "VerticalBoxSlot_1", "VerticalBoxSlot", true},
    {"TurnedPagesText", "TextBlock", 3, "VerticalBoxSlot_7", "VerticalBoxSlot", true},
    {"NextIndexText", "TextBlock", 3, "VerticalBoxSlot_5", "VerticalBoxSlot", true},
    {"PreviousIndexText", "TextBlock", 3, "VerticalBoxSlot_6", "VerticalBoxSlot", true},
    {"HorizontalBox_206", "HorizontalBox", 3, "VerticalBoxSlot_0", "VerticalBoxSlot", false},
    {"Forwards", "VerticalBox", 4, "HorizontalBoxSlot_4", "HorizontalBoxSlot", false},
    {"ForwardCueText", "TextBlock", 5, "VerticalBoxSlot_3", "VerticalBoxSlot", false},
    {"ForwardCue", "VerticalBox", 5, "VerticalBoxSlot_4", "VerticalBoxSlot", true},
    {"Backwards", "VerticalBox", 4, "HorizontalBoxSlot_2", "HorizontalBoxSlot", false},
    {"BackwardsCueText", "TextBlock", 5, "VerticalBoxSlot_3", "VerticalBoxSlot", false},
    {"BackwwardsCue", "VerticalBox", 5, "VerticalBoxSlot_4", "VerticalBoxSlot", true},
    {"Border_266", "Border", 1, "CanvasPanelSlot_2", "CanvasPanelSlot", false},
    {"VerticalBox_796", "VerticalBox", 2, "BorderSlot_0", "BorderSlot", false},
    {"TextBlock_155", "TextBlock", 3, "VerticalBoxSlot_1", "VerticalBoxSlot", false},
    {"PagesInfo", "VerticalBox", 3, "VerticalBoxSlot_0", "VerticalBoxSlot", true},
};

// Flattens the tree in visiting order and drops the depths. The pointers refer to the tree's own
// widgets, not to copies.
std::vector<const UWidget*> WidgetsOf(const UWidgetTree& Tree)
{
    std::vector<const UWidget*> Widgets;
    Tree.ForEachWidget([&Widgets](UWidget& Widget, int32) { Widgets.push_back(&Widget); });
    return Widgets;
}

// Walks the tree against the table: names, classes, depths, slots and member marks; an empty list
// means it matches.
std::vector<std::string> TreeMismatches(const UWidgetTree& Tree)
{
    std::vector<std::string> Mismatches;
    std::vector<std::pair<const UWidget*, int32>> Visited;
    Tree.ForEachWidget([&Visited](UWidget& Widget, int32 Depth) { Visited.push_back({&Widget, Depth}); });
    // With a different count the rows could not be paired by index, so the count alone is reported
    // instead of a mismatch for every later row.
    if (Visited.size() != std::size(TreeRows))
    {
        return {"the tree holds " + std::to_string(Visited.size()) + " widgets"};
    }
    for (std::size_t Index = 0; Index < Visited.size(); ++Index)
    {
        const auto [Widget, Depth] = Visited[Index];
        const FTreeRow& Row = TreeRows[Index];
        // Both sides turn a missing slot into "none", which lets the root match its null entries
        // and makes a slot missing elsewhere show up as a mismatch.
        const std::string SlotName = Widget->Slot != nullptr ? Widget->Slot->GetName() : "none";
        const std::string SlotClass = Widget->Slot != nullptr ? Widget->Slot->GetClass()->GetName() : "none";
        // Besides the table's columns this checks ownership: every widget has the tree as its
        // outer, however deep it sits, while a slot has the parent widget that holds it.
        const bool bMatches = Widget->GetName() == Row.Name && Widget->GetClass()->GetName() == Row.Class && Depth == Row.Depth &&
                              SlotName == (Row.SlotName != nullptr ? Row.SlotName : "none") &&
                              SlotClass == (Row.SlotClass != nullptr ? Row.SlotClass : "none") && Widget->bIsVariable == Row.bMember &&
                              Widget->GetOuter() == &Tree && (Widget->Slot == nullptr || Widget->Slot->GetOuter() == Widget->GetParent());
        if (!bMatches)
        {
            // The text gives names, classes and slot. If those agree with the table, the
            // difference lies in the depth, the member mark or an outer.
            Mismatches.push_back("row " + std::to_string(Index) + ": " + Widget->GetName() + " " + Widget->GetClass()->GetName() + " in " +
                                 SlotName + " (" + SlotClass + ")");
        }
    }
    return Mismatches;
}

TEST_F(PanelClassTest, TemplateHoldsEveryWidgetAndSlotOfTheTableInOrder)
{
    const UWidgetTree* Tree = Template();
    // Compared with an empty list instead of testing for emptiness, so a failure prints the
    // mismatching rows.
    EXPECT_EQ(TreeMismatches(*Tree), std::vector<std::string>{});
    EXPECT_EQ(Tree->RootWidget->GetName(), "CanvasPanel_0");
    for (const UWidget* Widget : WidgetsOf(*Tree))
    {
        SCOPED_TRACE(Widget->GetName());
        EXPECT_EQ(Widget->GetFlags(), RF_Transactional | RF_WasLoaded | RF_LoadCompleted);
        if (Widget->Slot != nullptr)
        {
            EXPECT_EQ(Widget->Slot->GetFlags(), RF_Transactional | RF_WasLoaded | RF_LoadCompleted);
            // Checks the link back: the widget points to its slot and the slot must point to the
            // same widget.
            EXPECT_EQ(Widget->Slot->Content, Widget);
        }
    }
    // The lists are empty until a refresh fills them.
    for (const char* List : {"ForwardCue", "BackwwardsCue", "PagesInfo"})
    {
        EXPECT_EQ(Tree->FindWidget<UVerticalBox>(FName(List))->GetChildrenCount(), 0) << List;
    }
}

TEST_F(PanelClassTest, TemplateSettingsAreTheTablesAndTheRestTheDefaults)
{
    const UWidgetTree* Tree = Template();
    const auto CanvasSlotOf = [Tree](const char* Name) { return Cast<UCanvasPanelSlot>(Tree->FindWidget(FName(Name))->Slot); };
    const UCanvasPanelSlot* Summary = CanvasSlotOf("Border_518");
    // Both anchor points are the parent's top right corner and the alignment picks the box's own
    // top right corner, so the offsets move that corner 10 left and 10 down. In a viewport 1280
    // wide it lands at (1270, 10). The size comes from the content, as bAutoSize is set.
    EXPECT_EQ(Summary->LayoutData.Anchors, (FAnchors{FVector2D(1.0f, 0.0f), FVector2D(1.0f, 0.0f)}));
    EXPECT_EQ(Summary->LayoutData.Alignment, FVector2D(1.0f, 0.0f));
    EXPECT_EQ(Summary->LayoutData.Offsets, FMargin(-10.0f, 10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Summary->bAutoSize);
    EXPECT_EQ(Summary->ZOrder, 0);
    const UCanvasPanelSlot* Content = CanvasSlotOf("Border_266");
    // The same scheme for the bottom right corner, with both offsets negative: at 1280 by 720 the
    // corner lands at (1270, 710), and the box grows up and to the left.
    EXPECT_EQ(Content->LayoutData.Anchors, (FAnchors{FVector2D(1.0f, 1.0f), FVector2D(1.0f, 1.0f)}));
    EXPECT_EQ(Content->LayoutData.Alignment, FVector2D(1.0f, 1.0f));
    EXPECT_EQ(Content->LayoutData.Offsets, FMargin(-10.0f, -10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Content->bAutoSize);
    EXPECT_EQ(Content->ZOrder, 0);

    for (const char* Name : {"Border_518", "Border_266"})
    {
        const UBorder* Border = Tree->FindWidget<UBorder>(FName(Name));
        // This padding and the slot's below add up, which puts the content 20 units inside the
        // border on each side.
        EXPECT_EQ(Border->Padding, FMargin(10.0f)) << Name;
        EXPECT_EQ(Border->BrushColor, FLinearColor(0.0f, 0.0f, 0.0f, 0.25f)) << Name;
        EXPECT_EQ(Cast<UBorderSlot>(Border->GetSlots()[0])->Padding, FMargin(10.0f)) << Name;
    }
    // The margin's order is left, top, right, bottom, so the 20 lies to the right of the forward
    // column and separates it from the backward one.
    EXPECT_EQ(Cast<UHorizontalBoxSlot>(Tree->FindWidget(FName("Forwards"))->Slot)->Padding, FMargin(0.0f, 0.0f, 20.0f, 0.0f));

    // Every box slot but the forward column's keeps the defaults of its class.
    const UBoxPanelSlot* Defaults = UVerticalBoxSlot::StaticClass()->GetDefaultObject<UVerticalBoxSlot>();
    for (const UWidget* Widget : WidgetsOf(*Tree))
    {
        // The cast gives null for canvas and border slots, which limits the check to vertical and
        // horizontal box slots. Both kinds are held against the vertical slot's defaults through
        // their common base.
        const UBoxPanelSlot* Slot = Cast<UBoxPanelSlot>(Widget->Slot);
        if (Slot != nullptr && Widget->GetName() != "Forwards")
        {
            EXPECT_EQ(Slot->Padding, Defaults->Padding) << Widget->GetName();
            EXPECT_EQ(Slot->Size, Defaults->Size) << Widget->GetName();
            EXPECT_EQ(Slot->HorizontalAlignment, Defaults->HorizontalAlignment) << Widget->GetName();
            EXPECT_EQ(Slot->VerticalAlignment, Defaults->VerticalAlignment) << Widget->GetName();
        }
    }
}

TEST_F(PanelClassTest, TemplateTextsAreLocalizableTextsOfThePanelNamespace)
{
    // The two headings, the book's name and "Book Content:", use size 14 and no named typeface,
    // which prints as "None"; the other six use size 12 and "Regular".
    const struct
    {
        const char* Widget;
        const char* Source;
        const char* Key;
        int32 FontSize;
        const char* Typeface;
    } Texts[] = {
        {"BookNameText", "Book name", "3D9127614865E9B86B9BD7BC82D2ADF3", 14, "None"},
        {"TotalAmountText", "Total Amount Of Pages", "08BE51284A7D252117314C9FE3D7CBA8", 12, "Regular"},
        {"TurnedPagesText", "Turned Pages", "B06AFB9541DC6645B353BBB4F04E3DDE", 12, "Regular"},
        {"NextIndexText", "Next Index", "8A8062E946B3407384984688F2838370", 12, "Regular"},
        {"PreviousIndexText", "Previous Index", "204E7CFD48AE9CD29C90CC80C6224398", 12, "Regular"},
        {"ForwardCueText", "Forward Cue", "931F0D594F8434DEDE56259C15736C85", 12, "Regular"},
        {"BackwardsCueText", "Backward Cue", "21A6EEEE4332B906DB703BB1CAFE3A12", 12, "Regular"},
        {"TextBlock_155", "Book Content:", "548793844CA51EE2DE05DCB84E22E4AA", 14, "None"},
    };
    const UWidgetTree* Tree = Template();
    const UTextBlock* Defaults = UTextBlock::StaticClass()->GetDefaultObject<UTextBlock>();
    for (const auto& Expected : Texts)
    {
        SCOPED_TRACE(Expected.Widget);
        const UTextBlock* Block = Tree->FindWidget<UTextBlock>(FName(Expected.Widget));
        EXPECT_NE(Block, nullptr);
        if (Block == nullptr)
        {
            continue;
        }
        const FText Text = Block->GetText();
        // A text made from a plain string, as with FText::FromString, has no namespace or key to
        // translate by, so the source string alone would not tell the two apart.
        EXPECT_TRUE(Text.IsLocalizable());
        EXPECT_EQ(Text.GetNamespace(), "[956F1A144ABF17964C7C469141E08024]");
        // Translations are looked up by namespace and key, so a changed key would lose them even
        // with the same source string.
        EXPECT_EQ(Text.GetKey(), Expected.Key);
        EXPECT_EQ(Text.ToString(), Expected.Source);
        EXPECT_EQ(Block->Font.Size, Expected.FontSize);
        EXPECT_EQ(Block->Font.TypefaceFontName.ToString(), Expected.Typeface);
        // Colour and justification are compared with the class's default object, not with
        // literals, so the check follows a change of those defaults.
        EXPECT_EQ(Block->ColorAndOpacity, Defaults->ColorAndOpacity);
        EXPECT_EQ(Block->Justification, Defaults->Justification);
    }
}

// --- Each panel's own tree ---

TEST_F(PanelClassTest, EveryPanelGetsItsOwnCopyWithItsMembersBoundByName)
{
    UWidget_Book_Debug_C* First = CreatePanel();
    UWidget_Book_Debug_C* Second = CreatePanel();
    // The derived panel is included because its class has no template of its own and must still
    // end up with the same tree and bound members.
    UWidget_Book_Debug_C* Derived = CreatePanel(UCountingPanel_C::StaticClass());

    for (UWidget_Book_Debug_C* Panel : {First, Second, Derived})
    {
        SCOPED_TRACE(Panel->GetName());
        EXPECT_NE(Panel->WidgetTree, nullptr);
        if (Panel->WidgetTree == nullptr)
        {
            continue;
        }
        EXPECT_NE(Panel->WidgetTree, Template());
        EXPECT_EQ(Panel->WidgetTree->GetName(), "WidgetTree");
        EXPECT_EQ(Panel->WidgetTree->GetOuter(), Panel);
        // The copy is held against the same table as the template, which also proves that its
        // widgets have the copy as their outer and not the template.
        EXPECT_EQ(TreeMismatches(*Panel->WidgetTree), std::vector<std::string>{});
        const struct
        {
            UWidget* Member;
            const char* Name;
        } Members[] = {
            {Panel->BackwwardsCue, "BackwwardsCue"},     {Panel->BookNameText, "BookNameText"},
            {Panel->ForwardCue, "ForwardCue"},           {Panel->NextIndexText, "NextIndexText"},
            {Panel->PagesInfo, "PagesInfo"},             {Panel->PreviousIndexText, "PreviousIndexText"},
            {Panel->TotalAmountText, "TotalAmountText"}, {Panel->TurnedPagesText, "TurnedPagesText"},
        };
        for (const auto& Member : Members)
        {
            // Compares addresses, so a member left pointing at the template's widget or at another
            // panel's would fail although the name is the same.
            EXPECT_EQ(Member.Member, Panel->WidgetTree->FindWidget(FName(Member.Name))) << Member.Name;
        }
        EXPECT_EQ(Panel->BookReference, nullptr);
    }
    EXPECT_NE(First->BookNameText, Second->BookNameText);
    // The slots of one name under different panels stand side by side.
    const UBorder* Summary = First->WidgetTree->FindWidget<UBorder>(FName("Border_518"));
    // Both borders name their slot BorderSlot_0. The names do not clash because each slot has its
    // own border as outer, and the check below confirms they are two objects.
    const UBorder* Content = First->WidgetTree->FindWidget<UBorder>(FName("Border_266"));
    EXPECT_EQ(Summary->GetSlots()[0]->GetName(), "BorderSlot_0");
    EXPECT_EQ(Content->GetSlots()[0]->GetName(), "BorderSlot_0");
    EXPECT_NE(Summary->GetSlots()[0], Content->GetSlots()[0]);
    // Changing a panel's copy changes neither the template nor another panel.
    First->BookNameText->SetText(FText::FromString("changed"));
    // Read after the first panel's text was changed: a widget shared with the template or the
    // second panel would now say "changed".
    EXPECT_EQ(Template()->FindWidget<UTextBlock>(FName("BookNameText"))->GetText().ToString(), "Book name");
    EXPECT_EQ(Second->BookNameText->GetText().ToString(), "Book name");
}
} // namespace
