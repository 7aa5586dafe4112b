// The widget component: the widget it shows, kept alive while it shows it.

#include "TestWidgets.h"
#include "UITestFixture.h"

#include "Object/CallByName.h"
#include "Object/GarbageCollection.h"
#include "UI/WidgetComponent.h"
#include "World/Actor.h"

namespace
{
class WidgetComponentTest : public UITest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the owner is spawned into its World.
        UITest::SetUp();
        Owner = World->SpawnActor<AActor>();
        Component = NewObject<UWidgetComponent>(Owner, FName("PageWidget"));
    }

    // Looks a widget up by name directly inside World. After a collection the old pointer may
    // dangle, so the tests ask by name and leave the pointer alone.
    bool Exists(FName Name) const { return StaticFindObjectFast(nullptr, World, Name) != nullptr; }

    AActor* Owner = nullptr;
    UWidgetComponent* Component = nullptr;
};

TEST_F(WidgetComponentTest, ItShowsTheWidgetLastGivenToIt)
{
    UTestCueEntry* First = Create<UTestCueEntry>();
    UTestCueEntry* Second = Create<UTestCueEntry>();
    struct FStep
    {
        const char* Name;
        UUserWidget* Given;
    };
    // The steps cover a replacement, a repeat of the current widget, clearing, and the return of a
    // widget that was replaced earlier.
    const FStep Steps[] = {{"a widget", First}, {"another", Second}, {"the same again", Second}, {"none", nullptr}, {"back", First}};
    EXPECT_EQ(Component->GetUserWidgetObject(), nullptr);
    for (const FStep& Step : Steps)
    {
        SCOPED_TRACE(Step.Name);
        Component->SetWidget(Step.Given);
        EXPECT_EQ(Component->GetUserWidgetObject(), Step.Given);
    }
    // Showing it in the world is not showing it on the screen.
    EXPECT_FALSE(First->IsInViewport());
}

TEST_F(WidgetComponentTest, ScriptsSetAndReadTheWidgetByName)
{
    UTestCueEntry* Entry = Create<UTestCueEntry>();
    FParamBlock Set(Component->FindFunction(FName("SetWidget")));
    // The object parameter is accessed as a plain UObject pointer, as is the return value below,
    // whatever its declared widget class.
    Set.Get<UObject*>(FName("InWidget")) = Entry;
    ASSERT_TRUE(CallFunctionByName(Component, FName("SetWidget"), Set.GetData()));
    FParamBlock Get(Component->FindFunction(FName("GetUserWidgetObject")));
    ASSERT_TRUE(CallFunctionByName(Component, FName("GetUserWidgetObject"), Get.GetData()));
    EXPECT_EQ(Get.Get<UObject*>(FName("ReturnValue")), Entry);
}

TEST_F(WidgetComponentTest, TheComponentKeepsItsWidgetAliveUntilItGoes)
{
    UTestPanel* Panel = Create<UTestPanel>();
    // Taken while the panel is surely alive; after the last collection its pointer can no longer
    // be used to ask for the name.
    const FName Name = Panel->GetFName();
    Component->SetWidget(Panel);
    // The test places the panel in no viewport or parent, so it is the component's reference that
    // has to carry it through this collection.
    CollectGarbage();
    EXPECT_TRUE(Exists(Name));
    EXPECT_EQ(Component->GetUserWidgetObject(), Panel);

    // Destroying the owner ends the component's hold on the panel; the collection that follows
    // does the freeing.
    Owner->K2_DestroyActor();
    CollectGarbage();
    EXPECT_FALSE(Exists(Name));
}

TEST_F(WidgetComponentTest, AWidgetGivenUpIsFreed)
{
    UTestPanel* Panel = Create<UTestPanel>();
    const FName Name = Panel->GetFName();
    Component->SetWidget(Panel);
    // The owner and component live on here, so the panel's release depends on the cleared
    // reference alone.
    Component->SetWidget(nullptr);
    CollectGarbage();
    EXPECT_FALSE(Exists(Name));
}
} // namespace
