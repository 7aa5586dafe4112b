#pragma once

#include "book/BP_MasterBook.h"

#include "Core/Math.h"
#include "Core/Types.h"

class UWorld;

// A book as a level places one: 25 plain pages of the sample content, spawned at its begin play
// into the slots between its covers, stacked at once. The world must be playing.
ABP_MasterBook_C* SpawnBookWithPages(UWorld* World, int32 Pages = 25, const FVector& Location = FVector::ZeroVector);

// A book with room for that many pages between its covers, and none in it.
ABP_MasterBook_C* SpawnEmptyBook(UWorld* World, int32 PageSlots);

// Destroys the book's pages, then the book.
void DestroyBookWithPages(ABP_MasterBook_C* Book);
