// The module's dependency table and its record forms, held against the table they are written from.

#include "module/DependencyTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Compares what GetDependencyTableRow returns with a hand-written list of names, then checks the
// small records that are built from a row. Rows drives the first test; the others call the module
// directly. Data runs one way: a row number selects a row of names, MakeCompactDependency pairs
// that number with two flag bytes, and MakeDependencyRecord joins the row's names to the compact
// record's number and flags. Rows are handed out by reference, so the tests compare addresses as
// well as contents.
struct FRowCase
{
    // Passed to GetDependencyTableRow as the index, so the lookup goes by this number and not by
    // the entry's position in Rows. The numbers must run from 0 to 71 without a repeat, because
    // the size check in the test would not notice one row listed twice in place of another.
    int16 Row;
    const char* PackageName;
    const char* ObjectName;
    // Need not be a script package. Row 4 is a default object whose class is itself row 0 of the
    // table, so this field repeats row 0's package and ClassName repeats row 0's object name.
    const char* ClassPackageName;
    const char* ClassName;
};

// The table of rows, each with the package its folder and name make and the class package its
// class implies (or names).
const FRowCase Rows[] = {
    {0, "/Game/Velloquint/Debug/Widget_Book_PageInfo", "Widget_Book_PageInfo_C", "/Script/UMG", "WidgetBlueprintGeneratedClass"},
    {1, "/Game/Velloquint/Debug/Widget_Book_QueIndex", "Widget_Book_QueIndex_C", "/Script/UMG", "WidgetBlueprintGeneratedClass"},
    {2, "/Engine/EngineFonts/Roboto", "Roboto", "/Script/Engine", "Font"},
    {3, "/Script/Engine", "PointerToUberGraphFrame", "/Script/CoreUObject", "ScriptStruct"},
    {4, "/Game/Velloquint/Debug/Widget_Book_PageInfo", "Default__Widget_Book_PageInfo_C", "/Game/Velloquint/Debug/Widget_Book_PageInfo", "Widget_Book_PageInfo_C"},
    {5, "/Script/Engine", "FormatArgumentData", "/Script/CoreUObject", "ScriptStruct"},
    {6, "/Game/Velloquint/Debug/Widget_Book_QueIndex", "Default__Widget_Book_QueIndex_C", "/Game/Velloquint/Debug/Widget_Book_QueIndex", "Widget_Book_QueIndex_C"},
    {7, "/Script/UMG", "VerticalBoxSlot", "/Script/CoreUObject", "Class"},
    {8, "/Script/UMG", "WidgetBlueprintLibrary", "/Script/CoreUObject", "Class"},
    {9, "/Script/Engine", "KismetArrayLibrary", "/Script/CoreUObject", "Class"},
    {10, "/Script/Engine", "KismetStringLibrary", "/Script/CoreUObject", "Class"},
    {11, "/Script/Engine", "KismetTextLibrary", "/Script/CoreUObject", "Class"},
    {12, "/Script/UMG", "VerticalBox", "/Script/CoreUObject", "Class"},
    {13, "/Script/Engine", "KismetMathLibrary", "/Script/CoreUObject", "Class"},
    {14, "/Script/Engine", "KismetSystemLibrary", "/Script/CoreUObject", "Class"},
    {15, "/Script/UMG", "TextBlock", "/Script/CoreUObject", "Class"},
    {16, "/Script/UMG", "UserWidget", "/Script/CoreUObject", "Class"},
    {17, "/Script/Engine", "SceneComponent", "/Script/CoreUObject", "Class"},
    {18, "/Script/Engine", "ArrowComponent", "/Script/CoreUObject", "Class"},
    {19, "/Script/Engine", "SkeletalMeshComponent", "/Script/CoreUObject", "Class"},
    {20, "/Script/ClothingSystemRuntime", "ClothingSimulationFactoryNv", "/Script/CoreUObject", "Class"},
    {21, "/Game/Velloquint/Mesh/SkeletonMesh/SK_Page", "SK_Page", "/Script/Engine", "SkeletalMesh"},
    {22, "/Script/Engine", "BoxComponent", "/Script/CoreUObject", "Class"},
    {23, "/Script/NavigationSystem", "NavArea_Obstacle", "/Script/CoreUObject", "Class"},
    {24, "/Script/Engine", "Actor", "/Script/CoreUObject", "Class"},
    {25, "/Script/Engine", "GameplayStatics", "/Script/CoreUObject", "Class"},
    {26, "/Script/Engine", "TextureMipGenSettings", "/Script/CoreUObject", "Enum"},
    {27, "/Script/Engine", "TextureGroup", "/Script/CoreUObject", "Enum"},
    {28, "/Script/Engine", "ETextureRenderTargetFormat", "/Script/CoreUObject", "Enum"},
    {29, "/Script/Engine", "MaterialInstanceDynamic", "/Script/CoreUObject", "Class"},
    {30, "/Script/Engine", "MaterialInterface", "/Script/CoreUObject", "Class"},
    {31, "/Script/Engine", "HitResult", "/Script/CoreUObject", "ScriptStruct"},
    {32, "/Script/Engine", "TimerHandle", "/Script/CoreUObject", "ScriptStruct"},
    {33, "/Game/Velloquint/Materials/MI_Book_Page", "MI_Book_Page", "/Script/Engine", "MaterialInstanceConstant"},
    {34, "/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover", "SK_Cover", "/Script/Engine", "SkeletalMesh"},
    {35, "/Game/Velloquint/Materials/M_Book_Cover", "M_Book_Cover", "/Script/Engine", "Material"},
    {36, "/Script/Engine", "SphereComponent", "/Script/CoreUObject", "Class"},
    {37, "/Script/Engine", "StaticMeshComponent", "/Script/CoreUObject", "Class"},
    {38, "/Game/Velloquint/Mesh/StaticMesh/SM_PagesFake", "SM_PagesFake", "/Script/Engine", "StaticMesh"},
    {39, "/Script/Engine", "PrimitiveComponent", "/Script/CoreUObject", "Class"},
    {40, "/Script/Engine", "Character", "/Script/CoreUObject", "Class"},
    {41, "/Game/Velloquint/Mesh/Animation/Anim_Cover_Play", "Anim_Cover_Play", "/Script/Engine", "AnimSequence"},
    {42, "/Game/Velloquint/Mesh/Animation/Anim_Page_Folding", "Anim_Page_Folding", "/Script/Engine", "AnimSequence"},
    {43, "/Script/Engine", "AnimationAsset", "/Script/CoreUObject", "Class"},
    {44, "/Script/Engine", "ECollisionEnabled", "/Script/CoreUObject", "Enum"},
    {45, "/Game/Velloquint/Materials/MI_Book_Pages_Fake", "MI_Book_Pages_Fake", "/Script/Engine", "MaterialInstanceConstant"},
    {46, "/Script/Engine", "SceneCaptureComponent2D", "/Script/CoreUObject", "Class"},
    {47, "/Script/UMG", "WidgetComponent", "/Script/CoreUObject", "Class"},
    {48, "/Engine/EngineMaterials/Widget3DPassThrough_Translucent", "Widget3DPassThrough_Translucent", "/Script/Engine", "MaterialInstanceConstant"},
    {49, "/Engine/EngineMaterials/Widget3DPassThrough_Translucent_OneSided", "Widget3DPassThrough_Translucent_OneSided", "/Script/Engine", "MaterialInstanceConstant"},
    {50, "/Engine/EngineMaterials/Widget3DPassThrough_Opaque", "Widget3DPassThrough_Opaque", "/Script/Engine", "MaterialInstanceConstant"},
    {51, "/Engine/EngineMaterials/Widget3DPassThrough_Opaque_OneSided", "Widget3DPassThrough_Opaque_OneSided", "/Script/Engine", "MaterialInstanceConstant"},
    {52, "/Engine/EngineMaterials/Widget3DPassThrough_Masked", "Widget3DPassThrough_Masked", "/Script/Engine", "MaterialInstanceConstant"},
    {53, "/Engine/EngineMaterials/Widget3DPassThrough_Masked_OneSided", "Widget3DPassThrough_Masked_OneSided", "/Script/Engine", "MaterialInstanceConstant"},
    {54, "/Script/Engine", "Texture2D", "/Script/CoreUObject", "Class"},
    {55, "/Script/Engine", "SceneCaptureComponent", "/Script/CoreUObject", "Class"},
    {56, "/Script/Engine", "TextureRenderTarget2D", "/Script/CoreUObject", "Class"},
    {57, "/Script/Engine", "KismetRenderingLibrary", "/Script/CoreUObject", "Class"},
    {58, "/Script/Engine", "Texture", "/Script/CoreUObject", "Class"},
    {59, "/Game/Velloquint/Materials/M_Book_Page", "M_Book_Page", "/Script/Engine", "Material"},
    {60, "/Game/Velloquint/BP_MasterBook", "BP_MasterBook_C", "/Script/CoreUObject", "DynamicClass"},
    {61, "/Game/Velloquint/BP_MasterPage", "BP_MasterPage_C", "/Script/CoreUObject", "DynamicClass"},
    {62, "/Game/Velloquint/Data/E_WidgetPageResolution", "E_WidgetPageResolution", "/Script/CoreUObject", "Enum"},
    {63, "/Game/Velloquint/BP_MasterCapturePage", "BP_MasterCapturePage_C", "/Script/CoreUObject", "DynamicClass"},
    {64, "/Game/Velloquint/Data/E_AddPage", "E_AddPage", "/Script/CoreUObject", "Enum"},
    {65, "/Game/Velloquint/Debug/Widget_Book_Debug", "Widget_Book_Debug_C", "/Script/CoreUObject", "DynamicClass"},
    {66, "/Game/Velloquint/Data/E_Spawn", "E_Spawn", "/Script/CoreUObject", "Enum"},
    {67, "/Game/Velloquint/Data/E_PageSide", "E_PageSide", "/Script/CoreUObject", "Enum"},
    {68, "/Game/Velloquint/Data/E_BookPhysics", "E_BookPhysics", "/Script/CoreUObject", "Enum"},
    {69, "/Game/Velloquint/Data/E_GoToSelection", "E_GoToSelection", "/Script/CoreUObject", "Enum"},
    {70, "/Game/Velloquint/Data/E_TurnDirection", "E_TurnDirection", "/Script/CoreUObject", "Enum"},
    {71, "/Script/Engine", "ChildActorComponent", "/Script/CoreUObject", "Class"},
};

