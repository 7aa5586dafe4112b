/*
 * Checks the books of a world after a step and describes the first broken rule, or returns an
 * empty string. For each valid book it compares the slot array lengths, then looks at both turn
 * queues, then at the pages, and a later check runs only if the earlier ones found nothing. The
 * set of books with a refused limit carries over between calls, so one checker has to follow a
 * world through all its steps.
 */
#include "BookInvariants.h"

#include "book/BP_MasterBook.h"
#include "book/BP_MasterPage.h"

#include "World/SceneComponent.h"
#include "World/World.h"

#include <algorithm>
#include <vector>

namespace
{
// A queue period at least this long cannot owe the engine's maximum of calls in any tick the fuzz
// target makes (at most a few seconds).
constexpr float ShortestUnclearedPeriod = 1e-5f;

bool HoldsASlotTwice(const TArray<int32>& Queue)
{
    // Sorts a copy, so the queue keeps its order; {3, 1, 3} becomes {1, 3, 3} and the equal
    // neighbours show the repeat.
    std::vector<int32> Sorted(Queue.begin(), Queue.end());
    std::sort(Sorted.begin(), Sorted.end());
    return std::adjacent_find(Sorted.begin(), Sorted.end()) != Sorted.end();
}

FString CheckQueue(const ABP_MasterBook_C& Book, const TArray<int32>& Queue, const FTimerHandle& Timer, const char* Name)
{
    if (HoldsASlotTwice(Queue))
    {
        return Printf("%s holds a slot twice", Name);
    }
    // Written as a negated comparison so that a nan period is exempt along with zero and negative
    // ones.
    if (Queue.Num() == 0 || !(Book.QueueTimerLoop > 0.0f))
    {
        return FString();
    }
    if (!Timer.IsValid())
    {
        return Printf("%s has %d entries and no timer", Name, Queue.Num());
    }
    // At the shortest period checked, 1e-5, a tick of 5 seconds owes about 500,000 calls. Below
    // that period only a set handle is required, not a running timer.
    if (Book.QueueTimerLoop >= ShortestUnclearedPeriod && !Book.GetWorld()->GetTimerManager().IsTimerActive(Timer))
    {
        return Printf("%s has %d entries and its timer has stopped", Name, Queue.Num());
    }
    return FString();
}

FString CheckPages(const ABP_MasterBook_C& Book)
{
    for (int32 Slot = 0; Slot < Book.PageArray.Num(); ++Slot)
    {
        const ABP_MasterPage_C* Page = Book.PageArray[Slot];
        // Empty slots and destroyed pages are allowed to remain in the array.
        if (!IsValid(Page))
        {
            continue;
        }
        const USceneComponent* Root = Page->GetRootComponent();
        if (Root == nullptr || Root->GetAttachParent() != Book.PagesSceneComponent)
        {
            return Printf("the page %s in slot %d is not attached to the book's pages", Page->GetName().c_str(), Slot);
        }
        if (Page->BookReference != &Book || Page->PageIndex != Slot)
        {
            return Printf("the page %s in slot %d names %s, slot %d", Page->GetName().c_str(), Slot,
                          Page->BookReference != nullptr ? Page->BookReference->GetName().c_str() : "no book", Page->PageIndex);
        }
    }
    return FString();
}
} // namespace

FString FBookInvariants::Check(UWorld* World)
{
    for (auto Known = LimitWasRefused.begin(); Known != LimitWasRefused.end();)
    {
        Known = IsValid(*Known) ? std::next(Known) : LimitWasRefused.erase(Known);
    }
    for (AActor* Actor : World->GetActors())
    {
        auto* Book = Cast<ABP_MasterBook_C>(Actor);
        if (!IsValid(Book))
        {
            continue;
        }
        // A limit the array operations refuse to size to (negative, or beyond their maximum) leaves
        // the arrays as they were.
        if (Book->BookPageLimit < 0 || Book->BookPageLimit > MaxScriptArrayNum)
        {
            // The book stays exempt from the length comparison even after its limit is put back,
            // since its arrays may still differ. The queue and page checks go on applying to it.
            LimitWasRefused.insert(Book);
        }
        FString Broken;
        if (!LimitWasRefused.contains(Book) &&
            (Book->PageArray.Num() != Book->PageQueueAdded.Num() || Book->PageArray.Num() != Book->PageStartedTurn.Num()))
        {
            Broken = Printf("slot arrays of %d, %d and %d entries", Book->PageArray.Num(), Book->PageQueueAdded.Num(),
                            Book->PageStartedTurn.Num());
        }
        if (Broken.empty())
        {
            Broken = CheckQueue(*Book, Book->TurnQueueForward, Book->Timer_QueueForward, "TurnQueueForward");
        }
        if (Broken.empty())
        {
            Broken = CheckQueue(*Book, Book->TurnQueueBackwards, Book->Timer_QueueBackward, "TurnQueueBackwards");
        }
        if (Broken.empty())
        {
            Broken = CheckPages(*Book);
        }
        if (!Broken.empty())
        {
            return Book->GetName() + ": " + Broken;
        }
    }
    return FString();
}
