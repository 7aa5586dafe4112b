/*
 * Holds eight enumerations against one table of expected names, display texts, namespaces and
 * keys. Each row also carries function pointers taken from StaticEnum and TEnumOperations, so a
 * test can loop over the table and reach an enumeration without naming its C++ type. Positions
 * count as data here: a value's place in its row is its expected number, and a row's place in the
 * table is its expected place in the registration order. The fixture resets the object system
 * around each test, so checks on what is built, and when, do not depend on the order in which
 * tests run.
 */
#include "book/E_AddPage.h"
#include "book/E_BookPhysics.h"
#include "book/E_CoverState.h"
#include "book/E_GoToSelection.h"
#include "book/E_PageSide.h"
#include "book/E_Spawn.h"
#include "book/E_TurnDirection.h"
#include "book/E_WidgetPageResolution.h"
#include "module/EnumerationOperations.h"

#include "Object/DeferredRegistration.h"
#include "Object/Enum.h"
#include "Object/ModuleManager.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// The reset before a test removes objects that other suites may have built, and the one after it
// leaves none behind. Registrations have to outlast a reset, since the registration test reads
// them after SetUp has run.
class EnumerationTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetObjectSystemForTests(); }
    void TearDown() override { ResetObjectSystemForTests(); }
};

// One enumeration as the engine should see it.
struct FEnumCase
{
    // Serves three purposes: the C++ type name that prefixes qualified values, the last part of
    // the package path, and the name of the object inside the package.
    const char* Name;
    // Compared by address with the getter that was registered at start-up, and also called to
    // obtain the enumeration.
    UEnum* (*Getter)();
    UEnum* (*Construct)();
    // Takes the number as an int32 rather than as the enumeration type, which lets the tests pass
    // numbers that match no enumerator.
    FText (*DisplayText)(int32);
    // The square brackets belong to the expected string, because the comparison is made against
    // the whole namespace.
    const char* Namespace;
    struct FValue
    {
        // The short name only; the tests put the enumeration's name and "::" in front of it.
        const char* Name;
        const char* Text;
        const char* Key;
    };
    // Listed in numeric order starting from 0. E_MAX is left out, and the tests expect it at
    // Values.size().
    std::vector<FValue> Values;
};

// Turns the type E into plain function addresses, so rows for different enumerations share one
// struct and can sit in one vector.
template <class E>
FEnumCase Case(const char* Name, const char* Namespace, std::vector<FEnumCase::FValue> Values)
{
    return {Name, &StaticEnum<E>, &TEnumOperations<E>::Construct, &TEnumOperations<E>::DisplayText, Namespace, std::move(Values)};
}

