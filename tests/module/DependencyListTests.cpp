// The classes' dependency lists as the engine's loader gets them by package path, and the
// used-asset lists the class initialisers fill from them, held against the table of lists.

#include "BookWorldFixture.h"

#include "module/DependencyLists.h"
#include "module/DependencyTable.h"

#include "book/BP_BookStacker.h"
#include "book/BP_MasterCapturePage.h"
#include "debug_overlay/Widget_Book_Debug.h"

#include "Object/ClassDependencies.h"
#include "World/EngineReset.h"
#include "World/SkeletalMeshComponent.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
// Adds nothing of its own. TEST_F takes the suite name from this class, while World, SpawnBook and
// SpawnPage come from FBookWorldTest.
class DependencyListTest : public FBookWorldTest
{
};

// One class's expected list. A record's position matters as well as its row: the list must be
// UsedAssets followed by Further, each in the order written here.
struct FListCase
{
    // Used only to label failures; the list is requested by PackagePath.
    const char* Class;
    const char* PackagePath;
    // Lets the test call the used-asset provider directly and compare its output with the start of
    // the full list.
    const FClassDependencyProviders* Providers;
    // The class's own row; -1 when it has none.
    int16 OwnRow;
    // Must equal UsedAssets.size() + Further.size(), which the test checks before indexing. For
    // BP_MasterBook_C that is 6 + 62 = 68. A row added to either vector needs this number raised
    // too.
    int32 Count;
    // Rows expected at the front of the list. They carry ClassFlags 0x2 and DefaultObjectFlags
    // 0x0, whatever the ordering fields below say.
    std::vector<int16> UsedAssets;
    std::vector<int16> Further;
    // Ordering flag 1 for the class on these further rows, flag 2 on the others.
    std::vector<int16> LoadedBeforeClass;
    // Ordering flag 3 for the default object on every further record but those of NoDefaultObjectFlag.
    bool bDefaultObjectFlag3;
    // Read only when bDefaultObjectFlag3 is true; otherwise no record is expected to have flag 3
    // and this stays empty.
    std::vector<int16> NoDefaultObjectFlag;
};

