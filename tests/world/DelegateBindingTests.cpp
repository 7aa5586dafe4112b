// Script delegates bound by function name, and the component delegate bindings of class data.

#include "OverlapTestActors.h"
#include "WorldFixture.h"

#include "Core/Logging.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "World/BoxComponent.h"
#include "World/CapsuleComponent.h"
#include "World/Character.h"
#include "World/ComponentDelegateBinding.h"
#include "World/SphereComponent.h"

namespace
{
// A probe spawned here has its box 500 further along X, at BoxCentre. The character can therefore
// be put on the sphere or on the box without touching the other.
const FVector SphereCentre(1000.0f, 0.0f, 0.0f);
const FVector BoxCentre(1500.0f, 0.0f, 0.0f);

// Starts play and keeps the player character at hand, which the tests move onto probes to cause
// overlaps.
class FDelegateBindingTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        World->BeginPlay();
        Character = World->GetPlayerCharacter();
        // Parks the character far from both centres, so that probes spawn without an overlap and
        // their logs start empty.
        Character->SetActorLocation(FVector(-5000.0f, 0.0f, 0.0f));
    }

    // Spawns the probe unturned, so its shapes lie at the same offsets from Location in each test.
    template <class T>
    T* SpawnProbe(const FVector& Location)
    {
        return World->SpawnActor<T>(T::StaticClass(), FTransform(FRotator::ZeroRotator, Location));
    }

    ACharacter* Character = nullptr;
};
} // namespace

TEST_F(FDelegateBindingTest, ClassDataBindsTheEventsOfEveryInstanceToItsOwnFunctions)
{
    AOverlapProbe* First = SpawnProbe<AOverlapProbe>(SphereCentre);
    // Placed 5000 above the first, so the character overlaps one probe at a time.
    AOverlapProbe* Second = SpawnProbe<AOverlapProbe>(SphereCentre + FVector(0.0f, 0.0f, 5000.0f));
    // The class data names just the function; the object bound is the instance that owns the
    // sphere.
    EXPECT_TRUE(First->Sphere->OnComponentBeginOverlap.Contains(First, FName("HandleBeginOverlap")));
    EXPECT_FALSE(First->Sphere->OnComponentBeginOverlap.Contains(Second, FName("HandleBeginOverlap")));

    Character->SetActorLocation(SphereCentre);
    // One move both ends the overlap with the first probe and begins the one with the second.
    Character->SetActorLocation(SphereCentre + FVector(0.0f, 0.0f, 5000.0f));
    EXPECT_EQ(First->Log, "+Sphere -Sphere");
    EXPECT_EQ(Second->Log, "+Sphere");
}

TEST_F(FDelegateBindingTest, AClassDerivedInContentHasItsBasesBindings)
{
    AOverlapProbeChild* Child = SpawnProbe<AOverlapProbeChild>(SphereCentre);
    // The character jumps from X = -5000 past the sphere at 1000 to the box at 1500. The sphere is
    // absent from the log, so shapes passed on the way do not count.
    Character->SetActorLocation(BoxCentre);
    EXPECT_EQ(Child->Log, "+Box");
}

TEST_F(FDelegateBindingTest, BadBindingsAreReportedAndSkipped)
{
    // Must be open before the spawn, since that is when the bindings are made and the warnings
    // logged.
    FScopedLogCapture Capture;
    ABadBindingProbe* Probe = SpawnProbe<ABadBindingProbe>(SphereCentre);
    TArray<FString> Warnings;
    for (const FLogLine& Line : Capture.Lines())
    {
        // Lines of other verbosities are left out, so they cannot disturb the comparison of the
        // whole list.
        if (Line.Verbosity == ELogVerbosity::Warning)
        {
            Warnings.Add(Line.Text);
        }
    }
    const FString Path = Probe->GetPathName();
    // Compared as a whole, so order and number count as well. The first three come from resolving
    // the component and its event, the last two from the delegate refusing the function.
    const TArray<FString> ExpectedWarnings = {
        "Component delegate binding on " + Path + ": the class has no object property 'Missing'",
        "Component delegate binding on " + Path + ": 'NotAComponent' holds no primitive component",
        "Component delegate binding on " + Path + ": Sphere has no event 'OnComponentHit'",
        "Cannot bind 'NoSuchHandler' to an event: " + Path + " has no function of that name",
        "Cannot bind 'HandleWithWrongParameters' of " + Path + " to an event: its parameters are not the event's",
    };
    EXPECT_EQ(Warnings, ExpectedWarnings);

    // The good bindings, the base's among them, work; the repeated one calls once.
    Character->SetActorLocation(BoxCentre);
    // Going from the box to the sphere logs the end of the old overlap before the beginning of the
    // new one.
    Character->SetActorLocation(SphereCentre);
    EXPECT_EQ(Probe->Log, "+Box -Box +Sphere");
}