// The table is built on the first call and the same vector is returned from then on, so references
// to its rows stay valid between calls. A new row must go where its enumeration is registered,
// because TheyAreRegisteredAtStartUpInOrder compares the two by index.
const std::vector<FEnumCase>& Enumerations()
{
    static const std::vector<FEnumCase> Cases = {
        Case<E_AddPage>("E_AddPage", "[103626C74D4D23AC2B40F097F628F837]",
                        {{"NewEnumerator0", "FindFreeSlot", "9620E6BD4869C9DDDE80248D79541944"},
                         {"NewEnumerator1", "SpecificIndex", "90F83B444B35EA327A6CF78C918A8216"}}),
        Case<E_BookPhysics>("E_BookPhysics", "[B89BD9D94A10DCA61D75EC97BEFB00E0]",
                            {{"NewEnumerator0", "NoPhysics", "FE258ED94E9C6E1C5BA48997C2C22FF8"},
                             {"NewEnumerator1", "OnDrop", "19C1C2424D356AC06262D1A33515FA2F"},
                             {"NewEnumerator2", "PrePickup", "8FC5F82840F6F5AB2696D6A1C1E1A51D"},
                             {"NewEnumerator3", "Both", "AC751B044ED5CD6F36061797DA0DDD08"}}),
        Case<E_CoverState>("E_CoverState", "[7D8D6B6E4DCAE7F3A40CCEA8F26AD382]",
                           {{"NewEnumerator0", "None", "AEC94D7642C727F7E47A6A81826C07E9"},
                            {"NewEnumerator1", "Front", "2F0635A1427535CA0590EABFA1603251"},
                            {"NewEnumerator2", "Middle", "E2DC411D44B336B14B1A70877B3A8054"},
                            {"NewEnumerator3", "Back", "597466C94B240D2B45E3E7B20476575F"}}),
        Case<E_GoToSelection>("E_GoToSelection", "[2F6CB37B4894BD60715D9E93AA5BC406]",
                              {{"NewEnumerator0", "SpecificIndex", "DBB153314C92D5C26D983897F21BA50B"},
                               {"NewEnumerator1", "LastValidPage", "897C22484C38C4B2C1950B82DFBE5B51"},
                               {"NewEnumerator2", "BookStart", "BF7817BC4E8694B045A529B33FBE953C"},
                               {"NewEnumerator3", "BookEnd", "67DEF3204B8E49DD92C5FC99BEE24ED7"}}),
        Case<E_PageSide>("E_PageSide", "[00C72492468B8E7051D50294F16570BC]",
                         {{"NewEnumerator0", "Front", "C4BDF6C549E69F67D3A0BD9B9778BC32"},
                          {"NewEnumerator1", "Back", "F873CE2744101A00D5B5DEAE4C3811D4"}}),
        Case<E_Spawn>("E_Spawn", "[1B4136304E0536264C59D6BED3A7E5C3]",
                      {{"NewEnumerator0", "SpawnOnEventBeginPlay", "3E79589B49BDF1001738FEBAC56065A0"},
                       {"NewEnumerator1", "SpawnInRadius", "42322BE244F55E2D931B5EB40948906D"},
                       {"NewEnumerator4", "SpawnOnPickUp", "EF9D090C4E6C1281B96491B2081DA492"}}),
        Case<E_TurnDirection>("E_TurnDirection", "[D3C6E0814CEE41E7CF578CBD004FD808]",
                              {{"NewEnumerator0", "Forward", "AAE2E42A4A922F56AD4B799955E9370F"},
                               {"NewEnumerator1", "Backward", "911A2EC34E92988C2EBECEBAC7262154"}}),
        Case<E_WidgetPageResolution>("E_WidgetPageResolution", "[74CEC0AB481804884ECEF292084F6F0A]",
                                     {{"NewEnumerator2", "1024x1024", "37D7427C4604987C7591BBBEDA44579C"},
                                      {"NewEnumerator3", "2048x2048", "7D15723C4B67D91A5B86B39E30BA3E1C"}}),
    };
    return Cases;
}

// For E_Spawn this gives "/Game/Velloquint/Data/E_Spawn".
FString PackagePathOf(const FEnumCase& Case)
{
    return FString("/Game/Velloquint/Data/") + Case.Name;
}

// The object has the same name as its package, so E_Spawn becomes
// "/Game/Velloquint/Data/E_Spawn.E_Spawn".
FString ObjectPathOf(const FEnumCase& Case)
{
    return PackagePathOf(Case) + "." + Case.Name;
}

// Only FindPackage is used here; calling a getter would construct the enumeration and defeat the
// check.
TEST_F(EnumerationTest, NothingIsBuiltBeforeTheFirstRequest)
{
    for (const FEnumCase& Case : Enumerations())
    {
        EXPECT_EQ(FindPackage(PackagePathOf(Case)), nullptr) << Case.Name;
    }
}

