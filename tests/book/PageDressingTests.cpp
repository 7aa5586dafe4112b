// How a page dresses itself: its material, a dynamic material and tint for widget faces, and the
// widget instances; and the sample page classes derived in content.

#include "BookWorldFixture.h"

#include "content/BP_PagePlain.h"
#include "content/BP_PageWidgets.h"
#include "content/Widget_SamplePage.h"

#include "Core/Math.h"
#include "Object/ObjectGlobals.h"
#include "UI/UserWidget.h"
#include "World/MaterialInstanceDynamic.h"
#include "World/SkeletalMeshComponent.h"

#include <functional>

namespace
{
class PageDressingTest : public FBookWorldTest
{
protected:
    // A page whose settings are made between the two spawn steps, as a level sets them.
    ABP_MasterPage_C* SpawnDressed(const std::function<void(ABP_MasterPage_C&)>& Settings,
                                   UClass* Class = ABP_MasterPage_C::StaticClass())
    {
        return SpawnWith<ABP_MasterPage_C>(Class, Settings);
    }

    // FindObject looks up an object already in memory and loads nothing, so this returns null
    // until the material has been loaded. The plain page test asserts that it is not null after a
    // spawn, because two null pointers would compare equal and let a material check pass for
    // nothing.
    static UMaterialInterface* PageMaterial()
    {
        return FindObject<UMaterialInterface>(nullptr, "/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page");
    }
};

// The tint channel a draw of the C runtime generator gives.
float TintOf(int32 Draw)
{
    // The factor is worked out in double and narrowed to float before the float multiplication.
    // The tint test compares channels with EXPECT_EQ and no tolerance, so another order of
    // rounding could miss by the last bit. A draw of 16384 gives about 0.25 here and a tint of
    // about 0.75.
    const float Scaled = static_cast<float>(Draw) * static_cast<float>(0.5 / 32767.0);
    return Scaled + 0.5f;
}

TEST_F(PageDressingTest, PlainPageShowsItsMaterialAndMakesNothingElse)
{
    // The generator is seeded twice with the same value: the first run notes which draw comes
    // first, the second puts the generator back to its start. If the spawn took a draw, the last
    // check would see the second number instead of NextDraw.
    FMath::RandInit(5);
    const int32 NextDraw = FMath::Rand();
    FMath::RandInit(5);
    // The tint switch is on but no widget class is set, so there is no dynamic material to tint.
    ABP_MasterPage_C* Page = SpawnDressed([](ABP_MasterPage_C& Settings) { Settings.Debug_RandomColorTint = true; });
    ASSERT_NE(PageMaterial(), nullptr);
    EXPECT_EQ(Page->PageSkeletonMesh->GetMaterial(0), PageMaterial());
    EXPECT_EQ(Page->PageDynamicMaterial, nullptr);
    EXPECT_EQ(Page->FrontWidgetReference, nullptr);
    EXPECT_EQ(Page->BackWidgetReference, nullptr);
    EXPECT_EQ(Page->CapturePageReference, nullptr);
    EXPECT_EQ(FMath::Rand(), NextDraw) << "no tint was drawn";
}

TEST_F(PageDressingTest, WidgetFaceGetsADynamicMaterialOfThePageMaterial)
{
    struct FCase
    {
        const char* Name;
        bool bFront;
        bool bBack;
    };
    for (const FCase& Case : {FCase{"front only", true, false}, FCase{"back only", false, true}, FCase{"both", true, true}})
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterPage_C* Page = SpawnDressed([&Case](ABP_MasterPage_C& Settings) {
            Settings.Widget_Front = Case.bFront ? UWidget_SamplePage_C::StaticClass() : nullptr;
            Settings.Widget_Back = Case.bBack ? UWidget_SamplePage_C::StaticClass() : nullptr;
        });
        UMaterialInstanceDynamic* Dynamic = Page->PageDynamicMaterial;
        // A failed ASSERT would return from the whole test; EXPECT with continue lets the later
        // face combinations still run.
        EXPECT_NE(Dynamic, nullptr);
        if (Dynamic == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Dynamic->GetParentMaterial(), PageMaterial());
        EXPECT_EQ(Page->PageSkeletonMesh->GetMaterial(0), Dynamic);
        // The widgets themselves come at begin play with the capture actor, one for each face set.
        EXPECT_EQ(Page->FrontWidgetReference != nullptr, Case.bFront);
        // Both sides are bools, so a widget missing from a set face fails, and so does a widget
        // made for an unset one.
        EXPECT_EQ(Page->BackWidgetReference != nullptr, Case.bBack);
    }
}

TEST_F(PageDressingTest, EveryConstructionMakesAFreshDynamicMaterial)
{
    ABP_MasterPage_C* Page = SpawnDressed([](ABP_MasterPage_C& Settings) { Settings.Widget_Back = UWidget_SamplePage_C::StaticClass(); });
    UMaterialInstanceDynamic* First = Page->PageDynamicMaterial;
    // Runs the construction script again on a page that already has its dynamic material. The mesh
    // must follow to the new instance: with the old one still in slot 0, later changes to
    // PageDynamicMaterial would not show on the page.
    ASSERT_TRUE(FReflectedCall(Page, "UserConstructionScript").Run());
    EXPECT_NE(Page->PageDynamicMaterial, First);
    EXPECT_EQ(Page->PageSkeletonMesh->GetMaterial(0), Page->PageDynamicMaterial);
    EXPECT_EQ(Page->PageDynamicMaterial->GetParentMaterial(), PageMaterial());
}

