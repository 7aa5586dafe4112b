// Child actor components: the child actor spawned at registration from the component's class and
// actor template, re-created with a new class, and destroyed and collected with its component.

#include "TemplateTestActors.h"
#include "WorldFixture.h"

#include "Core/Logging.h"
#include "Object/GarbageCollection.h"
#include "World/ChildActorComponent.h"

namespace
{
// Adds child actor components to freshly spawned hosts. A component is created from the host
// class's template named ChildTemplate, and registering it is what spawns the child, so the child
// exists by the time AddChildComponent returns.
class FChildActorTest : public FWorldTest
{
protected:
    // A host standing at (0, 5, 0) with a child actor component added at (10, 0, 0).
    UChildActorComponent* AddChildComponent()
    {
        // Host is overwritten on every call, so it means the latest host; earlier ones stay in the
        // world unless a test destroys them.
        Host = World->SpawnActor<ATemplateHost_C>();
        // The host is moved before the component is added, so the child has to be spawned at the
        // combined place, (0, 5, 0) + (10, 0, 0) = (10, 5, 0).
        Host->SetActorLocation(FVector(0.0f, 5.0f, 0.0f));
        const FTransform Placement(FRotator::ZeroRotator, FVector(10.0f, 0.0f, 0.0f));
        return Cast<UChildActorComponent>(Host->AddComponent(FName("ChildTemplate"), false, Placement, nullptr));
    }

    static ATemplateChild_C* ChildOf(const UChildActorComponent* Component)
    {
        // Gives null for a child of an unrelated class as well as for no child.
        return Cast<ATemplateChild_C>(Component->GetChildActor());
    }

    ATemplateHost_C* Host = nullptr;
};
} // namespace

TEST_F(FChildActorTest, RegistrationSpawnsTheChildWithTheTemplateSettingsWhereTheComponentStands)
{
    // The order matters: BeginPlay is called in the second round and the world then stays in play.
    // The first round's child therefore starts with the world, and the second one as it is
    // spawned.
    for (const bool bPlaying : {false, true})
    {
        SCOPED_TRACE(bPlaying ? "world playing" : "world not playing yet");
        if (bPlaying)
        {
            World->BeginPlay();
        }
        UChildActorComponent* Component = AddChildComponent();
        EXPECT_NE(Component, nullptr);
        // EXPECT with continue, unlike ASSERT, lets the other round still run while keeping a null
        // pointer from being used.
        if (Component == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Component->ChildActorClass.Get(), ATemplateChild_C::StaticClass());
        ATemplateChild_C* Child = ChildOf(Component);
        EXPECT_NE(Child, nullptr);
        if (Child == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Child->GetClass(), ATemplateChild_C::StaticClass());
        // The child is an object of its own, made with the template's settings; the template
        // itself is not put into the world.
        EXPECT_NE(Child, Component->ChildActorTemplate);
        EXPECT_TRUE(World->GetActors().Contains(Child));
        EXPECT_EQ(Child->GetOwner(), Host);
        EXPECT_EQ(Child->GetRootComponent()->GetAttachParent(), Component);
        EXPECT_EQ(Child->GetActorLocation(), FVector(10.0f, 5.0f, 0.0f));
        // Location and setting are recorded when construction runs, so both must be in place
        // before it, not corrected afterwards.
        EXPECT_EQ(Child->LocationSeenByConstruction, FVector(10.0f, 5.0f, 0.0f));
        EXPECT_EQ(Child->SettingSeenByConstruction, ATemplateHost_C::TemplateSetting);
        EXPECT_EQ(Child->ConstructionRuns, 1);
        EXPECT_EQ(Child->BeginPlayRuns, bPlaying ? 1 : 0);
    }
    // Children spawned before play begin play with the world.
    for (const AActor* Actor : World->GetActors())
    {
        if (const ATemplateChild_C* Child = Cast<ATemplateChild_C>(Actor))
        {
            EXPECT_EQ(Child->BeginPlayRuns, 1);
        }
    }
}

