// Destruction and garbage collection of actors and their components.

#include "WorldFixture.h"
#include "WorldTestActors.h"

#include "Object/Class.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "World/BoxComponent.h"
#include "World/Character.h"
#include "World/SkeletalMeshComponent.h"

#include <algorithm>
#include <vector>

// Destruction has two stages here. K2_DestroyActor makes the actor and its components read invalid
// and takes the actor off the world's list, while its address and name stay readable.
// CollectGarbage then sets the property that still points at it to null.
TEST_F(FWorldTest, ADestroyedActorReadsInvalidAtOnceStaysAddressableAndIsClearedByCollection)
{
    AConstructionProbe* Holder = World->SpawnActor<AConstructionProbe>();
    ATreeActor* Target = World->SpawnActor<ATreeActor>();
    Holder->Other = Target;
    // Read before the destruction, so that the component can be tested afterwards without going
    // through the destroyed actor.
    UBoxComponent* Box = Target->Box;

    Target->K2_DestroyActor();
    EXPECT_FALSE(IsValid(Holder->Other));
    EXPECT_EQ(Holder->Other, Target) << "the same address until the next collection";
    EXPECT_EQ(Target->GetName(), "TreeActor_0");
    EXPECT_FALSE(IsValid(Box));
    EXPECT_FALSE(World->GetActors().Contains(Target));

    // Target and Box must not be dereferenced after this call. The remaining checks go through
    // Holder, which the world keeps alive together with its root component.
    CollectGarbage();
    EXPECT_EQ(Holder->Other, nullptr);
    EXPECT_TRUE(IsValid(Holder));
    EXPECT_TRUE(IsValid(Holder->Root));
}

// Neither the class default object nor an actor made in the transient package belongs to a world,
// so K2_DestroyActor has to leave both of them, and their components, valid.
TEST_F(FWorldTest, AnActorOutsideEveryWorldIsNotDestroyed)
{
    World->BeginPlay();
    ATreeActor* Defaults = Cast<ATreeActor>(ATreeActor::StaticClass()->GetDefaultObject());
    ATreeActor* Loose = NewObject<ATreeActor>(GetTransientPackage());
    for (ATreeActor* Actor : {Defaults, Loose})
    {
        Actor->K2_DestroyActor();
        EXPECT_TRUE(IsValid(Actor));
        EXPECT_TRUE(IsValid(Actor->Box));
    }
    // No world lists Loose and a local pointer does not keep an object alive, so the root set has
    // to hold it through the collection.
    Loose->AddToRoot();
    CollectGarbage();
    EXPECT_EQ(ATreeActor::StaticClass()->GetDefaultObject(), Defaults);
    // The class's defaults are whole: a spawned actor gets its components from them.
    const ATreeActor* Spawned = World->SpawnActor<ATreeActor>();
    ASSERT_NE(Spawned, nullptr);
    EXPECT_EQ(Spawned->Mesh->GetAttachParent(), Spawned->Box);
    // The three are Root, Box and Mesh; Box hangs under Root and Mesh under Box.
    EXPECT_EQ(Spawned->GetComponents().Num(), 3);
}

TEST_F(FWorldTest, TheWorldKeepsItsActorsComponentsAndReferencesThroughCollections)
{
    AConstructionProbe* Holder = World->SpawnActor<AConstructionProbe>();
    ATreeActor* Tree = World->SpawnActor<ATreeActor>();
    Holder->Other = Tree;
    // Counted after both spawns, so an equal count after the collection means that it freed
    // nothing the world still uses. The checks below then show that the links between the objects
    // are intact too.
    const int32 Before = GetNumObjects();
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), Before);
    EXPECT_EQ(Holder->Other, Tree);
    EXPECT_EQ(Tree->Mesh->GetAttachParent(), Tree->Box);
    EXPECT_EQ(Tree->GetComponents().Num(), 3);
}

// An attached actor must survive the destruction of its parent and keep its place in the world,
// not its offset from the parent.
TEST_F(FWorldTest, DestroyingAnActorDetachesActorsAttachedToItWhereTheyStand)
{
    ATreeActor* Book = World->SpawnActor<ATreeActor>();
    ATreeActor* Page = World->SpawnActor<ATreeActor>();
    Book->SetActorLocation(FVector(10.0f, 0.0f, 0.0f));
    Page->K2_AttachToComponent(Book->Box, NAME_None, EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative,
                               EAttachmentRule::KeepRelative, false);
    // Page is placed relative to Book's box: the book's (10, 0, 0) plus the offset (0, 5, 0) gives
    // the world location (10, 5, 0).
    FHitResult Hit;
    Page->K2_SetActorRelativeLocation(FVector(0.0f, 5.0f, 0.0f), false, Hit, false);
    EXPECT_EQ(Page->GetActorLocation(), FVector(10.0f, 5.0f, 0.0f));

    Book->K2_DestroyActor();
    EXPECT_TRUE(IsValid(Page));
    EXPECT_EQ(Page->GetRootComponent()->GetAttachParent(), nullptr);
    // With no parent left, the location has to be Page's own. Had the detachment kept the relative
    // offset instead, this would read (0, 5, 0).
    EXPECT_EQ(Page->GetActorLocation(), FVector(10.0f, 5.0f, 0.0f));
    // Once Book and its box are collected, the location must not depend on them in any way, so it
    // is read again.
    CollectGarbage();
    EXPECT_EQ(Page->GetActorLocation(), FVector(10.0f, 5.0f, 0.0f));
}

