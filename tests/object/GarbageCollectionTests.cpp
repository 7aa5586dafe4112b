/*
 * Checks which objects a collection frees, which it keeps, and what happens to the references to
 * them. Most tests hang objects from one rooted node, collect, then look them up by name or
 * compare the number freed, since a pointer to a freed object can no longer be followed. A table
 * of reference places lets the same checks run over properties, arrays, structures and the
 * extra-references hook. Other tests cover root providers, outers of kept objects, collection
 * during a reflected call, and the types and packages that stay without being referenced.
 */
#include "ObjectTestFixture.h"
#include "TestClasses.h"

#include "Core/Logging.h"
#include "Object/CallByName.h"
#include "Object/GarbageCollection.h"
#include "Object/Package.h"

#include <functional>
#include <vector>

namespace
{
// Holds one rooted node. Whatever a test stores in it is reachable, and whatever it clears from it
// becomes free to go.
class GarbageCollectionTest : public ObjectTest
{
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        Root = NewObject<UDerivedGraphNode>(nullptr, "Root");
        // Without this the node itself would be collected, and the exact counts of freed objects
        // in the tests would be off by one.
        Root->AddToRoot();
    }

    // Searches the transient package, where objects made with a null outer end up. Asking by name
    // avoids touching an object that may be gone.
    bool Exists(const char* Name) const { return StaticFindObjectFast(nullptr, GetTransientPackage(), FName(Name)) != nullptr; }

    UDerivedGraphNode* Root = nullptr;
};

// Every place a reference can be kept from the rooted object.
struct FReferencePlace
{
    const char* Name;
    // Also called with a null target to clear the place again.
    std::function<void(UDerivedGraphNode* Root, UObject* Target)> Store;
    // Gives what the place holds now, so a test can see whether a collection changed it.
    std::function<UObject*(UDerivedGraphNode* Root)> Read;
};

// The two array places put the target at index 1, behind a null entry, so a walk that stopped at
// the first null would miss it. Hidden is not a reflected property and is reached through the hook
// alone.
const FReferencePlace ReferencePlaces[] = {
    {"property of the base class", [](UDerivedGraphNode* R, UObject* T) { R->Ref = T; }, [](UDerivedGraphNode* R) { return R->Ref; }},
    {"property of the class", [](UDerivedGraphNode* R, UObject* T) { R->OwnRef = T; }, [](UDerivedGraphNode* R) { return R->OwnRef; }},
    {"array element", [](UDerivedGraphNode* R, UObject* T) { R->Refs = {nullptr, T}; }, [](UDerivedGraphNode* R) { return R->Refs[1]; }},
    {"structure member", [](UDerivedGraphNode* R, UObject* T) { R->Holder.Target = T; }, [](UDerivedGraphNode* R) { return R->Holder.Target; }},
    {"member of a structure in an array",
     [](UDerivedGraphNode* R, UObject* T) { R->Holders = {FTestHolder{nullptr, 1}, FTestHolder{T, 2}}; },
     [](UDerivedGraphNode* R) { return R->Holders[1].Target; }},
    {"extra-references hook", [](UDerivedGraphNode* R, UObject* T) { R->Hidden = T; }, [](UDerivedGraphNode* R) { return R->Hidden; }},
};

TEST_F(GarbageCollectionTest, ARootedObjectKeepsWhatItReferences)
{
    for (const FReferencePlace& Place : ReferencePlaces)
    {
        UGraphNode* Target = NewObject<UGraphNode>(nullptr, "Target");
        UGraphNode* Next = NewObject<UGraphNode>(nullptr, "Next");
        // Next is held by Target only, so its survival shows that marking carries on through the
        // objects it finds.
        Target->Ref = Next;
        Place.Store(Root, Target);

        CollectGarbage();

        EXPECT_TRUE(Exists("Target")) << Place.Name;
        EXPECT_TRUE(Exists("Next")) << Place.Name;
        EXPECT_EQ(Place.Read(Root), Target) << Place.Name;
        // Drops the only link to the pair. The collection below then frees both names for the next
        // place in the table.
        Place.Store(Root, nullptr);
        CollectGarbage();
        EXPECT_FALSE(Exists("Target")) << Place.Name;
    }
}