TEST_F(FChildActorTest, NewClassReplacesTheChild)
{
    struct FCase
    {
        const char* Name;
        UClass* NewClass;
        UClass* ExpectedChildClass;
        // The actor template applies to a child of exactly its class.
        int32 ExpectedSetting;
        const char* Warning;
    };
    // Setting the same class again still replaces the child. A derived class gets the default 0
    // instead of the template's setting. The %s stands for the component's name, filled in when
    // the warning is compared.
    const FCase Cases[] = {
        {"the same class", ATemplateChild_C::StaticClass(), ATemplateChild_C::StaticClass(), ATemplateHost_C::TemplateSetting, nullptr},
        {"a derived class", ATemplateOtherChild_C::StaticClass(), ATemplateOtherChild_C::StaticClass(), 0, nullptr},
        {"no class", nullptr, nullptr, 0, nullptr},
        {"not an actor class", UChildActorComponent::StaticClass(), nullptr, 0,
         "SetChildActorClass: ChildActorComponent is not an actor class; %s holds no child actor"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UChildActorComponent* Component = AddChildComponent();
        // Kept to check that the old child is gone. No collection runs in this test, so the
        // pointer can still be passed to IsValid.
        AActor* Old = Component->GetChildActor();
        // Opened after the component was added, so the count below covers the class change alone.
        FScopedLogCapture Log;
        Component->SetChildActorClass(Case.NewClass);

        EXPECT_FALSE(IsValid(Old));
        EXPECT_FALSE(World->GetActors().Contains(Old));
        // A class that is not an actor is not stored: the property ends up null, the same as when
        // no class is given.
        EXPECT_EQ(Component->ChildActorClass.Get(), Case.ExpectedChildClass);
        AActor* Child = Component->GetChildActor();
        if (Case.ExpectedChildClass == nullptr)
        {
            EXPECT_EQ(Child, nullptr);
        }
        else
        {
            EXPECT_NE(Child, nullptr);
            if (Child == nullptr)
            {
                continue;
            }
            EXPECT_NE(Child, Old);
            EXPECT_EQ(Child->GetClass(), Case.ExpectedChildClass);
            EXPECT_EQ(ChildOf(Component)->SettingSeenByConstruction, Case.ExpectedSetting);
            EXPECT_EQ(Child->GetActorLocation(), FVector(10.0f, 5.0f, 0.0f));
        }
        EXPECT_EQ(Log.Lines().Num(), Case.Warning != nullptr ? 1 : 0);
        // Skips the rest of the case if the count is wrong, because the text check below reads the
        // first line.
        if (Log.Lines().Num() != (Case.Warning != nullptr ? 1 : 0))
        {
            continue;
        }
        if (Case.Warning != nullptr)
        {
            EXPECT_EQ(Log.Lines()[0].Text, Printf(Case.Warning, Component->GetName().c_str()));
        }
    }
}

TEST_F(FChildActorTest, UnregisteredComponentTakesTheClassAndSpawnsNothing)
{
    ATemplateHost_C* Plain = World->SpawnActor<ATemplateHost_C>();
    // Picks the template by its position in the class's list, so a change in the order of the
    // host's templates would make the cast give null or find another component.
    UChildActorComponent* Template = Cast<UChildActorComponent>(Cast<UDynamicClass>(ATemplateHost_C::StaticClass())->ComponentTemplates[1]);
    // Created directly with the actor as outer, the component is not registered until
    // RegisterComponent is called.
    UChildActorComponent* Unregistered = NewObject<UChildActorComponent>(Plain);
    // Counted once Plain is in the world, so the one extra actor at the end can only be the
    // unregistered component's child.
    const int32 Actors = World->GetActors().Num();
    for (UChildActorComponent* Component : {Template, Unregistered})
    {
        // The class is remembered without a spawn. For the unregistered component, the
        // registration at the end of the loop then makes a child of that class.
        Component->SetChildActorClass(ATemplateOtherChild_C::StaticClass());
        EXPECT_EQ(Component->ChildActorClass.Get(), ATemplateOtherChild_C::StaticClass());
        EXPECT_EQ(Component->GetChildActor(), nullptr);
        // Registration does nothing for a template: it is in no world.
        Component->RegisterComponent();
    }
    EXPECT_FALSE(Template->IsRegistered());
    EXPECT_EQ(Template->GetChildActor(), nullptr);
    EXPECT_TRUE(Unregistered->IsRegistered());
    ASSERT_NE(Unregistered->GetChildActor(), nullptr);
    EXPECT_EQ(Unregistered->GetChildActor()->GetClass(), ATemplateOtherChild_C::StaticClass());
    EXPECT_EQ(World->GetActors().Num(), Actors + 1);
}

TEST_F(FChildActorTest, ChildGoesWithItsComponentAndCollectionLeavesNothing)
{
    World->BeginPlay();
    // A first host builds the class data and the default objects, which stay.
    AddChildComponent();
    Host->K2_DestroyActor();
    CollectGarbage();
    // Taken after a full round of creating, destroying and collecting, so objects made once and
    // kept are already counted. A second round must come back to the same number; a leaked host,
    // component or child would raise it.
    const int32 Baseline = GetNumObjects();

    UChildActorComponent* Component = AddChildComponent();
    AActor* Child = Component->GetChildActor();
    Host->K2_DestroyActor();
    // Component and child are invalid as soon as the host is destroyed, before any collection;
    // their memory is still there, so the pointers may be tested here.
    EXPECT_FALSE(IsValid(Component));
    EXPECT_FALSE(IsValid(Child));
    EXPECT_FALSE(World->GetActors().Contains(Child));
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), Baseline);
}

TEST_F(FChildActorTest, ChildDestroyedOnItsOwnIsClearedFromItsComponent)
{
    UChildActorComponent* Component = AddChildComponent();
    AActor* Child = Component->GetChildActor();
    // Destruction the other way round: the component outlives its child, and the child leaves its
    // list of attached children at once. The reference to the child is checked after the
    // collection.
    Child->K2_DestroyActor();
    EXPECT_TRUE(IsValid(Component));
    EXPECT_TRUE(Component->GetAttachChildren().IsEmpty());
    CollectGarbage();
    EXPECT_EQ(Component->GetChildActor(), nullptr);
    // The class is the one already set, but the call still spawns, so a component that lost its
    // child can be given a new one this way.
    Component->SetChildActorClass(ATemplateChild_C::StaticClass());
    EXPECT_TRUE(IsValid(Component->GetChildActor()));
}
