// Short scripts that once crashed the engine, hung a tick or lost content silently. Each now plays to
// an end: a refusal with its line number (exit 2), or the engine's documented report and a level
// that goes on.

#include "RunnerTestFixture.h"

#include "book/BP_MasterBook.h"

#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "World/Actor.h"
#include "World/SceneComponent.h"
#include "World/World.h"

namespace
{
using BadInputTest = RunnerTest;

// FindObjectByPath takes this path too, so one constant serves both the script lines and the
// direct look-ups in C++. It names the object that BP_MasterPage_C keeps as its class default, not
// a page in a level.
constexpr const char* PageDefaults = "/Game/Velloquint/BP_MasterPage.Default__BP_MasterPage_C";

TEST_F(BadInputTest, DestroyRefusesADefaultObject)
{
    EXPECT_PLAYS(FString("destroy ") + PageDefaults + "\n", ExitScriptError);
    EXPECT_TRUE(ReportedError(1, "is a default object (or part of one); it belongs to no world and is not destroyed")) << ErrText();
}

TEST_F(BadInputTest, ADefaultObjectIsGivenOnlyToStaticAndPureFunctions)
{
    EXPECT_PLAYS(FString("spawn book BP_MasterBook_C\n") + "call book AddPageToBook Page=" + PageDefaults + "\n", ExitScriptError);
    EXPECT_TRUE(ReportedError(2, "Page holds a default object: only static and pure functions are given one, not 'AddPageToBook'"))
        << ErrText();
    // A count still at 0 shows that the refusal came before the function body could add the page.
    EXPECT_EQ(Named<ABP_MasterBook_C>("book")->TotalAmountOfPages, 0);

    EXPECT_PLAYS(FString("call /Script/Engine.Default__KismetSystemLibrary IsValid Object=") + PageDefaults + "\n", ExitPassed);
    EXPECT_EQ(OutText(), "/Script/Engine.Default__KismetSystemLibrary.IsValid -> ReturnValue=true\n");
}

// The middle one of three slots holds the page class's default object while the book clears its
// pages. A destroyed default would be taken by the gc line, and later pages would be built from a
// broken class. The page spawned afterwards must therefore still have its four components under
// Root, in order.
TEST_F(BadInputTest, ABookRemovingADefaultObjectFromItsSlotsLeavesTheClassWhole)
{
    EXPECT_PLAYS(FString("spawn book BP_MasterBook_C\n") + "set book PageArray=[none," + PageDefaults + ",none]\n" +
                     "call book RemovePages\n"
                     "gc\n"
                     "spawn p BP_MasterPage_C\n"
                     "expect p.Root AttachChildren = [p.PageFrontSideArrow,p.PageSkeletonMesh,p.PageCollision,p.PageBottomSideArrow]\n",
                 ExitPassed);
    // The look-up runs after the script's collection, so finding the object at all shows that it
    // survived. The two checks after it show that it is not marked for destruction and is still
    // the one its class hands out.
    const AActor* Defaults = Cast<AActor>(FindObjectByPath(PageDefaults));
    ASSERT_NE(Defaults, nullptr);
    EXPECT_FALSE(Defaults->IsPendingKill());
    EXPECT_EQ(Defaults->GetClass()->GetDefaultObject(), Defaults);
}

// An attachment is recorded on both sides, as the child's AttachParent and the parent's
// AttachChildren. A plain write to one side would leave the other out of step, so both directions
// are tried and both refused.
TEST_F(BadInputTest, AnEngineLinkIsNotWrittenFromALine)
{
    EXPECT_PLAYS("spawn book BP_MasterBook_C\n"
                 "spawn p BP_MasterPage_C\n"
                 "set p.Root AttachParent=p.PageCollision\n",
                 ExitScriptError);
    EXPECT_TRUE(ReportedError(3, "'p.Root.AttachParent' is read-only to scripts")) << ErrText();
    EXPECT_PLAYS("spawn book BP_MasterBook_C\n"
                 "spawn p BP_MasterPage_C\n"
                 "set book.PagesFake AttachChildren=[p.Root]\n",
                 ExitScriptError);
    EXPECT_TRUE(ReportedError(3, "'book.PagesFake.AttachChildren' is read-only to scripts")) << ErrText();
}

// Actor a0 has no parent and every later actor hangs on the mesh of the one before it, one unit
// along X. The mesh of a1000 then lies exactly 1000 attachments deep, which is allowed, and a1001
// would be the first beyond it.
TEST_F(BadInputTest, AChainOfAttachmentsEndsAtTheMaximumDepthAndItsEndStillHasALocation)
{
    FString Script = "spawn a0 RunnerProbe_C\n";
    for (int32 Link = 1; Link <= 1001; ++Link)
    {
        Script += Printf("spawn a%d RunnerProbe_C\n", Link) +
                  Printf("call a%d K2_AttachToComponent Parent=a%d.Mesh LocationRule=KeepRelative RotationRule=KeepRelative "
                         "ScaleRule=KeepRelative\n",
                         Link, Link - 1) +
                  Printf("call a%d K2_SetActorRelativeLocation NewRelativeLocation=(1,0,0)\n", Link);
    }
    // Engine names count from 0, so a1001 is RunnerProbe_C_1001. The offsets of a1 to a1000 add up
    // to (1000,0,0). The refused a1001 stays unattached, so its relative location (1,0,0) is also
    // its world location.
    Script += "expect output \"Cannot attach /Engine/Transient.World_0:RunnerProbe_C_1001.Mesh to "
              "/Engine/Transient.World_0:RunnerProbe_C_1000.Mesh: a component would lie more than 1000 attachments deep\" = 1\n"
              "call a1000 K2_GetActorLocation\n"
              "expect last ReturnValue = (1000,0,0)\n"
              "call a1001 K2_GetActorLocation\n"
              "expect last ReturnValue = (1,0,0)\n";
    EXPECT_PLAYS(Script, ExitPassed);
}

// The limit asked for is the largest int32, far above the 1048576 elements an array may hold. The
// spawn must report exactly three refused resizes, leave the three empty slots as given and
// PageStartedTurn empty, and still finish.
TEST_F(BadInputTest, ABookPageLimitTooLargeToHoldIsRefusedAndTheBookGoesOn)
{
    const char* Refusal = "Attempted to resize an array beyond its maximum of 1048576 elements: Size = 2147483647!";
    EXPECT_PLAYS(FString("spawn b BP_MasterBook_C BookPageLimit=2147483647 PageArray=[none,none,none]\n") +
                     "expect output \"" + Refusal + "\" = 3\n" +
                     "expect b PageArray = [none,none,none]\n"
                     "expect b PageStartedTurn = []\n",
                 ExitPassed);
}

// Index 2147483647 is the hard case, since the element count it needs, one more, does not fit an
// int32. The text counted names that index, so the call with 300000000 does not add to it. One
// material afterwards shows that neither call grew the list.
TEST_F(BadInputTest, AMaterialElementBeyondTheMaximumIsRefused)
{
    EXPECT_PLAYS("spawn b BP_MasterBook_C\n"
                 "call b.CoverSkeletonMesh SetMaterial ElementIndex=2147483647 Material=none\n"
                 "call b.CoverSkeletonMesh SetMaterial ElementIndex=300000000 Material=none\n"
                 "expect output \"SetMaterial on /Engine/Transient.World_0:BP_MasterBook_C_0.CoverSkeletonMesh: no material "
                 "element 2147483647 (elements are 0 to 1048575)\" = 1\n"
                 "call b.CoverSkeletonMesh GetNumMaterials\n"
                 "expect last ReturnValue = 1\n",
                 ExitPassed);
}

TEST_F(BadInputTest, MemoryThatCannotBeHadStopsTheLevelAtItsLine)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\ncall p RunOutOfMemory\ncall p Tock\n", ExitScriptError);
    EXPECT_TRUE(ReportedError(2, "out of memory: the line could not be carried out")) << ErrText();
    EXPECT_EQ(Named<ARunnerProbe>("p")->Tocks, 0);
}