TEST(DependencyTableTest, EveryRowNamesItsObjectAsTheTableSays)
{
    // A row added to the module without an entry here, or the reverse, stops the test before the
    // loop. The assertion also keeps the loop from asking for a row number past the end of a table
    // that has shrunk.
    ASSERT_EQ(std::size(Rows), static_cast<std::size_t>(NumDependencyTableRows));
    for (const FRowCase& Case : Rows)
    {
        SCOPED_TRACE(Case.Row);
        // Bound by reference, not copied, because the address is compared with that of a second
        // lookup further down.
        const FDependencyObjectRef& Row = GetDependencyTableRow(Case.Row);
        EXPECT_EQ(Row.PackageName.ToString(), Case.PackageName);
        EXPECT_EQ(Row.ObjectName.ToString(), Case.ObjectName);
        EXPECT_EQ(Row.ClassPackageName.ToString(), Case.ClassPackageName);
        EXPECT_EQ(Row.ClassName.ToString(), Case.ClassName);
        // FRowCase has no outer column since the expected value is the same for the whole list:
        // none of these rows gives an outer name.
        EXPECT_TRUE(Row.OuterName.IsNone());
        // Equal contents would not be enough here. The second lookup has to return the same
        // object, so a caller may keep the reference and a table rebuilt on demand would fail.
        EXPECT_EQ(&GetDependencyTableRow(Case.Row), &Row) << "built once";
        for (const FName& Name : {Row.PackageName, Row.ObjectName, Row.ClassPackageName, Row.ClassName})
        {
            // The search is for a substring, so the name is caught inside a longer package path as
            // well as when it stands alone.
            EXPECT_EQ(Name.ToString().find("E_CoverState"), std::string::npos);
        }
    }
}

