// A page's place in the stack, its glide there on the game clock, its folding and its end.

#include "BookTestClasses.h"
#include "BookWorldFixture.h"

#include "Core/Logging.h"
#include "Object/ObjectGlobals.h"
#include "UI/GameViewport.h"
#include "UI/UserWidget.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "World/AnimationAsset.h"
#include "World/BoxComponent.h"
#include "World/ScreenMessages.h"
#include "World/SkeletalMeshComponent.h"

#include "content/Widget_SamplePage.h"

#include <string>

namespace
{
// Drives single pages and whole books through reflected or direct calls and reads the outcome from
// public fields. Time passes only through TickFor, so the calls of a glide can be counted and
// timed. ARecordingPage_C notes the time and location of each LerpPage call, and a test that needs
// those notes has to spawn that class instead of the plain page. The widget, capture and animation
// tests keep their own pointers to objects whose page fields they clear or whose page they
// destroy.
class PageStackingTest : public FBookWorldTest
{
protected:
    // Compares the root's relative location axis by axis, so expected values are given in the
    // space of the page's attach parent, not of the world.
    static void ExpectAt(const ABP_MasterPage_C* Page, const FVector& Expected, float Tolerance = 1e-6f)
    {
        const FVector Location = Page->Root->RelativeLocation;
        EXPECT_NEAR(Location.X, Expected.X, Tolerance);
        EXPECT_NEAR(Location.Y, Expected.Y, Tolerance);
        EXPECT_NEAR(Location.Z, Expected.Z, Tolerance);
    }

    // Finds the function and its parameters by name, so renaming one of them in the page class
    // shows up here. A failed ASSERT leaves only this helper; the calling test runs on.
    static void SetOrderByName(ABP_MasterPage_C* Page, int32 Order, float Spread, bool bLerp)
    {
        FReflectedCall Call(Page, "SetOrder");
        Call.Set<int32>("Order", Order).Set<float>("SpreadValue", Spread).Set("Lerp", bLerp);
        ASSERT_TRUE(Call.Run());
    }
};

// --- Stack positions ---

TEST_F(PageStackingTest, OrderAndSpreadGiveTheStackPosition)
{
    struct FCase
    {
        int32 Order;
        float Spread;
        FVector Position;
    };
    // The rows fit X = 3 - 0.1 * |order| and Y = -order * spacing. For positive orders the spacing
    // starts at 0.1, is 0.14 at spread 0.25 and ends at 0.18. For negative orders it is still 0.18
    // at spread 0.5, 0.14 at 0.75 and 0.1 at 1. So order -4 at spread 0.5 gives X = 2.6 and Y = 4
    // * 0.18 = 0.72.
    const FCase Cases[] = {
        {0, 0.0f, FVector(3.0f, 0.0f, 0.0f)},
        {0, 0.3f, FVector(3.0f, 0.0f, 0.0f)},
        {0, 1.0f, FVector(3.0f, 0.0f, 0.0f)},
        {4, 0.0f, FVector(2.6f, -0.4f, 0.0f)},
        {4, 1.0f, FVector(2.6f, -0.72f, 0.0f)},
        {-4, 0.0f, FVector(2.6f, 0.72f, 0.0f)},
        {-4, 1.0f, FVector(2.6f, 0.4f, 0.0f)},
        {-4, 0.5f, FVector(2.6f, 0.72f, 0.0f)},
        // The spacing is clamped at both ends of the spread.
        {4, -3.0f, FVector(2.6f, -0.4f, 0.0f)},
        {4, 7.0f, FVector(2.6f, -0.72f, 0.0f)},
        {-4, 2.0f, FVector(2.6f, 0.4f, 0.0f)},
        {1, 0.25f, FVector(2.9f, -0.14f, 0.0f)},
        {-1, 0.75f, FVector(2.9f, 0.14f, 0.0f)},
    };
    // One page serves all rows, so a position that built on the previous one instead of replacing
    // it would fail from the second differing row on.
    ABP_MasterPage_C* Page = SpawnPage();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(std::to_string(Case.Order) + " at spread " + std::to_string(Case.Spread));
        SetOrderByName(Page, Case.Order, Case.Spread, false);
        EXPECT_EQ(Page->OrderNumber, Case.Order);
        ExpectAt(Page, Case.Position);
        // Placing without a glide must leave no timer behind, or a later tick would move the page
        // again.
        EXPECT_FALSE(Page->LerpTimer.IsValid());
    }
}

