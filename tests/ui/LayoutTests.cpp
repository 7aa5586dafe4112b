// The layout pass: desired sizes from texts, paddings and stacking, and the places panels give
// their children by slot settings.

#include "TestWidgets.h"
#include "UITestFixture.h"

#include "UI/Border.h"
#include "UI/CanvasPanel.h"
#include "UI/HorizontalBox.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetLayout.h"
#include "UI/WidgetTree.h"

#include <ostream>

// GoogleTest finds this by argument-dependent lookup when an EXPECT_EQ on a geometry fails, so it
// stands in the global namespace with the type. Inside the unnamed namespace below, that lookup
// would miss it and failures would lose the readable position and size.
inline void PrintTo(const FWidgetGeometry& Geometry, std::ostream* Stream)
{
    *Stream << "at " << Geometry.Position.X << "," << Geometry.Position.Y << " size " << Geometry.Size.X << "x" << Geometry.Size.Y;
}

namespace
{
// Builds its widgets in Owner's tree through Make and compares the places LayOutWidget gives them
// with figures worked out by hand.
class LayoutTest : public UIWidgetTreeTest
{
protected:
    // The font size is passed in because the expected sizes scale with it: at 10, a text of four
    // characters measures 20 by 15. A null Name leaves the naming to Make.
    UTextBlock* MakeText(const char* Name, const char* Text, int32 FontSize)
    {
        UTextBlock* Block = Make<UTextBlock>(Name);
        Block->SetText(FText::FromString(Text));
        Block->Font.Size = FontSize;
        return Block;
    }