// ---------------------------------------------------------------------------------------------
// The delegate itself, on a sphere's end-overlap event.

namespace
{
// Source owns the event under test, while Listener and Other receive it. The character stays
// parked, so calls come from Broadcast and not from real overlaps.
class FScriptDelegateTest : public FDelegateBindingTest
{
protected:
    void SetUp() override
    {
        FDelegateBindingTest::SetUp();
        Source = SpawnProbe<AOverlapProbe>(FVector(0.0f, 0.0f, 9000.0f));
        Listener = SpawnProbe<AOverlapProbe>(FVector(0.0f, 0.0f, 9000.0f));
        Other = SpawnProbe<AOverlapProbe>(FVector(0.0f, 0.0f, 9000.0f));
        // Without the class data's binding of the source to itself.
        Event().Clear();
    }

    // Returns a reference, so binding and clearing act on the source's own event and not on a
    // copy.
    FComponentEndOverlapSignature& Event() { return Source->Sphere->OnComponentEndOverlap; }
    // The 7 is an arbitrary body index that a test can recognise when it arrives in the handler.
    void Broadcast() { Event().Broadcast(Source->Sphere, Character, Character->GetCapsuleComponent(), 7); }

    AOverlapProbe* Source = nullptr;
    AOverlapProbe* Listener = nullptr;
    AOverlapProbe* Other = nullptr;
};
} // namespace

TEST_F(FScriptDelegateTest, BroadcastCallsEachBindingOnceInOrderWithTheParameters)
{
    EXPECT_TRUE(Event().AddUnique(Listener, FName("HandleEndOverlap")));
    EXPECT_TRUE(Event().AddUnique(Other, FName("HandleEndOverlap")));
    // A repeat of the first binding. It returns true because the function is bound, not because
    // something was added, and the listener must still be called once.
    EXPECT_TRUE(Event().AddUnique(Listener, FName("HandleEndOverlap")));
    // Runs inside the listener's handler. Other having no calls at that moment proves that the
    // bindings are called in the order they were added.
    Listener->OnCall = [this](AOverlapProbe&, const AOverlapProbe::FCall&) { EXPECT_EQ(Other->Calls.size(), 0u); };
    Broadcast();
    ASSERT_EQ(Listener->Calls.size(), 1u);
    ASSERT_EQ(Other->Calls.size(), 1u);
    const AOverlapProbe::FCall& Call = Listener->Calls[0];
    EXPECT_EQ(Call.OverlappedComponent, Source->Sphere);
    EXPECT_EQ(Call.OtherActor, Character);
    EXPECT_EQ(Call.OtherComp, Character->GetCapsuleComponent());
    EXPECT_EQ(Call.OtherBodyIndex, 7);

    // Removal takes out one object's binding and leaves the same function bound on Other.
    Event().Remove(Listener, FName("HandleEndOverlap"));
    Broadcast();
    EXPECT_EQ(Listener->Calls.size(), 1u);
    EXPECT_EQ(Other->Calls.size(), 2u);
}

TEST_F(FScriptDelegateTest, ARemovalDuringABroadcastCountsAtOnceAnAdditionFromTheNext)
{
    Event().AddUnique(Listener, FName("HandleEndOverlap"));
    Event().AddUnique(Other, FName("HandleEndOverlap"));
    // Changes the list of bindings while the broadcast is still going through it.
    Listener->OnCall = [this](AOverlapProbe&, const AOverlapProbe::FCall&) {
        Event().Remove(Other, FName("HandleEndOverlap"));
        Event().AddUnique(Source, FName("HandleEndOverlap"));
    };
    Broadcast();
    // Other was bound when the broadcast began, but was removed before its turn.
    EXPECT_EQ(Other->Calls.size(), 0u);
    EXPECT_EQ(Source->Calls.size(), 0u);
    // The listener's handler runs again here. Removing the absent Other and adding Source once
    // more change nothing, so Source is called once.
    Broadcast();
    EXPECT_EQ(Source->Calls.size(), 1u);
}