TEST_F(PageStackingTest, OrdersAtTheEdgesOfTheIntegerRangeKeepTheirSide)
{
    // The order is negated as a 32-bit integer that wraps, as scripts negate it: the smallest order
    // stays negative, so its page lies on the unturned side's half like the largest.
    struct FCase
    {
        int32 Order;
        float Y;
    };
    // The smallest order is written as a subtraction because 2147483648 does not fit a 32-bit int
    // before the minus applies. Negated, it wraps to itself, so Y is negative, while the spacing
    // is still the 0.18 of negative orders. The order -2147483647 negates to 2147483647, which
    // rounds to 2147483648 as a float.
    const FCase Cases[] = {
        {-2147483647 - 1, -2147483648.0f * 0.18f},
        {-2147483647, 2147483648.0f * 0.18f},
        {2147483647, -2147483648.0f * 0.1f},
    };
    ABP_MasterPage_C* Page = SpawnPage();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Order);
        SetOrderByName(Page, Case.Order, 0.0f, false);
        EXPECT_EQ(Page->OrderNumber, Case.Order);
        // A relative comparison is needed at this size: near 386 million, neighbouring floats lie
        // 32 apart, so the fixed tolerance of ExpectAt would mean nothing.
        EXPECT_FLOAT_EQ(Page->Root->RelativeLocation.Y, Case.Y);
        EXPECT_EQ(Page->Root->RelativeLocation.Z, 0.0f);
    }
}

TEST_F(PageStackingTest, StackPositionIsRelativeToThePagesAttachPoint)
{
    // The book stands away from the origin, so that a page placed in world space instead of
    // relative to the book would be about 100 units off.
    ABP_MasterBook_C* Book = World->SpawnActor<ABP_MasterBook_C>(ABP_MasterBook_C::StaticClass(),
                                                                 FTransform(FRotator(), FVector(100.0f, 0.0f, 0.0f)));
    // Index 1 of the returned array is the page in slot 2. With nothing turned it has order 1,
    // which gives (2.9, -0.1, 0).
    ABP_MasterPage_C* Page = AddPages(Book, {1, 2})[1];
    ExpectAt(Page, FVector(2.9f, -0.1f, 0.0f));
    const FVector Placed = Page->GetActorLocation();
    // The offset is added without being rotated, which holds only while the pages component is
    // neither rotated nor scaled in the world.
    const FVector Expected = Book->PagesSceneComponent->GetComponentLocation() + FVector(2.9f, -0.1f, 0.0f);
    EXPECT_NEAR(Placed.X, Expected.X, 1e-4f);
    EXPECT_NEAR(Placed.Y, Expected.Y, 1e-4f);
    EXPECT_NEAR(Placed.Z, Expected.Z, 1e-4f);
}

// --- The glide ---