TEST(DependencyTableTest, TheEmptyRowNamesNothingAndIsTheSameRowEveryTime)
{
    // The constant and the literal -1 used below must lead to the same object, which ties the
    // constant to the value that the record test passes.
    const FDependencyObjectRef& Empty = GetDependencyTableRow(EmptyDependencyRow);
    for (const FName& Name : {Empty.PackageName, Empty.ObjectName, Empty.ClassPackageName, Empty.ClassName, Empty.OuterName})
    {
        EXPECT_TRUE(Name.IsNone());
    }
    // Repeated calls show that asking for the empty row does not build a fresh one. Comparing
    // names could not show this, as two separate empty rows would look alike.
    for (int Call = 0; Call < 3; ++Call)
    {
        EXPECT_EQ(&GetDependencyTableRow(-1), &Empty);
    }
}

// The low four bits are replaced, not merged. From 0x0F with the second flag alone the result is
// 0x02, so the old bits are cleared first; from 0xF0 with the first and third flags it is 0xF0 +
// 0x01 + 0x04 = 0xF5, so the upper four survive.
TEST(DependencyTableTest, PackingSetsTheFourOrderingFlagsAndLeavesTheHighBits)
{
    struct FCase
    {
        uint8 Before;
        // In the order the arguments are passed: index 0 gives bit 0x01, index 1 gives 0x02, index
        // 2 gives 0x04 and index 3 gives 0x08.
        bool Flags[4];
        uint8 After;
    };
    // The first six cases start from zero and show each bit alone, then none and all. The last
    // four start from a used byte: 0xA6 with the first and fourth flags keeps 0xA0, drops the 6
    // and gains 0x09, which makes 0xA9.
    const FCase Cases[] = {
        {0x00, {false, false, false, false}, 0x00}, {0x00, {true, false, false, false}, 0x01},
        {0x00, {false, true, false, false}, 0x02},  {0x00, {false, false, true, false}, 0x04},
        {0x00, {false, false, false, true}, 0x08},  {0x00, {true, true, true, true}, 0x0F},
        {0x0F, {false, true, false, false}, 0x02},  {0xF0, {true, false, true, false}, 0xF5},
        {0xFF, {false, false, false, false}, 0xF0}, {0xA6, {true, false, false, true}, 0xA9},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "from " << int(Case.Before) << " to " << int(Case.After));
        // A working copy, since the call changes the byte it is given and the case itself is
        // constant.
        uint8 Byte = Case.Before;
        // The packed value comes back twice, as the return value and in the byte passed in, and
        // the two must agree.
        EXPECT_EQ(PackDependencyFlags(Byte, Case.Flags[0], Case.Flags[1], Case.Flags[2], Case.Flags[3]), Case.After);
        EXPECT_EQ(Byte, Case.After);
    }
}

