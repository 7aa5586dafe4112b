// Spawning in two steps, names, construction script, begin play and the player's character.

#include "WorldFixture.h"
#include "WorldTestActors.h"

#include "Core/Logging.h"
#include "Object/Package.h"
#include "World/BoxComponent.h"
#include "World/CapsuleComponent.h"
#include "World/Character.h"
#include "World/GameplayStatics.h"
#include "World/Meshes.h"
#include "World/SceneComponent.h"

#include <limits>

namespace
{
// Rotation and scale differ from the defaults, so a test can tell whether the whole transform was
// taken over.
const FTransform SpawnPlace(FRotator(0.0f, 90.0f, 0.0f), FVector(1.0f, 2.0f, 3.0f), FVector(2.0f, 2.0f, 2.0f));

// Does the first of the two spawn steps only. The actor exists and has its name, but its
// construction script and begin play wait for FinishSpawningActor. The cast holds because the
// class asked for is AConstructionProbe; a null result stays null.
AConstructionProbe* BeginProbe(UWorld* World, const FTransform& Transform = FTransform::Identity)
{
    return static_cast<AConstructionProbe*>(UGameplayStatics::BeginDeferredActorSpawnFromClass(
        World, AConstructionProbe::StaticClass(), Transform, ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr));
}
} // namespace

TEST_F(FWorldTest, PropertiesSetBetweenTheSpawnStepsAreSeenByTheConstructionScript)
{
    AConstructionProbe* Probe = BeginProbe(World);
    ASSERT_NE(Probe, nullptr);
    EXPECT_FALSE(Probe->HasFinishedSpawning());
    EXPECT_EQ(Probe->ConstructionRuns, 0);
    // Set after the actor exists and before it is finished, the one window in which the
    // construction script can still see the value.
    Probe->Setting = 42;
    EXPECT_EQ(UGameplayStatics::FinishSpawningActor(Probe, FTransform::Identity), Probe);
    EXPECT_TRUE(Probe->HasFinishedSpawning());
    EXPECT_EQ(Probe->ConstructionRuns, 1);
    EXPECT_EQ(Probe->SettingSeenByConstruction, 42);
}

TEST_F(FWorldTest, BeginPlayRunsOnceTheWorldPlaysAndAtOnceForActorsFinishedLater)
{
    AConstructionProbe* Early = World->SpawnActor<AConstructionProbe>();
    AConstructionProbe* Unfinished = BeginProbe(World);
    EXPECT_EQ(Early->BeginPlayRuns, 0);
    World->BeginPlay();
    // A second BeginPlay of the world must not run the actors' begin play again.
    World->BeginPlay();
    EXPECT_EQ(Early->BeginPlayRuns, 1);
    EXPECT_EQ(Unfinished->BeginPlayRuns, 0) << "an actor begins play once finished";
    // The world plays already, so finishing the actor begins its play within this call.
    UGameplayStatics::FinishSpawningActor(Unfinished, FTransform::Identity);
    EXPECT_EQ(Unfinished->BeginPlayRuns, 1);
    AConstructionProbe* Late = World->SpawnActor<AConstructionProbe>();
    EXPECT_EQ(Late->BeginPlayRuns, 1);
    // Asking the actor directly is harmless as well once it has begun play.
    Late->DispatchBeginPlay();
    EXPECT_EQ(Late->BeginPlayRuns, 1);
}

