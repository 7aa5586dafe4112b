// Scene components: attachment rules, world transforms, visibility; primitives: collision, materials.

#include "WorldFixture.h"
#include "WorldTestActors.h"

#include "Core/Logging.h"
#include "World/BoxComponent.h"
#include "World/MaterialInstance.h"
#include "World/MaterialInstanceDynamic.h"
#include "World/SkeletalMeshComponent.h"
#include "World/SphereComponent.h"
#include "World/Texture.h"

namespace
{
// Rotated positions pass through float trigonometry, so they are compared within this distance.
// Values that should come through untouched are compared exactly.
constexpr float Tolerance = 1.0e-4f;

// Gives the tests two separate actors whose transforms differ in location, rotation and scale, so
// that a mix-up of relative and world values changes the numbers.
class FComponentTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        // The parent stands at (10, 0, 0), turned 90 degrees about Z, scaled 2.
        Parent = World->SpawnActor<ATreeActor>();
        // The root has no parent yet, so its relative transform is also its world transform.
        Parent->GetRootComponent()->SetRelativeTransform(
            FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(10.0f, 0.0f, 0.0f), FVector(2.0f, 2.0f, 2.0f)));
        // The child stands at (0, 5, 0) in the world, unturned, unscaled.
        Child = World->SpawnActor<ATreeActor>();
        Child->SetActorLocation(FVector(0.0f, 5.0f, 0.0f));
    }

    ATreeActor* Parent = nullptr;
    ATreeActor* Child = nullptr;
};
} // namespace