TEST_F(PageStackingTest, GlideMovesOnNineteenCallsAndStopsOnTheTwentieth)
{
    ARecordingPage_C* Page = SpawnPageOf<ARecordingPage_C>();
    // The start lies off the target on all three axes, so there is a distance to cover on each of
    // them.
    const FVector Start(3.0f, 5.0f, 1.0f);
    FHitResult Hit;
    Page->K2_SetActorRelativeLocation(Start, false, Hit, false);
    const float CalledAt = World->GetTimeSeconds();

    SetOrderByName(Page, 4, 1.0f, true);
    // The new order and target hold at once; the page has not moved yet.
    EXPECT_EQ(Page->OrderNumber, 4);
    EXPECT_EQ(Page->PagePosition, ABP_MasterPage_C::StackPosition(4, 1.0f));
    EXPECT_EQ(Page->LerpCounter, 0.0f);
    EXPECT_TRUE(Page->LerpTimer.IsValid());
    ExpectAt(Page, Start);

    // The twenty calls take 1.0 s. The extra half second would expose a twenty-first call.
    TickFor(1.5f);
    // Asserted rather than expected, because the loop below indexes twenty entries.
    ASSERT_EQ(Page->LerpCallTimes.size(), 20u);
    FVector Before = Start;
    for (std::size_t Call = 0; Call < 20; ++Call)
    {
        SCOPED_TRACE("call " + std::to_string(Call + 1));
        // The first call comes one interval after SetOrder, not at once: call 1 at 0.05 s, call 20
        // at 1.0 s.
        EXPECT_NEAR(Page->LerpCallTimes[Call] - CalledAt, 0.05f * static_cast<float>(Call + 1), 1e-4f);
        // The location is recorded after the step, so the first entry already differs from Start.
        const FVector After = Page->LerpCallLocations[Call];
        if (Call < 19)
        {
            EXPECT_NE(After, Before) << "moves";
        }
        else
        {
            EXPECT_EQ(After, Before) << "only stops";
        }
        Before = After;
    }
    // The page has arrived although the twentieth call did not move it, so nineteen steps must
    // cover the whole way. Equal steps of 0.05 of the first distance would fall short by 5
    // percent, here 0.286 of the 5.72 on Y.
    ExpectAt(Page, Page->PagePosition);
    EXPECT_FALSE(Page->LerpTimer.IsValid());
    EXPECT_EQ(Page->LerpCounter, 0.0f);
}

TEST_F(PageStackingTest, GlideCounterReachesOneInSinglePrecision)
{
    ABP_MasterPage_C* Page = SpawnPage();
    // 0.05 added up in single precision: 0.95000017 after 19 calls, exactly 1.0 after 20.
    for (int32 Call = 1; Call <= 19; ++Call)
    {
        // Called by hand, without a timer, so that the counter can be read after each step.
        Page->LerpPage();
        EXPECT_LT(Page->LerpCounter, 1.0f) << Call;
    }
    // Compared exactly, because the count of twenty calls hangs on this rounding. A counter
    // computed as 19 * 0.05 would hold 0.95 and fail here.
    EXPECT_EQ(Page->LerpCounter, 0.95000017f);
    Page->LerpPage();
    EXPECT_EQ(Page->LerpCounter, 0.0f) << "reached 1.0 and reset";
}

TEST_F(PageStackingTest, NewGlideMidwayStartsAFreshApproachFromWhereThePageStands)
{
    ARecordingPage_C* Page = SpawnPageOf<ARecordingPage_C>();
    SetOrderByName(Page, 4, 0.0f, true);
    // The extra 0.01 s makes sure that the tenth call, due at 0.5 s, falls inside the ticked time.
    TickFor(0.5f + 0.01f);
    ASSERT_EQ(Page->LerpCallTimes.size(), 10u);
    const FVector Midway = Page->Root->RelativeLocation;
    EXPECT_NEAR(Page->LerpCounter, 0.5f, 1e-6f);

    const float RestartedAt = World->GetTimeSeconds();
    SetOrderByName(Page, -4, 1.0f, true);
    EXPECT_EQ(Page->LerpCounter, 0.0f);
    EXPECT_EQ(Page->PagePosition, ABP_MasterPage_C::StackPosition(-4, 1.0f));
    TickFor(0.06f);
    ASSERT_EQ(Page->LerpCallTimes.size(), 11u);
    // Shows that the timer was started anew. On the old schedule the next call would have come
    // only about 0.04 s after the restart, well outside the tolerance.
    EXPECT_NEAR(Page->LerpCallTimes[10] - RestartedAt, 0.05f, 1e-4f);
    // With the counter back at 0, the first step covers 0.05 of the way from the midway point. A
    // counter running on from 0.5 would jump more than half of it.
    const FVector FirstStep = Midway + (Page->PagePosition - Midway) * 0.05f;
    ExpectAt(Page, FirstStep);

    TickFor(1.5f);
    EXPECT_EQ(Page->LerpCallTimes.size(), 30u) << "20 calls from the restart";
    ExpectAt(Page, Page->PagePosition);
}

