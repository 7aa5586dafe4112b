/*
 * Turns a constant list of object names, written as plain text, into engine name records that
 * other code reads by row index. The text rows are compiled in; Rows() converts them on first use
 * into one shared table, and GetDependencyTableRow hands out references into it, with a separate
 * empty record for index -1. The remaining functions work on small records outside the table:
 * PackDependencyFlags prepares a flag byte, MakeCompactDependency stores such bytes beside a row
 * index, and MakeDependencyRecord joins a compact record with its row. No call has to come first,
 * since the first lookup builds the table if BuildDependencyTable has not.
 */
#include "module/DependencyTable.h"

#include "Core/Assert.h"
#include "Core/String.h"

#include <array>
#include <string_view>

namespace
{
// A row as written: the package is Folder/Package; the class lies in the class package its class
// name implies, unless the row names one.
struct FRowText
{
    // Written without a trailing slash, because MakeRow puts one between this and Package.
    const char* Folder;
    const char* Package;
    const char* Object;
    const char* Class;
    // Null lets ClassPackageOf choose from the class name. Rows 4 and 6 fill it in because their
    // class is itself an asset class: the fallback would place Widget_Book_PageInfo_C in
    // /Script/Engine.
    const char* ClassPackage = nullptr;
};

// A row's position is its index; the numbers in the comments are labels that nothing checks.
// Used-asset lists refer to rows by these numbers (34 is SK_Cover in BookUsedAsset::Rows), so
// inserting, removing or reordering a row silently redirects them. Append new rows and raise
// NumDependencyTableRows with them: too many rows fail to compile, but too few leave the last ones
// with null pointers and no compile error.
constexpr FRowText RowTexts[NumDependencyTableRows] = {
    /*  0 */ {"/Game/Velloquint/Debug", "Widget_Book_PageInfo", "Widget_Book_PageInfo_C", "WidgetBlueprintGeneratedClass"},
    /*  1 */ {"/Game/Velloquint/Debug", "Widget_Book_QueIndex", "Widget_Book_QueIndex_C", "WidgetBlueprintGeneratedClass"},
    /*  2 */ {"/Engine/EngineFonts", "Roboto", "Roboto", "Font"},
    /*  3 */ {"/Script", "Engine", "PointerToUberGraphFrame", "ScriptStruct"},
    /*  4 */ {"/Game/Velloquint/Debug", "Widget_Book_PageInfo", "Default__Widget_Book_PageInfo_C", "Widget_Book_PageInfo_C",
              "/Game/Velloquint/Debug/Widget_Book_PageInfo"},
    /*  5 */ {"/Script", "Engine", "FormatArgumentData", "ScriptStruct"},
    /*  6 */ {"/Game/Velloquint/Debug", "Widget_Book_QueIndex", "Default__Widget_Book_QueIndex_C", "Widget_Book_QueIndex_C",
              "/Game/Velloquint/Debug/Widget_Book_QueIndex"},
    /*  7 */ {"/Script", "UMG", "VerticalBoxSlot", "Class"},
    /*  8 */ {"/Script", "UMG", "WidgetBlueprintLibrary", "Class"},
    /*  9 */ {"/Script", "Engine", "KismetArrayLibrary", "Class"},
    /* 10 */ {"/Script", "Engine", "KismetStringLibrary", "Class"},
    /* 11 */ {"/Script", "Engine", "KismetTextLibrary", "Class"},
    /* 12 */ {"/Script", "UMG", "VerticalBox", "Class"},
    /* 13 */ {"/Script", "Engine", "KismetMathLibrary", "Class"},
    /* 14 */ {"/Script", "Engine", "KismetSystemLibrary", "Class"},
    /* 15 */ {"/Script", "UMG", "TextBlock", "Class"},
    /* 16 */ {"/Script", "UMG", "UserWidget", "Class"},
    /* 17 */ {"/Script", "Engine", "SceneComponent", "Class"},
    /* 18 */ {"/Script", "Engine", "ArrowComponent", "Class"},
    /* 19 */ {"/Script", "Engine", "SkeletalMeshComponent", "Class"},
    /* 20 */ {"/Script", "ClothingSystemRuntime", "ClothingSimulationFactoryNv", "Class"},
    /* 21 */ {"/Game/Velloquint/Mesh/SkeletonMesh", "SK_Page", "SK_Page", "SkeletalMesh"},
    /* 22 */ {"/Script", "Engine", "BoxComponent", "Class"},
    /* 23 */ {"/Script", "NavigationSystem", "NavArea_Obstacle", "Class"},
    /* 24 */ {"/Script", "Engine", "Actor", "Class"},
    /* 25 */ {"/Script", "Engine", "GameplayStatics", "Class"},
    /* 26 */ {"/Script", "Engine", "TextureMipGenSettings", "Enum"},
    /* 27 */ {"/Script", "Engine", "TextureGroup", "Enum"},
    /* 28 */ {"/Script", "Engine", "ETextureRenderTargetFormat", "Enum"},
    /* 29 */ {"/Script", "Engine", "MaterialInstanceDynamic", "Class"},
    /* 30 */ {"/Script", "Engine", "MaterialInterface", "Class"},
    /* 31 */ {"/Script", "Engine", "HitResult", "ScriptStruct"},
    /* 32 */ {"/Script", "Engine", "TimerHandle", "ScriptStruct"},
    /* 33 */ {"/Game/Velloquint/Materials", "MI_Book_Page", "MI_Book_Page", "MaterialInstanceConstant"},
    /* 34 */ {"/Game/Velloquint/Mesh/SkeletonMesh", "SK_Cover", "SK_Cover", "SkeletalMesh"},
    /* 35 */ {"/Game/Velloquint/Materials", "M_Book_Cover", "M_Book_Cover", "Material"},
    /* 36 */ {"/Script", "Engine", "SphereComponent", "Class"},
    /* 37 */ {"/Script", "Engine", "StaticMeshComponent", "Class"},
    /* 38 */ {"/Game/Velloquint/Mesh/StaticMesh", "SM_PagesFake", "SM_PagesFake", "StaticMesh"},
    /* 39 */ {"/Script", "Engine", "PrimitiveComponent", "Class"},
    /* 40 */ {"/Script", "Engine", "Character", "Class"},
    /* 41 */ {"/Game/Velloquint/Mesh/Animation", "Anim_Cover_Play", "Anim_Cover_Play", "AnimSequence"},
    /* 42 */ {"/Game/Velloquint/Mesh/Animation", "Anim_Page_Folding", "Anim_Page_Folding", "AnimSequence"},
    /* 43 */ {"/Script", "Engine", "AnimationAsset", "Class"},
    /* 44 */ {"/Script", "Engine", "ECollisionEnabled", "Enum"},
    /* 45 */ {"/Game/Velloquint/Materials", "MI_Book_Pages_Fake", "MI_Book_Pages_Fake", "MaterialInstanceConstant"},
    /* 46 */ {"/Script", "Engine", "SceneCaptureComponent2D", "Class"},
    /* 47 */ {"/Script", "UMG", "WidgetComponent", "Class"},
    /* 48 */ {"/Engine/EngineMaterials", "Widget3DPassThrough_Translucent", "Widget3DPassThrough_Translucent", "MaterialInstanceConstant"},
    /* 49 */ {"/Engine/EngineMaterials", "Widget3DPassThrough_Translucent_OneSided", "Widget3DPassThrough_Translucent_OneSided",
              "MaterialInstanceConstant"},
    /* 50 */ {"/Engine/EngineMaterials", "Widget3DPassThrough_Opaque", "Widget3DPassThrough_Opaque", "MaterialInstanceConstant"},
    /* 51 */ {"/Engine/EngineMaterials", "Widget3DPassThrough_Opaque_OneSided", "Widget3DPassThrough_Opaque_OneSided",
              "MaterialInstanceConstant"},
    /* 52 */ {"/Engine/EngineMaterials", "Widget3DPassThrough_Masked", "Widget3DPassThrough_Masked", "MaterialInstanceConstant"},
    /* 53 */ {"/Engine/EngineMaterials", "Widget3DPassThrough_Masked_OneSided", "Widget3DPassThrough_Masked_OneSided",
              "MaterialInstanceConstant"},
    /* 54 */ {"/Script", "Engine", "Texture2D", "Class"},
    /* 55 */ {"/Script", "Engine", "SceneCaptureComponent", "Class"},
    /* 56 */ {"/Script", "Engine", "TextureRenderTarget2D", "Class"},
    /* 57 */ {"/Script", "Engine", "KismetRenderingLibrary", "Class"},
    /* 58 */ {"/Script", "Engine", "Texture", "Class"},
    /* 59 */ {"/Game/Velloquint/Materials", "M_Book_Page", "M_Book_Page", "Material"},
    /* 60 */ {"/Game/Velloquint", "BP_MasterBook", "BP_MasterBook_C", "DynamicClass"},
    /* 61 */ {"/Game/Velloquint", "BP_MasterPage", "BP_MasterPage_C", "DynamicClass"},
    /* 62 */ {"/Game/Velloquint/Data", "E_WidgetPageResolution", "E_WidgetPageResolution", "Enum"},
    /* 63 */ {"/Game/Velloquint", "BP_MasterCapturePage", "BP_MasterCapturePage_C", "DynamicClass"},
    /* 64 */ {"/Game/Velloquint/Data", "E_AddPage", "E_AddPage", "Enum"},
    /* 65 */ {"/Game/Velloquint/Debug", "Widget_Book_Debug", "Widget_Book_Debug_C", "DynamicClass"},
    /* 66 */ {"/Game/Velloquint/Data", "E_Spawn", "E_Spawn", "Enum"},
    /* 67 */ {"/Game/Velloquint/Data", "E_PageSide", "E_PageSide", "Enum"},
    /* 68 */ {"/Game/Velloquint/Data", "E_BookPhysics", "E_BookPhysics", "Enum"},
    /* 69 */ {"/Game/Velloquint/Data", "E_GoToSelection", "E_GoToSelection", "Enum"},
    /* 70 */ {"/Game/Velloquint/Data", "E_TurnDirection", "E_TurnDirection", "Enum"},
    /* 71 */ {"/Script", "Engine", "ChildActorComponent", "Class"},
};

// The package of the engine's classes of that name.
const char* ClassPackageOf(std::string_view ClassName)
{
    // The comparison is exact, including case. DynamicClass belongs here because converted
    // blueprint classes such as BP_MasterBook_C (row 60) are rows of that class.
    if (ClassName == "Class" || ClassName == "ScriptStruct" || ClassName == "Enum" || ClassName == "DynamicClass")
    {
        return "/Script/CoreUObject";
    }
    if (ClassName == "WidgetBlueprintGeneratedClass")
    {
        return "/Script/UMG";
    }
    // Everything else falls through to the engine package, for example Font, SkeletalMesh,
    // Material and AnimSequence. A row whose class lives elsewhere needs its own case above or an
    // explicit ClassPackage, as no error marks a wrong guess.
    return "/Script/Engine";
}

// Row 2 becomes package /Engine/EngineFonts/Roboto, object Roboto, class package /Script/Engine
// and class Font. Row 3 becomes package /Script/Engine, object PointerToUberGraphFrame, class
// package /Script/CoreUObject and class ScriptStruct.
FDependencyObjectRef MakeRow(const FRowText& Text)
{
    // Folder is wrapped in FString first, since two plain C strings cannot be joined with +. The
    // outer stays NAME_None for every row: objects are named directly within their package.
    return FDependencyObjectRef{
        .PackageName = FName(FString(Text.Folder) + "/" + Text.Package),
        .ObjectName = FName(Text.Object),
        .ClassPackageName = FName(Text.ClassPackage != nullptr ? Text.ClassPackage : ClassPackageOf(Text.Class)),
        .ClassName = FName(Text.Class),
        .OuterName = NAME_None,
    };
}

// A function-local static is initialised on the first call, and C++ makes other threads wait until
// that is finished. The text rows are constexpr, so they are ready even when this first call comes
// during static initialisation, as it can through BuildDependencyTable.
const std::array<FDependencyObjectRef, NumDependencyTableRows>& Rows()
{
    // Filling the array inside a lambda lets the finished table be const.
    static const std::array<FDependencyObjectRef, NumDependencyTableRows> Table = [] {
        std::array<FDependencyObjectRef, NumDependencyTableRows> Built;
        for (int16 Index = 0; Index < NumDependencyTableRows; ++Index)
        {
            Built[static_cast<std::size_t>(Index)] = MakeRow(RowTexts[Index]);
        }
        return Built;
    }();
    return Table;
}
} // namespace