TEST_F(GarbageCollectionTest, AChainIsKeptWhicheverOrderItsObjectsWereMadeIn)
{
    // Links between nodes made in this order; the first link starts at the rooted object.
    struct FCase
    {
        const char* Name;
        // The node index made at each step. Links always run 0 to 1 to 2 to 3, so {2, 0, 3, 1}
        // makes the third node of the chain first.
        int32 Order[4];
    };
    const FCase Cases[] = {
        {"made in chain order", {0, 1, 2, 3}},
        {"made in reverse order", {3, 2, 1, 0}},
        {"made in mixed order", {2, 0, 3, 1}},
    };
    for (const FCase& Case : Cases)
    {
        UGraphNode* Nodes[4] = {};
        for (int32 Made : Case.Order)
        {
            Nodes[Made] = NewObject<UGraphNode>(nullptr);
        }
        Root->Ref = Nodes[0];
        // Three links for four nodes; the bound keeps Index + 1 within the array, and the last
        // node refers to nothing.
        for (int32 Index = 0; Index + 1 < 4; ++Index)
        {
            Nodes[Index]->Refs = {Nodes[Index + 1]};
        }
        // Compared as a difference, so other live nodes do not matter.
        const int32 LiveBefore = UGraphNode::LiveCount;

        EXPECT_EQ(CollectGarbage(), 0) << Case.Name;

        // Cutting the first link makes the whole chain unreachable, so one collection frees all
        // four.
        Root->Ref = nullptr;
        EXPECT_EQ(CollectGarbage(), 4) << Case.Name;
        EXPECT_EQ(UGraphNode::LiveCount, LiveBefore - 4) << Case.Name;
    }
}

TEST_F(GarbageCollectionTest, AnUnreferencedObjectIsFreed)
{
    NewObject<UGraphNode>(nullptr, "Loose");
    const int32 LiveBefore = UGraphNode::LiveCount;

    EXPECT_EQ(CollectGarbage(), 1);

    EXPECT_FALSE(Exists("Loose"));
    EXPECT_EQ(UGraphNode::LiveCount, LiveBefore - 1);
    EXPECT_TRUE(Exists("Root"));
}

TEST_F(GarbageCollectionTest, ObjectsThatStayAreFoundByNameWhateverShareOfObjectsIsFreed)
{
    struct FCase
    {
        const char* Name;
        int32 Made;
        // A node is kept when its index divides by this. With 30 and 3, indices 0, 3 up to 27
        // stay: 10 kept, 20 freed. With 3000 and 1000 only 0, 1000 and 2000 stay, so 2997 go. A
        // value of 1 keeps them all.
        int32 KeepEvery;
    };
    const FCase Cases[] = {
        {"a few freed among the types", 30, 3},
        {"under half of all objects freed", 3000, 2},
        {"most of all objects freed", 3000, 1000},
        {"none freed", 30, 1},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::vector<UGraphNode*> Nodes;
        Root->Refs.Empty();
        for (int32 Index = 0; Index < Case.Made; ++Index)
        {
            // Index-based names let the loop after the collection rebuild each path and look up
            // survivors and freed nodes alike.
            Nodes.push_back(NewObject<UGraphNode>(nullptr, FName(Printf("Node_%d", Index))));
            if (Index % Case.KeepEvery == 0)
            {
                Root->Refs.Add(Nodes.back());
            }
        }
        const int32 Kept = Root->Refs.Num();
        EXPECT_EQ(CollectGarbage(), Case.Made - Kept);
        for (int32 Index = 0; Index < Case.Made; ++Index)
        {
            const FString Path = Printf("/Engine/Transient.Node_%d", Index);
            UObject* Found = FindObjectByPath(Path);
            if (Index % Case.KeepEvery == 0)
            {
                // Only the pointers of kept nodes are compared; the others in Nodes point at freed
                // objects and must not be followed.
                EXPECT_EQ(Found, Nodes[static_cast<std::size_t>(Index)]) << Path;
            }
            else
            {
                EXPECT_EQ(Found, nullptr) << Path;
            }
        }
        // A freed name can be given again.
        if (Case.KeepEvery > 1)
        {
            // Index 1 is not divisible by any KeepEvery above 1, so Node_1 was freed. When every
            // node is kept the name is still taken, hence the condition.
            EXPECT_NE(NewObject<UGraphNode>(nullptr, "Node_1"), nullptr);
        }
        // Releases the kept nodes as well, since the next case makes its names from Node_0 again.
        Root->Refs.Empty();
        CollectGarbage();
        EXPECT_FALSE(Exists("Node_0"));
    }
}

