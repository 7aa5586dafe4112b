/*
 * Exercises creating, naming, finding and loading objects, and the building of class default
 * objects. The tests run on the shared fixture, whose reset before and after the body lets
 * generated names start at 0 and paths be reused from test to test. Most of them make a package,
 * put objects in it and then look at names, paths or log lines. Native default objects and the
 * static counters of UCountedObject outlive a reset, so the tests on default objects zero the
 * counters and ask first what is already built.
 */
#include "ObjectTestFixture.h"
#include "TestClasses.h"

#include "Core/Logging.h"
#include "Object/GarbageCollection.h"
#include "Object/Package.h"

#include <functional>

namespace
{
using ObjectCreationTest = ObjectTest;

TEST_F(ObjectCreationTest, UnnamedObjectsAreNumberedPerClassFromZero)
{
    UPackage* Package = CreatePackage("/Game/Tests/Level");
    // The elements of a braced list are evaluated from left to right, so array order is creation
    // order. The CallTarget in third place takes 0 from its own class's count and leaves the next
    // GraphNode at 2.
    const FString Names[] = {
        NewObject<UGraphNode>(Package)->GetName(),
        NewObject<UGraphNode>(Package)->GetName(),
        NewObject<UCallTarget>(Package)->GetName(),
        NewObject<UGraphNode>(Package)->GetName(),
    };
    EXPECT_EQ(Names[0], "GraphNode_0");
    EXPECT_EQ(Names[1], "GraphNode_1");
    EXPECT_EQ(Names[2], "CallTarget_0");
    EXPECT_EQ(Names[3], "GraphNode_2");
}

TEST_F(ObjectCreationTest, TheCountersStartAgainAfterAReset)
{
    NewObject<UGraphNode>(nullptr);
    // Without this reset the node below would be GraphNode_1, as the node above has used up 0.
    ResetObjectSystemForTests();
    EXPECT_EQ(NewObject<UGraphNode>(nullptr)->GetName(), "GraphNode_0");
}

TEST_F(ObjectCreationTest, AGeneratedNameSkipsNamesTakenAndLeadingZerosNameSomethingElse)
{
    UPackage* Package = CreatePackage("/Game/Tests/Level");
    UGraphNode* Taken = NewObject<UGraphNode>(Package, "GraphNode_0");
    // "01" is not the number 1 written differently but another name, so it does not block
    // GraphNode_1. Only the 0 is taken, and the generated names go on with 1 and 2.
    UGraphNode* Padded = NewObject<UGraphNode>(Package, "GraphNode_01");
    UGraphNode* First = NewObject<UGraphNode>(Package);
    UGraphNode* Second = NewObject<UGraphNode>(Package);
    EXPECT_EQ(First->GetName(), "GraphNode_1");
    EXPECT_EQ(Second->GetName(), "GraphNode_2");
    EXPECT_EQ(FindObjectByPath("/Game/Tests/Level.GraphNode_0"), Taken);
    EXPECT_EQ(FindObjectByPath("/Game/Tests/Level.GraphNode_01"), Padded);
    // Lookups ignore case, by path here and by FName below.
    EXPECT_EQ(FindObjectByPath("/Game/Tests/Level.graphnode_1"), First);
    EXPECT_EQ(StaticFindObjectFast(nullptr, Package, FName("GRAPHNODE_2")), Second);
    EXPECT_EQ(FindObjectByPath("/Game/Tests/Level.GraphNode_3"), nullptr);
}

TEST_F(ObjectCreationTest, MakingAndCollectingObjectsDoesNotGrowTheNameTable)
{
    UPackage* Package = CreatePackage("/Game/Tests/Level");
    NewObject<UGraphNode>(Package);
    // One node is made and collected before the count is read, so entries that a first use may add
    // are not charged to the rounds below.
    CollectGarbage();
    const int32 Entries = FName::GetNumEntries();
    for (int32 Round = 0; Round < 3; ++Round)
    {
        UGraphNode* Last = nullptr;
        for (int32 Index = 0; Index < 1000; ++Index)
        {
            Last = NewObject<UGraphNode>(Package);
        }
        // The text of a generated name must still lead to its object, though the name adds no
        // entry to the table.
        EXPECT_EQ(FindObjectByPath("/Game/Tests/Level." + Last->GetName()), Last);
        CollectGarbage();
    }
    EXPECT_EQ(FName::GetNumEntries(), Entries);
    // When numbering carries on across collections, the warm-up node is 0 and the 3 x 1000 nodes
    // after it end at 3000. The last of them must be gone after the final collection.
    EXPECT_EQ(FindObjectByPath("/Game/Tests/Level.GraphNode_3000"), nullptr);
}

TEST_F(ObjectCreationTest, PathsNameThePackageTheObjectAndItsSubobjects)
{
    UPackage* Package = CreatePackage("/Game/Tests/Level");
    UObject* Actor = NewObject<UGraphNode>(Package, "Actor");
    UObject* Component = NewObject<UGraphNode>(Actor, "Component");
    UObject* Deeper = NewObject<UGraphNode>(Component, "Deeper");

    EXPECT_EQ(Package->GetPathName(), "/Game/Tests/Level");
    EXPECT_EQ(Actor->GetPathName(), "/Game/Tests/Level.Actor");
    // A dot separates package and object, a colon comes before the first subobject, and deeper
    // levels use dots again.
    EXPECT_EQ(Component->GetPathName(), "/Game/Tests/Level.Actor:Component");
    EXPECT_EQ(Deeper->GetPathName(), "/Game/Tests/Level.Actor:Component.Deeper");
    EXPECT_EQ(Deeper->GetOutermost(), Package);
    EXPECT_TRUE(Deeper->IsIn(Actor));

    // The cast gives the list one element type; a UPackage* among UObject* would stop the type
    // from being deduced.
    for (UObject* Object : {static_cast<UObject*>(Package), Actor, Component, Deeper})
    {
        EXPECT_EQ(FindObjectByPath(Object->GetPathName()), Object) << Object->GetPathName();
    }
    // The path is relative to the outer passed in, so the part up to Actor is left out and only a
    // dot remains.
    EXPECT_EQ(FindObject<UGraphNode>(Actor, "Component.Deeper"), Deeper);
    // The name exists but belongs to a GraphNode, so asking for a CallTarget yields null.
    EXPECT_EQ(StaticFindObject(UCallTarget::StaticClass(), Package, "Actor"), nullptr);
    EXPECT_EQ(FindObjectByPath("/Game/Tests/Level.Nobody"), nullptr);
}

TEST_F(ObjectCreationTest, MisuseIsLoggedAndRefused)
{
    UPackage* Package = CreatePackage("/Game/Tests/Level");
    NewObject<UGraphNode>(Package, "Taken");
    struct FCase
    {
        // Creation is wrapped in a function so that it runs inside the loop, while the log capture
        // is active, and not while the table is built.
        std::function<UObject*()> Create;
        const char* Expected;
    };
    const FCase Cases[] = {
        {[&] { return NewObject<UGraphNode>(Package, "Taken"); },
         "NewObject: the name Taken is already taken by /Game/Tests/Level.Taken"},
        {[&] { return NewObject<UGraphNode>(Package, UCallTarget::StaticClass()); }, "NewObject: class CallTarget is not a GraphNode"},
        {[&] { return StaticConstructObject(nullptr, Package); }, "NewObject: no class given"},
    };
    for (const FCase& Case : Cases)
    {
        FScopedLogCapture Log;
        EXPECT_EQ(Case.Create(), nullptr);
        EXPECT_EQ(Log.Lines().Num(), 1);
        // EXPECT_EQ does not stop the test, so this keeps Lines()[0] from being read when nothing
        // was logged.
        if (Log.Lines().Num() != 1)
        {
            continue;
        }
        EXPECT_EQ(Log.Lines()[0].Text, Case.Expected);
        EXPECT_EQ(Log.Lines()[0].Verbosity, ELogVerbosity::Error);
    }
}

TEST_F(ObjectCreationTest, TheDefaultObjectIsBuiltOnceBeforeTheFirstInstance)
{
    UCountedObject::DefaultObjectConstructions = 0;
    UCountedObject::ClassDataFills = 0;
    UClass* Class = UCountedObject::StaticClass();
    ResetObjectSystemForTests();
    // Native default objects survive resets; start from a class whose default object is not built.
    const bool bAlreadyBuilt = Class->GetDefaultObject(false) != nullptr;

    UObject* First = NewObject<UCountedObject>(nullptr);
    UObject* Second = NewObject<UCountedObject>(nullptr);
    UObject* Default = Class->GetDefaultObject();

    // Two instances and a request for the default object lead to one construction at most: 1 if
    // this test is the first to need it, 0 if an earlier test in the process built it.
    EXPECT_EQ(UCountedObject::DefaultObjectConstructions, bAlreadyBuilt ? 0 : 1);
    EXPECT_EQ(Class->GetDefaultObject(), Default);
    EXPECT_TRUE(Default->HasAllFlags(RF_ClassDefaultObject | RF_Public));
    EXPECT_EQ(Default->GetPathName(), "/Script/ObjectTests.Default__CountedObject");
    EXPECT_FALSE(First->HasAnyFlags(RF_ClassDefaultObject));
    EXPECT_NE(First, Second);
}

TEST_F(ObjectCreationTest, ClassDataIsFilledOnlyForThatClassesOwnDefaultObject)
{
    UCountedObject::ClassDataFills = 0;
    UCountedObject::DefaultObjectConstructions = 0;
    // Turns "already built" into a number to subtract. Only the base class is allowed for; the
    // totals below take the derived default object to be built here for the first time.
    const int32 AlreadyBuilt = UCountedObject::StaticClass()->GetDefaultObject(false) != nullptr ? 1 : 0;

    NewObject<UCountedObjectDerived>(nullptr);
    NewObject<UCountedObject>(nullptr);
    UCountedObjectDerived::StaticClass()->GetDefaultObject();

    // The base's default object fills the data; the derived class's default object and the
    // instances do not.
    EXPECT_EQ(UCountedObject::ClassDataFills, 1 - AlreadyBuilt);
    // A fresh run counts 2, one for the base and one for the derived default object. With the base
    // built earlier it is 2 - 1 = 1.
    EXPECT_EQ(UCountedObject::DefaultObjectConstructions, 2 - AlreadyBuilt);
}

TEST_F(ObjectCreationTest, DefaultSubobjectsBelongToTheirOwner)
{
    UCountedObject* Object = NewObject<UCountedObject>(nullptr, "Owner");
    auto* Default = UCountedObject::StaticClass()->GetDefaultObject<UCountedObject>();

    ASSERT_NE(Object->Part, nullptr);
    // An object created with a null outer lives in /Engine/Transient, and its part is named below
    // it.
    EXPECT_EQ(Object->Part->GetPathName(), "/Engine/Transient.Owner:Part");
    EXPECT_FALSE(Object->Part->HasAnyFlags(RF_ArchetypeObject));
    ASSERT_NE(Default->Part, nullptr);
    EXPECT_TRUE(Default->Part->HasAnyFlags(RF_ArchetypeObject));
    EXPECT_TRUE(Default->Part->IsTemplate());
}

TEST_F(ObjectCreationTest, ClassesKnowTheirBasesAndFlags)
{
    UClass* Derived = UCallTargetDerived::StaticClass();
    EXPECT_EQ(Derived->GetSuperClass(), UCallTarget::StaticClass());
    EXPECT_EQ(Derived->ClassWithin, UObject::StaticClass());
    EXPECT_TRUE(Derived->HasAnyClassFlags(CLASS_Constructed));
    EXPECT_EQ(Derived->GetClass(), UClass::StaticClass());
    // The chain of classes ends here: UClass is its own class.
    EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
    EXPECT_EQ(Derived->GetPathName(), "/Script/ObjectTests.CallTargetDerived");
    EXPECT_TRUE(NewObject<UCallTargetDerived>(nullptr)->IsA<UCallTarget>());
    EXPECT_EQ(Cast<UGraphNode>(NewObject<UCallTargetDerived>(nullptr)), nullptr);
    EXPECT_EQ(Derived->GetPropertiesSize(), static_cast<int32>(sizeof(UCallTargetDerived)));
}

TEST_F(ObjectCreationTest, LoadingReportsWhatIsMissing)
{
    struct FCase
    {
        UClass* Class;
        const char* Path;
        const char* Expected;
    };
    // The package has to exist for the second case to fail on its type and not on a missing
    // object. The first case passes a null class, so only the path can be at fault.
    CreatePackage("/Game/Tests/Level");
    const FCase Cases[] = {
        {nullptr, "/Game/Tests/Nothing.Nothing", "Failed to load '/Game/Tests/Nothing.Nothing': no object at that path"},
        {UClass::StaticClass(), "/Game/Tests/Level", "Failed to load '/Game/Tests/Level': it is a Package, not a Class"},
    };
    for (const FCase& Case : Cases)
    {
        FScopedLogCapture Log;
        EXPECT_EQ(StaticLoadObject(Case.Class, Case.Path), nullptr);
        EXPECT_EQ(Log.Count(Case.Expected), 1) << Case.Path;
    }
}
} // namespace
