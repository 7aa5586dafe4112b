// Assets registered as loadable by path: made on the first load, and again after a collection freed
// them, as a package on disk would give them back.

#include "ObjectTestFixture.h"
#include "TestClasses.h"

#include "Core/Logging.h"
#include "Object/GarbageCollection.h"
#include "Object/LoadableAssets.h"
#include "Object/Package.h"

namespace
{
constexpr const char* NodePath = "/Game/Tests/Assets/Node.Node";

// Registers one asset with a loader that counts its runs, so a test can tell a real load from
// finding the object already in memory.
class LoadableAssetTest : public ObjectTest
{
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        // Registering does not run the loader. It captures the fixture to reach Loads, and is
        // given the package and name to make the object under.
        RegisterLoadableAsset("/Game/Tests/Assets/Node", "Node", [this](UPackage* Package, FName Name) -> UObject* {
            ++Loads;
            UGraphNode* Node = NewObject<UGraphNode>(Package, Name, RF_Public);
            // Three elements mark a freshly loaded node; a test that changes the size can then
            // recognise a reload.
            Node->Refs.SetNum(3);
            return Node;
        });
    }

    int32 Loads = 0;
};
} // namespace

TEST_F(LoadableAssetTest, ALoadMakesTheAssetInItsPackageOnceWhileItLives)
{
    UGraphNode* Node = LoadObject<UGraphNode>(NodePath);
    ASSERT_NE(Node, nullptr);
    EXPECT_EQ(Node->GetPathName(), NodePath);
    EXPECT_EQ(Node->Refs.Num(), 3);
    EXPECT_EQ(LoadObject<UGraphNode>("/game/tests/assets/node.NODE"), Node) << "paths compare without case";
    EXPECT_EQ(FindObjectByPath(NodePath), Node);
    // Two loads and one find, but a single run of the loader, since the node was alive throughout.
    EXPECT_EQ(Loads, 1);
}

TEST_F(LoadableAssetTest, AnAssetACollectionFreedIsLoadedAgainWithoutAWarning)
{
    UGraphNode* Node = LoadObject<UGraphNode>(NodePath);
    // Differs from the loader's 3, so a surviving or restored node would show 7 after the second
    // load.
    Node->Refs.SetNum(7);
    const int32 Live = UGraphNode::LiveCount;
    CollectGarbage();
    EXPECT_EQ(UGraphNode::LiveCount, Live - 1) << "nothing held the asset";
    // Opened after the collection, so only lines from the reload are counted.
    FScopedLogCapture Log;
    UGraphNode* Again = LoadObject<UGraphNode>(NodePath);
    ASSERT_NE(Again, nullptr);
    EXPECT_EQ(Again->Refs.Num(), 3) << "as its package holds it, not as it was changed in memory";
    EXPECT_EQ(Loads, 2);
    EXPECT_EQ(Log.Lines().Num(), 0);
}

TEST_F(LoadableAssetTest, AResetForgetsTheRegisteredAssets)
{
    // Drops the registration made in SetUp, so the load below fails with a logged message and the
    // loader never runs.
    ResetObjectSystemForTests();
    FScopedLogCapture Log;
    EXPECT_EQ(LoadObject<UGraphNode>(NodePath), nullptr);
    EXPECT_EQ(Log.Count("Failed to load '/Game/Tests/Assets/Node.Node': no object at that path"), 1);
    EXPECT_EQ(Loads, 0);
}