TEST_F(FComponentTest, EachAttachmentRuleChoosesItsPartOfTheRelativeTransform)
{
    struct FCase
    {
        const char* Name;
        EAttachmentRule Location, Rotation, Scale;
        FTransform ExpectedRelative;
        FVector ExpectedWorldLocation;
    };
    // Worked for "keep world": the child is at (0, 5, 0) - (10, 0, 0) = (-10, 5, 0) from the
    // parent. Turning that back by 90 degrees gives (5, 10, 0), and dividing by the scale 2 gives
    // (2.5, 5, 0). For "keep relative" the offset (0, 5, 0) is doubled and turned to (-10, 0, 0),
    // which lands on the world origin. "Mixed" applies a different rule to each part, so a rule
    // used for the wrong part fails.
    const FCase Cases[] = {
        {"keep relative", EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative,
         FTransform(FRotator::ZeroRotator, FVector(0.0f, 5.0f, 0.0f)), FVector(0.0f, 0.0f, 0.0f)},
        {"keep world", EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
         FTransform(FRotator(0.0f, -90.0f, 0.0f), FVector(2.5f, 5.0f, 0.0f), FVector(0.5f, 0.5f, 0.5f)),
         FVector(0.0f, 5.0f, 0.0f)},
        {"snap to target", EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
         FTransform::Identity, FVector(10.0f, 0.0f, 0.0f)},
        {"mixed", EAttachmentRule::KeepWorld, EAttachmentRule::KeepRelative, EAttachmentRule::SnapToTarget,
         FTransform(FRotator::ZeroRotator, FVector(2.5f, 5.0f, 0.0f)), FVector(0.0f, 5.0f, 0.0f)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        USceneComponent* Root = Child->GetRootComponent();
        // Undoes what the previous case left in the relative transform. The root is detached at
        // this point, so (0, 5, 0) is its world location as well.
        Root->SetRelativeTransform(FTransform(FRotator::ZeroRotator, FVector(0.0f, 5.0f, 0.0f)));
        EXPECT_TRUE(Root->K2_AttachToComponent(Parent->GetRootComponent(), NAME_None, Case.Location, Case.Rotation, Case.Scale, false));
        EXPECT_EQ(Root->GetAttachParent(), Parent->GetRootComponent());
        EXPECT_TRUE(Root->RelativeLocation.Equals(Case.ExpectedRelative.GetLocation(), Tolerance)) << Root->RelativeLocation.X;
        EXPECT_TRUE(Root->RelativeRotation.Equals(Case.ExpectedRelative.Rotator(), Tolerance));
        EXPECT_TRUE(Root->RelativeScale3D.Equals(Case.ExpectedRelative.GetScale3D(), Tolerance));
        EXPECT_TRUE(Child->GetActorLocation().Equals(Case.ExpectedWorldLocation, Tolerance));
        // The root must be free again before the next case, or the reset at the top of the loop
        // would place it relative to the parent and not in the world.
        Root->K2_DetachFromComponent(EDetachmentRule::KeepRelative, EDetachmentRule::KeepRelative, EDetachmentRule::KeepRelative,
                                     true);
    }
}

TEST_F(FComponentTest, DetachingKeepsTheWorldOrTheRelativePartByRule)
{
    USceneComponent* Root = Child->GetRootComponent();
    // Attaching an actor attaches its root component, which is why Root is the one inspected
    // below.
    Child->K2_AttachToComponent(Parent->Box, NAME_None, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                EAttachmentRule::SnapToTarget, false);
    // The field is written directly, without a setter. The next read of the world transform has to
    // take it into account.
    Root->RelativeLocation = FVector(1.0f, 0.0f, 0.0f);
    const FTransform Placed = Root->GetComponentTransform();
    // The offset (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and is added to (10, 0, 0).
    EXPECT_TRUE(Placed.GetLocation().Equals(FVector(10.0f, 2.0f, 0.0f), Tolerance));
    // Location and rotation keep their world values while scale keeps its relative value, so both
    // kinds of rule are checked in one call.
    Root->K2_DetachFromComponent(EDetachmentRule::KeepWorld, EDetachmentRule::KeepWorld, EDetachmentRule::KeepRelative, true);
    EXPECT_EQ(Root->GetAttachParent(), nullptr);
    EXPECT_FALSE(Parent->Box->GetAttachChildren().Contains(Root));
    EXPECT_TRUE(Root->RelativeLocation.Equals(Placed.GetLocation(), Tolerance));
    // The child had no turn of its own; these 90 degrees came from the parent and are now stored
    // in the root itself.
    EXPECT_TRUE(Root->RelativeRotation.Equals(FRotator(0.0f, 90.0f, 0.0f), Tolerance));
    // KeepWorld would have left a scale of 2 here, taken over from the parent.
    EXPECT_EQ(Root->RelativeScale3D, FVector::OneVector);
}

TEST_F(FComponentTest, WorldTransformsFollowTheChainOfParents)
{
    // Both offsets are set in the parent component's frame, so the root's scale of 2 and its turn
    // apply to them.
    Parent->Box->RelativeLocation = FVector(1.0f, 0.0f, 0.0f);
    Parent->Mesh->RelativeLocation = FVector(0.0f, 1.0f, 0.0f);
    // Box: (10,0,0) + yaw 90 of (2,0,0) = (10,2,0); Mesh: (10,2,0) + yaw 90 of (0,2,0) = (8,2,0).
    EXPECT_TRUE(Parent->Box->K2_GetComponentLocation().Equals(FVector(10.0f, 2.0f, 0.0f), Tolerance));
    EXPECT_TRUE(Parent->Mesh->GetComponentLocation().Equals(FVector(8.0f, 2.0f, 0.0f), Tolerance));
    // The box and the mesh have a scale of 1, so the factor 2 comes from the root alone and is
    // applied once, not once per level.
    EXPECT_TRUE(Parent->Mesh->GetComponentScale().Equals(FVector(2.0f, 2.0f, 2.0f), Tolerance));
    // A world location has to be turned into a relative one against the box. With the box at (10,
    // 2, 0) the difference is (0, -2, 0), which turned back and halved is (-1, 0, 0). Storing the
    // world value as it stands would put the mesh elsewhere.
    Parent->Mesh->SetWorldLocation(FVector(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Parent->Mesh->GetComponentLocation().Equals(FVector(10.0f, 0.0f, 0.0f), Tolerance));
    // The unscaled extent is 32 on each axis, and the root's scale doubles it to 64.
    EXPECT_TRUE(Parent->Box->GetScaledBoxExtent().Equals(FVector(64.0f, 64.0f, 64.0f), Tolerance));
}

TEST_F(FComponentTest, AComponentHeldByAnotherActorCarriesItsSubtreeAndIsLetGoWhereItIs)
{
    // The child's box, with its mesh, snaps onto the parent's mesh; the child's root stays behind.
    Child->Mesh->RelativeLocation = FVector(0.0f, 0.0f, 3.0f);
    // Asserted, because the rest of the test depends on the box hanging from the other actor's
    // mesh.
    ASSERT_TRUE(Child->Box->K2_AttachToComponent(Parent->Mesh, NAME_None, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                                 EAttachmentRule::SnapToTarget, false));
    EXPECT_EQ(Child->Box->GetAttachParent(), Parent->Mesh);
    // Attaching to a new parent also takes the component out of the old parent's list, so no
    // separate detach is needed first.
    EXPECT_FALSE(Child->Root->GetAttachChildren().Contains(Child->Box));
    // An actor's location is that of its root, which did not move with the box.
    EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(0.0f, 5.0f, 0.0f), Tolerance));

    struct FStep
    {
        const char* Name;
        // Set on the root of the parent actor, which holds the box through its own box and mesh.
        // Those two have no offset, so the held box sits exactly at this location.
        FTransform HolderRoot;
        FVector BoxLocation;
        // In the "moved" step the offset of 3 is scaled to 6 and added to the height 1, giving 7.
        // In "tipped over" the scale is 1 and the roll of 90 degrees turns the offset from Z to Y,
        // giving (0, 3, 0).
        FVector MeshLocation;
    };
    // The mesh sits 3 above the box in the box's frame, scaled by the holder's scale.
    const FStep Steps[] = {
        {"as set up", FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(10.0f, 0.0f, 0.0f), FVector(2.0f, 2.0f, 2.0f)),
         FVector(10.0f, 0.0f, 0.0f), FVector(10.0f, 0.0f, 6.0f)},
        {"moved", FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(-4.0f, 7.0f, 1.0f), FVector(2.0f, 2.0f, 2.0f)),
         FVector(-4.0f, 7.0f, 1.0f), FVector(-4.0f, 7.0f, 7.0f)},
        {"tipped over", FTransform(FRotator(0.0f, 0.0f, 90.0f), FVector(0.0f, 0.0f, 0.0f), FVector::OneVector), FVector::ZeroVector,
         FVector(0.0f, 3.0f, 0.0f)},
    };
    for (const FStep& Step : Steps)
    {
        SCOPED_TRACE(Step.Name);
        // Nothing on the child is touched in this loop, so new positions can come only from
        // following the chain of parents across the two actors.
        Parent->GetRootComponent()->SetRelativeTransform(Step.HolderRoot);
        EXPECT_TRUE(Child->Box->GetComponentLocation().Equals(Step.BoxLocation, Tolerance));
        EXPECT_TRUE(Child->Mesh->GetComponentLocation().Equals(Step.MeshLocation, Tolerance)) << Child->Mesh->GetComponentLocation().Y;
        // The child's root is not part of the held subtree and must stay put in each step.
        EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(0.0f, 5.0f, 0.0f), Tolerance));
    }

    // Let go keeping the world location and rotation, the relative scale: the box stays where it was
    // held, at its own scale.
    Parent->GetRootComponent()->SetRelativeTransform(
        FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(10.0f, 0.0f, 0.0f), FVector(2.0f, 2.0f, 2.0f)));
    // The holder was first put back to its starting transform, so the box is let go at (10, 0, 0)
    // with a yaw of 90.
    Child->Box->K2_DetachFromComponent(EDetachmentRule::KeepWorld, EDetachmentRule::KeepWorld, EDetachmentRule::KeepRelative, true);
    EXPECT_EQ(Child->Box->GetAttachParent(), nullptr);
    EXPECT_FALSE(Parent->Mesh->GetAttachChildren().Contains(Child->Box));
    EXPECT_TRUE(Child->Box->GetComponentLocation().Equals(FVector(10.0f, 0.0f, 0.0f), Tolerance));
    EXPECT_TRUE(Child->Box->GetComponentRotation().Equals(FRotator(0.0f, 90.0f, 0.0f), Tolerance));
    // While held, the box had a world scale of 2 through the holder. Its relative scale of 1 was
    // kept, and with no parent that is its world scale.
    EXPECT_EQ(Child->Box->GetComponentScale(), FVector::OneVector);
    Parent->GetRootComponent()->SetRelativeLocation(FVector(50.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Child->Box->GetComponentLocation().Equals(FVector(10.0f, 0.0f, 0.0f), Tolerance)) << "no longer held";

    // Moving the child's actor now moves its root alone.
    FHitResult Hit;
    // No sweep is asked for, so Hit is passed only because the call takes it, and it is not read
    // afterwards.
    EXPECT_TRUE(Child->K2_SetActorLocationAndRotation(FVector(1.0f, 2.0f, 3.0f), FRotator(0.0f, 45.0f, 0.0f), false, Hit, false));
    EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(1.0f, 2.0f, 3.0f), Tolerance));
    EXPECT_TRUE(Child->GetActorRotation().Equals(FRotator(0.0f, 45.0f, 0.0f), Tolerance));
    // The child still owns the box, but the box no longer hangs below the child's root, so moving
    // the actor leaves it behind.
    EXPECT_TRUE(Child->Box->GetComponentLocation().Equals(FVector(10.0f, 0.0f, 0.0f), Tolerance));
}

