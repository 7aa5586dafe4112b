// The sample content: assets at the paths the module loads, and the widgets the debug panel and
// the pages show.

#include "CaseName.h"
#include "content/SampleContent.h"
#include "content/Widget_Book_PageInfo.h"
#include "content/Widget_Book_QueIndex.h"
#include "content/Widget_SamplePage.h"

#include "Core/Logging.h"
#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "UI/TextBlock.h"
#include "UI/WidgetTree.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "World/AnimationAsset.h"
#include "World/EngineReset.h"
#include "World/MaterialInstance.h"
#include "World/Meshes.h"
#include "World/Texture.h"
#include "World/World.h"

#include <gtest/gtest.h>

namespace
{
// Gives each test freshly loaded content. The reset on both sides means that a test may change an
// asset or collect garbage without affecting the next one.
class ContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset has to come first, since it frees loaded content and would undo the load
        // below.
        ResetEngineForTests();
        LoadSampleContent();
    }
    void TearDown() override { ResetEngineForTests(); }
};

struct FAssetCase
{
    const char* Path;
    // A function and not a class pointer: the table of cases is built before SetUp runs, and the
    // class should be asked for only inside the test, after the reset.
    UClass* (*Class)();
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FAssetCase& Case, std::ostream* Out)
{
    *Out << Case.Path;
}

class AssetTest : public ContentTest, public ::testing::WithParamInterface<FAssetCase>
{
};

// Loading must give an object of the right class whose own path is the one asked for, so a path
// that resolved to some other asset would fail.
TEST_P(AssetTest, LoadsByPathAsAnObjectOfItsKind)
{
    UObject* Asset = StaticLoadObject(GetParam().Class(), GetParam().Path);
    ASSERT_NE(Asset, nullptr);
    EXPECT_TRUE(Asset->IsA(GetParam().Class()));
    EXPECT_EQ(Asset->GetPathName(), GetParam().Path);
}

// The entries ending in _C are widget classes. The class itself is the asset there, so the kind
// expected is UClass and not the widget type.
INSTANTIATE_TEST_SUITE_P(Assets, AssetTest,
    ::testing::Values(
        FAssetCase{"/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover.SK_Cover", &USkeletalMesh::StaticClass},
        FAssetCase{"/Game/Velloquint/Mesh/SkeletonMesh/SK_Page.SK_Page", &USkeletalMesh::StaticClass},
        FAssetCase{"/Game/Velloquint/Mesh/StaticMesh/SM_PagesFake.SM_PagesFake", &UStaticMesh::StaticClass},
        FAssetCase{"/Game/Velloquint/Materials/M_Book_Cover.M_Book_Cover", &UMaterial::StaticClass},
        FAssetCase{"/Game/Velloquint/Materials/M_Book_Page.M_Book_Page", &UMaterial::StaticClass},
        FAssetCase{"/Game/Velloquint/Materials/MI_Book_Pages_Fake.MI_Book_Pages_Fake", &UMaterialInstanceConstant::StaticClass},
        FAssetCase{"/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page", &UMaterialInstanceConstant::StaticClass},
        FAssetCase{"/Game/Velloquint/Mesh/Animation/Anim_Cover_Play.Anim_Cover_Play", &UAnimSequence::StaticClass},
        FAssetCase{"/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding", &UAnimSequence::StaticClass},
        FAssetCase{"/Game/Velloquint/Debug/Widget_Book_PageInfo.Widget_Book_PageInfo_C", &UClass::StaticClass},
        FAssetCase{"/Game/Velloquint/Debug/Widget_Book_QueIndex.Widget_Book_QueIndex_C", &UClass::StaticClass},
        FAssetCase{"/Game/Sample/Widget_SamplePage.Widget_SamplePage_C", &UClass::StaticClass}),
    FCaseName());

TEST_F(ContentTest, AnimationsHaveTheirLengths)
{
    EXPECT_EQ(LoadObject<UAnimSequence>("/Game/Velloquint/Mesh/Animation/Anim_Cover_Play.Anim_Cover_Play")->GetPlayLength(), 3.0f);
    EXPECT_EQ(LoadObject<UAnimSequence>("/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding")->GetPlayLength(), 1.0f);
}

