/*
 * Exercises the viewport from a widget's side and from its own: showing, hiding, ordering,
 * resizing and describing user widgets. Widgets come from the fixture's Create and enter through
 * AddToViewport, and the tests read the outcome back from the fixture's Viewport, as the list of
 * shown widgets or as indented text lines. A widget can be held in one place at a time, so the
 * calls depend on what was added or removed before them. Refusals are seen through a log capture,
 * which has to be open before the refused call is made.
 */
#include "TestWidgets.h"
#include "UITestFixture.h"

#include "Object/CallByName.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetTree.h"

namespace
{
using ViewportTest = UITest;

TEST_F(ViewportTest, AddToViewportShowsTheWidgetAndRemoveFromParentTakesItAway)
{
    UTestCueEntry* Entry = Create<UTestCueEntry>();

    Entry->AddToViewport(0);
    EXPECT_TRUE(Entry->IsInViewport());
    EXPECT_EQ(Viewport->GetViewportWidgets(), TArray<UUserWidget*>{Entry});

    Entry->RemoveFromParent();
    EXPECT_FALSE(Entry->IsInViewport());
    EXPECT_TRUE(Viewport->GetViewportWidgets().IsEmpty());
}

TEST_F(ViewportTest, ReflectedCallsAddAndRemove)
{
    UTestCueEntry* Entry = Create<UTestCueEntry>();
    // The parameter block is laid out from the function's reflected description, so ZOrder is set
    // by name and needs no matching C++ struct.
    FParamBlock AddParams(Entry->FindFunction(FName("AddToViewport")));
    AddParams.Get<int32>(FName("ZOrder")) = 3;

    ASSERT_TRUE(CallFunctionByName(Entry, FName("AddToViewport"), AddParams.GetData()));
    FParamBlock IsInParams(Entry->FindFunction(FName("IsInViewport")));
    ASSERT_TRUE(CallFunctionByName(Entry, FName("IsInViewport"), IsInParams.GetData()));
    // The reflected bool is read as one byte and has to be exactly 1.
    EXPECT_EQ(IsInParams.Get<uint8>(FName("ReturnValue")), 1);

    ASSERT_TRUE(CallFunctionByName(Entry, FName("RemoveFromParent"), nullptr));
    EXPECT_FALSE(Entry->IsInViewport());
}

TEST_F(ViewportTest, WidgetsAreOrderedByZOrderThenByInsertion)
{
    // Sorted by Z order, -1 (index 1) comes first, the three zeros (0, 2, 4) keep their order of
    // insertion and 5 (index 3) ends up last, on top.
    const int32 ZOrders[] = {0, -1, 0, 5, 0};
    TArray<UUserWidget*> Added;
    for (const int32 ZOrder : ZOrders)
    {
        UUserWidget* Widget = Create<UTestCueEntry>();
        Widget->AddToViewport(ZOrder);
        Added.Add(Widget);
    }

    // The parentheses keep the macro from taking the commas in the braces as argument separators.
    EXPECT_EQ(Viewport->GetViewportWidgets(), (TArray<UUserWidget*>{Added[1], Added[0], Added[2], Added[4], Added[3]}));
}

TEST_F(ViewportTest, ARemovedWidgetCanBeAddedAgainAtTheTop)
{
    UUserWidget* First = Create<UTestCueEntry>();
    UUserWidget* Second = Create<UTestCueEntry>();
    First->AddToViewport(0);
    Second->AddToViewport(0);

    // Removal gives up the old place: added again at the same Z order, First now goes after Second
    // instead of back in front.
    First->RemoveFromParent();
    First->AddToViewport(0);

    EXPECT_EQ(Viewport->GetViewportWidgets(), (TArray<UUserWidget*>{Second, First}));
}

TEST_F(ViewportTest, RefusedAdditionsAreLoggedAndChangeNothing)
{
    UTestCueEntry* Shown = Create<UTestCueEntry>();
    Shown->AddToViewport(0);
    {
        FScopedLogCapture Capture;
        // A different Z order does not turn the second call into a move; the widget keeps its
        // place and the call is refused.
        Shown->AddToViewport(4);
        EXPECT_EQ(Warnings(Capture), TArray<FString>{"AddToViewport: TestCueEntry_0 is already in the viewport"});
        EXPECT_EQ(Viewport->GetViewportWidgets(), TArray<UUserWidget*>{Shown});
    }

    UVerticalBox* Box = Shown->WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), FName("Box"));
    // The numbered names in the expected warnings follow the order of creation, so another cue
    // entry made before this one would change the texts.
    UTestCueEntry* Held = Create<UTestCueEntry>();
    Box->AddChild(Held);
    {
        FScopedLogCapture Capture;
        Held->AddToViewport(0);
        EXPECT_EQ(Warnings(Capture),
                  TArray<FString>{"AddToViewport: TestCueEntry_1 is held by Box and cannot also be in the viewport"});
        EXPECT_FALSE(Held->IsInViewport());
        EXPECT_EQ(Held->GetParent(), Box);
    }

    // This comes last because nothing after it can use Viewport. Shown was never removed, yet the
    // warning expected below names the absent viewport, not an earlier showing.
    Viewport.reset();
    {
        FScopedLogCapture Capture;
        Shown->AddToViewport(0);
        EXPECT_EQ(Warnings(Capture), TArray<FString>{"AddToViewport: there is no viewport to show TestCueEntry_0"});
        EXPECT_FALSE(Shown->IsInViewport());
    }
}