TEST_F(FComponentTest, AttachmentsThatCannotBeAreRefusedClearly)
{
    // Open across the three attempts below, which must log one line each.
    FScopedLogCapture Log;
    USceneComponent* Root = Parent->GetRootComponent();
    // The mesh hangs below this root through the box, so the root would become its own ancestor.
    EXPECT_FALSE(Root->K2_AttachToComponent(Parent->Mesh, NAME_None, EAttachmentRule::KeepRelative,
                                            EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false));
    // A component attached to itself is the shortest cycle. This attempt is checked by its result
    // and by the total of three lines, not by its text.
    EXPECT_FALSE(Root->K2_AttachToComponent(Root, NAME_None, EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative,
                                            EAttachmentRule::KeepRelative, false));
    // This goes through the actor, and the message checked below names its root component, the one
    // that would have been attached.
    Child->K2_AttachToComponent(nullptr, NAME_None, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                EAttachmentRule::SnapToTarget, false);
    EXPECT_EQ(Log.Lines().Num(), 3);
    EXPECT_EQ(Log.Count("Cannot attach " + Root->GetPathName() + " to " + Parent->Mesh->GetPathName() +
                        ": the attachment would form a cycle"),
              1);
    EXPECT_EQ(Log.Count("Cannot attach " + Child->GetRootComponent()->GetPathName() + ": the parent is none"), 1);
    EXPECT_EQ(Root->GetAttachParent(), nullptr);
    // The refused call asked for SnapToTarget. A refusal must come before the rules are applied,
    // or the child would have moved.
    EXPECT_EQ(Child->GetActorLocation(), FVector(0.0f, 5.0f, 0.0f));
}

