// Copies of an object with the objects inside it that it reaches: what is copied, where references
// point afterwards, and what is left out.

#include "ObjectTestFixture.h"
#include "TestClasses.h"

#include "Core/Logging.h"
#include "Object/Package.h"

namespace
{
// Builds a small object graph around Source in which each object stands for one rule of copying:
// outside the source, inside and reached, inside but unreached, or reached only through a member
// that a copy does not take.
class DuplicationTest : public ObjectTest
{
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        Outside = NewObject<UGraphNode>(nullptr, FName("Outside"));
        // The two flags are treated differently: RF_Public carries over to the copy,
        // RF_ArchetypeObject does not.
        Source = NewObject<UDerivedGraphNode>(nullptr, FName("Source"), RF_Public | RF_ArchetypeObject);
        // Transient, to show that an inner object's flags are carried over to its copy.
        Child = NewObject<UGraphNode>(Source, FName("Child"), RF_Transient);
        Grandchild = NewObject<UGraphNode>(Child, FName("Grandchild"));
        Held = NewObject<UGraphNode>(Source, FName("Held"));
        // Nothing refers to this one. Lying inside Source is not enough to be copied.
        Unreached = NewObject<UGraphNode>(Source, FName("Unreached"));
        Cached = NewObject<UGraphNode>(Source, FName("Cached"));

        Source->Ref = Outside;
        // Source refers to itself here, and Child refers back to Source below. With such cycles,
        // each object must be copied once and later references led to that one copy.
        Source->Refs = {Child, Source};
        Source->Holder = {Held, 7};
        Source->Holders = {{Grandchild, 3}};
        // Held is also reached through Holder and so does get a copy. A null Hidden in the copy
        // therefore comes from the member being skipped, not from a missing target.
        Source->Hidden = Held;
        // The only reference to Cached, so when Cache is not taken, Cached is not copied either.
        Source->Cache = Cached;
        Source->OwnRef = Child;
        Child->Ref = Source;
        Grandchild->Refs = {Outside, Child};
    }

    UGraphNode* Outside = nullptr;
    UDerivedGraphNode* Source = nullptr;
    UGraphNode* Child = nullptr;
    UGraphNode* Grandchild = nullptr;
    UGraphNode* Held = nullptr;
    UGraphNode* Unreached = nullptr;
    UGraphNode* Cached = nullptr;
};

TEST_F(DuplicationTest, CopiesTheObjectAndWhatItReachesInsideItWithReferencesToTheCopies)
{
    UObject* Outer = NewObject<UGraphNode>(nullptr, FName("Outer"));

    UDerivedGraphNode* Copy = DuplicateObject(Source, Outer, FName("Copy"));

    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->GetClass(), UDerivedGraphNode::StaticClass());
    EXPECT_EQ(Copy->GetOuter(), Outer);
    EXPECT_EQ(Copy->GetFName(), FName("Copy"));
    EXPECT_EQ(Copy->GetFlags(), RF_Public) << "a copy is no archetype";
    // Inner copies keep their names under the new outer, which is how the test finds them.
    // Grandchild is looked up in ChildCopy because the nesting is kept as well.
    UGraphNode* ChildCopy = static_cast<UGraphNode*>(StaticFindObjectFast(nullptr, Copy, FName("Child")));
    UGraphNode* HeldCopy = static_cast<UGraphNode*>(StaticFindObjectFast(nullptr, Copy, FName("Held")));
    ASSERT_NE(ChildCopy, nullptr);
    ASSERT_NE(HeldCopy, nullptr);
    UGraphNode* GrandchildCopy = static_cast<UGraphNode*>(StaticFindObjectFast(nullptr, ChildCopy, FName("Grandchild")));
    ASSERT_NE(GrandchildCopy, nullptr);
    EXPECT_EQ(ChildCopy->GetFlags(), RF_Transient);

    // References into the source point at the copies, in properties, arrays and structures alike.
    EXPECT_EQ(Copy->Ref, Outside);
    // The source's {Child, Source} becomes {ChildCopy, Copy}. Outside does not lie within Source,
    // so references to it stay as they are, also from the copied grandchild.
    EXPECT_EQ(Copy->Refs, (TArray<UObject*>{ChildCopy, Copy}));
    EXPECT_EQ(Copy->Holder, (FTestHolder{HeldCopy, 7}));
    EXPECT_EQ(Copy->Holders, (TArray<FTestHolder>{FTestHolder{GrandchildCopy, 3}}));
    EXPECT_EQ(Copy->OwnRef, ChildCopy);
    EXPECT_EQ(ChildCopy->Ref, Copy);
    EXPECT_EQ(GrandchildCopy->Refs, (TArray<UObject*>{Outside, ChildCopy}));
    // What reflection does not show, or a copy does not take, stays at the constructor's value.
    EXPECT_EQ(Copy->Hidden, nullptr);
    EXPECT_EQ(Copy->Cache, nullptr);
    EXPECT_EQ(StaticFindObjectFast(nullptr, Copy, FName("Cached")), nullptr);
    EXPECT_EQ(StaticFindObjectFast(nullptr, Copy, FName("Unreached")), nullptr);

    // The source is as it was.
    EXPECT_EQ(Source->Refs, (TArray<UObject*>{Child, Source}));
    // Redirecting references must touch the copies only; the original child still points at the
    // original source.
    EXPECT_EQ(Child->Ref, Source);
    EXPECT_EQ(Source->Holder.Target, Held);
}

TEST_F(DuplicationTest, ATakenNameIsRefusedAndNothingIsMade)
{
    UObject* Outer = NewObject<UGraphNode>(nullptr, FName("Outer"));
    // Takes the name before the count is read, so this node is part of the expected number.
    NewObject<UGraphNode>(Outer, FName("Copy"));
    const int32 Objects = GetNumObjects();
    FScopedLogCapture Capture;

    EXPECT_EQ(DuplicateObject(Source, Outer, FName("Copy")), nullptr);

    // The count covers inner objects too: a refusal must not leave copies of Child or Held behind.
    EXPECT_EQ(GetNumObjects(), Objects);
    // Exactly one line, and the check guards the index below.
    ASSERT_EQ(Capture.Lines().Num(), 1);
    EXPECT_EQ(Capture.Lines()[0].Verbosity, ELogVerbosity::Error);
}
} // namespace