void BuildDependencyTable()
{
    // The result is dropped on purpose; the call is made for its side effect of building the table
    // at a chosen moment. Once the table exists, a further call changes nothing.
    Rows();
}

const FDependencyObjectRef& GetDependencyTableRow(int16 Index)
{
    // This test has to precede the range check, which -1 would fail, and the cast below, which
    // would turn -1 into a huge position.
    if (Index == EmptyDependencyRow)
    {
        // Made on first use, once, whichever thread asks first.
        static const FDependencyObjectRef EmptyRow;
        return EmptyRow;
    }
    // The lists hold no other index; anything else is a fault of the module's own records.
    ENGINE_CHECK(Index >= 0 && Index < NumDependencyTableRows);
    // std::array's operator[] does not test its argument, so the range check has to stay ahead of
    // it. The reference points into static storage and may be kept by the caller.
    return Rows()[static_cast<std::size_t>(Index)];
}

// Overwrites all three fields, so a reused record keeps nothing old, and returns the same record
// so that the call can stand inside another expression. The index is not tested here; a wrong one
// shows up when it reaches GetDependencyTableRow.
FCompactDependency& MakeCompactDependency(FCompactDependency& Record, int16 RowIndex, uint8 ClassFlags, uint8 DefaultObjectFlags)
{
    Record.RowIndex = RowIndex;
    Record.ClassFlags = ClassFlags;
    Record.DefaultObjectFlags = DefaultObjectFlags;
    return Record;
}