TEST_F(PageStackingTest, PlacingAtOnceStopsTheGlideAndKeepsTheCounter)
{
    ARecordingPage_C* Page = SpawnPageOf<ARecordingPage_C>();
    SetOrderByName(Page, 4, 0.0f, true);
    // Long enough for six calls, which bring the counter to 6 * 0.05 = 0.3.
    TickFor(0.3f + 0.01f);
    const FVector Target = Page->PagePosition;
    SetOrderByName(Page, 2, 0.0f, false);
    EXPECT_FALSE(Page->LerpTimer.IsValid());
    // The stale counter does not disturb a later glide, since starting one sets it back to 0, as
    // the restart test checks.
    EXPECT_NEAR(Page->LerpCounter, 0.3f, 1e-6f);
    EXPECT_EQ(Page->PagePosition, Target) << "the glide's target is left as it was";
    ExpectAt(Page, ABP_MasterPage_C::StackPosition(2, 0.0f));
    const std::size_t Calls = Page->LerpCallTimes.size();
    // The fourteen calls left over from the stopped glide would need 0.7 s, so a timer still
    // running would be caught.
    TickFor(1.0f);
    EXPECT_EQ(Page->LerpCallTimes.size(), Calls);
}

TEST_F(PageStackingTest, BookGlidesAllItsPagesTogether)
{
    ABP_MasterBook_C* Book = SpawnBook();
    // The recording class is asked for here because the loop below casts each page to it without a
    // check.
    const TArray<ABP_MasterPage_C*> Pages = AddPages(Book, {1, 2, 3}, ARecordingPage_C::StaticClass());
    MarkTurned(Book, {0, 1});
    Book->StackPageOrder(1, true);
    TickFor(1.2f);
    for (ABP_MasterPage_C* Page : Pages)
    {
        EXPECT_EQ(static_cast<ARecordingPage_C*>(Page)->LerpCallTimes.size(), 20u);
        ExpectAt(Page, Page->PagePosition);
    }
    // Slots 0 and 1 are turned, so page 1 lies on the turned side and pages 2 and 3 on the other.
    // Each side counts from 0 at its top, which gives 0, 0 and 1.
    EXPECT_EQ(Pages[0]->OrderNumber, 0);
    EXPECT_EQ(Pages[1]->OrderNumber, 0);
    EXPECT_EQ(Pages[2]->OrderNumber, 1);
}

TEST_F(PageStackingTest, LerpingPageIsNeverShown)
{
    ABP_MasterPage_C* Page = SpawnPage();
    // Both captures open after the page has spawned and before SetOrder, so they cover the call
    // and the whole glide but not the spawning.
    FScopedScreenMessageCapture Screen;
    FScopedLogCapture Log;
    Page->SetOrder(3, 0.0f, true);
    TickFor(1.2f);
    EXPECT_TRUE(Screen.Messages().IsEmpty());
    EXPECT_EQ(Log.Count("Lerping Page"), 0);
}

TEST_F(PageStackingTest, GlideWithoutARootEasesFromTheOrigin)
{
    ABP_MasterPage_C* Page = SpawnPage();
    Page->PagePosition = FVector(2.0f, 4.0f, 0.0f);
    // Kept in a local because the field is cleared next, and the moved location can then be read
    // only through this pointer.
    USceneComponent* Root = Page->Root;
    Page->Root = nullptr;
    Page->LerpPage();
    // The step still moves the actor, from (0, 0, 0) by 0.05 of the way.
    const FVector Location = Root->RelativeLocation;
    EXPECT_NEAR(Location.X, 0.1f, 1e-6f);
    EXPECT_NEAR(Location.Y, 0.2f, 1e-6f);
}

// --- Turning ---