// No getter runs before the lookup. After the reset in SetUp nothing exists yet, so the path alone
// has to be enough to bring the enumeration into being.
TEST_F(EnumerationTest, EachIsFoundByItsObjectPathAloneInItsPackage)
{
    for (const FEnumCase& Case : Enumerations())
    {
        UObject* Found = FindObjectByPath(ObjectPathOf(Case));
        EXPECT_NE(Found, nullptr) << Case.Name;
        // An ASSERT would end the whole test at the first missing enumeration; moving on to the
        // next row reports every one that is missing.
        if (Found == nullptr)
        {
            continue;
        }
        const UEnum* Enum = Cast<UEnum>(Found);
        EXPECT_NE(Enum, nullptr) << Case.Name;
        if (Enum == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Enum->GetName(), Case.Name);
        EXPECT_EQ(Enum->GetPathName(), ObjectPathOf(Case));
        // By now the lookup has created the package, so FindPackage is expected to return it
        // rather than null as in the previous test.
        EXPECT_EQ(Enum->GetOuter(), FindPackage(PackagePathOf(Case)));
        EXPECT_TRUE(Enum->HasAllFlags(RF_Public | RF_Transient));
        EXPECT_TRUE(Enum->IsDynamic());
        EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
        // Loading by the same path has to hand back the object already found, not a second copy.
        EXPECT_EQ(LoadObject<UEnum>(ObjectPathOf(Case)), Enum);
    }
}

// A row with three values, such as E_Spawn, must give four entries: numbers 0 to 2 for the listed
// values and 3 for E_MAX.
TEST_F(EnumerationTest, QualifiedNamesMapToValuesWithTheTerminalValueLast)
{
    for (const FEnumCase& Case : Enumerations())
    {
        const UEnum* Enum = Case.Getter();
        const int32 Count = static_cast<int32>(Case.Values.size());
        EXPECT_EQ(Enum->NumEnums(), Count + 1) << Case.Name;
        // The checks below index entries 0 to Count, which presumes that there are Count + 1 of
        // them.
        if (Enum->NumEnums() != (Count + 1))
        {
            continue;
        }
        // One number acts as both index and value, so the loop also proves that the values are
        // contiguous from 0. Name to value and value to name are both checked.
        for (int32 Value = 0; Value < Count; ++Value)
        {
            const FString Qualified = FString(Case.Name) + "::" + Case.Values[static_cast<std::size_t>(Value)].Name;
            EXPECT_EQ(Enum->GetNameByIndex(Value).ToString(), Qualified);
            EXPECT_EQ(Enum->GetValueByName(FName(Qualified)), Value) << Qualified;
            EXPECT_EQ(Enum->GetNameByValue(Value), FName(Qualified));
        }
        const FString Terminal = FString(Case.Name) + "::E_MAX";
        EXPECT_EQ(Enum->GetNameByIndex(Count).ToString(), Terminal);
        EXPECT_EQ(Enum->GetValueByName(FName(Terminal)), Count) << Case.Name;
    }
}

// E_Spawn skips the digits 2 and 3, so NewEnumerator4 is its third entry and has the value 2.
// E_WidgetPageResolution starts at NewEnumerator2, which has the value 0. Code that reads a number
// out of the name would get both wrong.
TEST_F(EnumerationTest, TheDigitOfAnInternalNameIsNotItsValue)
{
    const UEnum* Spawn = StaticEnum<E_Spawn>();
    EXPECT_EQ(Spawn->NumEnums(), 4);
    EXPECT_EQ(Spawn->GetValueByName("E_Spawn::NewEnumerator4"), 2);
    // The digit 2 is missing from the names although the value 2 exists, so the lookup must fail
    // instead of returning a neighbour.
    EXPECT_EQ(Spawn->GetValueByName("E_Spawn::NewEnumerator2"), INDEX_NONE);
    EXPECT_EQ(Spawn->GetValueByName("E_Spawn::E_MAX"), 3);
    const UEnum* Resolution = StaticEnum<E_WidgetPageResolution>();
    EXPECT_EQ(Resolution->GetValueByName("E_WidgetPageResolution::NewEnumerator2"), 0);
    EXPECT_EQ(Resolution->GetValueByName("E_WidgetPageResolution::NewEnumerator3"), 1);
    // The compiled enumerators have to agree with the values that the reflected enumeration
    // reports.
    EXPECT_EQ(static_cast<int32>(E_Spawn::NewEnumerator4), 2);
    EXPECT_EQ(static_cast<int32>(E_WidgetPageResolution::E_MAX), 2);
}

