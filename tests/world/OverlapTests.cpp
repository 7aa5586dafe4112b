// Overlap events of primitive components with the world's pawns.

#include "OverlapTestActors.h"
#include "WorldFixture.h"

#include "Core/Logging.h"
#include "World/BoxComponent.h"
#include "World/CapsuleComponent.h"
#include "World/Character.h"
#include "World/SphereComponent.h"

#include <functional>

namespace
{
// The probe's sphere is centred on (1000, 0, 0), radius 100; its box on (1500, 0, 0), extent 50.
const FVector SphereCentre(1000.0f, 0.0f, 0.0f);
const FVector BoxCentre(1500.0f, 0.0f, 0.0f);
// Lies 6000 units from SphereCentre, so moving the character here ends its overlap with a probe
// standing there.
const FVector FarAway(-5000.0f, 0.0f, 0.0f);

// Puts the player's character out of reach, starts play and then spawns one probe, so a test
// starts with an empty Log. Overlaps are updated inside the moving or setting call itself; the
// tests therefore compare Log and Calls right after a move, without a tick. Both pointers are set
// anew in SetUp.
class FOverlapTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        Character = World->GetPlayerCharacter();
        Character->SetActorLocation(FarAway);
        // Play has to start before the probe is used: overlaps are not reported in a world that
        // has not begun play.
        World->BeginPlay();
        Probe = SpawnProbe<AOverlapProbe>(SphereCentre);
    }

    // Spawns with no rotation, so the new probe's box stands 500 units along world X from
    // Location, which is the centre of its sphere.
    template <class T>
    T* SpawnProbe(const FVector& Location)
    {
        return World->SpawnActor<T>(T::StaticClass(), FTransform(FRotator::ZeroRotator, Location));
    }

    void MoveCharacter(const FVector& Location) { Character->SetActorLocation(Location); }

    ACharacter* Character = nullptr;
    AOverlapProbe* Probe = nullptr;
};
} // namespace

// Walks the pawn through both shapes. Its location is tested as a point and the size of its
// capsule does not count: at 100.01 units from the centre of a sphere of radius 100 it is already
// outside.
TEST_F(FOverlapTest, WalkingInAndOutOfTheShapesBeginsAndEndsOverlaps)
{
    struct FStep
    {
        const char* Name;
        FVector Location;
        // The whole log since the test began, not just the events of this step; a step that
        // changes nothing repeats the text of the step before.
        const char* ExpectedLog;
    };
    // The first point is 120 units from the sphere's centre, the second 50. The box step is offset
    // (-40, 40, -50) from the box's centre, so it lies on the bottom face and still counts as
    // inside; the corner step is offset 51 along X, past the extent of 50. One move from shape to
    // shape logs the end before the begin.
    const FStep Steps[] = {
        {"still outside", FVector(880.0f, 0.0f, 0.0f), ""},
        {"into the sphere", FVector(950.0f, 0.0f, 0.0f), "+Sphere"},
        {"deeper in: no second begin", SphereCentre, "+Sphere"},
        {"on the surface counts as inside", FVector(1000.0f, 100.0f, 0.0f), "+Sphere"},
        {"just past the surface", FVector(1000.0f, 100.01f, 0.0f), "+Sphere -Sphere"},
        {"back in", FVector(1000.0f, 0.0f, 99.0f), "+Sphere -Sphere +Sphere"},
        {"straight from the sphere into the box", FVector(1460.0f, 40.0f, -50.0f), "+Sphere -Sphere +Sphere -Sphere +Box"},
        {"out of the box's corner", FVector(1551.0f, 40.0f, 0.0f), "+Sphere -Sphere +Sphere -Sphere +Box -Box"},
        {"far away", FarAway, "+Sphere -Sphere +Sphere -Sphere +Box -Box"},
    };
    for (const FStep& Step : Steps)
    {
        SCOPED_TRACE(Step.Name);
        MoveCharacter(Step.Location);
        EXPECT_EQ(Probe->Log, Step.ExpectedLog);
    }
}