TEST_F(FWorldTest, TheRootTakesTheSpawnTransformAndTheFinishTransform)
{
    AConstructionProbe* Probe = BeginProbe(World, SpawnPlace);
    EXPECT_EQ(Probe->GetRootComponent()->RelativeLocation, FVector(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Probe->GetActorRelativeScale3D(), FVector(2.0f, 2.0f, 2.0f));
    // Has no scale of its own. The finish transform replaces the one given at the first step and
    // is not combined with it, so the scale of 2 is gone afterwards.
    const FTransform Final(FRotator::ZeroRotator, FVector(0.0f, 0.0f, -10000.0f));
    UGameplayStatics::FinishSpawningActor(Probe, Final);
    EXPECT_EQ(Probe->GetActorLocation(), FVector(0.0f, 0.0f, -10000.0f));
    EXPECT_EQ(Probe->GetActorScale3D(), FVector::OneVector);
}

TEST_F(FWorldTest, SpawnedActorsAreNamedByClassCountingFromZeroPerClass)
{
    const AConstructionProbe* First = World->SpawnActor<AConstructionProbe>();
    const ATreeActor* Tree = World->SpawnActor<ATreeActor>();
    const AConstructionProbe* Second = World->SpawnActor<AConstructionProbe>();
    // The name is given at the first step, so an unfinished actor uses up a number too. The tree
    // actor spawned in between has its own count and leaves no gap.
    const AConstructionProbe* Third = BeginProbe(World);
    EXPECT_EQ(First->GetName(), "ConstructionProbe_0");
    EXPECT_EQ(Second->GetName(), "ConstructionProbe_1");
    EXPECT_EQ(Third->GetName(), "ConstructionProbe_2");
    EXPECT_EQ(Tree->GetName(), "TreeActor_0");
    EXPECT_EQ(First->GetOuter(), World);
    EXPECT_EQ(World->GetActors().Num(), 5) << "player 0's character and four actors";
}

// A refused spawn returns null, logs why and leaves the world's actor list as it was.
TEST_F(FWorldTest, ActorsNotInTheWorldAreRefusedClearly)
{
    FScopedLogCapture Log;
    EXPECT_EQ(World->SpawnActorDeferred(UStaticMesh::StaticClass(), FTransform::Identity), nullptr);
    EXPECT_EQ(World->SpawnActorDeferred(nullptr, FTransform::Identity), nullptr);
    EXPECT_EQ(UGameplayStatics::BeginDeferredActorSpawnFromClass(World, UStaticMesh::StaticClass(), FTransform::Identity,
                                                                 ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr),
              nullptr);
    EXPECT_EQ(Log.Count("SpawnActor: /Script/Engine.StaticMesh is not an actor class; nothing spawned"), 1);
    // One of these comes from the null class, the other from the library call, which reports the
    // mesh class as none; that is why the message above is counted once and not twice.
    EXPECT_EQ(Log.Count("SpawnActor: none is not an actor class; nothing spawned"), 2);
    EXPECT_EQ(UGameplayStatics::FinishSpawningActor(nullptr, FTransform::Identity), nullptr);
    // What remains is player 0's character, which is in a world from the start.
    EXPECT_EQ(World->GetActors().Num(), 1);
}

TEST_F(FWorldTest, FinishingTwiceIsReportedAndRunsNothingAgain)
{
    AConstructionProbe* Probe = World->SpawnActor<AConstructionProbe>();
    FScopedLogCapture Log;
    // SpawnActor has done both steps already, so this is a second finish: it is logged, and the
    // construction script does not run again.
    UGameplayStatics::FinishSpawningActor(Probe, FTransform::Identity);
    EXPECT_EQ(Log.Count("FinishSpawning: " + Probe->GetPathName() + " has finished spawning already"), 1);
    EXPECT_EQ(Probe->ConstructionRuns, 1);
}

TEST_F(FWorldTest, AnActorDestroyedByItsConstructionScriptFinishesAsNone)
{
    // The world has to be playing, or begin play would not have run in any case and the check
    // below would prove nothing.
    World->BeginPlay();
    AConstructionProbe* Probe = BeginProbe(World);
    Probe->bDestroyInConstruction = true;
    // The result is null although the argument was not, so a caller must go on with the returned
    // pointer and not with the one it passed in.
    EXPECT_EQ(UGameplayStatics::FinishSpawningActor(Probe, FTransform::Identity), nullptr);
    EXPECT_EQ(Probe->BeginPlayRuns, 0);
    EXPECT_FALSE(World->GetActors().Contains(Probe));
}

TEST_F(FWorldTest, PlayerZerosCharacterStandsInEveryWorldAndMoves)
{
    ACharacter* Player = UGameplayStatics::GetPlayerCharacter(World, 0);
    ASSERT_NE(Player, nullptr);
    EXPECT_EQ(World->GetPlayerCharacter(), Player);
    EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(World, 1), nullptr);
    EXPECT_EQ(Player->GetActorLocation(), FVector::ZeroVector);
    EXPECT_EQ(Player->GetCapsuleComponent()->GetCollisionObjectType(), ECC_Pawn);
    // The capsule is the root, so moving the actor moves the body that overlaps are tested with.
    EXPECT_EQ(Player->GetRootComponent(), Player->GetCapsuleComponent());
    EXPECT_TRUE(Player->SetActorLocation(FVector(100.0f, -50.0f, 0.0f)));
    EXPECT_EQ(Player->K2_GetActorLocation(), FVector(100.0f, -50.0f, 0.0f));
    EXPECT_TRUE(Player->HasActorBegunPlay() == false);
    World->BeginPlay();
    EXPECT_TRUE(Player->HasActorBegunPlay());
}