    // The places of Root and everything below it, laid out in Area, by widget name.
    FWidgetGeometry PlaceOf(const UWidget* Root, const FWidgetGeometry& Area, const char* Name) const
    {
        // Each call lays out the whole tree again and searches the flat result, so slot settings
        // changed between two calls take effect. The first entry with the name wins, so a widget
        // looked up here needs a name unique below Root, nested trees included.
        TArray<FLaidOutWidget> LaidOut;
        LayOutWidget(*Root, Area, LaidOut);
        for (const FLaidOutWidget& Entry : LaidOut)
        {
            if (Entry.Widget->GetName() == Name)
            {
                return Entry.Geometry;
            }
        }
        // ADD_FAILURE because FAIL needs a function that returns void. The test goes on and
        // compares the default geometry returned here with the expected one.
        ADD_FAILURE() << Name << " was not laid out";
        return {};
    }
};

FWidgetGeometry At(float X, float Y, float Width, float Height)
{
    return {FVector2D(X, Y), FVector2D(Width, Height)};
}

// A character is half the font size wide and the line one and a half times the font size high:
// "Book name" has 9 characters at size 14, so 9 * 7 = 63 by 21, and "Wide" at 24 gives 4 * 12 = 48
// by 36.
TEST_F(LayoutTest, ATextAsksForOneLineOfAFixedAdvancePerCharacter)
{
    const struct
    {
        const char* Text;
        int32 FontSize;
        FVector2D Desired;
    } Cases[] = {
        {"Book name", 14, FVector2D(63.0f, 21.0f)},
        {"Next Index: 12", 12, FVector2D(84.0f, 18.0f)},
        {"", 12, FVector2D(0.0f, 18.0f)},
        // One character each, whatever their length in UTF-8.
        {"\xC3\xA9t\xC3\xA9", 10, FVector2D(15.0f, 15.0f)},
        {"Wide", 24, FVector2D(48.0f, 36.0f)},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(MakeText(nullptr, Case.Text, Case.FontSize)->GetDesiredSize(), Case.Desired) << Case.Text;
    }
}

TEST_F(LayoutTest, BoxesStackTheirChildrenInsideTheirSlotsPaddings)
{
    UVerticalBox* Column = Make<UVerticalBox>("Column");
    UVerticalBoxSlot* Top = Column->AddChildToVerticalBox(MakeText("Top", "abcd", 10));
    // FMargin takes left, top, right, bottom, so Top starts 1 in and 2 down, and its slot takes 24
    // by 21 around a text of 20 by 15.
    Top->Padding = FMargin(1.0f, 2.0f, 3.0f, 4.0f);
    Column->AddChildToVerticalBox(MakeText("Bottom", "ab", 10));
    UHorizontalBox* Row = Make<UHorizontalBox>("Row");
    // The 20 on the right lies between Column and Side: the row counts it in its width, while
    // Column itself stays 24 wide.
    Cast<UHorizontalBoxSlot>(Row->AddChild(Column))->Padding = FMargin(0.0f, 0.0f, 20.0f, 0.0f);
    Row->AddChild(MakeText("Side", "abcdef", 10));

    // The column: 4 + 20 wide and 2 + 15 + 4 high for the top, then 15 for the bottom.
    EXPECT_EQ(Column->GetDesiredSize(), FVector2D(24.0f, 36.0f));
    EXPECT_EQ(Row->GetDesiredSize(), FVector2D(24.0f + 20.0f + 30.0f, 36.0f));

    // The area is just the row's desired size. Side starts at 100 + 24 + 20 = 144 and Bottom at 50
    // + 21 = 71, below Top's slot. Bottom is 24 wide although its text needs 10, and Side 36 high
    // although it needs 15: the default alignment fills across the stacking direction.
    const FWidgetGeometry Area = At(100.0f, 50.0f, 74.0f, 36.0f);
    EXPECT_EQ(PlaceOf(Row, Area, "Column"), At(100.0f, 50.0f, 24.0f, 36.0f));
    EXPECT_EQ(PlaceOf(Row, Area, "Top"), At(101.0f, 52.0f, 20.0f, 15.0f));
    EXPECT_EQ(PlaceOf(Row, Area, "Bottom"), At(100.0f, 71.0f, 24.0f, 15.0f));
    EXPECT_EQ(PlaceOf(Row, Area, "Side"), At(144.0f, 50.0f, 30.0f, 36.0f));
}

TEST_F(LayoutTest, BoxSlotsAlignAcrossTheBoxAndFillSlotsShareWhatIsLeft)
{
    UVerticalBox* Column = Make<UVerticalBox>("Column");
    // A child 10 wide in a width of 100 is put at 0, at (100 - 10) / 2 = 45 or at 90, while
    // HAlign_Fill stretches it to 100. Value counts for Fill slots only: the automatic ones carry
    // 1 as well, yet the shares are 155 / 5 = 31 and 4 * 31 = 124.
    const struct
    {
        const char* Name;
        EHorizontalAlignment Alignment;
        ESlateSizeRule::Type Rule;
        float Value;
        FWidgetGeometry Place;
    } Cases[] = {
        {"Left", HAlign_Left, ESlateSizeRule::Automatic, 1.0f, At(0.0f, 0.0f, 10.0f, 15.0f)},
        {"Centred", HAlign_Center, ESlateSizeRule::Automatic, 1.0f, At(45.0f, 15.0f, 10.0f, 15.0f)},
        {"Right", HAlign_Right, ESlateSizeRule::Automatic, 1.0f, At(90.0f, 30.0f, 10.0f, 15.0f)},
        // 200 high less the three of 15 leaves 155, shared one to four.
        {"OneShare", HAlign_Fill, ESlateSizeRule::Fill, 1.0f, At(0.0f, 45.0f, 100.0f, 31.0f)},
        {"FourShares", HAlign_Fill, ESlateSizeRule::Fill, 4.0f, At(0.0f, 76.0f, 100.0f, 124.0f)},
    };
    // Two loops, since a share depends on the siblings: the places are right only once all the
    // slots are set.
    for (const auto& Case : Cases)
    {
        UVerticalBoxSlot* Slot = Column->AddChildToVerticalBox(MakeText(Case.Name, "ab", 10));
        Slot->HorizontalAlignment = Case.Alignment;
        Slot->Size = FSlateChildSize{Case.Value, Case.Rule};
    }
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(PlaceOf(Column, At(0.0f, 0.0f, 100.0f, 200.0f), Case.Name), Case.Place) << Case.Name;
    }
}

