// How a book sets itself up and gets its pages: the construction script, begin play, the size and
// physics, spawning and removing pages, and the trigger sphere with its two gates.

#include "BookWorldFixture.h"
#include "ForcedDraws.h"
#include "TestEnvironment.h"

#include "book/BP_MasterCapturePage.h"
#include "book/E_BookPhysics.h"
#include "book/E_Spawn.h"
#include "content/BP_PagePlain.h"
#include "content/BP_PageWidgets.h"

#include "Core/Logging.h"
#include "Core/Math.h"
#include "Core/ScriptMessages.h"
#include "Object/ObjectGlobals.h"
#include "World/BoxComponent.h"
#include "World/CapsuleComponent.h"
#include "World/Character.h"
#include "World/MaterialInterface.h"
#include "World/SkeletalMeshComponent.h"
#include "World/SphereComponent.h"
#include "World/StaticMeshComponent.h"

#include <functional>
#include <ostream>
#include <vector>

namespace
{

// The two names serve both as functions called through FReflectedCall and as the FNames looked up
// in the sphere's delegates, so they must match the book class's function names letter for letter.
constexpr const char* BeginOverlap = "BndEvt__Sphere_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature";
constexpr const char* EndOverlap = "BndEvt__Sphere_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature";

// Books stand at the origin, where the trigger sphere is centred.
const FVector Inside(0.0f, 0.0f, 0.0f);
// 2000 units lies well beyond the largest radius set here, 400, so a player moved to this point is
// clear of any such sphere.
const FVector Outside(2000.0f, 0.0f, 0.0f);

// The two do-once gates: closed and initialised flags.
struct FGates
{
    // A gate starts open and uninitialised. Passing it or re-arming it sets the initialised flag,
    // and nothing in these tests clears that flag again, so "open and initialised" means re-armed
    // and "open and new" means untouched.
    bool bStartClosed = false;
    bool bStartInitialised = false;
    bool bEndClosed = false;
    bool bEndInitialised = false;

    // Compares all four flags, so one EXPECT_EQ covers both gates and also shows that the gate not
    // in use stayed as it was.
    friend bool operator==(const FGates&, const FGates&) = default;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of FGates. Entered
// prints as "start closed, end open" and BothNew as "start open (new), end open (new)".
void PrintTo(const FGates& Gates, std::ostream* Out)
{
    *Out << "start " << (Gates.bStartClosed ? "closed" : "open") << (Gates.bStartInitialised ? "" : " (new)") << ", end "
         << (Gates.bEndClosed ? "closed" : "open") << (Gates.bEndInitialised ? "" : " (new)");
}

FGates GatesOf(const ABP_MasterBook_C* Book)
{
    // The values are matched to FGates by position: the unsuffixed pair belongs to the start gate
    // and the pair ending in _1 to the end gate. Reordering the fields of FGates would swap them
    // without a compile error.
    return {Book->Temp_bool_IsClosed_Variable, Book->Temp_bool_Has_Been_Initd_Variable, Book->Temp_bool_IsClosed_Variable_1,
            Book->Temp_bool_Has_Been_Initd_Variable_1};
}

// Neither gate has been passed or re-armed. A check against this value therefore also proves that
// ResetStart and ResetEnd have not run.
constexpr FGates BothNew{false, false, false, false};
// After an entry: the start gate closed behind the spawn, which re-armed the end gate.
constexpr FGates Entered{true, true, false, true};
// After an exit: the end gate closed behind the removal, which re-armed the start gate.
constexpr FGates Left{false, true, true, true};

// The same class is repeated Count times, which the book accepts as separate pages. A Count of 0
// gives an empty list.
TArray<UClass*> PlainPages(int32 Count)
{
    TArray<UClass*> Classes;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Classes.Add(ABP_PagePlain_C::StaticClass());
    }
    return Classes;
}

int32 CountActorsOf(UWorld* World, UClass* Class)
{
    int32 Count = 0;
    for (const AActor* Actor : World->GetActors())
    {
        // IsChildOf also matches subclasses, so counting ABP_MasterPage_C takes in the plain and
        // widget pages along with the base class.
        Count += Actor->GetClass()->IsChildOf(Class) ? 1 : 0;
    }
    return Count;
}

class BookSetupTest : public FBookWorldTest
{
protected:
    // The tests rely on Settings being applied before the construction script and begin play: a
    // limit of 6 set here yields six slots without a second run of the script.
    ABP_MasterBook_C* SpawnBookWith(const std::function<void(ABP_MasterBook_C&)>& Settings,
                                    UClass* Class = ABP_MasterBook_C::StaticClass())
    {
        return SpawnWith<ABP_MasterBook_C>(Class, Settings);
    }

    ABP_MasterBook_C* SpawnRadiusBook(const TArray<UClass*>& Pages)
    {
        // Pages is captured by reference, so the list must outlive the spawn. A temporary such as
        // PlainPages(3) does, because it lives until the caller's full expression ends.
        return SpawnBookWith([&Pages](ABP_MasterBook_C& Book) {
            Book.PagesSpawnState = Spawn_SpawnInRadius;
            Book.Pages = Pages;
        });
    }

    ACharacter* Player() const { return World->GetPlayerCharacter(); }
    // Overlap events are expected to have fired by the time this returns; the tests check pages
    // and gates straight after it, with no tick in between.
    void MovePlayer(const FVector& Location) { Player()->SetActorLocation(Location); }