TEST_F(FScriptDelegateTest, BindingsThatCannotWorkAreRefused)
{
    // Destroyed but not yet collected, so the object is still there to be passed and refused.
    AOverlapProbe* Destroyed = SpawnProbe<AOverlapProbe>(FVector::ZeroVector);
    Destroyed->K2_DestroyActor();
    struct FCase
    {
        const char* Name;
        UObject* Object;
        const char* Function;
        FString ExpectedWarning;
    };
    // The last two functions exist on the listener, so finding the name is not enough: the
    // parameters have to match those of the end-overlap event.
    const FCase Cases[] = {
        {"no object", nullptr, "HandleEndOverlap", "Cannot bind 'HandleEndOverlap' to an event: the object is none"},
        {"an object pending destruction", Destroyed, "HandleEndOverlap",
         "Cannot bind 'HandleEndOverlap' to an event: the object is pending destruction"},
        {"a function the object lacks", Listener, "HandleNothing",
         "Cannot bind 'HandleNothing' to an event: " + Listener->GetPathName() + " has no function of that name"},
        {"the begin event's parameters", Listener, "HandleBeginOverlap",
         "Cannot bind 'HandleBeginOverlap' of " + Listener->GetPathName() + " to an event: its parameters are not the event's"},
        {"too few parameters", Listener, "HandleWithWrongParameters",
         "Cannot bind 'HandleWithWrongParameters' of " + Listener->GetPathName() + " to an event: its parameters are not the event's"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FScopedLogCapture Capture;
        EXPECT_FALSE(Event().AddUnique(Case.Object, FName(Case.Function)));
        EXPECT_EQ(Capture.Count(Case.ExpectedWarning), 1);
    }
    // A refused function must not stay in the list, where a broadcast would reach it.
    EXPECT_FALSE(Event().Contains(Listener, FName("HandleBeginOverlap")));
}

TEST_F(FScriptDelegateTest, ADestroyedListenerIsSkippedAndDroppedByTheCollector)
{
    Event().AddUnique(Listener, FName("HandleEndOverlap"));
    Event().AddUnique(Other, FName("HandleEndOverlap"));
    // The listener is destroyed without being unbound first, so the broadcast itself has to pass
    // over it and go on to Other.
    Listener->K2_DestroyActor();
    Broadcast();
    EXPECT_EQ(Listener->Calls.size(), 0u);
    EXPECT_EQ(Other->Calls.size(), 1u);
    Other->K2_DestroyActor();
    // Asked before the collection: bindings to destroyed objects already count as unbound, even
    // while their entries may still be listed.
    EXPECT_FALSE(Event().IsBound());
    CollectGarbage();
    EXPECT_FALSE(Event().Contains(Listener, FName("HandleEndOverlap")));
    EXPECT_FALSE(Event().Contains(Other, FName("HandleEndOverlap")));
}

TEST_F(FScriptDelegateTest, TheEventKeepsItsListenersAlive)
{
    // Outside every world: only the binding refers to it.
    AOverlapProbe* Loose = NewObject<AOverlapProbe>(GetTransientPackage());
    Event().AddUnique(Loose, FName("HandleEndOverlap"));
    CollectGarbage();
    // Counted after a first collection, so that unrelated garbage is gone and cannot account for
    // the drop checked at the end.
    const int32 WithLoose = GetNumObjects();
    Broadcast();
    // The loose probe came through that collection and can still be called.
    EXPECT_EQ(Loose->Calls.size(), 1u);
    Event().Remove(Loose, FName("HandleEndOverlap"));
    CollectGarbage();
    // With its binding removed the probe is collected. The check is for fewer objects and not for
    // one less, since the probe's components can go with it.
    EXPECT_LT(GetNumObjects(), WithLoose);
}