// A begin and an end carry the same details. The moves are not sweeps, so the body index is 0,
// bFromSweep is false and the hit result is a default one.
TEST_F(FOverlapTest, TheEventsCarryTheOverlappedComponentThePawnAndItsBody)
{
    MoveCharacter(SphereCentre);
    MoveCharacter(FarAway);
    // Stops the test on a wrong count, because Calls[0] and Calls[1] are indexed below.
    ASSERT_EQ(Probe->Calls.size(), 2u);
    for (const AOverlapProbe::FCall& Call : Probe->Calls)
    {
        EXPECT_EQ(Call.OverlappedComponent, Probe->Sphere);
        EXPECT_EQ(Call.OtherActor, Character);
        EXPECT_EQ(Call.OtherComp, Character->GetCapsuleComponent());
        EXPECT_EQ(Call.OtherBodyIndex, 0);
        EXPECT_FALSE(Call.bFromSweep);
        EXPECT_EQ(Call.SweepResult, FHitResult());
    }
    EXPECT_TRUE(Probe->Calls[0].bBegin);
    EXPECT_FALSE(Probe->Calls[1].bBegin);
}

// An overlap needs both sides: query collision and overlap events enabled on the sphere and on the
// capsule, and neither side ignoring the other's object type. A sphere that blocks Pawn does not
// overlap it either. The cases change one side at a time to show that either can prevent the
// overlap.
TEST_F(FOverlapTest, CollisionSettingsDecideWhetherTheShapeOverlapsThePawn)
{
    struct FCase
    {
        const char* Name;
        // Changes the settings of the sphere or the capsule while the two are still apart, so that
        // the following move is judged by them.
        std::function<void(USphereComponent&, UCapsuleComponent&)> Set;
        bool bOverlaps;
    };
    // The first case changes nothing and so pins down the settings a probe and a character are
    // spawned with; the others differ from it by what their function sets.
    const FCase Cases[] = {
        {"query only", [](USphereComponent&, UCapsuleComponent&) {}, true},
        {"query and physics",
         [](USphereComponent& Sphere, UCapsuleComponent&) { Sphere.SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics); }, true},
        {"no collision", [](USphereComponent& Sphere, UCapsuleComponent&) { Sphere.SetCollisionEnabled(ECollisionEnabled::NoCollision); },
         false},
        {"physics only", [](USphereComponent& Sphere, UCapsuleComponent&) { Sphere.SetCollisionEnabled(ECollisionEnabled::PhysicsOnly); },
         false},
        {"the NoCollision profile", [](USphereComponent& Sphere, UCapsuleComponent&) { Sphere.SetCollisionProfileName(FName("NoCollision")); },
         false},
        {"ignores Pawn", [](USphereComponent& Sphere, UCapsuleComponent&) { Sphere.SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore); },
         false},
        {"blocks Pawn: a contact, not an overlap",
         [](USphereComponent& Sphere, UCapsuleComponent&) { Sphere.SetCollisionResponseToChannel(ECC_Pawn, ECR_Block); }, false},
        {"overlaps only another channel",
         [](USphereComponent& Sphere, UCapsuleComponent&) {
             // The capsule's object type is Pawn, so the sphere's response to WorldDynamic has no
             // say in this pair.
             Sphere.SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
             Sphere.SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);
         },
         false},
        {"a trigger on WorldStatic that ignores every other channel",
         [](USphereComponent& Sphere, UCapsuleComponent&) {
             // The object type is what the capsule's own response is looked up by, so this case
             // also depends on how the capsule answers WorldStatic.
             Sphere.SetCollisionObjectType(ECC_WorldStatic);
             for (ECollisionChannel Channel : {ECC_WorldStatic, ECC_WorldDynamic, ECC_Visibility, ECC_Camera, ECC_PhysicsBody,
                                               ECC_Vehicle, ECC_Destructible})
             {
                 // Pawn is left out of the channel list on purpose: the sphere keeps its overlap
                 // response to it, and the case expects an overlap.
                 Sphere.SetCollisionResponseToChannel(Channel, ECR_Ignore);
             }
         },
         true},
        {"generates no overlap events", [](USphereComponent& Sphere, UCapsuleComponent&) { Sphere.bGenerateOverlapEvents = false; },
         false},
        {"the pawn ignores the sphere's object type",
         [](USphereComponent&, UCapsuleComponent& Capsule) { Capsule.SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Ignore); }, false},
        {"the pawn only overlaps the sphere's object type",
         [](USphereComponent&, UCapsuleComponent& Capsule) { Capsule.SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap); }, true},
        {"the pawn has no query collision",
         [](USphereComponent&, UCapsuleComponent& Capsule) { Capsule.SetCollisionEnabled(ECollisionEnabled::PhysicsOnly); }, false},
        {"the pawn generates no overlap events",
         [](USphereComponent&, UCapsuleComponent& Capsule) { Capsule.bGenerateOverlapEvents = false; }, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // A new probe for each case keeps the sphere's settings from carrying over. The fixture's
        // own probe stands in the same place, but it writes to its own Log.
        AOverlapProbe* Fresh = SpawnProbe<AOverlapProbe>(SphereCentre);
        UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
        // The capsule is shared by the cases, so its body settings are copied here by value and
        // written back at the end of the turn. Without that, a case that switches the pawn's
        // collision off would make the later ones fail.
        const FBodyInstance CapsuleSettings = Capsule->BodyInstance;
        const bool bCapsuleEvents = Capsule->bGenerateOverlapEvents;
        Case.Set(*Fresh->Sphere, *Capsule);

        MoveCharacter(SphereCentre);
        // The state that can be queried and the events that were sent must agree, so both are
        // checked against the same expectation.
        EXPECT_EQ(World->GetOverlaps().IsOverlapping(Fresh->Sphere, Character), Case.bOverlaps);
        EXPECT_EQ(Fresh->Log, Case.bOverlaps ? "+Sphere" : "");

        MoveCharacter(FarAway);
        // Where no overlap began, leaving must not log an end either.
        EXPECT_EQ(Fresh->Log, Case.bOverlaps ? "+Sphere -Sphere" : "");
        Fresh->K2_DestroyActor();
        // Restored after the pawn has left and the probe is destroyed, so the next case starts
        // from the spawned settings with nothing overlapping.
        Capsule->BodyInstance = CapsuleSettings;
        Capsule->bGenerateOverlapEvents = bCapsuleEvents;
    }
}

