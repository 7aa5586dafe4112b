/*
 * Checks how a widget tree constructs widgets, finds them by name and walks them. ConstructWidget
 * makes the tree a widget's outer but does not place it in the hierarchy; that takes AddChild and
 * an assignment to RootWidget. FindWidget and ForEachWidget start from that root, so the tests
 * link everything up before they search or walk. A nested user widget has a tree of its own, which
 * the outer tree's search does not enter.
 */
#include "TestWidgets.h"
#include "UITestFixture.h"

#include "UI/Border.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetTree.h"

#include <utility>

namespace
{
class WidgetTreeTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // A plain user widget supplies the tree, and the tests fill it and set its root
        // themselves.
        Tree = Create<UUserWidget>()->WidgetTree;
    }

    UWidgetTree* Tree = nullptr;
};

TEST_F(WidgetTreeTest, ConstructWidgetMakesWidgetsInsideTheTree)
{
    UTextBlock* Named = Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName("Label"));
    // With no class or name given, the template argument decides the class, and the name is made
    // from it with a number. The explicitly named Label does not use one up, so the number is 0.
    UTextBlock* Unnamed = Tree->ConstructWidget<UTextBlock>();

    ASSERT_NE(Named, nullptr);
    ASSERT_NE(Unnamed, nullptr);
    EXPECT_EQ(Named->GetOuter(), Tree);
    EXPECT_EQ(Named->GetName(), "Label");
    EXPECT_EQ(Unnamed->GetName(), "TextBlock_0");
}

TEST_F(WidgetTreeTest, AUserWidgetMadeInATreeHasItsOwnTree)
{
    UTestCueEntry* Entry = Tree->ConstructWidget<UTestCueEntry>(UTestCueEntry::StaticClass(), FName("Entry"));

    ASSERT_NE(Entry, nullptr);
    ASSERT_NE(Entry->WidgetTree, nullptr);
    EXPECT_NE(Entry->WidgetTree, Tree);
    // The entry's own content is built even when it is constructed through another tree.
    EXPECT_NE(Entry->CueNumberText, nullptr);
}

TEST_F(WidgetTreeTest, ConstructWidgetRefusesAWrongClassOrATakenName)
{
    Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName("Label"));
    FScopedLogCapture Capture;

    // The class passed at run time is checked against the template type: a vertical box is not a
    // text block, so the result is null, and the lookup below shows that no Box is left in the
    // tree.
    EXPECT_EQ(Tree->ConstructWidget<UTextBlock>(UVerticalBox::StaticClass(), FName("Box")), nullptr);
    // Label is already taken within this tree. The existing widget is neither returned nor
    // replaced.
    EXPECT_EQ(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName("Label")), nullptr);

    EXPECT_EQ(Capture.Lines().Num(), 2);
    EXPECT_EQ(StaticFindObjectFast(nullptr, Tree, FName("Box")), nullptr);
}

TEST_F(WidgetTreeTest, WidgetsAreFoundByNameBelowTheRoot)
{
    UVerticalBox* Root = Tree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), FName("Root"));
    UBorder* Frame = Tree->ConstructWidget<UBorder>(UBorder::StaticClass(), FName("Frame"));
    UTextBlock* Label = Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName("Label"));
    // Constructed in the tree but never given to a parent, to tell ownership by the tree from a
    // place under its root.
    Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName("Loose"));
    UTestCueEntry* Entry = Tree->ConstructWidget<UTestCueEntry>(UTestCueEntry::StaticClass(), FName("Entry"));
    Root->AddChild(Frame);
    Frame->AddChild(Label);
    Root->AddChild(Entry);
    Tree->RootWidget = Root;

    EXPECT_EQ(Tree->FindWidget(FName("Root")), Root);
    EXPECT_EQ(Tree->FindWidget<UTextBlock>(FName("Label")), Label);
    // The name matches but the type does not, so the typed search gives null rather than a wrongly
    // cast pointer.
    EXPECT_EQ(Tree->FindWidget<UBorder>(FName("Label")), nullptr);
    EXPECT_EQ(Tree->FindWidget(FName("Entry")), Entry);
    // Outside the root's reach, or in the tree of a nested user widget.
    EXPECT_EQ(Tree->FindWidget(FName("Loose")), nullptr);
    EXPECT_EQ(Tree->FindWidget(FName("CueNumberText")), nullptr);
}

TEST_F(WidgetTreeTest, ForEachWidgetVisitsDepthFirstWithDepths)
{
    UVerticalBox* Root = Tree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), FName("Root"));
    UBorder* Frame = Tree->ConstructWidget<UBorder>(UBorder::StaticClass(), FName("Frame"));
    Root->AddChild(Frame);
    Frame->AddChild(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName("Inner")));
    Root->AddChild(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName("Last")));
    Tree->RootWidget = Root;
    TArray<std::pair<FString, int32>> Visited;

    // A widget is visited before its children, and its whole branch before its next sibling: Inner
    // at depth 2 comes before Last at depth 1. The root has depth 0.
    Tree->ForEachWidget([&Visited](UWidget& Widget, int32 Depth) { Visited.Add({Widget.GetName(), Depth}); });

    EXPECT_EQ(Visited, (TArray<std::pair<FString, int32>>{{"Root", 0}, {"Frame", 1}, {"Inner", 2}, {"Last", 1}}));
}
} // namespace