    // The sphere's overlap functions called by name, as a second overlapping body would call them.
    static void CallBeginOverlap(ABP_MasterBook_C* Book, AActor* Other)
    {
        FReflectedCall Call(Book, BeginOverlap);
        Call.Set<UPrimitiveComponent*>("OverlappedComponent", Book->SpawnRadius).Set<AActor*>("OtherActor", Other);
        // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails,
        // so the calling test still carries on to its own checks.
        ASSERT_TRUE(Call.Run());
    }
    static void CallEndOverlap(ABP_MasterBook_C* Book, AActor* Other)
    {
        FReflectedCall Call(Book, EndOverlap);
        Call.Set<UPrimitiveComponent*>("OverlappedComponent", Book->SpawnRadius).Set<AActor*>("OtherActor", Other);
        ASSERT_TRUE(Call.Run());
    }
};

// --- Construction script ---

TEST_F(BookSetupTest, ConstructionScriptSizesTheSlotArraysToTheLimit)
{
    ABP_MasterBook_C* Book = SpawnBookWith([](ABP_MasterBook_C& Settings) { Settings.BookPageLimit = 6; });
    EXPECT_EQ(Book->PageArray, (TArray<ABP_MasterPage_C*>{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(Book->PageQueueAdded, (TArray<bool>{false, false, false, false, false, false}));
    EXPECT_EQ(Book->PageStartedTurn, Book->PageQueueAdded);

    // Run again: entries below the new length stay, those beyond it go, new ones are empty.
    ABP_MasterPage_C* Kept = AddPages(Book, {2}).Last();
    // With the limit cut to 4 the valid slots are 0 to 3, so the page in slot 2 survives the
    // resize and this one in slot 4 does not.
    ABP_MasterPage_C* Dropped = AddPages(Book, {4}).Last();
    // Slot 2 is flagged in both bool arrays, as the later checks show, so the resize can be seen
    // to keep flags as well as page references.
    MarkTurned(Book, {2});
    Book->BookPageLimit = 4;
    ASSERT_TRUE(FReflectedCall(Book, "UserConstructionScript").Run());
    EXPECT_EQ(Book->PageArray, (TArray<ABP_MasterPage_C*>{nullptr, nullptr, Kept, nullptr}));
    EXPECT_EQ(Book->PageStartedTurn, (TArray<bool>{false, false, true, false}));
    EXPECT_TRUE(IsValid(Dropped)) << "the page leaves the slots, not the world";
    // Growing again brings slot 4 back empty. Had the earlier shrink merely hidden the entry, the
    // dropped page would reappear here.
    Book->BookPageLimit = 5;
    ASSERT_TRUE(FReflectedCall(Book, "UserConstructionScript").Run());
    EXPECT_EQ(Book->PageArray, (TArray<ABP_MasterPage_C*>{nullptr, nullptr, Kept, nullptr, nullptr}));
    EXPECT_EQ(Book->PageQueueAdded, (TArray<bool>{false, false, true, false, false}));
}

TEST_F(BookSetupTest, NegativeLimitLeavesTheArraysAndTheScriptGoesOn)
{
    // The capture has to exist before the spawn, because the warnings are raised while the book is
    // being constructed.
    FScopedScriptMessageCapture Messages;
    ABP_MasterBook_C* Book = SpawnBookWith([](ABP_MasterBook_C& Settings) {
        Settings.BookPageLimit = -3;
        Settings.BookSize = 2.0f;
        Settings.PagesSpawnRadius = 90.0f;
    });
    // One warning comes from each of the three slot arrays. The ASSERT stops the test here if the
    // number is wrong.
    ASSERT_EQ(Messages.Messages().Num(), 3);
    for (const FScriptMessage& Message : Messages.Messages())
    {
        EXPECT_EQ(Message.Verbosity, ELogVerbosity::Warning);
        EXPECT_EQ(Message.Text, "Attempted to resize an array using negative size: Size = -3!");
    }
    EXPECT_EQ(Book->PageArray.Num(), 4) << "the constructor's four empty slots";
    // The flag arrays hold nothing until the script sizes them, so a refused resize leaves them
    // empty while PageArray keeps its four entries.
    EXPECT_TRUE(Book->PageQueueAdded.IsEmpty());
    EXPECT_TRUE(Book->PageStartedTurn.IsEmpty());
    // The scale and the sphere radius are set by other steps of the same script, so finding both
    // applied proves that the refused resizes did not end it early.
    EXPECT_EQ(Book->GetActorRelativeScale3D(), FVector(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(Book->SpawnRadius->SphereRadius, 90.0f);
}

TEST_F(BookSetupTest, ConstructionScriptDressesCoverAndStandInPages)
{
    UMaterialInterface* Other = FindObject<UMaterialInterface>(nullptr, "/Game/Velloquint/Materials/M_Book_Page.M_Book_Page");
    ASSERT_NE(Other, nullptr);
    ABP_MasterBook_C* Default = SpawnBook();
    EXPECT_EQ(Default->CoverSkeletonMesh->GetMaterial(0), Default->CoverMaterial);
    EXPECT_EQ(Default->PagesFake->GetMaterial(0), Default->FakePagesMaterial);

    ABP_MasterBook_C* Book = SpawnBookWith([Other](ABP_MasterBook_C& Settings) {
        Settings.CoverMaterial = Other;
        Settings.FakePagesMaterial = nullptr;
    });
    EXPECT_EQ(Book->CoverSkeletonMesh->GetMaterial(0), Other);
    // A null material is passed on like any other value: slot 0 ends up empty instead of falling
    // back to a default.
    EXPECT_EQ(Book->PagesFake->GetMaterial(0), nullptr);
}

TEST_F(BookSetupTest, MissingComponentsAreSkippedWithoutAWord)
{
    // The player must be outside before the book spawns, otherwise the pages would arrive at begin
    // play and the later count of 1 would prove nothing about the overlap.
    MovePlayer(Outside);
    ABP_MasterBook_C* Book = SpawnRadiusBook(PlainPages(1));
    // The components are cleared only after begin play, so the sphere has already been switched on
    // and the overlap functions still act on it.
    Book->CoverSkeletonMesh = nullptr;
    Book->PagesFake = nullptr;
    Book->SpawnRadius = nullptr;
    Book->BookCollision = nullptr;
    FScopedLogCapture Log;
    FScopedScriptMessageCapture Messages;
    for (const char* Function : {"UserConstructionScript", "SetBookPhysics", "SetBookSize"})
    {
        EXPECT_TRUE(FReflectedCall(Book, Function).Run()) << Function;
    }
    // The book no longer points at its sphere, so the overlap function is called by name and its
    // component argument is null too. Spawning has to work without reading it.
    CallBeginOverlap(Book, Player());
    EXPECT_EQ(CountPagesIn(Book), 1) << "the pages come without the stand-in block";
    CallEndOverlap(Book, Player());
    EXPECT_EQ(CountPagesIn(Book), 0);
    EXPECT_TRUE(Log.Lines().IsEmpty());
    EXPECT_TRUE(Messages.Messages().IsEmpty());
}

// --- Spawn modes ---

struct FSpawnModeCase
{
    const char* Name;
    E_Spawn Mode;
    // This is the component's own visibility flag. The sphere is hidden in game in every mode, so
    // true does not mean that a player sees it.
    bool bSphereVisible;
    ECollisionEnabled::Type SphereCollision;
    bool bFakeVisible;
    bool bRadiusOn;
    // The name misleads: the stored result is false for the two modes that act at begin play, and
    // true for pick-up and for a value outside the enum.
    bool bSwitchCmpSuccess;
    // Pages in the book after begin play, with the player inside the sphere, and after leaving it.
    int32 PagesAtBeginPlay;
    int32 PagesInside;
    int32 PagesAfterLeaving;
};

const FSpawnModeCase SpawnModeCases[] = {
    {"SpawnOnEventBeginPlay", Spawn_SpawnOnEventBeginPlay, false, ECollisionEnabled::NoCollision, false, false, false, 3, 3, 3},
    {"SpawnInRadius", Spawn_SpawnInRadius, true, ECollisionEnabled::QueryOnly, true, true, false, 0, 3, 0},
    {"SpawnOnPickUp", Spawn_SpawnOnPickUp, false, ECollisionEnabled::NoCollision, true, false, true, 0, 0, 0},
    {"a value beyond the modes", E_Spawn::E_MAX, false, ECollisionEnabled::NoCollision, false, false, true, 0, 0, 0},
};

TEST_F(BookSetupTest, SpawnModeDecidesSphereStandInAndWhenPagesComeAndGo)
{
    for (const FSpawnModeCase& Case : SpawnModeCases)
    {
        SCOPED_TRACE(Case.Name);
        // A player left inside would trigger the in-radius book at begin play, and
        // PagesAtBeginPlay would then read 3 instead of 0.
        MovePlayer(Outside);
        ABP_MasterBook_C* Book = SpawnBookWith([&Case](ABP_MasterBook_C& Settings) {
            Settings.PagesSpawnState = Case.Mode;
            Settings.PagesSpawnRadius = 400.0f;
            Settings.Pages = PlainPages(3);
        });
        const USphereComponent* Sphere = Book->SpawnRadius;
        EXPECT_EQ(Sphere->IsVisible(), Case.bSphereVisible);
        EXPECT_TRUE(Sphere->bHiddenInGame) << "shapes stay hidden in game";
        EXPECT_EQ(Sphere->SphereRadius, 400.0f);
        EXPECT_EQ(Sphere->GetCollisionEnabled(), Case.SphereCollision);
        EXPECT_EQ(Book->PagesFake->IsVisible(), Case.bFakeVisible);
        EXPECT_EQ(Book->SpawnRadiusOn, Case.bRadiusOn);
        EXPECT_EQ(Book->K2Node_SwitchEnum_CmpSuccess, Case.bSwitchCmpSuccess);
        EXPECT_EQ(CountPagesIn(Book), Case.PagesAtBeginPlay);

        // Just inside the radius, then out again.
        MovePlayer(FVector(399.0f, 0.0f, 0.0f));
        // Only the in-radius mode gives the sphere query collision, so in the other modes no
        // overlap is recorded at all, even at 399 units from the centre of a 400 radius.
        EXPECT_EQ(World->GetOverlaps().IsOverlapping(Sphere, Player()), Case.Mode == Spawn_SpawnInRadius);
        EXPECT_EQ(CountPagesIn(Book), Case.PagesInside);
        MovePlayer(Outside);
        EXPECT_EQ(CountPagesIn(Book), Case.PagesAfterLeaving);
        // Every round spawns its book at the same place. Destroying this one keeps its sphere from
        // reacting to the player's moves in the next round.
        Book->K2_DestroyActor();
    }
}

TEST_F(BookSetupTest, SphereOverlapsReachTheBookThroughItsClassBinding)
{
    MovePlayer(Outside);
    ABP_MasterBook_C* Book = SpawnRadiusBook(PlainPages(1));
    EXPECT_TRUE(Book->SpawnRadius->OnComponentBeginOverlap.Contains(Book, FName(BeginOverlap)));
    EXPECT_TRUE(Book->SpawnRadius->OnComponentEndOverlap.Contains(Book, FName(EndOverlap)));

    // Each overlap function keeps its parameters.
    UPrimitiveComponent* Body = Player()->GetCapsuleComponent();
    MovePlayer(Inside);
    // In these names the suffix _1 marks the parameters of the begin overlap and the unsuffixed
    // ones belong to the end overlap, the reverse of what the order of events suggests.
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OverlappedComponent_1, Book->SpawnRadius);
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OtherActor_1, Player());
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OtherComp_1, Body);
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OtherBodyIndex_1, 0);
    // The player is placed without a sweep, so the flag is false and the hit result keeps its
    // default value.
    EXPECT_FALSE(Book->K2Node_ComponentBoundEvent_bFromSweep);
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_SweepResult, FHitResult());
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OtherActor, nullptr) << "the end overlap has not come";
    MovePlayer(Outside);
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OverlappedComponent, Book->SpawnRadius);
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OtherActor, Player());
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OtherComp, Body);
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OtherBodyIndex, 0);
}