// The table of lists.
const FListCase Lists[] = {
    {.Class = "BP_BookStacker_C",
     .PackagePath = "/Game/Velloquint/BP_BookStacker",
     .Providers = &StackerDependencies,
     .OwnRow = -1,
     .Count = 62,
     .UsedAssets = {},
     .Further = {35, 45, 17, 3, 71, 24, 9, 13, 22, 23, 19, 20, 34, 18, 36, 37, 38, 39, 31, 40,
                  14, 25, 16, 32, 8, 41, 42, 43, 44, 30, 2, 0, 4, 5, 1, 6, 7, 10, 11, 12,
                  15, 21, 26, 27, 28, 29, 33, 51, 52, 53, 54, 55, 56, 57, 58, 59, 46, 47, 48, 49,
                  50, 60},
     .LoadedBeforeClass = {17, 3, 71, 24, 60},
     .bDefaultObjectFlag3 = true,
     .NoDefaultObjectFlag = {71, 60}},
    {.Class = "BP_MasterBook_C",
     .PackagePath = "/Game/Velloquint/BP_MasterBook",
     .Providers = &BookDependencies,
     .OwnRow = 60,
     .Count = 68,
     .UsedAssets = {34, 35, 38, 45, 42, 41},
     .Further = {17, 22, 23, 19, 20, 18, 36, 37, 3, 24, 39, 31, 40, 9, 14, 13, 25, 16, 32, 8,
                  43, 44, 30, 2, 0, 4, 5, 1, 6, 7, 10, 11, 12, 15, 21, 26, 27, 28, 29, 33,
                  50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 46, 47, 48, 49, 61, 65, 66, 67, 68, 69,
                  70, 64},
     .LoadedBeforeClass = {17, 22, 19, 18, 36, 37, 3, 24, 31, 32, 66, 67, 68, 69, 70, 64},
     .bDefaultObjectFlag3 = false,
     .NoDefaultObjectFlag = {}},
    {.Class = "BP_MasterCapturePage_C",
     .PackagePath = "/Game/Velloquint/BP_MasterCapturePage",
     .Providers = &CapturePageDependencies,
     .OwnRow = 63,
     .Count = 62,
     .UsedAssets = {59},
     .Further = {17, 46, 47, 48, 49, 50, 51, 52, 53, 3, 16, 26, 27, 28, 54, 32, 14, 13, 55, 24,
                  56, 57, 58, 29, 18, 19, 20, 21, 22, 23, 25, 8, 30, 31, 33, 34, 35, 36, 37, 38,
                  39, 40, 9, 41, 42, 43, 44, 45, 2, 0, 4, 5, 1, 6, 7, 10, 11, 12, 15, 61,
                  62},
     .LoadedBeforeClass = {17, 46, 47, 3, 26, 27, 28, 32, 24, 62},
     .bDefaultObjectFlag3 = false,
     .NoDefaultObjectFlag = {}},
    {.Class = "BP_MasterPage_C",
     .PackagePath = "/Game/Velloquint/BP_MasterPage",
     .Providers = &PageDependencies,
     .OwnRow = 61,
     .Count = 64,
     .UsedAssets = {21, 33},
     .Further = {17, 18, 19, 20, 22, 23, 3, 24, 13, 25, 26, 27, 28, 16, 14, 8, 29, 30, 31, 32,
                  34, 35, 36, 37, 38, 39, 40, 9, 41, 42, 43, 44, 45, 2, 0, 4, 5, 1, 6, 7,
                  10, 11, 12, 15, 51, 52, 53, 54, 55, 56, 57, 58, 59, 46, 47, 48, 49, 50, 63, 60,
                  62, 64},
     .LoadedBeforeClass = {17, 18, 19, 22, 3, 24, 26, 27, 28, 32, 62, 64},
     .bDefaultObjectFlag3 = false,
     .NoDefaultObjectFlag = {}},
    {.Class = "Widget_Book_Debug_C",
     .PackagePath = "/Game/Velloquint/Debug/Widget_Book_Debug",
     .Providers = &PanelDependencies,
     .OwnRow = 65,
     .Count = 62,
     .UsedAssets = {0, 1},
     .Further = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                  22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                  42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61},
     .LoadedBeforeClass = {3, 5, 7, 12, 15, 16},
     .bDefaultObjectFlag3 = false,
     .NoDefaultObjectFlag = {}},
};

bool Holds(const std::vector<int16>& Rows, int16 Row)
{
    return std::find(Rows.begin(), Rows.end(), Row) != Rows.end();
}

// Compares the five names one by one, so two records with the same object name but a different
// class or outer count as different.
bool SameNames(const FDependencyObjectRef& A, const FDependencyObjectRef& B)
{
    return A.PackageName == B.PackageName && A.ObjectName == B.ObjectName && A.ClassPackageName == B.ClassPackageName &&
           A.ClassName == B.ClassName && A.OuterName == B.OuterName;
}

