/*
 * Checks three things around class dependencies: how records are resolved into a class's used
 * assets, how a record list is found by package path, and in which order start-up registrations
 * are logged. Small provider functions append hand-made records to an array the caller owns; a
 * test passes one straight to the fill call or registers it under a path and asks for the list.
 * The registration test compares a snapshot taken before its own calls with one taken after,
 * because entries from static initialisation are already in the log.
 */
#include "ObjectTestFixture.h"
#include "TestClasses.h"

#include "Object/Class.h"
#include "Object/ClassDependencies.h"
#include "Object/DeferredRegistration.h"
#include "Object/ModuleManager.h"
#include "Object/Package.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using ClassDependencyTest = ObjectTest;

FDependencyRecord RecordOf(const char* PackageName, const char* ObjectName, int16 Row)
{
    FDependencyRecord Record;
    Record.Object.PackageName = FName(PackageName);
    Record.Object.ObjectName = FName(ObjectName);
    Record.RowIndex = Row;
    return Record;
}

// An asset that exists, one that does not, a record that names nothing, and the asset again.
void ProvideAssets(TArray<FDependencyRecord>& OutRecords)
{
    OutRecords.Add(RecordOf("/Game/Tests/Assets/Present", "Present", 0));
    OutRecords.Add(RecordOf("/Game/Tests/Assets/Missing", "Missing", 1));
    OutRecords.Add(FDependencyRecord{});
    // The same object as the first record, to show that duplicates are not merged.
    OutRecords.Add(RecordOf("/Game/Tests/Assets/Present", "Present", 0));
}

void ProvideOne(TArray<FDependencyRecord>& OutRecords)
{
    OutRecords.Add(RecordOf("/Game/Tests/One", "One", 7));
}

void ProvideTwo(TArray<FDependencyRecord>& OutRecords)
{
    // Runs first, so One comes before Two in the result.
    ProvideOne(OutRecords);
    OutRecords.Add(RecordOf("/Game/Tests/Two", "Two", 8));
}

TEST_F(ClassDependencyTest, UsedAssetsAreTheObjectsTheRecordsNameInOrderAndNoneForTheRest)
{
    // Has to exist before the fill below. No object is made for the Missing record, so that lookup
    // comes up empty.
    UObject* Present = NewObject<UObject>(CreatePackage("/Game/Tests/Assets/Present"), UObject::StaticClass(), "Present");
    UDynamicClass* Class = Cast<UDynamicClass>(UDeferredThing::StaticClass());
    ASSERT_NE(Class, nullptr);

    FillUsedAssetsFromProvider(Class, &ProvideAssets);

    // Four records give four slots: a record that resolves to nothing leaves a null and does not
    // shorten the array, so an index into UsedAssets is also the index of its record.
    ASSERT_EQ(Class->UsedAssets.Num(), 4);
    EXPECT_EQ(Class->UsedAssets[0], Present);
    EXPECT_EQ(Class->UsedAssets[1], nullptr) << "an asset that is not there";
    EXPECT_EQ(Class->UsedAssets[2], nullptr) << "a record that names no object";
    EXPECT_EQ(Class->UsedAssets[3], Present);
}

TEST_F(ClassDependencyTest, TheLoaderFindsAListByPackagePathOnly)
{
    RegisterDependencyListProvider("/Game/Tests/ListedThing", &ProvideOne);
    struct FCase
    {
        const char* PackagePath;
        bool bFound;
    };
    // The second path differs from the registered one only in case and still matches. The third
    // names an object inside the package, and that longer form is not accepted.
    for (const FCase& Case : {FCase{"/Game/Tests/ListedThing", true}, FCase{"/game/tests/listedthing", true},
                              FCase{"/Game/Tests/ListedThing.ListedThing_C", false}, FCase{"/Game/Tests/Unlisted", false}})
    {
        SCOPED_TRACE(Case.PackagePath);
        TArray<FDependencyRecord> Records;
        EXPECT_EQ(GetDependencyList(Case.PackagePath, Records), Case.bFound);
        // A failed lookup leaves the array empty. The assertion also guards the read of element 0
        // below.
        ASSERT_EQ(Records.Num(), Case.bFound ? 1 : 0);
        if (Case.bFound)
        {
            EXPECT_EQ(Records[0].Object.ObjectName, FName("One"));
            EXPECT_EQ(Records[0].RowIndex, 7);
        }
    }

    // A second provider under the same path takes the first one's place; a request appends.
    RegisterDependencyListProvider("/Game/Tests/ListedThing", &ProvideTwo);
    TArray<FDependencyRecord> Records;
    // Seeds the array to show that a request does not clear it: one record here plus two from
    // ProvideTwo gives 3. Had the first provider stayed in place, the count would be 2.
    Records.Add(FDependencyRecord{});
    ASSERT_TRUE(GetDependencyList("/Game/Tests/ListedThing", Records));
    ASSERT_EQ(Records.Num(), 3);
    EXPECT_EQ(Records[2].Object.ObjectName, FName("Two"));
}

TEST_F(ClassDependencyTest, StartUpRegistrationsAreRecordedInTheOrderTheyCame)
{
    const auto Entries = [] {
        // Indexed by the numeric value of an entry's kind, so these words must stay in the order
        // of that enumeration's values.
        const char* const Kinds[] = {"list", "module", "package", "class", "enum"};
        std::vector<std::string> Lines;
        for (const FStartupRegistrationEntry& Entry : GetStartupRegistrations())
        {
            Lines.push_back(std::string(Kinds[static_cast<int>(Entry.Kind)]) + " " + Entry.Name);
        }
        return Lines;
    };
    const std::vector<std::string> Before = Entries();
    // The test classes' own, made at static initialisation: the package before the class.
    const auto Package = std::find(Before.begin(), Before.end(), "package " + std::string(DeferredThingPackage));
    ASSERT_NE(Package, Before.end());
    // Guards the dereference of the following entry on the next line.
    ASSERT_NE(Package + 1, Before.end());
    EXPECT_EQ(*(Package + 1), "class " + std::string(DeferredThingPath));
    EXPECT_NE(std::find(Before.begin(), Before.end(), "module ObjectTestsModule"), Before.end());

    RegisterDependencyListProvider("/Game/Tests/Later", &ProvideOne);
    RegisterDynamicPackage("/Game/Tests/Later", "Later_C");

    const std::vector<std::string> After = Entries();
    // One line for each of the two calls, in call order. The package line holds only the path, so
    // the object name Later_C does not show in it.
    ASSERT_EQ(After.size(), Before.size() + 2);
    EXPECT_EQ(std::vector<std::string>(After.end() - 2, After.end()),
              (std::vector<std::string>{"list /Game/Tests/Later", "package /Game/Tests/Later"}));
}
} // namespace