TEST_F(FComponentTest, AnAttachmentThatWouldGoDeeperThanTheMaximumIsRefused)
{
    // The warning text further down spells this maximum out as 1000, so changing the constant
    // means changing that text too.
    constexpr int32 Max = USceneComponent::MaxAttachmentDepth;
    // KeepRelative leaves the component's own transform alone, so a new link starts at its
    // parent's place until it is given an offset.
    const auto Attach = [](USceneComponent* Component, USceneComponent* To) {
        return Component->K2_AttachToComponent(To, NAME_None, EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative,
                                               EAttachmentRule::KeepRelative, false);
    };
    // A chain one step apart each: Chain[Depth] lies Depth attachments below Chain[0].
    TArray<USceneComponent*> Chain;
    // The loop runs up to and including Max, which makes Max + 1 links and puts the last one
    // exactly at the maximum depth.
    for (int32 Depth = 0; Depth <= Max; ++Depth)
    {
        // Parent is just the outer object here. The first link is not attached to Parent's root,
        // so depth is counted from Chain[0].
        USceneComponent* Link = NewObject<USceneComponent>(Parent);
        if (Depth > 0)
        {
            // A link that failed to attach would make the depths below meaningless, so the test
            // stops there.
            ASSERT_TRUE(Attach(Link, Chain.Last()));
            Link->SetRelativeLocation(FVector(1.0f, 0.0f, 0.0f));
        }
        Chain.Add(Link);
    }
    // Each link below the first adds 1 on X without a turn or a scale, so X counts the depth.
    // Whole numbers of this size are exact in a float, so no tolerance is needed.
    EXPECT_EQ(Chain.Last()->GetComponentLocation(), FVector(static_cast<float>(Max), 0.0f, 0.0f));

    // Two below its top: it fits where its deepest part lands at the maximum, and no deeper.
    USceneComponent* Top = NewObject<USceneComponent>(Parent);
    USceneComponent* Middle = NewObject<USceneComponent>(Parent);
    ASSERT_TRUE(Attach(Middle, Top));
    ASSERT_TRUE(Attach(NewObject<USceneComponent>(Parent), Middle));
    FScopedLogCapture Log;
    // A single component below the last link would lie at depth 1001.
    EXPECT_FALSE(Attach(NewObject<USceneComponent>(Parent), Chain.Last()));
    // Top itself would lie at 999, within the maximum, but the component two below it would lie at
    // 1001. The check has to count the height of the subtree being attached and not just the depth
    // of the new parent.
    EXPECT_FALSE(Attach(Top, Chain[Max - 2]));
    EXPECT_EQ(Top->GetAttachParent(), nullptr);
    EXPECT_EQ(Log.Lines().Num(), 2);
    EXPECT_EQ(Log.Count("Cannot attach " + Top->GetPathName() + " to " + Chain[Max - 2]->GetPathName() +
                        ": a component would lie more than 1000 attachments deep"),
              1);
    // One link higher, Top lies at 998 and its deepest part at exactly 1000, which is still
    // accepted.
    EXPECT_TRUE(Attach(Top, Chain[Max - 3]));
    // The whole chain answers as any tree does.
    Chain[0]->SetVisibility(false, true);
    // The change made at Chain[0] has to travel through 1000 levels to reach this link.
    EXPECT_FALSE(Chain.Last()->IsVisible());
    // Follows Top to Middle to the component below it, the deepest part of the branch attached
    // last.
    EXPECT_FALSE(Top->GetAttachChildren()[0]->GetAttachChildren()[0]->IsVisible());
}