TEST_F(ContentTest, EveryMaterialExposesTheTintAndThePageTexture)
{
    // Two base materials and two instances: an instance has to answer for the parameters as well
    // as a base material does.
    for (const char* Path : {"/Game/Velloquint/Materials/M_Book_Cover.M_Book_Cover", "/Game/Velloquint/Materials/M_Book_Page.M_Book_Page",
                             "/Game/Velloquint/Materials/MI_Book_Pages_Fake.MI_Book_Pages_Fake",
                             "/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page"})
    {
        const UMaterialInterface* Material = LoadObject<UMaterialInterface>(Path);
        ASSERT_NE(Material, nullptr) << Path;
        FLinearColor Tint;
        // Only whether the parameter exists is checked; the texture it holds may be null.
        UTexture* Texture = nullptr;
        EXPECT_TRUE(Material->GetVectorParameterValue(FName("ColorTint"), Tint)) << Path;
        EXPECT_EQ(Tint, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)) << Path;
        EXPECT_TRUE(Material->GetTextureParameterValue(FName("PageRenderTexture"), Texture)) << Path;
    }
    // Compares pointers, so the parent must be the very object that the path loads and not an
    // equal copy.
    EXPECT_EQ(LoadObject<UMaterialInstance>("/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page")->Parent,
              LoadObject<UMaterialInterface>("/Game/Velloquint/Materials/M_Book_Page.M_Book_Page"));
}

TEST_F(ContentTest, LoadingAgainKeepsWhatIsThere)
{
    UAnimSequence* Cover = LoadObject<UAnimSequence>("/Game/Velloquint/Mesh/Animation/Anim_Cover_Play.Anim_Cover_Play");
    // A changed length serves as a mark. Content made anew would have 3 again, so finding 5 after
    // the second load proves that the asset was left alone.
    Cover->SequenceLength = 5.0f;
    const int32 Objects = GetNumObjects();
    LoadSampleContent();
    // An equal object count shows that the second load made no duplicates beside the existing
    // objects.
    EXPECT_EQ(GetNumObjects(), Objects);
    EXPECT_EQ(LoadObject<UAnimSequence>("/Game/Velloquint/Mesh/Animation/Anim_Cover_Play.Anim_Cover_Play"), Cover);
    EXPECT_EQ(Cover->SequenceLength, 5.0f);
}

TEST_F(ContentTest, AnAssetACollectionFreedIsLoadedAgainAsContentMadeIt)
{
    // The pointer is deliberately not kept in a variable, and the length is changed so that the
    // old object can be told from a newly made one.
    LoadObject<UAnimSequence>("/Game/Velloquint/Mesh/Animation/Anim_Cover_Play.Anim_Cover_Play")->SequenceLength = 5.0f;
    CollectGarbage();
    // Looks the object up without loading it, because LoadObject would bring the asset back and
    // hide whether the collection had freed it.
    EXPECT_EQ(StaticFindObjectFast(nullptr, FindPackage("/Game/Velloquint/Mesh/Animation/Anim_Cover_Play"), FName("Anim_Cover_Play")),
              nullptr)
        << "nothing held it";
    // Capturing starts after the collection, so the final check covers just the loads below: they
    // must succeed without logging a line.
    FScopedLogCapture Log;
    const UAnimSequence* Cover = LoadObject<UAnimSequence>("/Game/Velloquint/Mesh/Animation/Anim_Cover_Play.Anim_Cover_Play");
    ASSERT_NE(Cover, nullptr);
    // The length is 3 and not the 5 set above, so the asset was made again from the content's own
    // values.
    EXPECT_EQ(Cover->GetPlayLength(), 3.0f);
    const UMaterialInstance* Page = LoadObject<UMaterialInstance>("/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page");
    ASSERT_NE(Page, nullptr);
    // An instance loaded again must be joined to its parent again, and to the same object that the
    // parent's path gives.
    EXPECT_EQ(Page->Parent, LoadObject<UMaterialInterface>("/Game/Velloquint/Materials/M_Book_Page.M_Book_Page"));
    EXPECT_EQ(Log.Lines().Num(), 0);
}

TEST_F(ContentTest, AResetFreesTheContentAndLoadingBringsItBack)
{
    ResetEngineForTests();
    // Finding, unlike loading, cannot recreate the asset, so null means that the reset really
    // removed it. One mesh and one widget class stand for the two kinds of content.
    EXPECT_EQ(FindObjectByPath("/Game/Velloquint/Mesh/SkeletonMesh/SK_Page.SK_Page"), nullptr);
    EXPECT_EQ(FindObjectByPath("/Game/Velloquint/Debug/Widget_Book_QueIndex.Widget_Book_QueIndex_C"), nullptr);
    LoadSampleContent();
    EXPECT_NE(FindObjectByPath("/Game/Velloquint/Mesh/SkeletonMesh/SK_Page.SK_Page"), nullptr);
    // The class found by path and the one StaticClass returns must be the same after the reset,
    // not an old class beside a new one.
    EXPECT_EQ(FindObjectByPath("/Game/Velloquint/Debug/Widget_Book_QueIndex.Widget_Book_QueIndex_C"),
              UWidget_Book_QueIndex_C::StaticClass());
}