TEST_F(ViewportTest, RemoveFromParentOfAWidgetShownNowhereDoesNothing)
{
    UTestCueEntry* Entry = Create<UTestCueEntry>();
    FScopedLogCapture Capture;

    Entry->RemoveFromParent();
    // The text block is the root of its tree and has no panel above it, so removing it must not
    // clear RootWidget.
    Entry->CueNumberText->RemoveFromParent();

    EXPECT_TRUE(Capture.Lines().IsEmpty());
    EXPECT_EQ(Entry->WidgetTree->RootWidget, Entry->CueNumberText);
}

TEST_F(ViewportTest, SizeIsASettingThatRefusesNonPositiveValues)
{
    EXPECT_EQ(Viewport->GetWidth(), 1280);
    EXPECT_EQ(Viewport->GetHeight(), 720);

    EXPECT_TRUE(Viewport->SetSize(800, 600));
    EXPECT_EQ(Viewport->GetWidth(), 800);
    EXPECT_EQ(Viewport->GetHeight(), 600);

    // A pair is refused whole: with {0, 600} the valid height does not let the call through, and
    // the size stays 800x600.
    const int32 Refused[][2] = {{0, 600}, {800, 0}, {-1, -1}};
    for (const auto& Size : Refused)
    {
        FScopedLogCapture Capture;
        EXPECT_FALSE(Viewport->SetSize(Size[0], Size[1]));
        EXPECT_EQ(Warnings(Capture), TArray<FString>{Printf("Viewport size %dx%d refused: both must be positive", Size[0], Size[1])});
        EXPECT_EQ(Viewport->GetWidth(), 800);
        EXPECT_EQ(Viewport->GetHeight(), 600);
    }
}

TEST_F(ViewportTest, DescriptionListsEveryWidgetDepthFirstInDrawingOrder)
{
    UTestPanel* Panel = Create<UTestPanel>();
    UTestCueEntry* Entry = Create<UTestCueEntry>();
    Entry->SetCueNumber(3);
    Entry->AddToViewport(1);
    // The panel is added second but at the lower Z order, so its lines come before the entry's.
    Panel->AddToViewport(0);

    // Each viewport widget covers the viewport; the frame keeps its slot's default offsets, and the
    // lines stand inside its padding and its slot's.
    const TArray<FString> Expected{
        "TestPanel TestPanel_0 at 0,0 size 1280x720",
        "  CanvasPanel Root at 0,0 size 1280x720",
        "    Border Frame at 0,0 size 100x30",
        "      VerticalBox Lines at 8,4 size 84x22",
        "        TextBlock Title at 8,4 size 84x36 \"Title\"",
        "        TestCueEntry Cue at 8,40 size 84x36",
        "          TextBlock CueNumberText at 8,40 size 84x36 \"7\"",
        "TestCueEntry TestCueEntry_0 at 0,0 size 1280x720",
        "  TextBlock CueNumberText at 0,0 size 1280x720 \"3\"",
    };
    // Rows stack by their own height: Title starts at 4 and is 36 high, so Cue starts at 40,
    // although both reach past the 22 units of Lines. The nested cue's "7" and the separate
    // entry's "3" show that the two number texts are independent.
    EXPECT_EQ(Viewport->DescribeWidgets(), Expected);
}

TEST_F(ViewportTest, DescriptionQuotesATextSoThatItReadsBackWhole)
{
    UTestCueEntry* Entry = Create<UTestCueEntry>();
    Entry->CueNumberText->SetText(FText::FromString("a \"cue\" at C:\\"));
    Entry->AddToViewport(0);

    // Stops the test before index 1 is read if the text line is absent.
    ASSERT_EQ(Viewport->DescribeWidgets().Num(), 2);
    // Quotes and backslashes both gain a backslash. Were the last backslash left single, it would
    // join the closing quote and read as an escaped quote, leaving the text without an end.
    EXPECT_EQ(Viewport->DescribeWidgets()[1], "  TextBlock CueNumberText at 0,0 size 1280x720 \"a \\\"cue\\\" at C:\\\\\"");
}

TEST_F(ViewportTest, DescriptionOfAnEmptyViewportHasNoLines)
{
    // Creating a widget does not show it, so the panel adds no line.
    Create<UTestPanel>();

    EXPECT_TRUE(Viewport->DescribeWidgets().IsEmpty());
}
} // namespace
