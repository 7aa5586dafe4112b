// The module's start-up registration as the engine recorded it, the module object, and the class
// getters and construct operations the deferred registrations hand the engine.

#include "Object/Class.h"
#include "Object/DeferredRegistration.h"
#include "Object/ModuleManager.h"
#include "Object/ObjectGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Each test starts and ends with a reset object system. The recorded start-up registrations are
// still expected afterwards, since the tests read them once SetUp has run.
class ModuleRegistrationTest : public testing::Test
{
protected:
    void SetUp() override { ResetObjectSystemForTests(); }
    void TearDown() override { ResetObjectSystemForTests(); }
};

// Gives each entry the form used in StartupOrder, a kind word, a space and the name, so that a
// mismatch prints readable lines.
std::string Describe(const FStartupRegistrationEntry& Entry)
{
    // Indexed by the numeric value of Kind, so the words must stay in the order of that
    // enumeration's values, and a further kind needs a word of its own here.
    const char* const Kinds[] = {"list", "module", "package", "class", "enum"};
    return std::string(Kinds[static_cast<int>(Entry.Kind)]) + " " + Entry.Name;
}

// In the order static initialisation hands them to the engine.
const std::vector<std::string> StartupOrder = {
    "list /Game/Velloquint/BP_BookStacker",
    "list /Game/Velloquint/BP_MasterBook",
    "list /Game/Velloquint/BP_MasterCapturePage",
    "list /Game/Velloquint/BP_MasterPage",
    "module NativizedAssets",
    "list /Game/Velloquint/Debug/Widget_Book_Debug",
    "package /Game/Velloquint/BP_BookStacker",
    "class /Game/Velloquint/BP_BookStacker.BP_BookStacker_C",
    "package /Game/Velloquint/BP_MasterBook",
    "class /Game/Velloquint/BP_MasterBook.BP_MasterBook_C",
    "package /Game/Velloquint/BP_MasterCapturePage",
    "class /Game/Velloquint/BP_MasterCapturePage.BP_MasterCapturePage_C",
    "package /Game/Velloquint/BP_MasterPage",
    "class /Game/Velloquint/BP_MasterPage.BP_MasterPage_C",
    "package /Game/Velloquint/Data/E_AddPage",
    "enum /Game/Velloquint/Data/E_AddPage.E_AddPage",
    "package /Game/Velloquint/Data/E_BookPhysics",
    "enum /Game/Velloquint/Data/E_BookPhysics.E_BookPhysics",
    "package /Game/Velloquint/Data/E_CoverState",
    "enum /Game/Velloquint/Data/E_CoverState.E_CoverState",
    "package /Game/Velloquint/Data/E_GoToSelection",
    "enum /Game/Velloquint/Data/E_GoToSelection.E_GoToSelection",
    "package /Game/Velloquint/Data/E_PageSide",
    "enum /Game/Velloquint/Data/E_PageSide.E_PageSide",
    "package /Game/Velloquint/Data/E_Spawn",
    "enum /Game/Velloquint/Data/E_Spawn.E_Spawn",
    "package /Game/Velloquint/Data/E_TurnDirection",
    "enum /Game/Velloquint/Data/E_TurnDirection.E_TurnDirection",
    "package /Game/Velloquint/Data/E_WidgetPageResolution",
    "enum /Game/Velloquint/Data/E_WidgetPageResolution.E_WidgetPageResolution",
    "package /Game/Velloquint/Debug/Widget_Book_Debug",
    "class /Game/Velloquint/Debug/Widget_Book_Debug.Widget_Book_Debug_C",
};