TEST_F(BookSetupTest, PlayerStandingInTheSphereAtBeginPlayGetsThePagesAtOnce)
{
    // The player is in place before the book exists and does not move afterwards, so the pages can
    // only come from an overlap found while the book is being spawned.
    MovePlayer(Inside);
    ABP_MasterBook_C* Book = SpawnRadiusBook(PlainPages(2));
    EXPECT_EQ(CountPagesIn(Book), 2);
    EXPECT_FALSE(Book->PagesFake->IsVisible());
    EXPECT_EQ(GatesOf(Book), Entered);
}

TEST_F(BookSetupTest, SpawnModeChangedAfterBeginPlaySwitchesNothing)
{
    MovePlayer(Outside);
    ABP_MasterBook_C* InRadius = SpawnRadiusBook(PlainPages(2));
    // The mode is read at begin play, not at each overlap. Changing it later neither disarms a
    // sphere that is on nor arms one that is off.
    InRadius->PagesSpawnState = Spawn_SpawnOnPickUp;
    MovePlayer(Inside);
    EXPECT_EQ(CountPagesIn(InRadius), 2) << "the sphere stays on";
    MovePlayer(Outside);

    // A sphere that overlaps without having been switched on at begin play does nothing.
    ABP_MasterBook_C* OnPickUp = SpawnBookWith([](ABP_MasterBook_C& Settings) { Settings.Pages = PlainPages(2); });
    OnPickUp->PagesSpawnState = Spawn_SpawnInRadius;
    // Collision is turned on by hand so that the overlap event really fires. The missing pages
    // below are then down to the book ignoring the event, not to the event being absent.
    OnPickUp->SpawnRadius->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    // The first book is still in the world and reacts to this move as well, which is why the
    // checks below read only OnPickUp.
    MovePlayer(Inside);
    EXPECT_TRUE(World->GetOverlaps().IsOverlapping(OnPickUp->SpawnRadius, Player()));
    EXPECT_EQ(OnPickUp->K2Node_ComponentBoundEvent_OtherActor_1, Player()) << "the event came";
    EXPECT_EQ(CountPagesIn(OnPickUp), 0);
    EXPECT_EQ(GatesOf(OnPickUp), BothNew);
}