TEST_F(EnumerationTest, DisplayTextsAreLocalizableWithTheirNamespaceAndKey)
{
    for (const FEnumCase& Case : Enumerations())
    {
        const UEnum* Enum = Case.Getter();
        for (std::size_t Value = 0; Value < Case.Values.size(); ++Value)
        {
            const FEnumCase::FValue& Expected = Case.Values[Value];
            const FText Text = Enum->GetDisplayNameTextByValue(static_cast<int64>(Value));
            EXPECT_TRUE(Text.IsLocalizable()) << Case.Name << " " << Expected.Text;
            EXPECT_EQ(Text.ToString(), Expected.Text);
            EXPECT_EQ(Text.GetNamespace(), Case.Namespace);
            EXPECT_EQ(Text.GetKey(), Expected.Key);
        }
        // The terminal value has a text but no translation identity, so there is no namespace or
        // key to compare for it.
        const FText Terminal = Enum->GetDisplayNameTextByValue(static_cast<int64>(Case.Values.size()));
        EXPECT_FALSE(Terminal.IsLocalizable()) << Case.Name;
        EXPECT_EQ(Terminal.ToString(), "E MAX");
        // Compares addresses, which ties the texts read above to the same function the later tests
        // call directly.
        EXPECT_EQ(Enum->DisplayNameFunc, Case.DisplayText);
    }
}

// The argument is cut down to a byte before it is matched. 256 has the low byte 0, 257 has 1 and
// 258 has 2, which is E_MAX; negative numbers follow the same rule, so -256 gives 0 and -255 gives
// 1.
TEST_F(EnumerationTest, TheDisplayTextReadsTheLowByteOnly)
{
    struct FTextCase
    {
        int32 Value;
        const char* Expected;
    };
    const FTextCase Cases[] = {{256, "FindFreeSlot"}, {257, "SpecificIndex"}, {258, "E MAX"}, {-256, "FindFreeSlot"}, {-255, "SpecificIndex"}};
    for (const FTextCase& Case : Cases)
    {
        EXPECT_EQ(TEnumOperations<E_AddPage>::DisplayText(Case.Value).ToString(), Case.Expected) << Case.Value;
    }
    // Identity is stricter than an equal string: both calls must yield the same localizable text.
    EXPECT_TRUE(TEnumOperations<E_AddPage>::DisplayText(256).IdenticalTo(TEnumOperations<E_AddPage>::DisplayText(0)));
}

TEST_F(EnumerationTest, OtherByteValuesHaveAnEmptyText)
{
    // Starts at 3 because 0 and 1 are the enumerators and 2 is E_MAX, and ends at 255, the largest
    // number a byte holds.
    for (int32 Value = 3; Value <= 255; ++Value)
    {
        const FText Text = TEnumOperations<E_AddPage>::DisplayText(Value);
        EXPECT_TRUE(Text.IsEmpty()) << Value;
        EXPECT_FALSE(Text.IsLocalizable()) << Value;
    }
}

// The pairs share the strings "SpecificIndex", "Front" and "Back", but their namespaces and keys
// differ. Identity has to follow those, or a translation of one would stand in for the other.
TEST_F(EnumerationTest, SameSourceStringsInTwoEnumerationsAreDifferentTexts)
{
    struct FPair
    {
        FText A;
        FText B;
    };
    const FPair Pairs[] = {
        {StaticEnum<E_AddPage>()->GetDisplayNameTextByValue(1), StaticEnum<E_GoToSelection>()->GetDisplayNameTextByValue(0)},
        {StaticEnum<E_CoverState>()->GetDisplayNameTextByValue(1), StaticEnum<E_PageSide>()->GetDisplayNameTextByValue(0)},
        {StaticEnum<E_CoverState>()->GetDisplayNameTextByValue(3), StaticEnum<E_PageSide>()->GetDisplayNameTextByValue(1)},
    };
    for (const FPair& Pair : Pairs)
    {
        EXPECT_EQ(Pair.A.ToString(), Pair.B.ToString());
        EXPECT_FALSE(Pair.A.IdenticalTo(Pair.B)) << Pair.A.ToString();
    }
}