TEST_F(GarbageCollectionTest, AReferenceToAPendingObjectIsInvalidAtOnceAndClearedByTheNextCollection)
{
    for (const FReferencePlace& Place : ReferencePlaces)
    {
        UGraphNode* Target = NewObject<UGraphNode>(nullptr, "Doomed");
        Place.Store(Root, Target);

        Target->MarkPendingKill();

        EXPECT_FALSE(IsValid(Place.Read(Root))) << Place.Name;
        // Marking alone leaves the stored pointer as it was; only IsValid tells that the object is
        // on its way out.
        EXPECT_EQ(Place.Read(Root), Target) << Place.Name;
        CollectGarbage();
        // The collector writes null into the place itself, and does so for the hook's member as
        // for the reflected ones.
        EXPECT_EQ(Place.Read(Root), nullptr) << Place.Name;
        EXPECT_FALSE(Exists("Doomed")) << Place.Name;
    }
}

TEST_F(GarbageCollectionTest, ARootProviderKeepsObjectsAndLosesPendingOnes)
{
    struct FProvider : FGCRootProvider
    {
        // The collector can change the member passed here: after the second collection Held is
        // null. The test makes no registering call, so having the provider object is enough to
        // take part.
        void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
        UGraphNode* Held = nullptr;
    } Provider;
    Provider.Held = NewObject<UGraphNode>(nullptr, "Held");

    CollectGarbage();
    EXPECT_TRUE(Exists("Held"));

    Provider.Held->MarkPendingKill();
    CollectGarbage();
    EXPECT_EQ(Provider.Held, nullptr);
    EXPECT_FALSE(Exists("Held"));
}

TEST_F(GarbageCollectionTest, AKeptSubobjectKeepsItsOuter)
{
    UGraphNode* Outer = NewObject<UGraphNode>(nullptr, "Outer");
    UGraphNode* Inner = NewObject<UGraphNode>(Outer, "Inner");
    // Only the inner node is referenced. Its outer is marked pending and has no reference from the
    // root, yet must stay because Inner lives in it.
    Root->Ref = Inner;
    Outer->MarkPendingKill();

    CollectGarbage();

    EXPECT_EQ(Root->Ref, Inner);
    // The path is put together through the outer, so it comes out whole only while Outer is still
    // there.
    EXPECT_EQ(Inner->GetPathName(), "/Engine/Transient.Outer:Inner");
}

TEST_F(GarbageCollectionTest, ACollectionIsRefusedDuringAReflectedCall)
{
    // The garbage collector runs from inside a reflected call through the test's own object.
    class UCollector : public UCallTarget
    {
    public:
        using UCallTarget::UCallTarget;
        static UClass* StaticClass()
        {
            return GetNativeClass<UCollector>({.Package = "/Script/ObjectTests", .Name = "Collector", .SuperClass = &UCallTarget::StaticClass});
        }
        // Reports whether the nested collection freed something. A refused run frees nothing, so
        // the output is false.
        void KeepOutput(bool& bFreed) override { bFreed = CollectGarbage() > 0; }
    };
    UObject* Collector = NewObject<UCollector>(nullptr);
    NewObject<UGraphNode>(nullptr, "Loose");
    // Sized and laid out from the reflected function. Its output is read back under the reflected
    // name bUntouched, not under the parameter name used in the override.
    FParamBlock Block(Collector->FindFunction("KeepOutput"));
    FScopedLogCapture Log;

    CallFunctionByName(Collector, "KeepOutput", Block.GetData());

    EXPECT_EQ(Block.Get<uint8>("bUntouched"), 0);
    EXPECT_EQ(Log.Count("CollectGarbage: not run during a reflected call"), 1);
    // Nothing refers to Loose, so a collection that had really run would have freed it.
    EXPECT_TRUE(Exists("Loose"));
}

TEST_F(GarbageCollectionTest, TypesPackagesAndDefaultObjectsStay)
{
    UClass* Class = UGraphNode::StaticClass();
    UObject* Default = Class->GetDefaultObject();
    // Empty and unreferenced, so nothing but being a package keeps it alive.
    CreatePackage("/Game/Tests/EmptyPackage");

    CollectGarbage();

    EXPECT_EQ(Class->GetDefaultObject(false), Default);
    EXPECT_NE(FindPackage("/Game/Tests/EmptyPackage"), nullptr);
    EXPECT_NE(Class->FindPropertyByName("Refs"), nullptr);
}
} // namespace
