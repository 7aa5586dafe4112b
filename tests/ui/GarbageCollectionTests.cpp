/*
 * Checks which widgets survive a garbage collection and which are freed. The tests put widgets
 * into the viewport, change what refers to them, collect, and then compare names, object counts or
 * the viewport's description with what is expected. The viewport and a widget tree that can be
 * reached from it keep widgets alive; once removed and unreferenced, a widget goes together with
 * its own tree. Counts are taken just before the change under test, so only its effect shows.
 */
#include "TestWidgets.h"
#include "UITestFixture.h"

#include "Object/GarbageCollection.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetTree.h"

namespace
{
// Addresses are never touched after a collection: a freed widget is looked for by name only.
class WidgetCollectionTest : public UITest
{
protected:
    // The null class accepts an object of any class, and World as the outer limits the search to
    // objects created directly in it, which leaves out widgets inside a tree.
    bool Exists(FName Name) const { return StaticFindObjectFast(nullptr, World, Name) != nullptr; }
};

TEST_F(WidgetCollectionTest, TheViewportKeepsItsWidgetsAndTheirTrees)
{
    UTestPanel* Panel = Create<UTestPanel>();
    Panel->AddToViewport(0);
    const TArray<FString> Before = Viewport->DescribeWidgets();

    CollectGarbage();

    EXPECT_TRUE(Panel->IsInViewport());
    EXPECT_EQ(Viewport->DescribeWidgets(), Before);
}

TEST_F(WidgetCollectionTest, ARemovedUnreferencedWidgetIsFreedWithItsTree)
{
    // A first panel builds the class objects, which stay.
    Create<UTestPanel>();
    // Frees the first panel before the count is taken, so ObjectsBefore covers the lasting class
    // objects but no panel.
    CollectGarbage();
    const int32 ObjectsBefore = GetNumObjects();
    UTestPanel* Panel = Create<UTestPanel>();
    // The name is copied while the panel is alive, since the pointer may not be followed once the
    // panel is freed.
    const FName Name = Panel->GetFName();
    Panel->AddToViewport(0);
    // Collecting while the panel is still shown means that the later loss comes from its removal,
    // not from this pass.
    CollectGarbage();

    Panel->RemoveFromParent();
    CollectGarbage();

    EXPECT_FALSE(Exists(Name));
    EXPECT_EQ(GetNumObjects(), ObjectsBefore);
}

TEST_F(WidgetCollectionTest, ARemovedWidgetThatIsStillReferencedStays)
{
    UUserWidget* Holder = Create<UUserWidget>();
    Holder->AddToViewport(0);
    UTestCueEntry* Kept = Create<UTestCueEntry>();
    Kept->AddToViewport(0);

    Kept->RemoveFromParent();
    // Now the only link to Kept that this test sets up: the viewport holds Holder, Holder its
    // tree, and the tree Kept as its root. Without it nothing here would keep Kept through the
    // collection.
    Holder->WidgetTree->RootWidget = Kept;
    CollectGarbage();

    EXPECT_TRUE(Exists(Kept->GetFName()));
    // Survival alone is not enough: the kept widget's own tree must still lead to its text block.
    EXPECT_EQ(Kept->WidgetTree->RootWidget, Kept->CueNumberText);
}

TEST_F(WidgetCollectionTest, AChildRemovedFromAPanelIsFreedAndThePanelStays)
{
    UTestPanel* Panel = Create<UTestPanel>();
    Panel->AddToViewport(0);
    UVerticalBox* Lines = Panel->WidgetTree->FindWidget<UVerticalBox>(FName("Lines"));
    ASSERT_NE(Lines, nullptr);
    const int32 ObjectsBefore = GetNumObjects();

    // The entry, its tree, its text block and the slot that held it.
    Lines->RemoveChildAt(1);
    CollectGarbage();

    EXPECT_EQ(GetNumObjects(), ObjectsBefore - 4);
    // The child at index 1 was named "Cue" and belonged to the panel's tree, so that tree is the
    // outer to search.
    EXPECT_EQ(StaticFindObjectFast(nullptr, Panel->WidgetTree, FName("Cue")), nullptr);
    EXPECT_EQ(Lines->GetChildrenCount(), 1);
    EXPECT_EQ(Viewport->DescribeWidgets().Num(), 5);
}

TEST_F(WidgetCollectionTest, AWidgetPendingDestructionLeavesTheViewportAtTheNextCollection)
{
    UTestCueEntry* Doomed = Create<UTestCueEntry>();
    const FName Name = Doomed->GetFName();
    UTestCueEntry* Other = Create<UTestCueEntry>();
    Doomed->AddToViewport(0);
    Other->AddToViewport(0);
    // Marked without RemoveFromParent, so leaving the viewport depends on the engine's handling of
    // the mark.
    Doomed->MarkPendingKill();

    // The description leaves the marked widget out before any collection. Other was created
    // second, which gives its name the suffix _1.
    EXPECT_EQ(Viewport->DescribeWidgets(), (TArray<FString>{"TestCueEntry TestCueEntry_1 at 0,0 size 1280x720",
                                                    "  TextBlock CueNumberText at 0,0 size 1280x720 \"\""}));
    CollectGarbage();

    EXPECT_FALSE(Exists(Name));
    // The list of viewport widgets is checked after the collection, when Doomed is gone and Other
    // must be its sole entry.
    EXPECT_EQ(Viewport->GetViewportWidgets(), TArray<UUserWidget*>{Other});
}
} // namespace