TEST_F(PageDressingTest, RandomTintDrawsBlueGreenRedFromTheGenerator)
{
    for (int32 Seed : {1, 77, 31337})
    {
        SCOPED_TRACE(Seed);
        FMath::RandInit(Seed);
        // Separate statements fix the order of the draws, since C++ leaves the evaluation order of
        // function arguments open. The first draw is blue and the last red, while FLinearColor
        // takes red first.
        const float Blue = TintOf(FMath::Rand());
        const float Green = TintOf(FMath::Rand());
        const float Red = TintOf(FMath::Rand());
        // Back to the start of the same sequence, so the page draws the three numbers just taken.
        // An extra draw earlier in the spawn would shift the channels and fail the comparison.
        FMath::RandInit(Seed);
        ABP_MasterPage_C* Page = SpawnDressed([](ABP_MasterPage_C& Settings) {
            Settings.Widget_Front = UWidget_SamplePage_C::StaticClass();
            Settings.Debug_RandomColorTint = true;
        });
        const FLinearColor Tint = Page->PageDynamicMaterial->K2_GetVectorParameterValue(FName("ColorTint"));
        EXPECT_EQ(Tint, FLinearColor(Red, Green, Blue, 1.0f));
        for (float Channel : {Tint.R, Tint.G, Tint.B})
        {
            EXPECT_GE(Channel, 0.5f);
            EXPECT_LE(Channel, 1.0f);
        }
    }
    // The ends of the draw give the ends of the range.
    EXPECT_EQ(TintOf(0), 0.5f);
    EXPECT_EQ(TintOf(32767), 1.0f);
}

TEST_F(PageDressingTest, TintNeedsADynamicMaterialAndTheDebugSwitch)
{
    ABP_MasterPage_C* Page = SpawnDressed([](ABP_MasterPage_C& Settings) { Settings.Widget_Front = UWidget_SamplePage_C::StaticClass(); });
    UMaterialInstanceDynamic* Dynamic = Page->PageDynamicMaterial;
    // Called by name with a dynamic material present, so the switch alone holds the tint back.
    ASSERT_TRUE(FReflectedCall(Page, "DebugSetPageColorTint").Run());
    EXPECT_TRUE(Dynamic->VectorParameterValues.IsEmpty()) << "switch off";

    Page->Debug_RandomColorTint = true;
    ASSERT_TRUE(FReflectedCall(Page, "DebugSetPageColorTint").Run());
    EXPECT_EQ(Dynamic->VectorParameterValues.Num(), 1);

    // Without a mesh there is no dynamic material, so no tint either.
    Page->PageSkeletonMesh = nullptr;
    // The page still holds the material from its spawn here, so the null checked below shows that
    // the function clears the pointer rather than leaving the old instance in place.
    ASSERT_TRUE(FReflectedCall(Page, "CreatePageDynamicMaterial").Run());
    EXPECT_EQ(Page->PageDynamicMaterial, nullptr);
}

TEST_F(PageDressingTest, CreateWidgetsMakesOneWidgetPerSetFace)
{
    ABP_MasterPage_C* Page = SpawnPage();
    Page->Widget_Back = UWidget_SamplePage_C::StaticClass();
    ASSERT_TRUE(FReflectedCall(Page, "CreateWidgets").Run());
    EXPECT_EQ(Page->FrontWidgetReference, nullptr);
    UUserWidget* Back = Page->BackWidgetReference;
    ASSERT_NE(Back, nullptr);
    EXPECT_EQ(Back->GetClass(), UWidget_SamplePage_C::StaticClass());
    EXPECT_FALSE(Back->IsInViewport());

    // A second call makes new instances; the earlier ones are left as they are.
    Page->Widget_Front = UWidget_SamplePage_C::StaticClass();
    Page->CreateWidgets();
    EXPECT_NE(Page->BackWidgetReference, Back);
    EXPECT_TRUE(IsValid(Back));
    ASSERT_NE(Page->FrontWidgetReference, nullptr);
    EXPECT_NE(Page->FrontWidgetReference, Page->BackWidgetReference);

    // A face whose class is unset keeps its widget.
    UUserWidget* Front = Page->FrontWidgetReference;
    Page->Widget_Front = nullptr;
    Page->CreateWidgets();
    EXPECT_EQ(Page->FrontWidgetReference, Front);
}

// --- Pages derived in content, in a book ---

TEST_F(PageDressingTest, SamplePagesAreToldApartInABook)
{
    ABP_MasterBook_C* Book = SpawnBook();
    AddPages(Book, {1}, ABP_PagePlain_C::StaticClass());
    AddPages(Book, {2}, ABP_PageWidgets_C::StaticClass());
    bool bFound = false;
    int32 Index = 0;
    Book->FindPageClassIndex(ABP_PageWidgets_C::StaticClass(), bFound, Index);
    EXPECT_TRUE(bFound);
    EXPECT_EQ(Index, 2);
    // bFound is still true from the search before, so the false expected here has to be written by
    // the finder.
    Book->FindPageClassIndex(ABP_MasterPage_C::StaticClass(), bFound, Index);
    EXPECT_FALSE(bFound) << "neither page is of the parent class itself";
}
} // namespace
