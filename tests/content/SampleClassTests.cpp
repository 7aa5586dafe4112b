// The sample content's classes derived from the module's: the two sample pages and the sample book,
// as a level finds them by path and spawns them.

#include "BookWorldFixture.h"

#include "book/BP_MasterCapturePage.h"
#include "book/E_Spawn.h"
#include "content/BP_BookSample.h"
#include "content/BP_PagePlain.h"
#include "content/BP_PageWidgets.h"
#include "content/Widget_SamplePage.h"

#include "Object/ObjectGlobals.h"
#include "World/MaterialInterface.h"
#include "World/StaticMeshComponent.h"

namespace
{
class SampleClassTest : public FBookWorldTest
{
};

TEST_F(SampleClassTest, SamplePagesAreContentClassesOfThePage)
{
    // Found, not loaded, so the material must already exist once the fixture is set up.
    const UMaterialInterface* PageMaterial =
        FindObject<UMaterialInterface>(nullptr, "/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page");
    struct FCase
    {
        const char* Path;
        UClass* (*StaticClass)();
        // Whether the class puts the sample widget on both sides of its page.
        bool bWidgets;
    };
    const FCase Cases[] = {
        {"/Game/Sample/BP_PagePlain.BP_PagePlain_C", &ABP_PagePlain_C::StaticClass, false},
        {"/Game/Sample/BP_PageWidgets.BP_PageWidgets_C", &ABP_PageWidgets_C::StaticClass, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Path);
        UClass* Class = Cast<UClass>(FindObjectByPath(Case.Path));
        EXPECT_EQ(Class, Case.StaticClass());
        // Skips only this case, so a wrong or absent class does not stop the other one from being
        // checked, and no page is spawned from it.
        if (Class != Case.StaticClass())
        {
            continue;
        }
        EXPECT_EQ(Class->GetSuperClass(), ABP_MasterPage_C::StaticClass());
        ABP_MasterPage_C* Page = SpawnPage(Class);
        UClass* Expected = Case.bWidgets ? UWidget_SamplePage_C::StaticClass() : nullptr;
        EXPECT_EQ(Page->Widget_Front, Expected);
        EXPECT_EQ(Page->Widget_Back, Expected);
        // A dynamic material is expected only on the page that shows widgets; the plain one must
        // have none.
        EXPECT_EQ(Page->PageDynamicMaterial != nullptr, Case.bWidgets);
        EXPECT_EQ(Page->PageMaterial, PageMaterial) << "the base class's used asset";
    }
}

TEST_F(SampleClassTest, SampleBookSpawnedAtBeginPlayHoldsSixPagesInStackOrder)
{
    // The callback chooses spawning at begin play. The test makes no further call to create pages,
    // so the six below must come from the book's own start.
    ABP_MasterBook_C* Book = SpawnWith<ABP_MasterBook_C>(
        ABP_BookSample_C::StaticClass(), [](ABP_MasterBook_C& Settings) { Settings.PagesSpawnState = Spawn_SpawnOnEventBeginPlay; });
    ASSERT_EQ(Book->GetClass(), FindObjectByPath("/Game/Sample/BP_BookSample.BP_BookSample_C"));
    EXPECT_EQ(Book->GetClass()->GetSuperClass(), ABP_MasterBook_C::StaticClass());
    ASSERT_EQ(Book->Pages.Num(), 6);
    // The array has 27 slots however few pages there are; the six pages take slots 1 to 6.
    EXPECT_EQ(Book->PageArray.Num(), 27);
    for (int32 Slot = 1; Slot <= 6; ++Slot)
    {
        SCOPED_TRACE(Slot);
        ABP_MasterPage_C* Page = Book->PageArray[Slot];
        EXPECT_TRUE(IsValid(Page));
        if (!IsValid(Page))
        {
            continue;
        }
        // Slot 6 alone has the widget page, and so it is also the only one expected to have a
        // capture page below.
        EXPECT_EQ(Page->GetClass(), Slot == 6 ? ABP_PageWidgets_C::StaticClass() : ABP_PagePlain_C::StaticClass());
        EXPECT_EQ(Page->PageIndex, Slot);
        EXPECT_EQ(Page->BookReference, Book);
        EXPECT_EQ(Page->Root->GetAttachParent(), Book->PagesSceneComponent);
        // Slots count from 1 but places in the stack from 0: slot 1 lies at place 0 and slot 6 at
        // place 5.
        EXPECT_EQ(Page->Root->RelativeLocation, ABP_MasterPage_C::StackPosition(Slot - 1, 0.0f));
        EXPECT_EQ(IsValid(Page->CapturePageReference), Slot == 6);
    }
    // Counts the pages apart from the arrays, so an extra page that no slot refers to would be
    // noticed.
    EXPECT_EQ(CountPagesIn(Book), 6);
    EXPECT_FALSE(Book->PagesFake->IsVisible());
}
} // namespace