TEST_F(LayoutTest, ABorderAddsItsPaddingAndItsSlotsAroundItsChild)
{
    UBorder* Frame = Make<UBorder>("Frame");
    Frame->Padding = FMargin(10.0f);
    UBorderSlot* Slot = Cast<UBorderSlot>(Frame->AddChild(MakeText("Inside", "abcd", 10)));
    Slot->Padding = FMargin(1.0f, 2.0f, 3.0f, 4.0f);

    // Across, 20 of the text, 1 + 3 of the slot and 10 + 10 of the border make 44; down, 15 + 6 +
    // 20 make 41. Given exactly this room at 5,5, the child starts at 5 + 10 + 1 = 16 and 5 + 10 +
    // 2 = 17.
    EXPECT_EQ(Frame->GetDesiredSize(), FVector2D(20.0f + 4.0f + 20.0f, 15.0f + 6.0f + 20.0f));
    EXPECT_EQ(PlaceOf(Frame, At(5.0f, 5.0f, 44.0f, 41.0f), "Inside"), At(16.0f, 17.0f, 20.0f, 15.0f));
    // A larger place: the child fills what is inside both paddings, or keeps its size when aligned.
    EXPECT_EQ(PlaceOf(Frame, At(0.0f, 0.0f, 100.0f, 100.0f), "Inside"), At(11.0f, 12.0f, 76.0f, 74.0f));
    // The room inside both paddings starts at 11,12 and is 76 by 74. Aligned right, the text
    // starts at 11 + 76 - 20 = 67; centred, at 12 + (74 - 15) / 2 = 41.5, so places are not
    // rounded to whole units.
    Slot->HorizontalAlignment = HAlign_Right;
    Slot->VerticalAlignment = VAlign_Center;
    EXPECT_EQ(PlaceOf(Frame, At(0.0f, 0.0f, 100.0f, 100.0f), "Inside"), At(67.0f, 41.5f, 20.0f, 15.0f));
    // Without a child it is its padding alone.
    EXPECT_EQ(Make<UBorder>("Empty")->GetDesiredSize(), FVector2D(8.0f, 4.0f));
}

TEST_F(LayoutTest, ACanvasPlacesChildrenByAnchorsAlignmentAndOffsets)
{
    UCanvasPanel* Canvas = Make<UCanvasPanel>("Canvas");
    // With both anchors at one point, a child's position is anchor * canvas size + offset -
    // alignment * child size. TopRight: 400 - 10 - 20 = 370 across. Centre: 150 - 7.5 = 142.5
    // down. With the anchors apart, the four offsets are insets: Stretched is 400 - 10 - 30 = 360
    // wide and 300 - 20 - 40 = 240 high.
    const struct
    {
        const char* Name;
        FAnchors Anchors;
        FVector2D Alignment;
        FMargin Offsets;
        bool bAutoSize;
        FWidgetGeometry Place;
    } Cases[] = {
        // The offsets' right and bottom are the size, unless the child takes its desired one (20x15).
        {"TopLeft", {}, FVector2D(), FMargin(5.0f, 6.0f, 100.0f, 30.0f), false, At(5.0f, 6.0f, 100.0f, 30.0f)},
        {"TopRight", {FVector2D(1.0f, 0.0f), FVector2D(1.0f, 0.0f)}, FVector2D(1.0f, 0.0f), FMargin(-10.0f, 10.0f, 0.0f, 0.0f), true,
         At(370.0f, 10.0f, 20.0f, 15.0f)},
        {"BottomRight", {FVector2D(1.0f, 1.0f), FVector2D(1.0f, 1.0f)}, FVector2D(1.0f, 1.0f), FMargin(-10.0f, -10.0f, 0.0f, 0.0f), true,
         At(370.0f, 275.0f, 20.0f, 15.0f)},
        {"Centre", {FVector2D(0.5f, 0.5f), FVector2D(0.5f, 0.5f)}, FVector2D(0.5f, 0.5f), FMargin(), true, At(190.0f, 142.5f, 20.0f, 15.0f)},
        // Stretched between the anchors, left and top in from the first, right and bottom from the second.
        {"Stretched", {FVector2D(0.0f, 0.0f), FVector2D(1.0f, 1.0f)}, FVector2D(), FMargin(10.0f, 20.0f, 30.0f, 40.0f), false,
         At(10.0f, 20.0f, 360.0f, 240.0f)},
    };
    for (const auto& Case : Cases)
    {
        UCanvasPanelSlot* Slot = Cast<UCanvasPanelSlot>(Canvas->AddChild(MakeText(Case.Name, "abcd", 10)));
        // The structure takes offsets, anchors, alignment, which is not the order of the columns
        // above.
        Slot->LayoutData = FAnchorData{Case.Offsets, Case.Anchors, Case.Alignment};
        Slot->bAutoSize = Case.bAutoSize;
    }
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(PlaceOf(Canvas, At(0.0f, 0.0f, 400.0f, 300.0f), Case.Name), Case.Place) << Case.Name;
    }
    // Zero in spite of its children, so a parent that goes by desired sizes would reserve no room
    // for it.
    EXPECT_EQ(Canvas->GetDesiredSize(), FVector2D()) << "a canvas takes the place it is given";
}