TEST_F(ModuleRegistrationTest, StaticInitialisationHandsTheEngineEverythingInTheModulesOrder)
{
    std::vector<std::string> Recorded;
    for (const FStartupRegistrationEntry& Entry : GetStartupRegistrations())
    {
        Recorded.push_back(Describe(Entry));
    }
    // Entries from elsewhere in the test program may come before the module's, so the comparison
    // starts at the module's first line instead of at index 0.
    const auto First = std::find(Recorded.begin(), Recorded.end(), StartupOrder.front());
    ASSERT_NE(First, Recorded.end());
    // Guards the range built next: First plus 32 lines must not run past the end of the record.
    ASSERT_GE(static_cast<std::size_t>(Recorded.end() - First), StartupOrder.size());
    // Compares one unbroken stretch, so a foreign entry in the middle fails just as a wrong order
    // does.
    EXPECT_EQ(std::vector<std::string>(First, First + static_cast<std::ptrdiff_t>(StartupOrder.size())), StartupOrder);
    // Counts over the whole record, including what lies outside the compared stretch. Of the 32
    // expected lines, "module NativizedAssets" is the one without "Velloquint" in it, hence 31.
    EXPECT_EQ(std::count_if(Recorded.begin(), Recorded.end(), [](const std::string& Line) { return Line.find("Velloquint") != std::string::npos; }),
              static_cast<std::ptrdiff_t>(StartupOrder.size()) - 1)
        << "the module registers nothing else";
}

TEST_F(ModuleRegistrationTest, TheModuleIsADefaultModuleThatCanReloadAndShutDownAndIsNoGameModule)
{
    FModuleManager& Manager = FModuleManager::Get();
    ASSERT_TRUE(Manager.IsModuleRegistered("NativizedAssets"));

    IModuleInterface* Module = Manager.LoadModule("NativizedAssets");

    ASSERT_NE(dynamic_cast<FDefaultModuleImpl*>(Module), nullptr);
    EXPECT_TRUE(Module->SupportsDynamicReloading());
    EXPECT_TRUE(Module->SupportsAutomaticShutdown());
    EXPECT_FALSE(Module->IsGameModule());
    // Loading again must return the existing object, not create another.
    EXPECT_EQ(Manager.LoadModule("NativizedAssets"), Module) << "one module object";
}

TEST_F(ModuleRegistrationTest, NothingIsBuiltUntilAskedForAndASecondRequestBuildsNothing)
{
    for (const FDeferredClassRegistration& Registration : GetDeferredClassRegistrations())
    {
        // The test program registers classes of its own as well. A result other than 0 means that
        // the path does not begin with the module's prefix.
        if (std::string(Registration.PackagePath).find("/Game/Velloquint/") != 0)
        {
            continue;
        }
        SCOPED_TRACE(Registration.ObjectName);
        // Repeated for each class, so the check that its package is missing is not upset by
        // anything an earlier iteration built.
        ResetObjectSystemForTests();
        EXPECT_EQ(FindPackage(Registration.PackagePath), nullptr) << "nothing is built at start-up";
        EXPECT_TRUE(Registration.bDynamic);

        // The first request, which does the building. The flags and the object count are taken
        // only after it, as the baseline for the requests below.
        UClass* Class = Registration.GetterFn();
        EXPECT_NE(Class, nullptr);
        if (Class == nullptr)
        {
            continue;
        }
        // The getter must return a finished class, not one that is merely allocated.
        EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Constructed));
        const EClassFlags Flags = Class->ClassFlags;
        const int32 Objects = GetNumObjects();

        // Three ways to ask again, through the getter, the construct operation and the object
        // path, all have to reach the same class.
        EXPECT_EQ(Registration.GetterFn(), Class);
        EXPECT_EQ(Registration.ConstructFn(), Class);
        EXPECT_EQ(FindObjectByPath(Registration.ObjectPath), Class);
        EXPECT_EQ(GetNumObjects(), Objects) << "a second request creates nothing";
        // Equal flags show that the second construction did not run its set-up over the finished
        // class again.
        EXPECT_EQ(Class->ClassFlags, Flags) << "a constructed class is returned unchanged";
    }
}
} // namespace