// --- The gates ---

TEST_F(BookSetupTest, GatesAlternateBetweenSpawningAndRemoving)
{
    MovePlayer(Outside);
    ABP_MasterBook_C* Book = SpawnRadiusBook(PlainPages(2));
    // The steps share one book and run in order, each starting from the state the previous one
    // left, so they cannot be reordered or run alone.
    struct FStep
    {
        const char* Name;
        std::function<void()> Act;
        FGates Gates;
        int32 Pages;
        int32 TotalAmountOfPages;
        bool bFakeVisible;
    };
    // Entering closes the start gate, and SpawnPages then re-arms the end gate; leaving does the
    // reverse through RemovePages. A repeated overlap meets a closed gate, so the second begin
    // overlap leaves 2 pages where an ungated book would hold 4.
    const std::vector<FStep> Steps = {
        {"begin play", [] {}, BothNew, 0, 0, true},
        {"enter", [this] { MovePlayer(Inside); }, Entered, 2, 2, false},
        {"move about inside", [this] { MovePlayer(FVector(100.0f, 50.0f, 0.0f)); }, Entered, 2, 2, false},
        {"a second begin overlap", [this, Book] { CallBeginOverlap(Book, Player()); }, Entered, 2, 2, false},
        {"leave", [this] { MovePlayer(Outside); }, Left, 0, 0, true},
        {"a second end overlap", [this, Book] { CallEndOverlap(Book, Player()); }, Left, 0, 0, true},
        {"enter again", [this] { MovePlayer(Inside); }, Entered, 2, 2, false},
        {"leave again", [this] { MovePlayer(Outside); }, Left, 0, 0, true},
    };
    for (const FStep& Step : Steps)
    {
        SCOPED_TRACE(Step.Name);
        Step.Act();
        EXPECT_EQ(GatesOf(Book), Step.Gates);
        EXPECT_EQ(CountPagesIn(Book), Step.Pages);
        EXPECT_EQ(Book->TotalAmountOfPages, Step.TotalAmountOfPages);
        EXPECT_EQ(Book->PagesFake->IsVisible(), Step.bFakeVisible);
    }
}