uint8 PackDependencyFlags(uint8& FlagByte, bool bFlag1, bool bFlag2, bool bFlag3, bool bFlag4)
{
    // Each flag takes its own bit: true, false, true, false gives 1 + 4 = 5.
    const uint8 Flags = static_cast<uint8>((bFlag1 ? 1u : 0u) | (bFlag2 ? 2u : 0u) | (bFlag3 ? 4u : 0u) | (bFlag4 ? 8u : 0u));
    // The low half is cleared before the new flags go in, so a false flag also removes a bit set
    // earlier. With flags 5, a byte of 0xA3 becomes 0xA5; a plain OR would have left 0xA7.
    FlagByte = static_cast<uint8>((FlagByte & 0xF0u) | Flags);
    return FlagByte;
}

// Row and Compact arrive separately and are not compared, so the caller must pass the row that
// Compact.RowIndex names. Otherwise the record would carry one object's names with another's
// index.
FDependencyRecord& MakeDependencyRecord(FDependencyRecord& Record, const FDependencyObjectRef& Row, const FCompactDependency& Compact)
{
    Record.Object = Row;
    Record.ClassFlags = Compact.ClassFlags;
    Record.DefaultObjectFlags = Compact.DefaultObjectFlags;
    Record.RowIndex = Compact.RowIndex;
    return Record;
}
