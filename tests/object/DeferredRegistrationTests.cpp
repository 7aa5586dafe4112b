/*
 * Covers types that are registered at static initialisation but built only on the first request,
 * and modules that are registered first and created when loaded. The type tests reach one dynamic
 * class through its getter, its path, its default object's path and NewObject, and expect each way
 * in to trigger the build and to agree on the result. The module tests go through the shared
 * module manager and count start-ups in a static counter. Checks that something is not yet built
 * or loaded have to come before the request that changes it.
 */
#include "ObjectTestFixture.h"
#include "TestClasses.h"

#include "Core/Logging.h"
#include "Object/DeferredRegistration.h"
#include "Object/ModuleManager.h"
#include "Object/Package.h"

#include <algorithm>

namespace
{
using DeferredRegistrationTest = ObjectTest;

TEST_F(DeferredRegistrationTest, NothingIsBuiltBeforeTheFirstRequest)
{
    // Both lookups here only search what exists. FindObjectByPath below also builds a registered
    // type, so swapping the order would make these two checks fail.
    EXPECT_EQ(FindPackage(DeferredThingPackage), nullptr);
    EXPECT_EQ(StaticFindObject(nullptr, nullptr, DeferredThingPath), nullptr);

    UObject* Found = FindObjectByPath(DeferredThingPath);

    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(Found, UDeferredThing::StaticClass());
    EXPECT_EQ(Found->GetPathName(), DeferredThingPath);
}

TEST_F(DeferredRegistrationTest, TheGetterGivesTheSameClassEveryTime)
{
    // The object count tells building from finding: it grows on the first getter call and must not
    // move on the second.
    const int32 Before = GetNumObjects();
    UClass* First = UDeferredThing::StaticClass();
    const int32 AfterFirst = GetNumObjects();
    UClass* Second = UDeferredThing::StaticClass();

    EXPECT_EQ(First, Second);
    EXPECT_GT(AfterFirst, Before);
    EXPECT_EQ(GetNumObjects(), AfterFirst);
    EXPECT_EQ(LoadObject<UClass>(DeferredThingPath), First);
}

TEST_F(DeferredRegistrationTest, ADynamicClassIsADynamicClassObject)
{
    UClass* Class = UDeferredThing::StaticClass();
    EXPECT_EQ(Class->GetClass(), UDynamicClass::StaticClass());
    // Compared for equality, so one extra or missing flag fails the test.
    EXPECT_EQ(Class->ClassFlags, CLASS_Intrinsic | CLASS_Native | CLASS_Constructed);
    EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
    EXPECT_NE(Class->FindPropertyByName("Value"), nullptr);
}

TEST_F(DeferredRegistrationTest, TheDefaultObjectIsFoundByItsPath)
{
    // Asked for before any StaticClass call, so the path of the default object alone has to get
    // the class built.
    UObject* Default = FindObjectByPath("/Game/Tests/DeferredThing.Default__DeferredThing_C");
    ASSERT_NE(Default, nullptr);
    EXPECT_EQ(Default, UDeferredThing::StaticClass()->GetDefaultObject());
}

TEST_F(DeferredRegistrationTest, AResetForgetsBuiltDynamicTypes)
{
    UDeferredThing* Thing = NewObject<UDeferredThing>(nullptr);
    // Changes this instance only; the object made after the reset must not show the 3.
    Thing->Value = 3;
    ResetObjectSystemForTests();

    EXPECT_EQ(FindPackage(DeferredThingPackage), nullptr);
    // Making an object asks for the class again, which builds it anew after the reset.
    EXPECT_EQ(NewObject<UDeferredThing>(nullptr)->Value, 0);
}

TEST_F(DeferredRegistrationTest, TheRecordsAreKeptAsRegistered)
{
    const auto& Packages = GetDynamicPackages();
    const auto Found = std::find_if(Packages.begin(), Packages.end(), [](const FDynamicPackageEntry& Entry) {
        // Wrapped in FString so that the text is compared and not the address of a literal.
        return FString(Entry.PackagePath) == DeferredThingPackage;
    });
    ASSERT_NE(Found, Packages.end());
    EXPECT_STREQ(Found->ObjectName, "DeferredThing_C");
}

// ---------------------------------------------------------------------------------------------

class FTestModule : public FDefaultModuleImpl
{
public:
    void StartupModule() override { ++Startups; }
    // Static because the manager creates the instance itself; a test reads the count without
    // holding the module.
    static inline int32 Startups = 0;
};
// Constructed at static initialisation, so the name is known before a test runs. It only
// registers: StartupModule waits for LoadModule.
FStaticallyLinkedModuleRegistrant<FTestModule> TestModuleRegistrant("ObjectTestsModule");

using ModuleTest = ObjectTest;

TEST_F(ModuleTest, AStaticallyLinkedModuleIsCreatedOnceWhenLoaded)
{
    FModuleManager& Manager = FModuleManager::Get();
    // The counter lives as long as the program, so it is zeroed before counting.
    FTestModule::Startups = 0;
    EXPECT_TRUE(Manager.IsModuleRegistered("ObjectTestsModule"));
    EXPECT_FALSE(Manager.IsModuleLoaded("ObjectTestsModule"));

    IModuleInterface* Module = Manager.LoadModule("ObjectTestsModule");

    ASSERT_NE(Module, nullptr);
    // A second load returns the existing instance, which is why the start-up count below stays at
    // 1.
    EXPECT_EQ(Manager.LoadModule("ObjectTestsModule"), Module);
    EXPECT_EQ(FTestModule::Startups, 1);
    EXPECT_TRUE(Manager.IsModuleLoaded("ObjectTestsModule"));
}

TEST_F(ModuleTest, TheDefaultModuleAnswersAsAPlainModule)
{
    // Made directly, without the manager, to read the answers FTestModule inherits unchanged.
    FDefaultModuleImpl Module;
    EXPECT_TRUE(Module.SupportsDynamicReloading());
    EXPECT_TRUE(Module.SupportsAutomaticShutdown());
    EXPECT_FALSE(Module.IsGameModule());
}

TEST_F(ModuleTest, AnUnknownModuleIsLoggedAndGivesNothing)
{
    // Has to be in place before the call, or the message would not be counted.
    FScopedLogCapture Log;
    EXPECT_EQ(FModuleManager::Get().LoadModule("NoSuchModule"), nullptr);
    EXPECT_EQ(Log.Count("LoadModule: no module named NoSuchModule"), 1);
}
} // namespace