// Walks the records in order and derives each one's expected row and flags from its position, then
// checks the used-asset provider and a second request against the same list.
TEST_F(DependencyListTest, EveryClassListsItsRowsWithTheirOrderingFlagsAsTheTableOfListsSays)
{
    for (const FListCase& Case : Lists)
    {
        SCOPED_TRACE(Case.Class);
        TArray<FDependencyRecord> Records;
        EXPECT_TRUE(GetDependencyList(Case.PackagePath, Records));
        EXPECT_EQ(Records.Num(), Case.Count);
        // EXPECT_EQ reports a mismatch but does not stop the test. Skipping to the next class
        // keeps the loop below from indexing past the expected rows, and the remaining classes
        // still get checked.
        if (Records.Num() != Case.Count)
        {
            continue;
        }
        EXPECT_EQ(Case.UsedAssets.size() + Case.Further.size(), static_cast<std::size_t>(Case.Count));
        // Guards against a mistake in the expected table itself: with too few rows, the lookup by
        // position would run off the end of Further.
        if ((Case.UsedAssets.size() + Case.Further.size()) != static_cast<std::size_t>(Case.Count))
        {
            continue;
        }

        std::set<int16> Seen;
        for (int32 Index = 0; Index < Records.Num(); ++Index)
        {
            const FDependencyRecord& Record = Records[Index];
            const std::size_t Position = static_cast<std::size_t>(Index);
            const bool bUsedAsset = Position < Case.UsedAssets.size();
            // Positions past the used assets are shifted back by their number. For
            // BP_MasterBook_C, record 2 is UsedAssets[2], row 38, and record 7 is Further[7 - 6],
            // row 22.
            const int16 Row = bUsedAsset ? Case.UsedAssets[Position] : Case.Further[Position - Case.UsedAssets.size()];
            SCOPED_TRACE(testing::Message() << "record " << Index << ", row " << Row);
            EXPECT_EQ(Record.RowIndex, Row);
            EXPECT_TRUE(SameNames(Record.Object, GetDependencyTableRow(Row)));
            const bool bLoadedBeforeClass = !bUsedAsset && Holds(Case.LoadedBeforeClass, Row);
            // Flag 1 is the bit 0x1 and flag 2 the bit 0x2. The whole value is compared, so a
            // record with both bits set fails. Row 22 of BP_MasterBook_C is in LoadedBeforeClass
            // and expects 0x1; its row 23 is not and expects 0x2.
            EXPECT_EQ(Record.ClassFlags, bLoadedBeforeClass ? 0x1 : 0x2);
            const bool bDefaultObjectFlag = !bUsedAsset && Case.bDefaultObjectFlag3 && !Holds(Case.NoDefaultObjectFlag, Row);
            // Flag 3 is the bit 0x4. For BP_BookStacker_C row 35 expects 0x4, while rows 71 and 60
            // are excepted and expect 0x0.
            EXPECT_EQ(Record.DefaultObjectFlags, bDefaultObjectFlag ? 0x4 : 0x0);
            // The second member of insert's result is false when the row was already in the set,
            // which is how a repeat shows up.
            EXPECT_TRUE(Seen.insert(Record.RowIndex).second) << "no list holds a row twice";
            // An OwnRow of -1 matches none of the expected rows, so this check has no effect for a
            // class without a row.
            EXPECT_NE(Record.RowIndex, Case.OwnRow) << "no class lists its own row";
            EXPECT_EQ(Record.Object.ObjectName.ToString().find("E_CoverState"), std::string::npos);
        }

        // The used-asset provider gives the list's first records, and each request builds the
        // list anew.
        TArray<FDependencyRecord> UsedAssets;
        Case.Providers->UsedAssets(UsedAssets);
        EXPECT_EQ(UsedAssets.Num(), static_cast<int32>(Case.UsedAssets.size()));
        if (UsedAssets.Num() != static_cast<int32>(Case.UsedAssets.size()))
        {
            continue;
        }
        // Only the leading records are compared, since the full list continues with the further
        // rows.
        for (int32 Index = 0; Index < UsedAssets.Num(); ++Index)
        {
            EXPECT_EQ(UsedAssets[Index].RowIndex, Records[Index].RowIndex);
            EXPECT_EQ(UsedAssets[Index].ClassFlags, Records[Index].ClassFlags);
            EXPECT_EQ(UsedAssets[Index].DefaultObjectFlags, Records[Index].DefaultObjectFlags);
        }
        TArray<FDependencyRecord> Again;
        // Requests the same path into a fresh array. A list that piled up across requests would
        // come back longer, for example 136 records instead of 68.
        EXPECT_TRUE(GetDependencyList(Case.PackagePath, Again));
        EXPECT_EQ(Again.Num(), Records.Num());
        if (Again.Num() != Records.Num())
        {
            continue;
        }
    }
}

// The class initialiser's used-asset list: the object each used-asset record names, in order.
struct FUsedAssetCase
{
    // A function pointer rather than a class, so building this static table does not call
    // StaticClass; each test calls it when its engine state is ready.
    UClass* (*StaticClass)();
    const FClassDependencyProviders* Providers;
    // Full paths in package.object form, in the same order as the class's UsedAssets rows in
    // Lists.
    std::vector<const char*> Paths;
};