TEST_F(LayoutTest, AUserWidgetsRootCoversItAndNestedTreesAreLaidOutDepthFirst)
{
    UVerticalBox* Column = Make<UVerticalBox>("Column");
    UTestCueEntry* Entry = Tree->ConstructWidget<UTestCueEntry>(UTestCueEntry::StaticClass(), FName("Entry"));
    // The entry's own tree must exist by now, since SetCueNumber does nothing without its text
    // block. "42" at the default font size 24 is 2 * 12 = 24 by 36, which the size check below
    // relies on.
    Entry->SetCueNumber(42);
    Column->AddChild(MakeText("Title", "Title", 10));
    Column->AddChild(Entry);
    Tree->RootWidget = Column;

    EXPECT_EQ(Entry->GetDesiredSize(), FVector2D(24.0f, 36.0f));
    TArray<FLaidOutWidget> LaidOut;
    // The pass starts at Owner and reaches Column through RootWidget, so the root has to be set
    // before this call.
    LayOutWidget(*Owner, At(0.0f, 0.0f, 200.0f, 100.0f), LaidOut);
    // Asserted rather than expected, because the loop below uses this count to index Expected.
    ASSERT_EQ(LaidOut.Num(), 5);
    // A parent comes before its children, and the depth keeps counting into the nested user
    // widget: CueNumberText is at 3, one below Entry, and covers it fully. Entry starts at 15,
    // under Title's single line of size 10.
    const struct
    {
        const UWidget* Widget;
        int32 Depth;
        FWidgetGeometry Place;
    } Expected[] = {
        {Owner, 0, At(0.0f, 0.0f, 200.0f, 100.0f)},
        {Column, 1, At(0.0f, 0.0f, 200.0f, 100.0f)},
        {Tree->FindWidget(FName("Title")), 2, At(0.0f, 0.0f, 200.0f, 15.0f)},
        {Entry, 2, At(0.0f, 15.0f, 200.0f, 36.0f)},
        {Entry->CueNumberText, 3, At(0.0f, 15.0f, 200.0f, 36.0f)},
    };
    for (int32 Index = 0; Index < LaidOut.Num(); ++Index)
    {
        EXPECT_EQ(LaidOut[Index].Widget, Expected[Index].Widget) << Index;
        EXPECT_EQ(LaidOut[Index].Depth, Expected[Index].Depth) << Index;
        EXPECT_EQ(LaidOut[Index].Geometry, Expected[Index].Place) << Index;
    }
}
} // namespace