TEST_F(FComponentTest, VisibilityAndHiddenInGamePropagateOnlyWhenAsked)
{
    // The two expectations say whether the box and the mesh below the root take on the change. The
    // root itself changes in both cases.
    struct FCase
    {
        bool bPropagate;
        bool bBoxChanged;
        bool bMeshChanged;
    };
    for (const FCase& Case : {FCase{false, false, false}, FCase{true, true, true}})
    {
        SCOPED_TRACE(Case.bPropagate);
        // Both flags are reset through the whole tree first. The box starts hidden in game, and
        // the previous case leaves its own changes, so without the reset the first case would find
        // the box already hidden.
        Parent->Root->SetVisibility(true, true);
        Parent->Root->SetHiddenInGame(false, true);
        Parent->Root->SetVisibility(false, Case.bPropagate);
        Parent->Root->SetHiddenInGame(true, Case.bPropagate);
        EXPECT_FALSE(Parent->Root->bVisible);
        EXPECT_TRUE(Parent->Root->bHiddenInGame);
        // After the reset a component is visible and not hidden in game, so bVisible is the
        // opposite of "changed" while bHiddenInGame equals it.
        EXPECT_EQ(Parent->Box->bVisible, !Case.bBoxChanged);
        EXPECT_EQ(Parent->Mesh->bVisible, !Case.bMeshChanged);
        EXPECT_EQ(Parent->Box->bHiddenInGame, Case.bBoxChanged);
        EXPECT_EQ(Parent->Mesh->bHiddenInGame, Case.bMeshChanged);
    }
    // Hiding an actor is recorded in the actor's own bHidden flag.
    Child->SetActorHiddenInGame(true);
    EXPECT_TRUE(Child->bHidden);
}

