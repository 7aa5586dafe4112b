#include "ObjectTestFixture.h"
#include "TestClasses.h"

#include "Core/Logging.h"
#include "Object/CallByName.h"
#include "Object/GarbageCollection.h"
#include "Object/Package.h"

#include <functional>

namespace
{
class GarbageCollectionTest : public ObjectTest
{
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        Root = NewObject<UGraphNode>(nullptr, "Root");
        Root->AddToRoot();
    }

    bool Exists(const char* Name) const { return StaticFindObjectFast(nullptr, GetTransientPackage(), FName(Name)) != nullptr; }

    UGraphNode* Root = nullptr;
};

// Every place a reference can be kept from the rooted object.
struct FReferencePlace
{
    const char* Name;
    std::function<void(UGraphNode* Root, UObject* Target)> Store;
    std::function<UObject*(UGraphNode* Root)> Read;
};

const FReferencePlace ReferencePlaces[] = {
    {"property", [](UGraphNode* R, UObject* T) { R->Ref = T; }, [](UGraphNode* R) { return R->Ref; }},
    {"array element", [](UGraphNode* R, UObject* T) { R->Refs = {nullptr, T}; }, [](UGraphNode* R) { return R->Refs[1]; }},
    {"structure member", [](UGraphNode* R, UObject* T) { R->Holder.Target = T; }, [](UGraphNode* R) { return R->Holder.Target; }},
    {"extra-references hook", [](UGraphNode* R, UObject* T) { R->Hidden = T; }, [](UGraphNode* R) { return R->Hidden; }},
};

TEST_F(GarbageCollectionTest, ARootedObjectKeepsWhatItReferences)
{
    for (const FReferencePlace& Place : ReferencePlaces)
    {
        UGraphNode* Target = NewObject<UGraphNode>(nullptr, "Target");
        UGraphNode* Next = NewObject<UGraphNode>(nullptr, "Next");
        Target->Ref = Next;
        Place.Store(Root, Target);

        CollectGarbage();

        EXPECT_TRUE(Exists("Target")) << Place.Name;
        EXPECT_TRUE(Exists("Next")) << Place.Name;
        EXPECT_EQ(Place.Read(Root), Target) << Place.Name;
        Place.Store(Root, nullptr);
        CollectGarbage();
        EXPECT_FALSE(Exists("Target")) << Place.Name;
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

TEST_F(GarbageCollectionTest, AReferenceToAPendingObjectIsInvalidAtOnceAndClearedByTheNextCollection)
{
    for (const FReferencePlace& Place : ReferencePlaces)
    {
        UGraphNode* Target = NewObject<UGraphNode>(nullptr, "Doomed");
        Place.Store(Root, Target);

        Target->MarkPendingKill();

        EXPECT_FALSE(IsValid(Place.Read(Root))) << Place.Name;
        EXPECT_EQ(Place.Read(Root), Target) << Place.Name;
        CollectGarbage();
        EXPECT_EQ(Place.Read(Root), nullptr) << Place.Name;
        EXPECT_FALSE(Exists("Doomed")) << Place.Name;
    }
}

TEST_F(GarbageCollectionTest, ARootProviderKeepsObjectsAndLosesPendingOnes)
{
    struct FProvider : FGCRootProvider
    {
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
    Root->Ref = Inner;
    Outer->MarkPendingKill();

    CollectGarbage();

    EXPECT_EQ(Root->Ref, Inner);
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
        void KeepOutput(bool& bFreed) override { bFreed = CollectGarbage() > 0; }
    };
    UObject* Collector = NewObject<UCollector>(nullptr);
    NewObject<UGraphNode>(nullptr, "Loose");
    FParamBlock Block(Collector->FindFunction("KeepOutput"));
    FScopedLogCapture Log;

    CallFunctionByName(Collector, "KeepOutput", Block.GetData());

    EXPECT_EQ(Block.Get<uint8>("bUntouched"), 0);
    EXPECT_EQ(Log.Count("CollectGarbage: not run during a reflected call"), 1);
    EXPECT_TRUE(Exists("Loose"));
}

TEST_F(GarbageCollectionTest, TypesPackagesAndDefaultObjectsStay)
{
    UClass* Class = UGraphNode::StaticClass();
    UObject* Default = Class->GetDefaultObject();
    CreatePackage("/Game/Tests/EmptyPackage");

    CollectGarbage();

    EXPECT_EQ(Class->GetDefaultObject(false), Default);
    EXPECT_NE(FindPackage("/Game/Tests/EmptyPackage"), nullptr);
    EXPECT_NE(Class->FindPropertyByName("Refs"), nullptr);
}
} // namespace