// The collision setters update overlaps within the call, although neither side moves. This differs
// from bGenerateOverlapEvents, which is a plain field and counts at the next move.
TEST_F(FOverlapTest, ChangingTheCollisionOfAnOverlappingShapeEndsAndBeginsAtOnce)
{
    MoveCharacter(SphereCentre);
    Probe->Sphere->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere");
    Probe->Sphere->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere +Sphere");
    Probe->Sphere->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere +Sphere -Sphere");
}

// Here the pawn stands still and the shapes come to it, by a move of the actor or of one
// component.
TEST_F(FOverlapTest, AShapeThatMovesOntoThePawnOverlapsIt)
{
    MoveCharacter(FVector(0.0f, 0.0f, 0.0f));
    // The sphere's centre is now 50 units above the pawn, within its radius of 100, while the box
    // is 500 units away along X.
    Probe->SetActorLocation(FVector(0.0f, 0.0f, 50.0f));
    EXPECT_EQ(Probe->Log, "+Sphere");
    // The box moves with the sphere it is attached to.
    Probe->SetActorLocation(FVector(-500.0f, 0.0f, 0.0f));
    // With the root at X -500 the box, 500 further along, is centred on the pawn, and the sphere
    // has left it by the same distance.
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere +Box");
    // Moves the box alone: its centre goes to X 100, so it spans 50 to 150 and no longer holds the
    // pawn at 0.
    Probe->Box->SetRelativeLocation(FVector(600.0f, 0.0f, 0.0f));
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere +Box -Box");
}