TEST_F(FWorldTest, WorldContextLookupsFindTheWorldThroughOuters)
{
    ATreeActor* Tree = World->SpawnActor<ATreeActor>();
    EXPECT_EQ(Tree->GetWorld(), World);
    EXPECT_EQ(Tree->Box->GetWorld(), World);
    EXPECT_EQ(GetWorldFromContextObject(nullptr), World) << "no context: the current world";
    const auto* Defaults = ATreeActor::StaticClass()->GetDefaultObject<ATreeActor>();
    EXPECT_EQ(GetWorldFromContextObject(Defaults), nullptr) << "a default object belongs to no world";
    EXPECT_EQ(GetWorldFromContextObject(Defaults->Box), nullptr) << "nor does a part of one";
    UWorld* Second = UWorld::CreateWorld();
    // Creating a world makes it the current one. An actor in the first world still finds that one,
    // through its outers.
    EXPECT_EQ(UWorld::GetCurrentWorld(), Second);
    EXPECT_EQ(Tree->GetWorld(), World);
    Second->DestroyWorld();
    // Destroying the current world does not bring the earlier one back as current.
    EXPECT_EQ(UWorld::GetCurrentWorld(), nullptr);
}

// An actor or a component keeps the world its outers name, asked once; one outside every world
// follows the current world, and one inside a default object has none.
TEST_F(FWorldTest, AComponentsWorldIsThatOfItsOutersOrElseTheCurrentOne)
{
    ATreeActor* Tree = World->SpawnActor<ATreeActor>();
    // The transient package lies in no world, so this component and the actor below have no world
    // among their outers.
    USceneComponent* Loose = NewObject<USceneComponent>(GetTransientPackage());
    ATreeActor* LooseActor = NewObject<ATreeActor>(GetTransientPackage());
    const auto* Defaults = ATreeActor::StaticClass()->GetDefaultObject<ATreeActor>();
    // These lookups come before the second world exists, so an answer remembered wrongly for the
    // loose objects would show up in the checks after it.
    EXPECT_EQ(Tree->Box->GetWorld(), World);
    EXPECT_EQ(Loose->GetWorld(), World);
    EXPECT_EQ(GetWorldFromContextObject(LooseActor), World);
    EXPECT_EQ(Defaults->Box->GetWorld(), nullptr);
    EXPECT_EQ(GetWorldFromContextObject(Defaults), nullptr);
    UWorld* Second = UWorld::CreateWorld();
    EXPECT_EQ(Tree->Box->GetWorld(), World);
    EXPECT_EQ(GetWorldFromContextObject(Tree), World);
    EXPECT_EQ(Loose->GetWorld(), Second);
    EXPECT_EQ(GetWorldFromContextObject(LooseActor), Second);
    // A component of a loose actor follows the current world just as the actor does.
    EXPECT_EQ(LooseActor->Box->GetWorld(), Second);
    EXPECT_EQ(Defaults->Box->GetWorld(), nullptr);
    EXPECT_EQ(GetWorldFromContextObject(Defaults), nullptr);
    Second->DestroyWorld();
    EXPECT_EQ(Loose->GetWorld(), nullptr);
    EXPECT_EQ(LooseActor->GetWorld(), nullptr);
}

TEST_F(FWorldTest, TicksAdvanceTheClockAndBadDeltasAreRefused)
{
    World->Tick(0.25f);
    // Zero is a valid delta: it is accepted without a log line and leaves the clock alone.
    World->Tick(0.0f);
    EXPECT_EQ(World->GetTimeSeconds(), 0.25f);
    FScopedLogCapture Log;
    World->Tick(-1.0f);
    World->Tick(std::numeric_limits<float>::quiet_NaN());
    // An infinite or NaN delta would spoil the clock for good, since no later addition could make
    // it finite again. Each of the three is refused with one line.
    World->Tick(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Log.Lines().Num(), 3);
    EXPECT_EQ(Log.Count("Tick: a delta of -1 seconds is refused; the clock stays at 0.25"), 1);
    EXPECT_EQ(World->GetTimeSeconds(), 0.25f);
}
