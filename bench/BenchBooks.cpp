#include "BenchBooks.h"

#include "book/E_Spawn.h"
#include "content/BP_PagePlain.h"

#include "World/World.h"

ABP_MasterBook_C* SpawnBookWithPages(UWorld* World, int32 Pages)
{
    auto* Book = Cast<ABP_MasterBook_C>(World->SpawnActorDeferred(ABP_MasterBook_C::StaticClass(), FTransform::Identity));
    Book->PagesSpawnState = E_Spawn::NewEnumerator0; // SpawnOnEventBeginPlay
    Book->BookPageLimit = Pages + 2;
    Book->Pages.Empty();
    for (int32 Index = 0; Index < Pages; ++Index)
    {
        Book->Pages.Add(ABP_PagePlain_C::StaticClass());
    }
    return Cast<ABP_MasterBook_C>(UWorld::FinishSpawning(Book, FTransform::Identity));
}

void DestroyBookWithPages(ABP_MasterBook_C* Book)
{
    Book->RemovePages();
    Book->K2_DestroyActor();
}
