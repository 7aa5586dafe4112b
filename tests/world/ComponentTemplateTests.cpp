// Components added from a class's component templates.

#include "TemplateTestActors.h"
#include "WorldFixture.h"
#include "WorldTestActors.h"

#include "Core/Logging.h"
#include "World/BoxComponent.h"

namespace
{
// The box template sits at (7, 7, 7), so a component found at (5, 0, 0) shows that the placement
// was used and not the template's own transform.
const FTransform Placement(FRotator(0.0f, 90.0f, 0.0f), FVector(5.0f, 0.0f, 0.0f), FVector(1.0f, 1.0f, 3.0f));

// The result is null when AddComponent adds nothing, and also when what it added is not a box.
// With no Context the template is looked up from the actor's own class.
UBoxComponent* AddBox(AActor* Actor, bool bManualAttachment = false, const UObject* Context = nullptr)
{
    return Cast<UBoxComponent>(Actor->AddComponent(FName("BoxTemplate"), bManualAttachment, Placement, Context));
}
} // namespace

TEST_F(FWorldTest, AddedComponentTakesTheTemplateSettingsThePlacementAndTheRoot)
{
    ATemplateHost_C* Host = World->SpawnActor<ATemplateHost_C>();
    UBoxComponent* Box = AddBox(Host);
    ASSERT_NE(Box, nullptr);
    // The template is read from the class, not from the host. Index 0 relies on BoxTemplate being
    // the first entry in ComponentTemplates.
    const UBoxComponent* Template = Cast<UBoxComponent>(Cast<UDynamicClass>(ATemplateHost_C::StaticClass())->ComponentTemplates[0]);
    EXPECT_NE(Box, Template);
    EXPECT_EQ(Box->GetOwner(), Host);
    EXPECT_TRUE(Host->GetComponents().Contains(Box));
    EXPECT_EQ(Box->BoxExtent, FVector(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(Box->bHiddenInGame) << "a box is hidden in game unless its template says otherwise";
    EXPECT_TRUE(Box->GetRelativeTransform().Equals(Placement, 1.0e-5f)) << "the placement replaces the template's";
    // AddBox leaves bManualAttachment false here, so the component goes under the host's root
    // without a further call.
    EXPECT_EQ(Box->GetAttachParent(), Host->Root);
    EXPECT_TRUE(Box->IsRegistered());
    // Components made with their actor are marked Native instead, as the test of shapes in
    // ComponentTests.cpp shows.
    EXPECT_EQ(Box->CreationMethod, EComponentCreationMethod::UserConstructionScript);

    // The template is left as it was, and each call makes a new component.
    EXPECT_FALSE(Template->IsRegistered());
    // Had the placement been written to the template, X would read 5 here.
    EXPECT_EQ(Template->RelativeLocation, FVector(7.0f, 7.0f, 7.0f));
    UBoxComponent* Second = AddBox(Host);
    EXPECT_NE(Second, Box);
    // Box and Second are the two children. The exact count also needs a host whose root has no
    // children when it is spawned.
    EXPECT_EQ(Host->Root->GetAttachChildren().Num(), 2);

    UBoxComponent* Manual = AddBox(Host, true);
    ASSERT_NE(Manual, nullptr);
    EXPECT_EQ(Manual->GetAttachParent(), nullptr) << "manual attachment leaves it to the caller";
    EXPECT_TRUE(Manual->GetRelativeTransform().Equals(Placement, 1.0e-5f));
    EXPECT_TRUE(Manual->IsRegistered());
}

TEST_F(FWorldTest, TemplatesAreLookedUpInTheContextClassAndItsBases)
{
    struct FCase
    {
        const char* Name;
        UClass* ActorClass;
        // Null passes no context, and the lookup then starts at the actor's class.
        UClass* ContextClass;
        const char* TemplateName;
        // Null marks a case that must add a component without logging. Otherwise this is the whole
        // text of the single warning expected.
        const char* Warning;
    };
    // The third and fourth cases belong together: a TreeActor finds no BoxTemplate by itself, so
    // success in the third must come from the context's class.
    const FCase Cases[] = {
        {"the actor's own class", ATemplateHost_C::StaticClass(), nullptr, "BoxTemplate", nullptr},
        {"a base of the actor's class", ATemplateHostChild_C::StaticClass(), nullptr, "ChildTemplate", nullptr},
        {"the context's class", ATreeActor::StaticClass(), ATemplateHost_C::StaticClass(), "BoxTemplate", nullptr},
        {"a class without templates", ATreeActor::StaticClass(), nullptr, "BoxTemplate",
         "AddComponent: TreeActor has no component template named BoxTemplate; no component added"},
        {"an unknown name", ATemplateHost_C::StaticClass(), nullptr, "Missing",
         "AddComponent: TemplateHost_C has no component template named Missing; no component added"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AActor* Actor = World->SpawnActor<AActor>(Case.ActorClass);
        // The class default object serves as the context, which saves spawning a second actor.
        const UObject* Context = Case.ContextClass != nullptr ? Case.ContextClass->GetDefaultObject() : nullptr;
        const int32 Components = Actor->GetComponents().Num();
        // Opened after the spawn, so that lines logged while spawning do not upset the exact
        // counts below.
        FScopedLogCapture Log;
        UActorComponent* Added = Actor->AddComponent(FName(Case.TemplateName), false, Placement, Context);
        if (Case.Warning == nullptr)
        {
            EXPECT_NE(Added, nullptr);
            // The loop moves on instead of asserting, so a failed case neither dereferences null
            // nor stops the cases after it.
            if (Added == nullptr)
            {
                continue;
            }
            EXPECT_EQ(Added->GetOwner(), Actor);
            EXPECT_TRUE(Log.Lines().IsEmpty());
        }
        else
        {
            EXPECT_EQ(Added, nullptr);
            EXPECT_EQ(Actor->GetComponents().Num(), Components);
            EXPECT_EQ(Log.Lines().Num(), 1);
            if (Log.Lines().Num() != 1)
            {
                continue;
            }
            EXPECT_EQ(Log.Lines()[0].Text, Case.Warning);
            EXPECT_EQ(Log.Lines()[0].Verbosity, ELogVerbosity::Warning);
        }
    }
}

TEST_F(FWorldTest, DestroyedActorAddsNoComponent)
{
    ATemplateHost_C* Host = World->SpawnActor<ATemplateHost_C>();
    Host->K2_DestroyActor();
    FScopedLogCapture Log;
    EXPECT_EQ(AddBox(Host), nullptr);
    EXPECT_EQ(Log.Count("AddComponent: " + Host->GetPathName() + " is destroyed; no component added"), 1);
    // Destruction leaves the component list in place, so the expected count is one and not zero.
    EXPECT_EQ(Host->GetComponents().Num(), 1);
}