TEST_F(PageStackingTest, TurningPlaysTheFoldingFromWhereItStands)
{
    UAnimationAsset* Folding = FindObject<UAnimationAsset>(nullptr, "/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding");
    ASSERT_NE(Folding, nullptr);
    struct FCase
    {
        const char* Function;
        float Rate;
        float After;
    };
    // From 0.3, a turn of 0.2 s ends at 0.3 + 0.2 = 0.5 forwards and at 0.3 - 0.2 = 0.1 backwards.
    for (const FCase& Case : {FCase{"TurnPageForward", 1.0f, 0.5f}, FCase{"TurnPageBackwards", -1.0f, 0.1f}})
    {
        SCOPED_TRACE(Case.Function);
        ABP_MasterPage_C* Page = SpawnPage();
        USkeletalMeshComponent* Mesh = Page->PageSkeletonMesh;
        Mesh->SetAnimation(Folding);
        Mesh->SetPosition(0.3f, false);
        EXPECT_TRUE(FReflectedCall(Page, Case.Function).Run());
        EXPECT_EQ(Mesh->GetPlayRate(), Case.Rate);
        EXPECT_TRUE(Mesh->IsPlaying());
        EXPECT_FALSE(Mesh->AnimationData.bSavedLooping);
        // The turn must not rewind: a page halfway through its folding goes on from there in
        // either direction.
        EXPECT_EQ(Mesh->GetPosition(), 0.3f);
        TickFor(0.2f, 0.05f);
        EXPECT_NEAR(Mesh->GetPosition(), Case.After, 1e-5f);
        // It plays on to the end of the animation and stops there.
        TickFor(1.0f, 0.05f);
        // Forwards needs another 0.5 s to reach 1.0, backwards another 0.1 s to reach 0, so the
        // second run outlasts both. Without looping switched off, the position would wrap round
        // instead of resting at the end.
        EXPECT_FALSE(Mesh->IsPlaying());
        EXPECT_EQ(Mesh->GetPosition(), Case.Rate > 0.0f ? 1.0f : 0.0f);
    }
}

TEST_F(PageStackingTest, TurningWithoutAMeshDoesNothing)
{
    ABP_MasterPage_C* Page = SpawnPage();
    USkeletalMeshComponent* Mesh = Page->PageSkeletonMesh;
    Mesh->SetAnimation(FindObject<UAnimationAsset>(nullptr, "/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding"));
    Page->PageSkeletonMesh = nullptr;
    Page->TurnPageForward();
    Page->TurnPageBackwards();
    // Both turns ran through a null mesh field. If either had still reached the component, it
    // would be playing, and the backward turn would have left a rate of -1.
    EXPECT_FALSE(Mesh->IsPlaying());
    EXPECT_EQ(Mesh->GetPlayRate(), 1.0f);
}

// --- Entering a book, and the end ---

TEST_F(PageStackingTest, AddedPageRecordsItsBookAndLosesItsCollision)
{
    ABP_MasterBook_C* Book = SpawnBook();
    ABP_MasterPage_C* Page = SpawnPage();
    FReflectedCall Call(Page, "PageAddedToBook");
    Call.Set("BookReference", Book).Set<int32>("PageIndex", 7).Set<int32>("OrderNumber", 3);
    ASSERT_TRUE(Call.Run());
    EXPECT_EQ(Page->BookReference, Book);
    EXPECT_EQ(Page->PageIndex, 7);
    EXPECT_EQ(Page->OrderNumber, 3);
    EXPECT_EQ(Page->PageCollision->GetCollisionEnabled(), ECollisionEnabled::NoCollision);

    // A page that has lost its collision component must still record its slot instead of failing
    // on the null pointer.
    ABP_MasterPage_C* Bare = SpawnPage();
    Bare->PageCollision = nullptr;
    Bare->PageAddedToBook(Book, 2, 1);
    EXPECT_EQ(Bare->PageIndex, 2);
}