TEST_F(FComponentTest, ShapesStartHiddenInGameAndComponentsBelongToTheirActor)
{
    // The box is a shape and the mesh is not, so the two have different defaults although the same
    // actor creates them.
    EXPECT_TRUE(Parent->Box->bHiddenInGame);
    EXPECT_FALSE(Parent->Mesh->bHiddenInGame);
    EXPECT_EQ(Parent->Box->GetOwner(), Parent);
    EXPECT_EQ(Parent->Box->CreationMethod, EComponentCreationMethod::Native);
    // The default differs by kind of component: on for the box, off for the plain scene component
    // at the root.
    EXPECT_TRUE(Parent->Box->bCanEverAffectNavigation);
    EXPECT_FALSE(Parent->Root->bCanEverAffectNavigation);
    EXPECT_EQ(Parent->FindComponentByClass<UBoxComponent>(), Parent->Box);
    // A class that the actor has no component of gives null, not an error.
    EXPECT_EQ(Parent->FindComponentByClass<USphereComponent>(), nullptr);
}

TEST_F(FComponentTest, CollisionResponsesAnswerByChannelWithBlockByDefault)
{
    UBoxComponent* Box = Parent->Box;
    // With this profile the responses are those set one by one below.
    Box->SetCollisionProfileName(FName("Custom"));
    Box->SetCollisionObjectType(ECC_WorldStatic);
    Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
    Box->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
    // The second response for Pawn replaces the first in place. The array therefore holds two
    // entries after three calls, with Pawn still ahead of Camera.
    Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
    const TArray<FResponseChannel>& Responses = Box->BodyInstance.CollisionResponses.ResponseArray;
    // Asserted, since the next lines index both entries.
    ASSERT_EQ(Responses.Num(), 2);
    EXPECT_EQ(Responses[0], (FResponseChannel{FName("Pawn"), ECR_Ignore}));
    EXPECT_EQ(Responses[1], (FResponseChannel{FName("Camera"), ECR_Ignore}));
    EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Pawn), ECR_Ignore);
    // Visibility has no entry in the array, so the answer falls back to Block.
    EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Visibility), ECR_Block);
    EXPECT_EQ(Box->GetCollisionObjectType(), ECC_WorldStatic);
    EXPECT_EQ(Box->GetCollisionProfileName(), FName("Custom"));
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);

    // Starts at a value other than the one expected, so a lookup that reports success without
    // writing Channel fails.
    ECollisionChannel Channel = ECC_WorldStatic;
    EXPECT_TRUE(FindCollisionChannel(FName("Destructible"), Channel));
    EXPECT_EQ(Channel, ECC_Destructible);
    EXPECT_FALSE(FindCollisionChannel(FName("Nowhere"), Channel));
}

TEST_F(FComponentTest, CollisionProfilesAndPhysicsSwitches)
{
    UBoxComponent* Box = Parent->Box;
    Box->SetCollisionProfileName(FName("NoCollision"));
    // The enabled state comes with the profile and was not set separately.
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    FScopedLogCapture Log;
    // An unknown name is reported and changes nothing, so the earlier profile must still be in
    // place afterwards.
    Box->SetCollisionProfileName(FName("BlockEverything"));
    EXPECT_EQ(Log.Count("SetCollisionProfileName on " + Box->GetPathName() +
                        ": no collision profile 'BlockEverything'; the settings are unchanged"),
              1);
    EXPECT_EQ(Box->GetCollisionProfileName(), FName("NoCollision"));
    // The enabled state can also be changed by itself after a profile has been chosen.
    Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
    EXPECT_FALSE(Box->IsSimulatingPhysics());
    Box->SetSimulatePhysics(true);
    // The switch reads back as set even though collision is still QueryOnly.
    EXPECT_TRUE(Box->IsSimulatingPhysics());
}