TEST_F(FOverlapTest, AShapeAttachedToAnotherActorMovesWithIt)
{
    // The carrier has shapes of its own, a sphere at (0, 3000, 0) and a box at (500, 3000, 0); the
    // pawn's place below is outside both.
    AOverlapProbe* Carrier = SpawnProbe<AOverlapProbe>(FVector(0.0f, 3000.0f, 0.0f));
    // KeepWorld leaves the probe at (1000, 0, 0), which makes its offset from the carrier (1000,
    // -3000, 0).
    Probe->K2_AttachToComponent(Carrier->Sphere, NAME_None, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
                                EAttachmentRule::KeepWorld, false);
    MoveCharacter(FVector(1000.0f, 3000.0f, 0.0f));
    EXPECT_EQ(Probe->Log, "");
    // The carrier moves 3000 along Y and takes the probe's sphere onto the pawn.
    Carrier->SetActorLocation(FVector(0.0f, 6000.0f, 0.0f));
    EXPECT_EQ(Probe->Log, "+Sphere");
    // The event belongs to the actor whose shape overlaps, not to the one that was moved.
    EXPECT_EQ(Carrier->Log, "");
}

// A move concerns the tree as it is then: shapes attached to it or taken off it since its last move,
// and overlap settings written straight into a shape, count at the next move.
TEST_F(FOverlapTest, AMoveSeesTheTreeAndTheSettingsAsTheyAreNow)
{
    AOverlapProbe* Carrier = SpawnProbe<AOverlapProbe>(FVector(0.0f, 3000.0f, 0.0f));
    MoveCharacter(FVector(1000.0f, 3000.0f, 0.0f));
    // A move before the probe is attached, so anything remembered about the carrier's tree dates
    // from when the probe was not in it.
    Carrier->SetActorLocation(FVector(0.0f, 2000.0f, 0.0f));
    // Keeps the probe at (1000, 0, 0), 2000 units behind the carrier in Y. Moving the carrier to Y
    // 5000 then brings the probe to Y 3000, where the pawn is.
    Probe->K2_AttachToComponent(Carrier->Sphere, NAME_None, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
                                EAttachmentRule::KeepWorld, false);
    // The carrier takes the attached probe's sphere onto the pawn.
    Carrier->SetActorLocation(FVector(0.0f, 5000.0f, 0.0f));
    EXPECT_EQ(Probe->Log, "+Sphere");

    // Written straight into the shape, the settings count at its next move: off, the overlap ends.
    Probe->Sphere->bGenerateOverlapEvents = false;
    // One unit up leaves the pawn well inside the sphere, so the end can only come from the flag.
    // The move is needed because writing the field triggers no update.
    Carrier->SetActorLocation(FVector(0.0f, 5000.0f, 1.0f));
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere");
    Probe->Sphere->bGenerateOverlapEvents = true;
    Carrier->SetActorLocation(FVector(0.0f, 5000.0f, 0.0f));
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere +Sphere");

    // Taken off the carrier where it stands, the probe no longer moves with it.
    Probe->K2_DetachFromActor(EDetachmentRule::KeepWorld, EDetachmentRule::KeepWorld, EDetachmentRule::KeepWorld);
    // Had the probe still been attached, this move of 4000 units would have carried its sphere off
    // the pawn and logged another end.
    Carrier->SetActorLocation(FVector(0.0f, 9000.0f, 0.0f));
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere +Sphere");
    EXPECT_EQ(Carrier->Log, "");
}

// What a move works out from the shape of its tree is worked out again when the tree changes
// anywhere below the moved component, not only right under it.
TEST_F(FOverlapTest, AShapeAttachedDeepInATreeMovesWithItsTop)
{
    AOverlapProbe* Carrier = SpawnProbe<AOverlapProbe>(FVector(0.0f, 3000.0f, 0.0f));
    MoveCharacter(FVector(1000.0f, 3000.0f, 0.0f));
    // Moves of the carrier and of its box, below its root, before the probe joins the box.
    Carrier->SetActorLocation(FVector(0.0f, 2000.0f, 0.0f));
    // Writes the box's own location back to it: a move that goes nowhere, but one made on the box
    // while nothing is attached to it.
    Carrier->Box->SetRelativeLocation(Carrier->Box->RelativeLocation);
    // The probe becomes a grandchild of the carrier's root. It is attached at Y 0 with the carrier
    // at 2000, so the move to 5000 takes it 3000 units along, onto the pawn.
    Probe->K2_AttachToComponent(Carrier->Box, NAME_None, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
                                EAttachmentRule::KeepWorld, false);
    Carrier->SetActorLocation(FVector(0.0f, 5000.0f, 0.0f));
    EXPECT_EQ(Probe->Log, "+Sphere");
    EXPECT_EQ(Carrier->Log, "");
}

