/*
 * Turns compact lists of table rows into the dependency records the engine asks for. Each class
 * has a constexpr list, and ProvidersOf instantiates two functions from it: one yields the used
 * assets, the other yields the same records followed by the further ones. Both go through
 * AppendRecord, which packs the ordering flags and joins them with the table row. Nothing is
 * cached, and records are appended to the caller's array in list order.
 */
#include "module/DependencyLists.h"

#include "module/DependencyTable.h"
#include "module/UsedAssets.h"

#include <algorithm>
#include <span>

namespace
{
// A class's lists, by row of the dependency table. A used asset orders its row's creation before
// the class is loaded (ordering flag 2) and does not order the default object. A further record
// orders its row's full load (flag 1) or its creation (flag 2) before the class is loaded, and may
// order its full load before the default object is created (flag 3).
struct FClassDependencyList
{
    std::span<const int16> UsedAssets;
    // Its order is the order of the records; the two lists that pick out rows from it are merely
    // searched, so their order has no effect.
    std::span<const int16> Further;
    // Flag 1 for the class on these rows, flag 2 on the others.
    std::span<const int16> LoadedBeforeClass;
    // Flag 3 for the default object on every further record but those of NotBeforeDefaultObject.
    bool bLoadedBeforeDefaultObject = false;
    std::span<const int16> NotBeforeDefaultObject = {};
};

// A linear search, repeated for each further row; the lists have a few dozen entries at most. An
// empty list holds nothing.
bool Holds(std::span<const int16> Rows, int16 Row)
{
    return std::find(Rows.begin(), Rows.end(), Row) != Rows.end();
}

// Flags 1 and 2 exclude each other for the class: a row gets exactly one of them. The default
// object gets flag 3 or no flag at all.
void AppendRecord(int16 Row, bool bLoadedBeforeClass, bool bLoadedBeforeDefaultObject, TArray<FDependencyRecord>& OutRecords)
{
    uint8 ClassFlags = 0;
    PackDependencyFlags(ClassFlags, bLoadedBeforeClass, !bLoadedBeforeClass, false, false);
    uint8 DefaultObjectFlags = 0;
    PackDependencyFlags(DefaultObjectFlags, false, false, bLoadedBeforeDefaultObject, false);
    FCompactDependency Compact;
    // Must come before the record is made, since the row index stored in Compact selects the table
    // row below.
    MakeCompactDependency(Compact, Row, ClassFlags, DefaultObjectFlags);
    FDependencyRecord Record;
    OutRecords.Add(MakeDependencyRecord(Record, GetDependencyTableRow(Compact.RowIndex), Compact));
}

// The list is a template argument because a provider receives nothing but the output array; each
// list thus gets a plain function of its own whose address can be stored.
template <const FClassDependencyList& List>
void ProvideUsedAssets(TArray<FDependencyRecord>& OutRecords)
{
    for (const int16 Row : List.UsedAssets)
    {
        AppendRecord(Row, false, false, OutRecords);
    }
}

template <const FClassDependencyList& List>
void ProvideDependencies(TArray<FDependencyRecord>& OutRecords)
{
    ProvideUsedAssets<List>(OutRecords);
    for (const int16 Row : List.Further)
    {
        // LoadedBeforeClass is consulted for further rows alone, so naming a used asset's row
        // there would change nothing. For the stacker, row 35 gives flags 2 and 3, row 17 gives 1
        // and 3, and row 71 gives 1 without 3.
        AppendRecord(Row, Holds(List.LoadedBeforeClass, Row),
                     List.bLoadedBeforeDefaultObject && !Holds(List.NotBeforeDefaultObject, Row), OutRecords);
    }
}

template <const FClassDependencyList& List>
constexpr FClassDependencyProviders ProvidersOf(const char* PackagePath)
{
    return {PackagePath, &ProvideUsedAssets<List>, &ProvideDependencies<List>};
}

// --- The table of lists (the used assets of each class stand with its positions, module/UsedAssets.h) ---

// BP_BookStacker_C
constexpr int16 StackerFurther[] = {35, 45, 17, 3,  71, 24, 9,  13, 22, 23, 19, 20, 34, 18, 36, 37, 38, 39, 31, 40, 14,
                                    25, 16, 32, 8,  41, 42, 43, 44, 30, 2,  0,  4,  5,  1,  6,  7,  10, 11, 12, 15, 21,
                                    26, 27, 28, 29, 33, 51, 52, 53, 54, 55, 56, 57, 58, 59, 46, 47, 48, 49, 50, 60};
constexpr int16 StackerLoadedBeforeClass[] = {17, 3, 71, 24, 60};
// Both rows also stand in StackerLoadedBeforeClass, so they are fully loaded before the class but
// place no order on the default object.
constexpr int16 StackerNotBeforeDefaultObject[] = {71, 60};
// With no used assets, the stacker's used-asset provider adds no record and its dependency list
// begins with row 35.
constexpr FClassDependencyList StackerList{.UsedAssets = {},
                                           .Further = StackerFurther,
                                           .LoadedBeforeClass = StackerLoadedBeforeClass,
                                           .bLoadedBeforeDefaultObject = true,
                                           .NotBeforeDefaultObject = StackerNotBeforeDefaultObject};

// BP_MasterBook_C
constexpr int16 BookFurther[] = {17, 22, 23, 19, 20, 18, 36, 37, 3,  24, 39, 31, 40, 9,  14, 13, 25, 16, 32, 8,  43,
                                 44, 30, 2,  0,  4,  5,  1,  6,  7,  10, 11, 12, 15, 21, 26, 27, 28, 29, 33, 50, 51,
                                 52, 53, 54, 55, 56, 57, 58, 59, 46, 47, 48, 49, 61, 65, 66, 67, 68, 69, 70, 64};
constexpr int16 BookLoadedBeforeClass[] = {17, 22, 19, 18, 36, 37, 3, 24, 31, 32, 66, 67, 68, 69, 70, 64};
// bLoadedBeforeDefaultObject stays false, so no book record carries flag 3: row 17 gives flag 1
// alone, and row 23 gives flag 2 alone.
constexpr FClassDependencyList BookList{.UsedAssets = BookUsedAsset::Rows, .Further = BookFurther, .LoadedBeforeClass = BookLoadedBeforeClass};

// BP_MasterCapturePage_C
constexpr int16 CaptureFurther[] = {17, 46, 47, 48, 49, 50, 51, 52, 53, 3,  16, 26, 27, 28, 54, 32, 14, 13, 55, 24, 56,
                                    57, 58, 29, 18, 19, 20, 21, 22, 23, 25, 8,  30, 31, 33, 34, 35, 36, 37, 38, 39, 40,
                                    9,  41, 42, 43, 44, 45, 2,  0,  4,  5,  1,  6,  7,  10, 11, 12, 15, 61, 62};
constexpr int16 CaptureLoadedBeforeClass[] = {17, 46, 47, 3, 26, 27, 28, 32, 24, 62};
// Used assets come from the table that also defines their positions, so both providers start with
// the same rows in the same order.
constexpr FClassDependencyList CaptureList{
    .UsedAssets = CapturePageUsedAsset::Rows, .Further = CaptureFurther, .LoadedBeforeClass = CaptureLoadedBeforeClass};

// BP_MasterPage_C
constexpr int16 PageFurther[] = {17, 18, 19, 20, 22, 23, 3,  24, 13, 25, 26, 27, 28, 16, 14, 8,  29, 30, 31, 32, 34,
                                 35, 36, 37, 38, 39, 40, 9,  41, 42, 43, 44, 45, 2,  0,  4,  5,  1,  6,  7,  10, 11,
                                 12, 15, 51, 52, 53, 54, 55, 56, 57, 58, 59, 46, 47, 48, 49, 50, 63, 60, 62, 64};
// Each row here also occurs in PageFurther; one that did not would be ignored silently.
constexpr int16 PageLoadedBeforeClass[] = {17, 18, 19, 22, 3, 24, 26, 27, 28, 32, 62, 64};
constexpr FClassDependencyList PageList{.UsedAssets = PageUsedAsset::Rows, .Further = PageFurther, .LoadedBeforeClass = PageLoadedBeforeClass};

// Widget_Book_Debug_C
constexpr int16 PanelFurther[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                  22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                                  42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
// Six of the sixty further rows, 2 to 61, get flag 1; the other fifty-four get flag 2.
constexpr int16 PanelLoadedBeforeClass[] = {3, 5, 7, 12, 15, 16};
constexpr FClassDependencyList PanelList{.UsedAssets = PanelUsedAsset::Rows, .Further = PanelFurther, .LoadedBeforeClass = PanelLoadedBeforeClass};
} // namespace

// These five objects are constant-initialised and have external linkage through the header, so the
// class records can read their UsedAssets member whenever a class is filled.
constinit const FClassDependencyProviders StackerDependencies = ProvidersOf<StackerList>("/Game/Velloquint/BP_BookStacker");
constinit const FClassDependencyProviders BookDependencies = ProvidersOf<BookList>("/Game/Velloquint/BP_MasterBook");
constinit const FClassDependencyProviders CapturePageDependencies = ProvidersOf<CaptureList>("/Game/Velloquint/BP_MasterCapturePage");
constinit const FClassDependencyProviders PageDependencies = ProvidersOf<PageList>("/Game/Velloquint/BP_MasterPage");
constinit const FClassDependencyProviders PanelDependencies = ProvidersOf<PanelList>("/Game/Velloquint/Debug/Widget_Book_Debug");

// Registers the full list; the used-asset provider reaches the engine separately, through
// FillClassReferenceData.
void RegisterDependencyList(const FClassDependencyProviders& Providers)
{
    RegisterDependencyListProvider(Providers.PackagePath, Providers.Dependencies);
}