// Called on a page that a book holds in the slot the page names, it changes nothing: the slot would
// hold a page that names another. A page whose book lost it (or was destroyed) takes the call.
TEST_F(PageStackingTest, PageInASlotKeepsItsBookAndSlot)
{
    ABP_MasterBook_C* Book = SpawnBook();
    ABP_MasterBook_C* Other = SpawnBook();
    ABP_MasterPage_C* Page = AddPages(Book, {4})[0];
    // The order is whatever the book gave the page, so it is remembered rather than written out.
    const int32 Order = Page->OrderNumber;
    FReflectedCall Call(Page, "PageAddedToBook");
    Call.Set("BookReference", Other).Set<int32>("PageIndex", 9).Set<int32>("OrderNumber", 12);
    ASSERT_TRUE(Call.Run());
    EXPECT_EQ(Page->BookReference, Book);
    EXPECT_EQ(Page->PageIndex, 4);
    EXPECT_EQ(Page->OrderNumber, Order);

    Book->K2_DestroyActor();
    // The same call with the same arguments now takes effect, because the book the page names is
    // no longer valid. Other need not hold the page in slot 9 for that.
    ASSERT_TRUE(Call.Run());
    EXPECT_EQ(Page->BookReference, Other);
    EXPECT_EQ(Page->PageIndex, 9);
}

TEST_F(PageStackingTest, DestroyedPageTakesItsCaptureActorAndWidgetsAlong)
{
    FGameViewport Viewport;
    ABP_MasterPage_C* Page = SpawnPage();
    ARecaptureProbe_C* Capture = World->SpawnActor<ARecaptureProbe_C>();
    UUserWidget* Front = UWidgetBlueprintLibrary::Create(Page, UWidget_SamplePage_C::StaticClass(), nullptr);
    UUserWidget* Back = UWidgetBlueprintLibrary::Create(Page, UWidget_SamplePage_C::StaticClass(), nullptr);
    Front->AddToViewport(0);
    Back->AddToViewport(1);
    // Asserted up front: widgets that never reached the viewport would pass the checks after the
    // destruction without proving anything.
    ASSERT_TRUE(Front->IsInViewport());
    ASSERT_TRUE(Back->IsInViewport());
    Page->CapturePageReference = Capture;
    Page->FrontWidgetReference = Front;
    Page->BackWidgetReference = Back;

    ASSERT_TRUE(FReflectedCall(Page, "DestroyPage").Run());
    EXPECT_FALSE(IsValid(Page));
    EXPECT_FALSE(IsValid(Capture));
    EXPECT_FALSE(Front->IsInViewport());
    EXPECT_FALSE(Back->IsInViewport());
    EXPECT_TRUE(Viewport.GetViewportWidgets().IsEmpty());
    // A destroyed actor is only marked invalid and stays in memory until it is collected, so its
    // fields can still be read here.
    EXPECT_EQ(Page->CapturePageReference, Capture) << "the references are not cleared";
    EXPECT_EQ(Page->FrontWidgetReference, Front);

    // A page without widgets or capture actor: only the page goes.
    ABP_MasterPage_C* Plain = SpawnPage();
    // An unrelated actor must survive, which shows that empty references lead to no other
    // destruction.
    AActor* Bystander = World->SpawnActor<AActor>();
    Plain->DestroyPage();
    EXPECT_FALSE(IsValid(Plain));
    EXPECT_TRUE(IsValid(Bystander));
}

TEST_F(PageStackingTest, RecaptureAsksTheCaptureActor)
{
    ABP_MasterPage_C* Page = SpawnPage();
    FScopedLogCapture Log;
    ASSERT_TRUE(FReflectedCall(Page, "ReCaptureWidget").Run()) << "no capture actor: nothing";
    EXPECT_TRUE(Log.Lines().IsEmpty());

    // The capture class's override runs, whether the page is called directly or by name.
    ARecaptureProbe_C* Capture = World->SpawnActor<ARecaptureProbe_C>();
    Page->CapturePageReference = Capture;
    Page->ReCaptureWidget();
    EXPECT_EQ(Capture->RecaptureCalls, 1);
    ASSERT_TRUE(FReflectedCall(Page, "ReCaptureWidget").Run());
    EXPECT_EQ(Capture->RecaptureCalls, 2);

    // The page still points at the destroyed actor, so the call has to test validity and not just
    // null. The count therefore stays at 2.
    Capture->K2_DestroyActor();
    Page->ReCaptureWidget();
    EXPECT_EQ(Capture->RecaptureCalls, 2);
}
} // namespace