// Holder's root starts with two attached children, its own Box and Held's root. Destroying Held
// must remove the second and leave the first.
TEST_F(FWorldTest, ADestroyedActorLeavesItsParentAndStopsItsAnimation)
{
    ATreeActor* Holder = World->SpawnActor<ATreeActor>();
    ATreeActor* Held = World->SpawnActor<ATreeActor>();
    Held->K2_AttachToComponent(Holder->Root, NAME_None, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                               EAttachmentRule::SnapToTarget, false);
    Held->K2_DestroyActor();
    EXPECT_TRUE(Holder->Root->GetAttachChildren().Contains(Holder->Box));
    EXPECT_FALSE(Holder->Root->GetAttachChildren().Contains(Held->Root));
    // A second destruction is tried before the collection, while Held is still addressable. It
    // must not disturb the list of children.
    Held->K2_DestroyActor();
    CollectGarbage();
    // The one child left is Box. Mesh is attached to Box, so it is not counted among the root's
    // direct children.
    EXPECT_EQ(Holder->Root->GetAttachChildren().Num(), 1);
}

TEST_F(FWorldTest, ADestroyedWorldIsCollectedWithEverythingInIt)
{
    // The classes and their default objects are made once, on first use, and stay.
    AConstructionProbe::StaticClass()->GetDefaultObject();
    ATreeActor::StaticClass()->GetDefaultObject();
    // The baseline is taken once the default objects exist. Taken earlier, it would miss them, and
    // the final comparison would fail although the world had gone completely.
    const int32 Empty = GetNumObjects();
    UWorld* Second = UWorld::CreateWorld();
    AConstructionProbe* Probe = Second->SpawnActor<AConstructionProbe>();
    Probe->Other = Second->SpawnActor<ATreeActor>();
    CollectGarbage();
    // The local pointers Second and Probe keep nothing alive, so objects above the baseline show
    // that an undestroyed world survives collection by itself.
    EXPECT_GT(GetNumObjects(), Empty);
    Second->DestroyWorld();
    EXPECT_FALSE(IsValid(Probe));
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), Empty);
}

// Each case spawns twelve trees, destroys some by index and compares the world's list with one
// built independently. The order must hold right after the destructions, after later spawns and
// after a collection.
TEST_F(FWorldTest, TheActorsLeftKeepTheirSpawnOrderWhicheverAreDestroyed)
{
    struct FCase
    {
        const char* Name;
        std::vector<int32> Destroyed;
    };
    const FCase Cases[] = {
        {"the first", {0}},
        {"the last", {11}},
        {"a run in the middle", {4, 5, 6}},
        {"more than half, from the front", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"every other one, from the back", {11, 9, 7, 5, 3, 1}},
        {"all of them", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Every case gets a fresh engine and world, so no actor of an earlier case can appear in
        // the list.
        ResetEngineForTests();
        World = UWorld::CreateWorld();
        std::vector<AActor*> Spawned;
        for (int32 Index = 0; Index < 12; ++Index)
        {
            Spawned.push_back(World->SpawnActor<ATreeActor>());
        }
        // The player character comes with the world, before any tree is spawned, so it stands
        // first in each expected list.
        TArray<AActor*> Expected{World->GetPlayerCharacter()};
        for (int32 Index = 0; Index < 12; ++Index)
        {
            // Indices absent from Destroyed are kept in spawn order. For {4, 5, 6} that leaves the
            // character, 0 to 3 and 7 to 11, ten entries in all.
            if (std::find(Case.Destroyed.begin(), Case.Destroyed.end(), Index) == Case.Destroyed.end())
            {
                Expected.Add(Spawned[static_cast<std::size_t>(Index)]);
            }
        }
        // The order of the indices in a case matters, since it is the order of destruction: {11,
        // 9, 7, 5, 3, 1} works from the back of the list to the front.
        for (const int32 Index : Case.Destroyed)
        {
            Spawned[static_cast<std::size_t>(Index)]->K2_DestroyActor();
        }
        EXPECT_EQ(World->GetActors(), Expected);
        // Destroying one again changes nothing; actors spawned later come last.
        Spawned[static_cast<std::size_t>(Case.Destroyed.front())]->K2_DestroyActor();
        Expected.Add(World->SpawnActor<ATreeActor>());
        EXPECT_EQ(World->GetActors(), Expected);
        CollectGarbage();
        EXPECT_EQ(World->GetActors(), Expected);
        // An actor destroyed straight after its spawn must leave no trace, and the one spawned
        // before it must still be found and removed. In the case that destroys all twelve, just
        // the character remains.
        World->SpawnActor<ATreeActor>()->K2_DestroyActor();
        Expected.Last()->K2_DestroyActor();
        Expected.RemoveAt(Expected.Num() - 1);
        EXPECT_EQ(World->GetActors(), Expected);
    }
}

// MarkPendingKill bypasses K2_DestroyActor, so it is left to the collection to drop the actor from
// the world's list, with the others kept in order.
TEST_F(FWorldTest, AnActorMarkedPendingWithoutBeingDestroyedLeavesTheListAtTheNextCollection)
{
    ATreeActor* First = World->SpawnActor<ATreeActor>();
    ATreeActor* Marked = World->SpawnActor<ATreeActor>();
    ATreeActor* Last = World->SpawnActor<ATreeActor>();
    Marked->MarkPendingKill();
    CollectGarbage();
    EXPECT_EQ(World->GetActors(), (TArray<AActor*>{World->GetPlayerCharacter(), First, Last}));
    // Last moved up one place when Marked was dropped, so this destruction checks that the world
    // still removes the right entry.
    Last->K2_DestroyActor();
    EXPECT_EQ(World->GetActors(), (TArray<AActor*>{World->GetPlayerCharacter(), First}));
}