TEST_F(BookSetupTest, ReentryRefillsTheSlotsOfTheDestroyedPages)
{
    MovePlayer(Outside);
    ABP_MasterBook_C* Book = SpawnRadiusBook(PlainPages(3));
    MovePlayer(Inside);
    // The copy holds plain pointers that the collector does not know about. It can be compared and
    // tested with IsValid only because nothing collects garbage before the end of the test.
    const TArray<ABP_MasterPage_C*> First = Book->PageArray;
    MovePlayer(Outside);
    // The slots keep their references to the destroyed pages, which are counted out.
    EXPECT_EQ(Book->PageArray, First);
    // Slot 0 belongs to the front cover and stays empty, so three pages occupy slots 1 to 3.
    for (int32 Slot : {1, 2, 3})
    {
        EXPECT_FALSE(IsValid(First[Slot])) << Slot;
    }
    EXPECT_EQ(Book->TotalAmountOfPages, 0);

    MovePlayer(Inside);
    for (int32 Slot : {1, 2, 3})
    {
        SCOPED_TRACE(Slot);
        ABP_MasterPage_C* Page = Book->PageArray[Slot];
        EXPECT_TRUE(IsValid(Page));
        // Skipping the slot instead of asserting lets the remaining slots be checked, and avoids
        // reading PageIndex through a bad pointer.
        if (!IsValid(Page))
        {
            continue;
        }
        EXPECT_NE(Page, First[Slot]);
        EXPECT_EQ(Page->PageIndex, Slot);
    }
    EXPECT_EQ(CountPagesIn(Book), 3);
    EXPECT_EQ(Book->TotalAmountOfPages, 3) << "the count is the pages held";
}

TEST_F(BookSetupTest, EmptyPageListStillTogglesTheStandInByTheGates)
{
    MovePlayer(Outside);
    // With no classes the gates still open and close, but only half of the cycle re-arms:
    // RemovePages resets the start gate even when it finds no pages.
    ABP_MasterBook_C* Book = SpawnRadiusBook({});
    struct FStep
    {
        const char* Name;
        FVector Where;
        FGates Gates;
        bool bFakeVisible;
    };
    // SpawnPages returns at once, so it never re-arms the end gate.
    const FStep Steps[] = {
        {"first entry", Inside, {true, true, false, false}, false},
        {"first exit: the end gate is still open", Outside, {false, true, true, true}, true},
        {"second entry", Inside, {true, true, true, true}, false},
        {"second exit: the end gate stays closed", Outside, {true, true, true, true}, false},
    };
    for (const FStep& Step : Steps)
    {
        SCOPED_TRACE(Step.Name);
        MovePlayer(Step.Where);
        EXPECT_EQ(GatesOf(Book), Step.Gates);
        EXPECT_EQ(Book->PagesFake->IsVisible(), Step.bFakeVisible);
        EXPECT_EQ(CountPagesIn(Book), 0);
    }
}

TEST_F(BookSetupTest, LeavingBeforeEverEnteringShowsTheStandInAndRearmsTheStart)
{
    MovePlayer(Outside);
    ABP_MasterBook_C* Book = SpawnRadiusBook(PlainPages(2));
    Book->PagesFake->SetVisibility(false, true);
    CallEndOverlap(Book, Player());
    EXPECT_TRUE(Book->PagesFake->IsVisible());
    // The end gate was new and therefore open, so the exit passes it. RemovePages then marks the
    // start gate as initialised although it has never been closed.
    EXPECT_EQ(GatesOf(Book), (FGates{false, true, true, true}));
    EXPECT_EQ(CountPagesIn(Book), 0);
    MovePlayer(Inside);
    EXPECT_EQ(CountPagesIn(Book), 2);
}

TEST_F(BookSetupTest, OtherPawnsDoNothing)
{
    MovePlayer(Outside);
    ABP_MasterBook_C* Book = SpawnRadiusBook(PlainPages(2));
    // The stranger is of a character class too, so it is turned away for not being the player's
    // pawn and not for its type.
    ACharacter* Stranger = World->SpawnActor<ACharacter>();
    Stranger->SetActorLocation(Inside);
    EXPECT_TRUE(World->GetOverlaps().IsOverlapping(Book->SpawnRadius, Stranger));
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OtherActor_1, Stranger) << "the event came";
    Stranger->SetActorLocation(Outside);
    EXPECT_EQ(Book->K2Node_ComponentBoundEvent_OtherActor, Stranger);
    // Nor does an actor that is no pawn, or none.
    for (AActor* Other : {World->SpawnActor<AActor>(), static_cast<AActor*>(nullptr)})
    {
        CallBeginOverlap(Book, Other);
        CallEndOverlap(Book, Other);
    }
    // These checks come after both events of all three visitors, so a single wrongly accepted one
    // would show up in the gates even if it brought no page.
    EXPECT_EQ(CountPagesIn(Book), 0);
    EXPECT_EQ(GatesOf(Book), BothNew) << "no gate was passed";
    EXPECT_TRUE(Book->PagesFake->IsVisible());
}

TEST_F(BookSetupTest, RearmingFunctionsOpenTheirGateAndDoNothingElse)
{
    ABP_MasterBook_C* Book = SpawnBook();
    // Both gates are closed by hand while their initialised flags stay false. Each reset must then
    // change exactly its own pair, and the other pair shows any spill-over.
    Book->Temp_bool_IsClosed_Variable = true;
    Book->Temp_bool_IsClosed_Variable_1 = true;
    ASSERT_TRUE(FReflectedCall(Book, "ResetStart").Run());
    EXPECT_EQ(GatesOf(Book), (FGates{false, true, true, false}));
    ASSERT_TRUE(FReflectedCall(Book, "ResetEnd").Run());
    EXPECT_EQ(GatesOf(Book), (FGates{false, true, false, true}));
    EXPECT_EQ(CountPagesIn(Book), 0);
}