// A period of 1e-30 s fits about 1e28 times into a single frame, so catching up would not end. The
// function is called once and the timer dropped. The tick spans six frames at the default 60 a
// second, so a timer left alive would be reported again and the count of 1 would fail.
TEST_F(BadInputTest, ATimerTooShortForATickIsReportedOnceAndCleared)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\n"
                 "call /Script/Engine.Default__KismetSystemLibrary K2_SetTimer Object=p FunctionName=\"Tock\" Time=1e-30 bLooping=true\n"
                 "tick 0.1\n"
                 "expect p Tocks = 1\n"
                 "expect output \"Timer: 'Tock' of RunnerProbe_C_0 would be called more than 1000000 times in one tick "
                 "(period 1e-30 s); the timer is cleared\" = 1\n",
                 ExitPassed);
}

// The same limit reached through a property of the book, whose QueueTimerLoop becomes the period
// of its own timer. The further second of ticking must still come to an end once that timer is
// gone.
TEST_F(BadInputTest, ABookWhoseQueueTimerIsTooShortForATickHasItCleared)
{
    EXPECT_PLAYS("spawn b BP_MasterBook_C PagesSpawnState=SpawnOnEventBeginPlay QueueTimerLoop=1e-30\n"
                 "call b GoToNextPage\n"
                 "tick 0.1\n"
                 "expect output \"Timer: 'PlayQueueForward' of BP_MasterBook_C_0 would be called more than 1000000 times in one "
                 "tick (period 1e-30 s); the timer is cleared\" = 1\n"
                 "tick 1\n",
                 ExitPassed);
}

