#include "TestWidgets.h"
#include "UITestFixture.h"

#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/Package.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetTree.h"
#include "World/Actor.h"

namespace
{
using UserWidgetTest = UITest;

TEST_F(UserWidgetTest, CreateMakesAnInitialisedWidgetOfTheClassInTheWorld)
{
    UTestCueEntry* Entry = Create<UTestCueEntry>();

    ASSERT_NE(Entry, nullptr);
    EXPECT_EQ(Entry->GetClass(), UTestCueEntry::StaticClass());
    EXPECT_EQ(Entry->GetName(), "TestCueEntry_0");
    EXPECT_EQ(Entry->GetOuter(), World);
    ASSERT_NE(Entry->WidgetTree, nullptr);
    EXPECT_EQ(Entry->WidgetTree->GetOuter(), Entry);
    EXPECT_EQ(Entry->WidgetTree->RootWidget, Entry->CueNumberText);
    EXPECT_FALSE(Entry->IsInViewport());
}

TEST_F(UserWidgetTest, TheWidgetGoesIntoTheWorldOfItsContext)
{
    AActor* Actor = World->SpawnActor<AActor>();
    // A context outside every world, or none, names the current world.
    UObject* const Contexts[] = {World, Actor, nullptr, GetTransientPackage()};
    for (UObject* WorldContext : Contexts)
    {
        UUserWidget* Widget = UWidgetBlueprintLibrary::Create(WorldContext, UTestCueEntry::StaticClass(), nullptr);

        ASSERT_NE(Widget, nullptr);
        EXPECT_EQ(Widget->GetOuter(), World);
    }
}

TEST_F(UserWidgetTest, CreateWithoutAWorldIsRefused)
{
    World->DestroyWorld();
    FScopedLogCapture Capture;

    EXPECT_EQ(UWidgetBlueprintLibrary::Create(nullptr, UTestCueEntry::StaticClass(), nullptr), nullptr);
    EXPECT_EQ(UWidgetBlueprintLibrary::Create(World, UTestCueEntry::StaticClass(), nullptr), nullptr);

    EXPECT_EQ(Warnings(Capture), (TArray<FString>{"WidgetBlueprintLibrary::Create: there is no world to create a TestCueEntry in",
                                                  "WidgetBlueprintLibrary::Create: there is no world to create a TestCueEntry in"}));
}

TEST_F(UserWidgetTest, CreateOfThePlainUserWidgetClassGivesAnEmptyTree)
{
    UUserWidget* Widget = UWidgetBlueprintLibrary::Create(World, UUserWidget::StaticClass(), nullptr);

    ASSERT_NE(Widget, nullptr);
    ASSERT_NE(Widget->WidgetTree, nullptr);
    EXPECT_EQ(Widget->WidgetTree->RootWidget, nullptr);
}

TEST_F(UserWidgetTest, CreateWithoutAClassGivesNoneQuietly)
{
    FScopedLogCapture Capture;

    EXPECT_EQ(UWidgetBlueprintLibrary::Create(World, nullptr, nullptr), nullptr);
    EXPECT_TRUE(Capture.Lines().IsEmpty());
}

TEST_F(UserWidgetTest, CreateRefusesClassesThatAreNotUserWidgetClasses)
{
    struct FCase
    {
        UClass* Class;
        const char* Warning;
    };
    const FCase Cases[] = {
        {UObject::StaticClass(), "WidgetBlueprintLibrary::Create: /Script/CoreUObject.Object is not a user widget class"},
        {UTextBlock::StaticClass(), "WidgetBlueprintLibrary::Create: /Script/UMG.TextBlock is not a user widget class"},
        {UVerticalBox::StaticClass(), "WidgetBlueprintLibrary::Create: /Script/UMG.VerticalBox is not a user widget class"},
    };
    // Class objects are built on first use; only widgets would count below.
    UUserWidget::StaticClass();
    for (const FCase& Case : Cases)
    {
        FScopedLogCapture Capture;
        const int32 ObjectsBefore = GetNumObjects();

        EXPECT_EQ(UWidgetBlueprintLibrary::Create(World, Case.Class, nullptr), nullptr) << Case.Warning;
        EXPECT_EQ(Warnings(Capture), TArray<FString>{Case.Warning});
        EXPECT_EQ(GetNumObjects(), ObjectsBefore) << Case.Warning;
    }
}

TEST_F(UserWidgetTest, InitializeRunsOnce)
{
    UTestCueEntry* Entry = Create<UTestCueEntry>();
    UWidgetTree* Tree = Entry->WidgetTree;

    Entry->Initialize();

    EXPECT_EQ(Entry->WidgetTree, Tree);
    EXPECT_EQ(Tree->FindWidget(FName("CueNumberText")), Entry->CueNumberText);
}

TEST_F(UserWidgetTest, ContentCallsByNameReachTheWidgetsOfTheTree)
{
    UFunction* CreateFunction = UWidgetBlueprintLibrary::StaticClass()->FindFunctionByName(FName("Create"));
    ASSERT_NE(CreateFunction, nullptr);
    FParamBlock CreateParams(CreateFunction);
    CreateParams.Get<UObject*>(FName("WorldContextObject")) = World;
    CreateParams.Get<UClass*>(FName("WidgetType")) = UTestCueEntry::StaticClass();
    ASSERT_TRUE(CallFunctionByName(UWidgetBlueprintLibrary::StaticClass()->GetDefaultObject(), FName("Create"),
                                   CreateParams.GetData()));
    UTestCueEntry* Entry = Cast<UTestCueEntry>(CreateParams.Get<UObject*>(FName("ReturnValue")));
    ASSERT_NE(Entry, nullptr);

    UFunction* SetCueNumber = Entry->FindFunction(FName("SetCueNumber"));
    ASSERT_NE(SetCueNumber, nullptr);
    FParamBlock CueParams(SetCueNumber);
    CueParams.Get<int32>(FName("Number")) = -12;
    ASSERT_TRUE(CallFunctionByName(Entry, FName("SetCueNumber"), CueParams.GetData()));

    EXPECT_EQ(Entry->CueNumberText->GetText().ToString(), "-12");
}
} // namespace