TEST_F(FComponentTest, MaterialsByElementAndDynamicInstances)
{
    // Builds a chain of two materials: Base holds the parameter values, while Constant derives
    // from it and has none of its own.
    UMaterial* Base = NewObject<UMaterial>(nullptr, FName("M_Base"));
    Base->VectorParameterValues.Add({FName("ColorTint"), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)});
    Base->TextureParameterValues.Add({FName("PageRenderTexture"), nullptr});
    UMaterialInstanceConstant* Constant = NewObject<UMaterialInstanceConstant>(nullptr, FName("MI_Constant"));
    Constant->Parent = Base;
    USkeletalMeshComponent* Mesh = Parent->Mesh;

    EXPECT_EQ(Mesh->GetMaterial(0), nullptr);
    // Setting element 1 on a mesh without materials grows the list to two and leaves element 0
    // null.
    Mesh->SetMaterial(1, Constant);
    EXPECT_EQ(Mesh->GetNumMaterials(), 2);
    EXPECT_EQ(Mesh->GetMaterial(0), nullptr);
    EXPECT_EQ(Mesh->GetMaterial(1), Constant);
    // Reading past the end gives null and, unlike setting, does not grow the list.
    EXPECT_EQ(Mesh->GetMaterial(7), nullptr);

    // A source given by the caller becomes the parent of the new instance, which is then put in
    // the element. The mesh is its outer object.
    UMaterialInstanceDynamic* FromSource = Mesh->CreateDynamicMaterialInstance(0, Base, NAME_None);
    ASSERT_NE(FromSource, nullptr);
    EXPECT_EQ(FromSource->Parent, Base);
    EXPECT_EQ(Mesh->GetMaterial(0), FromSource);
    EXPECT_EQ(FromSource->GetOuter(), Mesh);
    // Without a source the element's current material, here Constant, becomes the parent.
    UMaterialInstanceDynamic* FromCurrent = Mesh->CreateDynamicMaterialInstance(1, nullptr, FName("PageMaterial"));
    ASSERT_NE(FromCurrent, nullptr);
    EXPECT_EQ(FromCurrent->Parent, Constant);
    EXPECT_EQ(FromCurrent->GetName(), "PageMaterial");
    // An element that already holds a dynamic instance gives that one back, so repeated calls do
    // not stack instances on each other.
    EXPECT_EQ(Mesh->CreateDynamicMaterialInstance(1, nullptr, NAME_None), FromCurrent) << "already dynamic";
    EXPECT_EQ(Mesh->CreateDynamicMaterialInstance(5, nullptr, NAME_None), nullptr) << "nothing to derive from";

    // Neither FromCurrent nor Constant holds ColorTint yet, so the value is found by walking up
    // the parents to Base.
    EXPECT_EQ(FromCurrent->K2_GetVectorParameterValue(FName("ColorTint")), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
    FromCurrent->SetVectorParameterValue(FName("ColorTint"), FLinearColor(0.5f, 0.75f, 1.0f, 1.0f));
    EXPECT_EQ(FromCurrent->K2_GetVectorParameterValue(FName("ColorTint")), FLinearColor(0.5f, 0.75f, 1.0f, 1.0f));
    // The write went to FromCurrent alone. Other users of Constant would otherwise change colour
    // too.
    EXPECT_EQ(Constant->VectorParameterValues.Num(), 0) << "the parent keeps its own values";
    UTexture2D* Texture = NewObject<UTexture2D>(nullptr, FName("T_Page"));
    FromCurrent->SetTextureParameterValue(FName("PageRenderTexture"), Texture);
    // Setting the same name again must replace the entry, so the count below stays at one.
    FromCurrent->SetTextureParameterValue(FName("PageRenderTexture"), Texture);
    EXPECT_EQ(FromCurrent->K2_GetTextureParameterValue(FName("PageRenderTexture")), Texture);
    EXPECT_EQ(FromCurrent->TextureParameterValues.Num(), 1);

    // An index outside the elements an array may hold is refused, whatever its size.
    for (const int32 Refused : {-1, MaxScriptArrayNum, 300'000'000, 2147483647})
    {
        // Opened anew for each index, so that the expected count of one belongs to that index.
        FScopedLogCapture Log;
        Mesh->SetMaterial(Refused, Base);
        // MaxScriptArrayNum is itself the first index refused, one past the last element named in
        // the text. The text spells the bound out and must follow if the constant changes.
        EXPECT_EQ(Log.Count("SetMaterial on " + Mesh->GetPathName() + Printf(": no material element %d (elements are 0 to 1048575)", Refused)), 1);
        // The list still has the two elements from before, so a refused index does not grow it,
        // not even in part.
        EXPECT_EQ(Mesh->GetNumMaterials(), 2);
    }
}