// --- Spawning pages ---

TEST_F(BookSetupTest, SpawnPagesFillsFreeSlotsInListOrderAndStacksAtOnce)
{
    ABP_MasterBook_C* Book = SpawnBook();
    // A page already in slot 2 forces the list around it: the widget page goes to slot 1, the null
    // entry takes no slot, and the two plain pages land in 3 and 4.
    AddPages(Book, {2});
    // The same class twice, and an empty entry that is skipped.
    Book->Pages = {ABP_PageWidgets_C::StaticClass(), nullptr, ABP_PagePlain_C::StaticClass(), ABP_PagePlain_C::StaticClass()};
    ASSERT_TRUE(FReflectedCall(Book, "SpawnPages").Run());
    // Indexed by slot number. Entry 0 only pads the array, since the loop starts at 1, and entry 2
    // is the page added beforehand.
    const UClass* Expected[] = {nullptr, ABP_PageWidgets_C::StaticClass(), ABP_MasterPage_C::StaticClass(), ABP_PagePlain_C::StaticClass(),
                                ABP_PagePlain_C::StaticClass()};
    for (int32 Slot = 1; Slot < 5; ++Slot)
    {
        SCOPED_TRACE(Slot);
        ABP_MasterPage_C* Page = Book->PageArray[Slot];
        EXPECT_TRUE(IsValid(Page));
        if (!IsValid(Page))
        {
            continue;
        }
        EXPECT_EQ(Page->GetClass(), Expected[Slot]);
        EXPECT_EQ(Page->Root->GetAttachParent(), Book->PagesSceneComponent);
        // Nothing is turned: the book stands open at its start.
        EXPECT_EQ(Page->OrderNumber, Slot - 1);
        EXPECT_EQ(Page->Root->RelativeLocation, ABP_MasterPage_C::StackPosition(Slot - 1, 0.0f));
    }
    EXPECT_NE(Book->PageArray[3], Book->PageArray[4]);
    EXPECT_EQ(CountPagesIn(Book), 4);
    EXPECT_EQ(Book->TotalAmountOfPages, 4);
    // The null entry is counted as well: four list entries were visited although only three pages
    // were spawned.
    EXPECT_EQ(Book->Temp_int_Loop_Counter_Variable, 4) << "the counter ends at the list's length";
    EXPECT_EQ(Book->CallFunc_Array_Get_Item, ABP_PagePlain_C::StaticClass());
    EXPECT_EQ(Book->CallFunc_FinishSpawningActor_ReturnValue, Book->PageArray[4]);
    // SpawnPages was called directly and not through an overlap, so the start gate is still new
    // and only the end gate shows a change.
    EXPECT_EQ(GatesOf(Book), (FGates{false, false, false, true})) << "the end gate is re-armed";
}

TEST_F(BookSetupTest, EmptyPageListSpawnsNothingAndRestacksNothing)
{
    ABP_MasterBook_C* Book = SpawnBook();
    ABP_MasterPage_C* Page = AddPages(Book, {3}).Last();
    FHitResult Hit;
    // The page is moved off its place in the stack by hand. Any restacking would move it back, so
    // finding it still at 7, 7, 7 proves that none took place.
    Page->K2_SetActorRelativeLocation(FVector(7.0f, 7.0f, 7.0f), false, Hit, false);
    ASSERT_TRUE(FReflectedCall(Book, "SpawnPages").Run());
    EXPECT_EQ(Page->Root->RelativeLocation, FVector(7.0f, 7.0f, 7.0f)) << "no StackPageOrder";
    EXPECT_EQ(GatesOf(Book), BothNew) << "no ResetEnd";
    EXPECT_EQ(CountActorsOf(World, ABP_MasterPage_C::StaticClass()), 1);
}

TEST_F(BookSetupTest, PagesBeyondTheFreeSlotsAreDestroyedWithTheirCaptures)
{
    // The test counts printed lines, so it can say nothing in a build that throws prints away.
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    // 25 free slots between the covers, 27 classes; the two left over show widgets, so each has
    // spawned a capture actor of its own by the time the book refuses it.
    TArray<UClass*> Classes = PlainPages(25);
    Classes.Add(ABP_PageWidgets_C::StaticClass());
    Classes.Add(ABP_PageWidgets_C::StaticClass());
    // Begin play spawns the pages inside the SpawnBookWith call, so the capture must already be
    // running to see the refusals.
    FScopedLogCapture Log;
    ABP_MasterBook_C* Book = SpawnBookWith([&Classes](ABP_MasterBook_C& Settings) {
        Settings.PagesSpawnState = Spawn_SpawnOnEventBeginPlay;
        Settings.Pages = Classes;
        Settings.DebugPrintToLog = true;
    });
    EXPECT_EQ(Log.Count("No free slots in this book"), 2);
    EXPECT_EQ(CountPagesIn(Book), 25);
    // Equal to the count inside the book, so no refused page is left standing in the world outside
    // its slots.
    EXPECT_EQ(CountActorsOf(World, ABP_MasterPage_C::StaticClass()), 25) << "no page stands loose";
    EXPECT_EQ(CountActorsOf(World, ABP_MasterCapturePage_C::StaticClass()), 0);
    for (AActor* Actor : World->GetActors())
    {
        if (ABP_MasterPage_C* Page = Cast<ABP_MasterPage_C>(Actor))
        {
            // The matching totals could still hide a stray page paired with a missing one; this
            // ties every live page to a slot of this book.
            EXPECT_TRUE(Book->PageArray.Contains(Page)) << Page->GetName();
        }
    }
    EXPECT_EQ(Book->TotalAmountOfPages, 25);
    EXPECT_EQ(Book->Pages.Num(), 27) << "the class list stays as it is";
}