TEST_F(EnumerationTest, GetterAndConstructTwiceGiveTheSameObject)
{
    for (const FEnumCase& Case : Enumerations())
    {
        UEnum* Constructed = Case.Construct();
        // Counted after the first Construct, which is allowed to create objects. The three calls
        // that follow must leave the number as it is.
        const int32 Objects = GetNumObjects();
        EXPECT_EQ(Case.Construct(), Constructed) << Case.Name;
        EXPECT_EQ(Case.Getter(), Constructed) << Case.Name;
        EXPECT_EQ(Case.Getter(), Constructed) << Case.Name;
        EXPECT_EQ(GetNumObjects(), Objects) << Case.Name;
    }
}

TEST_F(EnumerationTest, TheyAreRegisteredAtStartUpInOrder)
{
    // Each entry is flattened to "path name", so one string search can find where the enumerations
    // begin.
    std::vector<FString> Packages;
    for (const FDynamicPackageEntry& Entry : GetDynamicPackages())
    {
        Packages.push_back(FString(Entry.PackagePath) + " " + Entry.ObjectName);
    }
    const std::vector<FDeferredEnumRegistration>& Registrations = GetDeferredEnumRegistrations();
    // Has to stop the test when it fails, because the loop below uses one index for both lists.
    ASSERT_EQ(Registrations.size(), Enumerations().size());
    // The classes' packages come first; the enumerations' follow one another.
    const auto First = std::find(Packages.begin(), Packages.end(), PackagePathOf(Enumerations()[0]) + " " + Enumerations()[0].Name);
    // If the search finds nothing, First equals the end and the distance is 0, so this also keeps
    // First[Index] within the list.
    ASSERT_GE(Packages.end() - First, static_cast<std::ptrdiff_t>(Registrations.size()));
    for (std::size_t Index = 0; Index < Registrations.size(); ++Index)
    {
        const FEnumCase& Case = Enumerations()[Index];
        const FDeferredEnumRegistration& Registration = Registrations[Index];
        EXPECT_STREQ(Registration.ObjectName, Case.Name);
        EXPECT_EQ(Registration.PackagePath, PackagePathOf(Case));
        EXPECT_EQ(Registration.ObjectPath, ObjectPathOf(Case));
        EXPECT_TRUE(Registration.bDynamic);
        EXPECT_EQ(Registration.GetterFn, Case.Getter);
        // Indexing from First requires the packages to be adjacent and in table order; an
        // unrelated package in between would shift the rest and fail.
        EXPECT_EQ(First[static_cast<std::ptrdiff_t>(Index)], PackagePathOf(Case) + " " + Case.Name);
    }
}

TEST_F(EnumerationTest, TheModuleIsRegisteredAndLoadsAsADefaultModule)
{
    FModuleManager& Manager = FModuleManager::Get();
    ASSERT_TRUE(Manager.IsModuleRegistered("NativizedAssets"));
    IModuleInterface* Module = Manager.LoadModule("NativizedAssets");
    ASSERT_NE(Module, nullptr);
    // The cast succeeds only if the loaded object really is a default module or derives from one.
    EXPECT_NE(dynamic_cast<FDefaultModuleImpl*>(Module), nullptr);
    EXPECT_TRUE(Module->SupportsDynamicReloading());
    EXPECT_TRUE(Module->SupportsAutomaticShutdown());
    EXPECT_FALSE(Module->IsGameModule());
}
} // namespace
