// Single-node animation of skeletal mesh components, advanced in the world's animation step.

#include "WorldFixture.h"
#include "WorldTestActors.h"

#include "Object/GarbageCollection.h"
#include "World/AnimationAsset.h"
#include "World/KismetSystemLibrary.h"
#include "World/SkeletalMeshComponent.h"

namespace
{
// Gives the tests an actor with a skeletal mesh component and a sequence to play on it. The mesh
// belongs to the actor, so destroying Actor takes Mesh along.
class FAnimationTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        Folding = NewObject<UAnimSequence>(nullptr, FName("Anim_Folding"));
        // With a length of one second the playable range is 0 to 1, and the steps used here, such
        // as 0.25, are exact in binary, so positions can be compared for equality.
        Folding->SequenceLength = 1.0f;
        Actor = World->SpawnActor<ATreeActor>();
        Mesh = Actor->Mesh;
    }

    UAnimSequence* Folding = nullptr;
    ATreeActor* Actor = nullptr;
    USkeletalMeshComponent* Mesh = nullptr;
};
} // namespace

TEST_F(FAnimationTest, APositionIsStoredWithOrWithoutAnAnimation)
{
    // 3 lies beyond the one-second sequence. Setting or clearing the animation does not clamp the
    // position; the clamp comes with a tick while playing, as the last case of the rate test
    // shows.
    Mesh->SetPosition(3.0f, false);
    EXPECT_EQ(Mesh->GetPosition(), 3.0f);
    Mesh->SetAnimation(Folding);
    EXPECT_EQ(Mesh->GetPosition(), 3.0f);
    EXPECT_EQ(Mesh->GetAnimationAsset(), Folding);
    EXPECT_EQ(Mesh->AnimationData.AnimToPlay, Folding);
    Mesh->SetAnimation(nullptr);
    EXPECT_EQ(Mesh->GetPosition(), 3.0f);
}

TEST_F(FAnimationTest, WithoutAnAnimationNothingPlays)
{
    Mesh->Play(false);
    EXPECT_FALSE(Mesh->IsPlaying());
    World->Tick(0.5f);
    EXPECT_EQ(Mesh->GetPosition(), 0.0f);
}

TEST_F(FAnimationTest, APlayingAnimationMovesByRateTimesDeltaAndStopsAtEitherEnd)
{
    struct FCase
    {
        float Start;
        float Rate;
        float Delta;
        float AfterOneTick;
        bool bPlayingAfterOneTick;
    };
    // The new position is start + rate * delta, held within 0 to 1: 0.75 + 1 * 0.5 gives 1.25,
    // which becomes 1 and ends the play, and 0.25 - 0.5 becomes 0 likewise. A start at 1 can still
    // run backwards, and a rate of 0 stays put but goes on playing.
    const FCase Cases[] = {
        {0.0f, 1.0f, 0.25f, 0.25f, true},   {0.0f, 2.0f, 0.25f, 0.5f, true},   {0.75f, 1.0f, 0.5f, 1.0f, false},
        {1.0f, -1.0f, 0.25f, 0.75f, true},  {0.25f, -1.0f, 0.5f, 0.0f, false}, {0.5f, 0.0f, 0.5f, 0.5f, true},
        {3.0f, 1.0f, 0.25f, 1.0f, false},
    };
    Mesh->SetAnimation(Folding);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "from " << Case.Start << " at rate " << Case.Rate);
        Mesh->SetPosition(Case.Start, false);
        Mesh->SetPlayRate(Case.Rate);
        Mesh->Play(false);
        // Play reports playing at once, even from 3, past the end; it takes the tick to notice the
        // end and stop.
        EXPECT_TRUE(Mesh->IsPlaying());
        World->Tick(Case.Delta);
        EXPECT_EQ(Mesh->GetPosition(), Case.AfterOneTick);
        EXPECT_EQ(Mesh->IsPlaying(), Case.bPlayingAfterOneTick);
        // Cases that did not reach an end are still playing, so they are stopped before the next
        // one sets its start.
        Mesh->Stop();
    }
}

TEST_F(FAnimationTest, APlayRunsToTheEndOverTicksAndAStoppedOneStaysPut)
{
    Mesh->SetAnimation(Folding);
    Mesh->SetPlayRate(1.0f);
    Mesh->Play(false);
    TickFrames(3, 0.25f);
    EXPECT_EQ(Mesh->GetPosition(), 0.75f);
    Mesh->Stop();
    World->Tick(0.25f);
    EXPECT_EQ(Mesh->GetPosition(), 0.75f);
    Mesh->Play(false);
    // Four steps of 0.25 cover the whole length, so the end is reached whatever the start, and a
    // tick after that moves nothing.
    TickFrames(4, 0.25f);
    EXPECT_EQ(Mesh->GetPosition(), 1.0f);
    EXPECT_FALSE(Mesh->IsPlaying());
}

TEST_F(FAnimationTest, ALoopingAnimationWrapsRound)
{
    Mesh->SetAnimation(Folding);
    Mesh->Play(true);
    // Five steps make 1.25, which wraps to 0.25 instead of stopping at 1. No rate is set, so this
    // also relies on a default rate of 1.
    TickFrames(5, 0.25f);
    EXPECT_EQ(Mesh->GetPosition(), 0.25f);
    EXPECT_TRUE(Mesh->IsPlaying());
}

TEST_F(FAnimationTest, TimersRunBeforeAnimationsInATick)
{
    ATimerProbe* Probe = World->SpawnActor<ATimerProbe>();
    Mesh->SetAnimation(Folding);
    Probe->OnCall = [this](ATimerProbe&) { Mesh->Play(false); };
    // The timer falls due at 0.125, halfway through the tick, yet the play it starts advances by
    // the full 0.25: the animation step uses the tick's whole delta, not what is left after the
    // timer.
    UKismetSystemLibrary::K2_SetTimer(Probe, "TickA", 0.125f, false, 0.0f, 0.0f);
    World->Tick(0.25f);
    EXPECT_EQ(Mesh->GetPosition(), 0.25f) << "the play started by the timer moved in the same tick";
}

TEST_F(FAnimationTest, DestroyingTheOwnerStopsItsAnimation)
{
    Mesh->SetAnimation(Folding);
    Mesh->Play(false);
    Actor->K2_DestroyActor();
    // No collection has run, so the destroyed actor's mesh can still be read here and after the
    // tick.
    EXPECT_FALSE(Mesh->IsPlaying());
    World->Tick(0.25f);
    EXPECT_EQ(Mesh->GetPosition(), 0.0f);
}

TEST_F(FAnimationTest, AComponentDestroyedWhilePlayingIsFreedBeforeTheNextStepAndTheOthersPlayOn)
{
    ATreeActor* Other = World->SpawnActor<ATreeActor>();
    for (USkeletalMeshComponent* Playing : {Mesh, Other->Mesh})
    {
        Playing->SetAnimation(Folding);
        Playing->Play(false);
    }
    Actor->K2_DestroyActor();
    // Mesh must not be touched from here on. The tick has to cope with a playing component that is
    // gone, so the checks use the other actor's mesh.
    CollectGarbage();
    World->Tick(0.25f);
    EXPECT_EQ(Other->Mesh->GetPosition(), 0.25f);
    EXPECT_TRUE(Other->Mesh->IsPlaying());
}