TEST_F(BookSetupTest, LeavingAndReenteringAHundredTimesLeavesWhatOneCycleLeaves)
{
    // More classes than slots, so every entry refuses two pages.
    MovePlayer(Outside);
    ABP_MasterBook_C* Book = SpawnRadiusBook(PlainPages(27));
    const auto Cycle = [this] {
        MovePlayer(Inside);
        MovePlayer(Outside);
    };
    // One full cycle runs before the baseline is taken, because a used book keeps references and
    // state that a fresh one lacks. Later cycles should add nothing to that.
    Cycle();
    CollectGarbage();
    const int32 Actors = World->GetActors().Num();
    const int32 Objects = GetNumObjects();
    const int32 Count = Book->TotalAmountOfPages;
    EXPECT_EQ(Count, 0);
    // Counting starts at 1 because the first cycle has already run, which makes 99 more here and a
    // hundred in all.
    for (int32 Round = 1; Round < 100; ++Round)
    {
        Cycle();
    }
    // Actors leave the world's list when they are destroyed, so this holds without a collection.
    // The object count matches only after the collection below.
    EXPECT_EQ(World->GetActors().Num(), Actors);
    EXPECT_EQ(Book->TotalAmountOfPages, Count);
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), Objects);
    // Inside, the book holds its 25 pages and counts them.
    MovePlayer(Inside);
    EXPECT_EQ(CountPagesIn(Book), 25);
    EXPECT_EQ(Book->TotalAmountOfPages, 25);
    EXPECT_EQ(CountActorsOf(World, ABP_MasterPage_C::StaticClass()), 25);
}

TEST_F(BookSetupTest, RemovePagesDestroysEveryPageAndItsCaptureAndTouchesNothingElse)
{
    ABP_MasterBook_C* Book = SpawnBook();
    Book->Pages = {ABP_PagePlain_C::StaticClass(), ABP_PageWidgets_C::StaticClass()};
    Book->SpawnPages();
    MarkTurned(Book, {1});
    Book->TurnQueueForward = {2};
    // Slot 2 holds the widget page, the one with a capture actor. The pointer is taken now because
    // the page will be destroyed.
    ABP_MasterCapturePage_C* Capture = Book->PageArray[2]->CapturePageReference;
    ASSERT_TRUE(IsValid(Capture));
    // The arrays are copied before the removal so that slots, queue flags and turn flags can be
    // compared whole. The page pointers match only until the next collection clears the book's
    // own.
    const TArray<ABP_MasterPage_C*> Slots = Book->PageArray;
    const TArray<bool> Queued = Book->PageQueueAdded;
    const TArray<bool> Turned = Book->PageStartedTurn;
    // A count content has set apart from the pages held goes down by the pages destroyed.
    Book->TotalAmountOfPages = 7;

    ASSERT_TRUE(FReflectedCall(Book, "RemovePages").Run());
    EXPECT_EQ(CountPagesIn(Book), 0);
    EXPECT_FALSE(IsValid(Capture));
    EXPECT_EQ(Book->PageArray, Slots);
    EXPECT_EQ(Book->PageQueueAdded, Queued);
    EXPECT_EQ(Book->PageStartedTurn, Turned);
    EXPECT_EQ(Book->TurnQueueForward, (TArray<int32>{2}));
    // Two pages were destroyed, so 7 becomes 5. The count is lowered by what was removed, not
    // reset to 0 and not recounted.
    EXPECT_EQ(Book->TotalAmountOfPages, 5);
    // The loop walks all 27 slots, both covers included, whatever the number of pages held.
    EXPECT_EQ(Book->Temp_int_Loop_Counter_Variable_1, 27);
    EXPECT_EQ(Book->CallFunc_Array_Get_Item_1, nullptr) << "the back cover's empty slot was read last";
    // The end gate is initialised as well, but by the SpawnPages call earlier in this test and not
    // by the removal.
    EXPECT_EQ(GatesOf(Book), (FGates{false, true, false, true})) << "the start gate is re-armed";

    // The collector clears the slots' references to the destroyed pages.
    CollectGarbage();
    EXPECT_EQ(Book->PageArray[1], nullptr);
    EXPECT_EQ(Book->PageArray[2], nullptr);
}

TEST_F(BookSetupTest, RemovePagesCountsOutOnePagePerPageDestroyedAsScriptsCount)
{
    struct FCase
    {
        const char* Name;
        int32 CountBefore;
        int32 Pages;
        int32 CountAfter;
    };
    const FCase Cases[] = {
        {"the count of the pages held", 3, 3, 0},
        {"a count set apart from the pages", 10, 3, 7},
        {"no page held", 4, 0, 4},
        {"the smallest count wraps round", -2147483647 - 1, 1, 2147483647},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = SpawnBook();
        Book->Pages = PlainPages(Case.Pages);
        Book->SpawnPages();
        // Set after SpawnPages, which writes the number of pages held and would overwrite an
        // earlier value.
        Book->TotalAmountOfPages = Case.CountBefore;
        Book->RemovePages();
        EXPECT_EQ(Book->TotalAmountOfPages, Case.CountAfter);
        // Pages already destroyed are not counted out again.
        Book->RemovePages();
        // The slots still refer to the destroyed pages, so the second removal must recognise them
        // as invalid; otherwise 7 would fall to 4 in the second case.
        EXPECT_EQ(Book->TotalAmountOfPages, Case.CountAfter);
    }
}