// The first collection runs before anything in the level refers to the meshes, the second before
// the first page exists. Both spawns must find their meshes by path again instead of keeping an
// empty reference.
TEST_F(BadInputTest, AssetsACollectionFreedBeforeTheFirstSpawnAreLoadedAgain)
{
    EXPECT_PLAYS("gc\n"
                 "spawn b BP_MasterBook_C\n"
                 "expect b.CoverSkeletonMesh SkeletalMesh = /Game/Velloquint/Mesh/SkeletonMesh/SK_Cover.SK_Cover\n"
                 "expect b.PagesFake StaticMesh = /Game/Velloquint/Mesh/StaticMesh/SM_PagesFake.SM_PagesFake\n"
                 "gc\n"
                 "spawn p BP_MasterPage_C\n"
                 "expect p.PageSkeletonMesh SkeletalMesh = /Game/Velloquint/Mesh/SkeletonMesh/SK_Page.SK_Page\n",
                 ExitPassed);
    EXPECT_EQ(OutText().find("Failed to load"), FString::npos) << OutText();
}

TEST_F(BadInputTest, ErrorMessagesQuoteAtMostAFewHundredCharacters)
{
    const FString Long(5000, 'x');
    // The 5000-character word stands in turn as command, target, function and value, since each
    // place has an error message of its own that quotes it.
    const FString Lines[] = {
        Long + " p\n",
        "call " + Long + " Tock\n",
        "spawn p RunnerProbe_C\ncall p " + Long + "\n",
        "spawn p RunnerProbe_C\nset p Count=" + FString(5000, '9') + "\n",
    };
    for (const FString& Script : Lines)
    {
        EXPECT_EQ(Play(Script), ExitScriptError);
        // The bound is on the whole error text, fixed wording included. The shortened quote must
        // still give the full length, so that a reader knows it was cut.
        EXPECT_LT(ErrText().size(), 400u) << ErrText();
        EXPECT_NE(ErrText().find("...' (5000 characters)"), FString::npos) << ErrText();
    }
}
} // namespace