// Places the root sphere by a full transform and then tests one point against the sphere and the
// box. The box is attached to the sphere, so it inherits the scale and the rotation.
TEST_F(FOverlapTest, ShapesFollowTheirScaleAndRotation)
{
    struct FCase
    {
        const char* Name;
        FTransform SphereTransform;
        FVector Point;
        bool bInside;
    };
    // A scale of 2 gives a radius of 200, so 199 is inside. Scales of 3, 1 and 3 leave the radius
    // at 100, so 101 is outside. The turned box is centred on (1000, 500, 0), and the point (1040,
    // 540, 0) is 40 off on two axes. A Z scale of 0.5 halves the box's extent to 25, between 24
    // and 26.
    const FCase Cases[] = {
        {"scaled sphere reaches further", FTransform(FRotator::ZeroRotator, SphereCentre, FVector(2.0f, 2.0f, 2.0f)),
         SphereCentre + FVector(0.0f, 199.0f, 0.0f), true},
        {"a sphere's radius follows its smallest scale", FTransform(FRotator::ZeroRotator, SphereCentre, FVector(3.0f, 1.0f, 3.0f)),
         SphereCentre + FVector(101.0f, 0.0f, 0.0f), false},
        // The box then stands 500 units along the sphere's turned X axis, on the Y axis.
        {"turned box, inside", FTransform(FRotator(0.0f, 90.0f, 0.0f), SphereCentre, FVector::OneVector),
         SphereCentre + FVector(40.0f, 540.0f, 0.0f), true},
        {"turned box, where the unturned one would be", FTransform(FRotator(0.0f, 90.0f, 0.0f), SphereCentre, FVector::OneVector),
         BoxCentre, false},
        {"box scaled with its parent, inside", FTransform(FRotator::ZeroRotator, SphereCentre, FVector(1.0f, 1.0f, 0.5f)),
         BoxCentre + FVector(0.0f, 0.0f, 24.0f), true},
        {"box scaled with its parent, outside", FTransform(FRotator::ZeroRotator, SphereCentre, FVector(1.0f, 1.0f, 0.5f)),
         BoxCentre + FVector(0.0f, 0.0f, 26.0f), false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Probe->GetRootComponent()->SetRelativeTransform(Case.SphereTransform);
        MoveCharacter(Case.Point);
        // Either shape counts, since a case names only a point; the points are chosen so that just
        // one shape could be meant.
        const bool bInside = World->GetOverlaps().IsOverlapping(Probe->Sphere, Character) ||
                             World->GetOverlaps().IsOverlapping(Probe->Box, Character);
        EXPECT_EQ(bInside, Case.bInside);
        MoveCharacter(FarAway);
    }
}

// The second argument of the size setters decides whether overlaps are updated within the call.
TEST_F(FOverlapTest, ASphereGrowingAroundThePawnOverlapsAtOnceOnlyWhenAskedTo)
{
    // At 150 units the pawn is outside the radius of 100 and inside the radius of 200.
    MoveCharacter(SphereCentre + FVector(0.0f, 150.0f, 0.0f));
    Probe->Sphere->SetSphereRadius(200.0f, false);
    EXPECT_EQ(Probe->Log, "");
    // The radius is 200 already, so this also shows that the update runs when the size itself does
    // not change.
    Probe->Sphere->SetSphereRadius(200.0f, true);
    EXPECT_EQ(Probe->Log, "+Sphere");
    Probe->Sphere->SetSphereRadius(100.0f, true);
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere");
    // Updating the box, 500 units away from the pawn, must not disturb the log.
    Probe->Box->SetBoxExtent(FVector(50.0f, 50.0f, 50.0f), true);
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere");
}

// Before play begins neither a spawn, a move nor a tick sends events. BeginPlay then reports once
// the overlaps that exist already, and later spawns report theirs at once.
TEST_F(FOverlapTest, OverlapsCountFromBeginPlayInTheirOwnWorld)
{
    UWorld* Quiet = UWorld::CreateWorld();
    ACharacter* QuietCharacter = Quiet->GetPlayerCharacter();
    QuietCharacter->SetActorLocation(SphereCentre);
    AOverlapProbe* Early = Quiet->SpawnActor<AOverlapProbe>(AOverlapProbe::StaticClass(), FTransform(FRotator::ZeroRotator, SphereCentre));
    // A real move inside the sphere, to show that moving does not start an overlap before play
    // either.
    QuietCharacter->SetActorLocation(SphereCentre + FVector(1.0f, 0.0f, 0.0f));
    Quiet->Tick(0.1f);
    EXPECT_EQ(Early->Log, "");
    Quiet->BeginPlay();
    EXPECT_EQ(Early->Log, "+Sphere");
    ASSERT_EQ(Early->Calls.size(), 1u);
    EXPECT_EQ(Early->Calls[0].OtherActor, QuietCharacter);
    // Spawned onto the pawn while the world plays.
    AOverlapProbe* Late = Quiet->SpawnActor<AOverlapProbe>(AOverlapProbe::StaticClass(), FTransform(FRotator::ZeroRotator, SphereCentre));
    EXPECT_EQ(Late->Log, "+Sphere");
    // The first world's pawn stands far from both worlds' probes and is not in this world anyway.
    MoveCharacter(SphereCentre);
    EXPECT_EQ(Early->Log, "+Sphere");
    EXPECT_EQ(Probe->Log, "+Sphere");
}

// Overlaps are kept per pawn: the second pawn gets a begin of its own although the sphere holds
// the first one already, so the log shows two begins with no end between them.
TEST_F(FOverlapTest, AnyPawnOverlapsNotOnlyPlayerZerosCharacter)
{
    // Spawning a pawn inside a shape is enough for the begin; no move follows.
    ACharacter* Other = World->SpawnActor<ACharacter>(ACharacter::StaticClass(), FTransform(FRotator::ZeroRotator, SphereCentre));
    ASSERT_EQ(Probe->Calls.size(), 1u);
    EXPECT_EQ(Probe->Calls[0].OtherActor, Other);
    MoveCharacter(SphereCentre);
    ASSERT_EQ(Probe->Calls.size(), 2u);
    EXPECT_EQ(Probe->Calls[1].OtherActor, Character);
    EXPECT_EQ(Probe->Log, "+Sphere +Sphere");
}

TEST_F(FOverlapTest, ALocationWrittenIntoThePawnIsSeenAtTheNextTick)
{
    // Writes the field directly and so bypasses SetActorLocation and its overlap update; the tick
    // has to notice the new place. A second tick finds nothing changed and adds no event.
    Character->GetRootComponent()->RelativeLocation = SphereCentre;
    EXPECT_EQ(Probe->Log, "");
    World->Tick(1.0f / 60.0f);
    EXPECT_EQ(Probe->Log, "+Sphere");
    World->Tick(1.0f / 60.0f);
    EXPECT_EQ(Probe->Log, "+Sphere");
}

TEST_F(FOverlapTest, DestroyingEitherSideDropsTheOverlapWithoutAnEndEvent)
{
    MoveCharacter(SphereCentre);
    Probe->K2_DestroyActor();
    World->Tick(0.1f);
    // The destroyed probe may still be read here because the collector has not run yet; after
    // CollectGarbage below the pointer is not used again.
    EXPECT_EQ(Probe->Log, "+Sphere");
    EXPECT_EQ(World->GetOverlaps().GetNumOverlaps(), 0);
    CollectGarbage();

    // The pawn has not moved from SphereCentre, so the new probe overlaps it on spawning.
    AOverlapProbe* Second = SpawnProbe<AOverlapProbe>(SphereCentre);
    EXPECT_EQ(Second->Log, "+Sphere");
    Character->K2_DestroyActor();
    World->Tick(0.1f);
    CollectGarbage();
    EXPECT_EQ(Second->Log, "+Sphere");
    EXPECT_EQ(World->GetOverlaps().GetNumOverlaps(), 0);
    // With the pawn destroyed and collected, moving the shape away must find no old overlap to
    // end.
    Second->SetActorLocation(FarAway);
    EXPECT_EQ(Second->Log, "+Sphere");
}

TEST_F(FOverlapTest, AHandlerThatMovesThePawnSeesItsEventsInOrder)
{
    // The handler moves the pawn while its begin is still being delivered. The test for the
    // sphere's begin keeps the later box event from moving it again. The nested move's events
    // follow the begin that caused them.
    Probe->OnCall = [this](AOverlapProbe&, const AOverlapProbe::FCall& Call) {
        if (Call.bBegin && Call.OverlappedComponent == Probe->Sphere)
        {
            MoveCharacter(BoxCentre);
        }
    };
    MoveCharacter(SphereCentre);
    EXPECT_EQ(Probe->Log, "+Sphere -Sphere +Box");
    EXPECT_TRUE(World->GetOverlaps().IsOverlapping(Probe->Box, Character));
    EXPECT_FALSE(World->GetOverlaps().IsOverlapping(Probe->Sphere, Character));
}

TEST_F(FOverlapTest, HandlersThatKeepMovingThePawnCannotHangTheGame)
{
    // Every begin throws the pawn out, every end pulls it back in.
    Probe->OnCall = [this](AOverlapProbe&, const AOverlapProbe::FCall& Call) {
        // Each event thus causes the opposite one, and the chain would go on forever without a
        // limit on the rounds.
        MoveCharacter(Call.bBegin ? FarAway : SphereCentre);
    };
    FScopedLogCapture Capture;
    MoveCharacter(SphereCentre);
    // One event per round, 16 rounds. The last is an end, whose handler pulled the pawn back in,
    // so a begin is still waiting.
    EXPECT_EQ(Probe->Calls.size(), 16u);
    EXPECT_EQ(Capture.Count("Overlap events kept changing overlaps for 16 rounds; the remaining updates wait for the next tick"), 1);
    World->Tick(0.1f);
    EXPECT_EQ(Probe->Calls.size(), 32u);
    // Without the handler the waiting begin is delivered alone and causes nothing more: 32 calls
    // become 33.
    Probe->OnCall = nullptr;
    World->Tick(0.1f);
    EXPECT_EQ(Probe->Calls.size(), 33u);
}

// Updates left over by such a chain run at the next move too, even one that concerns no shape itself.
TEST_F(FOverlapTest, UpdatesLeftOverRunAtTheNextMoveOfAnything)
{
    AOverlapProbe* Quiet = SpawnProbe<AOverlapProbe>(FVector(0.0f, 5000.0f, 0.0f));
    // With events off on both shapes, a move of this actor concerns no overlap of its own and can
    // only set off the waiting updates. The move after it makes the directly written settings
    // count.
    Quiet->Sphere->bGenerateOverlapEvents = false;
    Quiet->Box->bGenerateOverlapEvents = false;
    Quiet->SetActorLocation(FVector(0.0f, 6000.0f, 0.0f));
    Probe->OnCall = [this](AOverlapProbe&, const AOverlapProbe::FCall& Call) {
        MoveCharacter(Call.bBegin ? FarAway : SphereCentre);
    };
    FScopedLogCapture Capture;
    MoveCharacter(SphereCentre);
    ASSERT_EQ(Probe->Calls.size(), 16u);
    Quiet->SetActorLocation(FVector(0.0f, 7000.0f, 0.0f));
    EXPECT_EQ(Probe->Calls.size(), 32u);
    // The resumed chain runs into the limit again and reports it again, hence two lines.
    EXPECT_EQ(Capture.Count("Overlap events kept changing overlaps for 16 rounds; the remaining updates wait for the next tick"), 2);
    EXPECT_EQ(Quiet->Log, "");
}