// --- Size and physics ---

TEST_F(BookSetupTest, FixedSizeScalesTheBookWithoutADraw)
{
    FMath::RandInit(9);
    // Peeks at the first number of seed 9, then the seed is set again. If spawning drew a number,
    // the draw at the end would be the second of the sequence and not this one.
    const int32 NextDraw = FMath::Rand();
    FMath::RandInit(9);
    ABP_MasterBook_C* Book = SpawnBookWith([](ABP_MasterBook_C& Settings) { Settings.BookSize = 1.5f; });
    EXPECT_EQ(Book->GetActorRelativeScale3D(), FVector(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(FMath::Rand(), NextDraw);
}

TEST_F(BookSetupTest, ForcedDrawsComeOutOfTheGeneratorNext)
{
    // Covers both ends of the generator's range, 0 and 32767, their neighbours and the middle. The
    // random size test depends on this helper being exact.
    for (int32 Draw : {0, 1, 16384, 32766, 32767})
    {
        ForceNextDraw(Draw);
        EXPECT_EQ(FMath::Rand(), Draw);
    }
}

struct FRandomSizeCase
{
    const char* Name;
    int32 Draw;
    // Min may be larger than Max; the size is then interpolated downwards from Min, and the ends
    // are not swapped.
    float Min;
    float Max;
};

TEST_F(BookSetupTest, RandomSizeTakesBothEndsOfTheRange)
{
    const FRandomSizeCase Cases[] = {
        {"lowest draw", 0, 0.8f, 1.2f},
        {"highest draw", 32767, 0.8f, 1.2f},
        {"middle draw", 16384, 0.8f, 1.2f},
        {"lowest draw, ends reversed", 0, 2.0f, 0.5f},
        {"highest draw, ends reversed", 32767, 2.0f, 0.5f},
        {"middle draw, ends reversed", 16384, 2.0f, 0.5f},
        {"empty range", 12345, 1.1f, 1.1f},
    };
    for (const FRandomSizeCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The forced number is used up by the next draw, so nothing that draws may come between
        // this line and the spawn.
        ForceNextDraw(Case.Draw);
        ABP_MasterBook_C* Book = SpawnBookWith([&Case](ABP_MasterBook_C& Settings) {
            Settings.BookRandomSize = true;
            Settings.BookRandomSizeMin = Case.Min;
            Settings.BookRandomSizeMax = Case.Max;
            // 7 lies outside every range in the table, so a book that wrongly used the fixed size
            // would fail each case.
            Settings.BookSize = 7.0f;
        });
        const FVector Scale = Book->GetActorRelativeScale3D();
        EXPECT_EQ(Scale.X, Scale.Y);
        EXPECT_EQ(Scale.X, Scale.Z);
        if (Case.Draw == 0)
        {
            EXPECT_EQ(Scale.X, Case.Min) << "exactly";
        }
        else if (Case.Draw == 32767)
        {
            // The scaled draw is exactly 1, so the range is added to the lower end whole.
            EXPECT_EQ(Scale.X, (Case.Max - Case.Min) + Case.Min);
            EXPECT_FLOAT_EQ(Scale.X, Case.Max);
        }
        else
        {
            // 16384 of 32767 is slightly over half, giving just above 1.0 for 0.8 to 1.2 and just
            // below 1.25 for the reversed ends. In the empty range both bounds are 1.1, so the
            // size must be exactly that.
            EXPECT_GE(Scale.X, FMath::Min(Case.Min, Case.Max));
            EXPECT_LE(Scale.X, FMath::Max(Case.Min, Case.Max));
        }
    }
}

TEST_F(BookSetupTest, EveryConstructionDrawsOneNewSize)
{
    FMath::RandInit(4242);
    const int32 FirstDraw = FMath::Rand();
    const int32 SecondDraw = FMath::Rand();
    FMath::RandInit(4242);
    ABP_MasterBook_C* Book = SpawnBookWith([](ABP_MasterBook_C& Settings) { Settings.BookRandomSize = true; });
    const float First = Book->GetActorRelativeScale3D().X;
    // The construction used up the first number of the seed, so the second must come next. Drawing
    // once per axis, or not at all, would fail here.
    EXPECT_EQ(FMath::Rand(), SecondDraw) << "one draw per construction";
    // Forces a number that differs from the first draw, falling back to 1 if that was already 0,
    // so the new size cannot match the old one by chance.
    ForceNextDraw(FirstDraw == 0 ? 1 : 0);
    ASSERT_TRUE(FReflectedCall(Book, "UserConstructionScript").Run());
    EXPECT_NE(Book->GetActorRelativeScale3D().X, First);
}

TEST_F(BookSetupTest, PhysicsBeforePickUpFollowsTheMode)
{
    // The book has not been picked up, so only the two modes that cover that time simulate. A
    // value beyond the modes counts as no physics.
    const std::pair<E_BookPhysics, bool> Cases[] = {
        {BookPhysics_NoPhysics, false},
        {BookPhysics_OnDrop, false},
        {BookPhysics_PrePickup, true},
        {BookPhysics_Both, true},
        {E_BookPhysics::E_MAX, false},
    };
    for (const auto& [Physics, bSimulates] : Cases)
    {
        // The trace shows the mode's number, as the table carries no names.
        SCOPED_TRACE(static_cast<int32>(Physics));
        ABP_MasterBook_C* Book = SpawnBookWith([Physics](ABP_MasterBook_C& Settings) { Settings.BookPhysics = Physics; });
        EXPECT_EQ(Book->BookCollision->IsSimulatingPhysics(), bSimulates);
    }
}
} // namespace