TEST_F(ContentTest, ClassPackagesNameEveryContentClass)
{
    const TArray<FString> Packages = GetSampleClassPackages();
    // These are package names, without the ".Name_C" part that the object paths above carry.
    EXPECT_TRUE(Packages.Contains("/Game/Velloquint/Debug/Widget_Book_PageInfo"));
    EXPECT_TRUE(Packages.Contains("/Game/Velloquint/Debug/Widget_Book_QueIndex"));
    EXPECT_TRUE(Packages.Contains("/Game/Sample/Widget_SamplePage"));
}

// Creates the list widgets in a world and reads back the text they show.
class ListEntryTest : public ContentTest
{
protected:
    UUserWidget* CreateEntry(UClass* Class)
    {
        // The world is made first because the widget is created in it. Each call replaces World,
        // so a test that needs several entries in one world cannot call this twice.
        World = UWorld::CreateWorld();
        return UWidgetBlueprintLibrary::Create(World, Class, nullptr);
    }

    // Relies on the text block being the root of the widget's tree; with another kind of root the
    // cast gives null.
    static UTextBlock* ShownText(UUserWidget* Entry) { return Cast<UTextBlock>(Entry->WidgetTree->RootWidget); }

    // The debug panel calls "SetCueNumber" with a block holding only the argument, at its start.
    template <class FParamProperty>
    static UFunction* FindSetCueNumber(UUserWidget* Entry)
    {
        // The function is looked up by name, as a caller that does not know the widget's class
        // must do. FParamProperty is the kind of argument expected, text or integer.
        UFunction* Function = Entry->FindFunction(FName("SetCueNumber"));
        EXPECT_NE(Function, nullptr);
        // A function that returns a value cannot use ASSERT_NE, so it returns null after the
        // failed expectation and the tests assert on the result.
        if (Function == nullptr)
        {
            return nullptr;
        }
        // Callers pass the address of a bare argument as the whole parameter block. That works
        // only with a single parameter at offset 0 and no return value, which would need room in
        // the block too.
        EXPECT_EQ(Function->NumParms, 1);
        EXPECT_NE(Cast<FParamProperty>(Function->GetParam(0)), nullptr);
        EXPECT_EQ(Function->GetParam(0)->GetOffset(), 0);
        EXPECT_EQ(Function->GetReturnProperty(), nullptr);
        return Function;
    }

    UWorld* World = nullptr;
};

TEST_F(ListEntryTest, SetCueNumberTakesOneTextAndShowsIt)
{
    UUserWidget* Entry = CreateEntry(UWidget_Book_PageInfo_C::StaticClass());
    UFunction* Function = FindSetCueNumber<UTextProperty>(Entry);
    ASSERT_NE(Function, nullptr);
    FText Argument = FText::FromString("Front Cover | Index: 0 | Queue: false | Turn: false  ");
    // The FText itself is the parameter block, which the layout checked by FindSetCueNumber
    // allows. The two spaces at the end of the text must come through unchanged.
    Entry->ProcessEvent(Function, &Argument);
    EXPECT_EQ(ShownText(Entry)->GetText().ToString(), "Front Cover | Index: 0 | Queue: false | Turn: false  ");
}

TEST_F(ListEntryTest, SetCueNumberTakesOneIntegerAndShowsIt)
{
    UUserWidget* Entry = CreateEntry(UWidget_Book_QueIndex_C::StaticClass());
    UFunction* Function = FindSetCueNumber<UIntProperty>(Entry);
    ASSERT_NE(Function, nullptr);
    // Zero and a negative number are included so that neither is shown as blank or treated as
    // missing. The same entry is reused, so each value must also replace the one before.
    for (int32 Value : {4, 0, -1})
    {
        Entry->ProcessEvent(Function, &Value);
        EXPECT_EQ(ShownText(Entry)->GetText().ToString(), LexToString(Value));
    }
}

TEST_F(ListEntryTest, TheSamplePageShowsItsTitle)
{
    UUserWidget* Page = CreateEntry(UWidget_SamplePage_C::StaticClass());
    EXPECT_EQ(ShownText(Page)->GetText().ToString(), "Sample Page");
    // The text block found through the tree and the PageText member must be one object, so that
    // changing PageText changes what is shown.
    EXPECT_EQ(ShownText(Page), static_cast<UWidget_SamplePage_C*>(Page)->PageText);
}
} // namespace
