// Where the panel stands on screen: its two boxes keep their corners 10 units in from the right
// edge, one at the top and one at the bottom, whatever the viewport's size, and grow with what
// they hold.

#include "PanelFixture.h"

#include "UI/GameViewport.h"
#include "UI/TextBlock.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetLayout.h"
#include "UI/WidgetTree.h"

namespace
{
class PanelLayoutTest : public FPanelTest
{
protected:
    // The place the last layout of the viewport gave the widget of that name in the panel.
    FWidgetGeometry PlaceOf(const char* Name) const
    {
        for (const FLaidOutWidget& LaidOut : Viewport->LayOutWidgets())
        {
            if (LaidOut.Widget->GetName() == Name && (LaidOut.Widget == Shown || LaidOut.Widget->IsIn(Shown)))
            {
                return LaidOut.Geometry;
            }
        }
        ADD_FAILURE() << Name << " is not on screen";
        return {};
    }
    static FVector2D TopRight(const FWidgetGeometry& Place) { return FVector2D(Place.Position.X + Place.Size.X, Place.Position.Y); }
    static FVector2D BottomRight(const FWidgetGeometry& Place)
    {
        return FVector2D(Place.Position.X + Place.Size.X, Place.Position.Y + Place.Size.Y);
    }

    UWidget_Book_Debug_C* Shown = nullptr;
};

TEST_F(PanelLayoutTest, TheBoxesKeepTheirCornersTenUnitsFromTheRightEdgeAtEverySize)
{
    ABP_MasterBook_C* Book = BookShowingPanel({1, 2, 3});
    Shown = Book->Widget_Book_Debug;
    const int32 Sizes[][2] = {{1280, 720}, {800, 600}, {1920, 1080}};
    for (const auto& Size : Sizes)
    {
        SCOPED_TRACE(Printf("%dx%d", Size[0], Size[1]));
        EXPECT_TRUE(Viewport->SetSize(Size[0], Size[1]));
        const float Width = static_cast<float>(Size[0]);
        const float Height = static_cast<float>(Size[1]);

        EXPECT_EQ(PlaceOf(Shown->GetName().c_str()).Size, FVector2D(Width, Height)) << "the panel covers the viewport";
        EXPECT_EQ(TopRight(PlaceOf("Border_518")), FVector2D(Width - 10.0f, 10.0f));
        EXPECT_EQ(BottomRight(PlaceOf("Border_266")), FVector2D(Width - 10.0f, Height - 10.0f));
    }
}

TEST_F(PanelLayoutTest, EachBoxIsSizedToItsContentInsideBothPaddings)
{
    ABP_MasterBook_C* Book = BookShowingPanel({1});
    Shown = Book->Widget_Book_Debug;
    const FWidgetGeometry Summary = PlaceOf("Border_518");
    const FWidgetGeometry Inside = PlaceOf("VerticalBox_242");
    // The border's padding and its slot's, 10 each on every side.
    EXPECT_EQ(Inside.Position, FVector2D(Summary.Position.X + 20.0f, Summary.Position.Y + 20.0f));
    EXPECT_EQ(Summary.Size, FVector2D(Inside.Size.X + 40.0f, Inside.Size.Y + 40.0f));
    EXPECT_EQ(Inside.Size, Shown->WidgetTree->FindWidget(FName("VerticalBox_242"))->GetDesiredSize());
    // The summary's lines stack one under the other, each one line of its font high.
    const FWidgetGeometry Name = PlaceOf("BookNameText");
    const FWidgetGeometry Total = PlaceOf("TotalAmountText");
    EXPECT_EQ(Name.Position, Inside.Position);
    EXPECT_EQ(Name.Size.Y, 14.0f * UTextBlock::LineHeightPerPoint);
    EXPECT_EQ(Total.Position.Y, Name.Position.Y + Name.Size.Y);
    EXPECT_EQ(Total.Size.Y, 12.0f * UTextBlock::LineHeightPerPoint);
}

TEST_F(PanelLayoutTest, TheTwoQueueColumnsStandTwentyUnitsApart)
{
    ABP_MasterBook_C* Book = BookShowingPanel({1, 2, 3, 4, 5});
    Shown = Book->Widget_Book_Debug;
    const TArray<TArray<int32>> Queues{{}, {2, 3, 4, 5, 6}, {13, 14}};
    for (const TArray<int32>& Queue : Queues)
    {
        Book->TurnQueueForward = Queue;
        Book->WidgetDebugUpdate();
        const FWidgetGeometry Forwards = PlaceOf("Forwards");
        const FWidgetGeometry Backwards = PlaceOf("Backwards");
        EXPECT_EQ(Backwards.Position.X - (Forwards.Position.X + Forwards.Size.X), 20.0f);
        EXPECT_EQ(Backwards.Position.Y, Forwards.Position.Y);
        // Entries stack under their column's label.
        EXPECT_EQ(PlaceOf("ForwardCue").Position.Y, PlaceOf("ForwardCueText").Position.Y + PlaceOf("ForwardCueText").Size.Y);
    }
}

TEST_F(PanelLayoutTest, ALongerSlotListGrowsUpwardsAndToTheLeft)
{
    ABP_MasterBook_C* Book = BookShowingPanel({1});
    Shown = Book->Widget_Book_Debug;
    const FWidgetGeometry Short = PlaceOf("Border_266");

    AddPages(Book, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    const FWidgetGeometry Long = PlaceOf("Border_266");

    EXPECT_EQ(BottomRight(Long), BottomRight(Short));
    EXPECT_LT(Long.Position.Y, Short.Position.Y);
    EXPECT_EQ(Shown->PagesInfo->GetChildrenCount(), 22);
    // "BP_MasterPage_C_19 | ..." is longer than any line of the short list.
    EXPECT_LT(Long.Position.X, Short.Position.X);
}
} // namespace
