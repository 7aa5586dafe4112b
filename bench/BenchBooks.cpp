/*
 * Builds the benchmarks' books through one deferred spawn, so that slot limit and page list are
 * set before the book begins play, and tears them down pages first.
 */
#include "BenchBooks.h"

#include "book/E_Spawn.h"
#include "content/BP_PagePlain.h"

#include "World/World.h"

namespace
{
ABP_MasterBook_C* SpawnBook(UWorld* World, int32 PageSlots, int32 Pages, const FVector& Location)
{
    const FTransform Transform(FRotator(0.0f, 0.0f, 0.0f), Location);
    auto* Book = Cast<ABP_MasterBook_C>(World->SpawnActorDeferred(ABP_MasterBook_C::StaticClass(), Transform));
    Book->PagesSpawnState = Spawn_SpawnOnEventBeginPlay;
    // Two slots more than the pages need, for the covers: 25 pages give a limit of 27.
    Book->BookPageLimit = PageSlots + 2;
    // Starts the list afresh, so that a count of 0 leaves the book without pages.
    Book->Pages.Empty();
    for (int32 Index = 0; Index < Pages; ++Index)
    {
        Book->Pages.Add(ABP_PagePlain_C::StaticClass());
    }
    return Cast<ABP_MasterBook_C>(UWorld::FinishSpawning(Book, Transform));
}
} // namespace

ABP_MasterBook_C* SpawnBookWithPages(UWorld* World, int32 Pages, const FVector& Location)
{
    return SpawnBook(World, Pages, Pages, Location);
}

ABP_MasterBook_C* SpawnEmptyBook(UWorld* World, int32 PageSlots)
{
    return SpawnBook(World, PageSlots, 0, FVector::ZeroVector);
}

void DestroyBookWithPages(ABP_MasterBook_C* Book)
{
    Book->RemovePages();
    Book->K2_DestroyActor();
}