TEST(DependencyTableTest, ARecordCarriesItsRowsNamesAndTheCompactRecordsFlagsAndIndex)
{
    FCompactDependency Compact;
    // The two flag bytes differ on purpose: with equal values, a swap of class flags and default
    // object flags would pass unnoticed. Row 65 is far from zero for the same reason, as an index
    // left unset could look like row 0.
    FCompactDependency& Made = MakeCompactDependency(Compact, 65, 0x02, 0x04);
    // The function fills the caller's storage and returns a reference to it. That is what lets the
    // call be nested as an argument, as the last part of this test does.
    EXPECT_EQ(&Made, &Compact);
    EXPECT_EQ(Compact.RowIndex, 65);
    EXPECT_EQ(Compact.ClassFlags, 0x02);
    EXPECT_EQ(Compact.DefaultObjectFlags, 0x04);

    FDependencyRecord Record;
    // The names come from the row argument and the number and flags from the compact record.
    // Nothing here checks that the two agree, so the caller has to look the row up with the same
    // index that the compact record holds, as this line does.
    FDependencyRecord& Filled = MakeDependencyRecord(Record, GetDependencyTableRow(Compact.RowIndex), Compact);
    EXPECT_EQ(&Filled, &Record);
    EXPECT_EQ(Record.Object.PackageName.ToString(), "/Game/Velloquint/Debug/Widget_Book_Debug");
    EXPECT_EQ(Record.Object.ObjectName.ToString(), "Widget_Book_Debug_C");
    EXPECT_EQ(Record.Object.ClassPackageName.ToString(), "/Script/CoreUObject");
    EXPECT_EQ(Record.Object.ClassName.ToString(), "DynamicClass");
    EXPECT_EQ(Record.ClassFlags, 0x02);
    EXPECT_EQ(Record.DefaultObjectFlags, 0x04);
    EXPECT_EQ(Record.RowIndex, 65);

    // A record of the empty row names nothing.
    MakeDependencyRecord(Record, GetDependencyTableRow(-1), MakeCompactDependency(Compact, -1, 0, 0));
    // Record and Compact are reused from row 65, so an empty name here also shows that the earlier
    // names were overwritten and not merely left unset.
    EXPECT_TRUE(Record.Object.ObjectName.IsNone());
    EXPECT_EQ(Record.RowIndex, -1);
}
} // namespace