const FUsedAssetCase UsedAssetLists[] = {
    {&ABP_BookStacker_C::StaticClass, &StackerDependencies, {}},
    {&ABP_MasterBook_C::StaticClass,
     &BookDependencies,
     {"/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover.SK_Cover", "/Game/Velloquint/Materials/M_Book_Cover.M_Book_Cover",
      "/Game/Velloquint/Mesh/StaticMesh/SM_PagesFake.SM_PagesFake",
      "/Game/Velloquint/Materials/MI_Book_Pages_Fake.MI_Book_Pages_Fake",
      "/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding",
      "/Game/Velloquint/Mesh/Animation/Anim_Cover_Play.Anim_Cover_Play"}},
    {&ABP_MasterCapturePage_C::StaticClass, &CapturePageDependencies, {"/Game/Velloquint/Materials/M_Book_Page.M_Book_Page"}},
    {&ABP_MasterPage_C::StaticClass,
     &PageDependencies,
     {"/Game/Velloquint/Mesh/SkeletonMesh/SK_Page.SK_Page", "/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page"}},
    {&UWidget_Book_Debug_C::StaticClass,
     &PanelDependencies,
     {"/Game/Velloquint/Debug/Widget_Book_PageInfo.Widget_Book_PageInfo_C", "/Game/Velloquint/Debug/Widget_Book_QueIndex.Widget_Book_QueIndex_C"}},
};

// Turns the class's list into comparable text. A null entry becomes "none" instead of being
// dropped, so length and positions are kept. Class must be a UDynamicClass, as the cast result is
// used directly.
std::vector<std::string> UsedAssetPaths(UClass* Class)
{
    std::vector<std::string> Paths;
    for (const UObject* Asset : Cast<UDynamicClass>(Class)->UsedAssets)
    {
        Paths.push_back(Asset != nullptr ? Asset->GetPathName() : "none");
    }
    return Paths;
}

TEST_F(DependencyListTest, TheClassInitialiserFillsTheUsedAssetListFromTheUsedAssetRecords)
{
    for (const FUsedAssetCase& Case : UsedAssetLists)
    {
        UClass* Class = Case.StaticClass();
        SCOPED_TRACE(Class->GetName());
        // The returned object is dropped; the call is made for its effect, and the used-asset list
        // is read only once the default object exists.
        Class->GetDefaultObject();
        // Converts to std::string so that the comparison is by text and not by pointer.
        const std::vector<std::string> Expected(Case.Paths.begin(), Case.Paths.end());
        EXPECT_EQ(UsedAssetPaths(Class), Expected);

        TArray<FDependencyRecord> Records;
        Case.Providers->UsedAssets(Records);
        EXPECT_EQ(Records.Num(), static_cast<int32>(Expected.size()));
        if (Records.Num() != static_cast<int32>(Expected.size()))
        {
            continue;
        }
        for (int32 Index = 0; Index < Records.Num(); ++Index)
        {
            // A record stores package and object names separately, so they are joined with a dot
            // to match the path, as in "/Game/Velloquint/Materials/M_Book_Page" and "M_Book_Page".
            EXPECT_EQ(Records[Index].Object.PackageName.ToString() + "." + Records[Index].Object.ObjectName.ToString(),
                      Expected[static_cast<std::size_t>(Index)]);
        }
    }
}

TEST_F(DependencyListTest, UsedAssetsTheEngineCannotFindAreNoneAndTheClassesStillBuild)
{
    // An engine without the content: the assets are nowhere.
    ResetEngineForTests();
    // The order counts: reset first, then a new world, begun before any actor is spawned. World is
    // the fixture's member, not a local.
    World = UWorld::CreateWorld();
    World->BeginPlay();
    for (const FUsedAssetCase& Case : UsedAssetLists)
    {
        UClass* Class = Case.StaticClass();
        SCOPED_TRACE(Class->GetName());
        Class->GetDefaultObject();
        // A missing asset must leave an empty entry, not shorten the list: six times "none" for
        // ABP_MasterBook_C, and an empty list for ABP_BookStacker_C.
        EXPECT_EQ(UsedAssetPaths(Class), std::vector<std::string>(Case.Paths.size(), "none"));
    }
    const ABP_MasterBook_C* Book = SpawnBook();
    // The mesh component itself must still exist, since it is dereferenced here; only the mesh it
    // would show is absent.
    EXPECT_EQ(Book->CoverSkeletonMesh->GetSkeletalMesh(), nullptr);
    EXPECT_EQ(Book->CoverMaterial, nullptr);
    const ABP_MasterPage_C* Page = SpawnPage();
    EXPECT_EQ(Page->PageMaterial, nullptr);
}
} // namespace
