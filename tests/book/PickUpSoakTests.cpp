// Many pick-ups and drops of a book whose pages live only while it is held: nothing it makes stays
// behind once garbage is collected.

#include "BookWorldFixture.h"

#include "book/E_Spawn.h"
#include "content/BP_PagePlain.h"
#include "content/BP_PageWidgets.h"

#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "World/Character.h"

namespace
{
constexpr int32 Cycles = 10000;
constexpr int32 CyclesPerCollection = 100;

class PickUpSoakTest : public FBookWorldTest
{
};

TEST_F(PickUpSoakTest, TenThousandPickUpsAndDropsLeaveTheObjectCountWhereItStarted)
{
    // 25 pages, one of them with face widgets, so that capture actors, render targets and widgets
    // come and go as well.
    ABP_MasterBook_C* Book = SpawnWith<ABP_MasterBook_C>(ABP_MasterBook_C::StaticClass(), [](ABP_MasterBook_C& Settings) {
        Settings.PagesSpawnState = Spawn_SpawnOnPickUp;
        for (int32 Index = 0; Index < 24; ++Index)
        {
            Settings.Pages.Add(ABP_PagePlain_C::StaticClass());
        }
        Settings.Pages.Add(ABP_PageWidgets_C::StaticClass());
    });
    USceneComponent* Hand = World->GetPlayerCharacter()->GetRootComponent();
    // A first cycle builds the classes of what the book makes, which stay.
    Book->PickUpBook(Hand);
    Book->DropBook(FTransform::Identity);
    CollectGarbage();
    const int32 Objects = GetNumObjects();
    const int32 Actors = World->GetActors().Num();

    for (int32 Cycle = 1; Cycle <= Cycles; ++Cycle)
    {
        Book->PickUpBook(Hand);
        ASSERT_TRUE(IsValid(Book->PageArray[25])) << "cycle " << Cycle;
        Book->DropBook(FTransform::Identity);
        if (Cycle % CyclesPerCollection == 0)
        {
            CollectGarbage();
            ASSERT_EQ(GetNumObjects(), Objects) << "cycle " << Cycle;
        }
    }
    EXPECT_EQ(World->GetActors().Num(), Actors);
    EXPECT_EQ(Book->TotalAmountOfPages, 0);
}
} // namespace
