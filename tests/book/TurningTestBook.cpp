/*
 * Spies on the page-turning code by overriding the book's and page's methods so that each one
 * writes down what was asked and then runs the base version. Turns go into both Turns and Steps,
 * while the smaller steps around them go into Steps alone, so Steps gives the order of everything
 * and Turns just the turning itself. Timer methods also store the state found after the base call.
 * The fixture half spawns such a book, moves the world clock to points between timer calls, and
 * turns the book's flag arrays and recorded calls into plain vectors that a test can compare.
 */
#include "TurningTestBook.h"

#include "Object/Object.h"
#include "World/KismetSystemLibrary.h"
#include "World/SkeletalMeshComponent.h"

namespace
{
// A position no move of these tests writes: what the cover holds when a tick has written nothing.
constexpr float UnwrittenPosition = -1000.0f;

// A page whose book is not a recording book leaves no record; the turn itself still goes ahead in
// the caller.
void RecordTurnOf(ABP_MasterBook_C* Book, const std::string& Turn)
{
    if (ATurnRecordingBook_C* Recording = Cast<ATurnRecordingBook_C>(Book))
    {
        Recording->RecordTurn(Turn);
    }
}
} // namespace

std::string DirectionName(E_TurnDirection Direction)
{
    switch (Direction)
    {
    case TurnDirection_Forward:
        return "forward";
    case TurnDirection_Backward:
        return "backward";
    default:
        // A value outside the two named directions still gives readable text: 7 becomes "direction
        // 7".
        return "direction " + std::to_string(static_cast<int32>(Direction));
    }
}

// --- The recording book ---

UClass* ATurnRecordingBook_C::StaticClass()
{
    return GetDynamicClass<ATurnRecordingBook_C>(
        {.Package = "/Game/Tests/TurnRecordingBook", .Name = "TurnRecordingBook_C", .SuperClass = &ABP_MasterBook_C::StaticClass});
}

void ATurnRecordingBook_C::PlayQueueForward()
{
    // The length must be read before the base call, because PlayingCalls later recognises a played
    // turn by the queue having become shorter during the call.
    const int32 Before = TurnQueueForward.Num();
    ABP_MasterBook_C::PlayQueueForward();
    ForwardCalls.push_back({Before, TurnQueueForward.Num(), QueueClock, UKismetSystemLibrary::K2_IsValidTimerHandle(Timer_QueueForward)});
}

void ATurnRecordingBook_C::PlayQueueBackwards()
{
    const int32 Before = TurnQueueBackwards.Num();
    ABP_MasterBook_C::PlayQueueBackwards();
    BackwardCalls.push_back(
        {Before, TurnQueueBackwards.Num(), QueueClock, UKismetSystemLibrary::K2_IsValidTimerHandle(Timer_QueueBackward)});
}

void ATurnRecordingBook_C::LerpCover()
{
    USkeletalMeshComponent* Cover = IsValid(CoverSkeletonMesh) ? CoverSkeletonMesh : nullptr;
    const float Before = Cover != nullptr ? Cover->GetPosition() : 0.0f;
    // The cover is moved to a marker position first. If the base tick leaves the marker in place,
    // it wrote nothing, a case that comparing with the old position would confuse with a tick
    // writing the same value again.
    if (Cover != nullptr)
    {
        Cover->SetPosition(UnwrittenPosition, false);
    }
    ABP_MasterBook_C::LerpCover();
    const bool bWrote = Cover != nullptr && Cover->GetPosition() != UnwrittenPosition;
    if (Cover != nullptr && !bWrote)
    {
        // Without this the marker would stay behind as the cover's real position after a tick that
        // wrote nothing.
        Cover->SetPosition(Before, false);
    }
    // Read after the restore, so Position is never the leftover marker. A book without a valid
    // cover records false and 0.
    CoverTicks.push_back({bWrote, Cover != nullptr ? Cover->GetPosition() : 0.0f, CoverClock,
                          UKismetSystemLibrary::K2_IsValidTimerHandle(Timer_Cover)});
}

void ATurnRecordingBook_C::RecordTurn(const std::string& Turn)
{
    Turns.push_back(Turn);
    Steps.push_back(Turn);
}

void ATurnRecordingBook_C::TurnFrontCover(E_TurnDirection TurnDirection)
{
    // Recorded before the base call, so that steps the base call triggers come after the turn in
    // Steps.
    RecordTurn("front cover " + DirectionName(TurnDirection));
    ABP_MasterBook_C::TurnFrontCover(TurnDirection);
}

void ATurnRecordingBook_C::TurnBackCover(E_TurnDirection TurnDirection)
{
    RecordTurn("back cover " + DirectionName(TurnDirection));
    ABP_MasterBook_C::TurnBackCover(TurnDirection);
}

void ATurnRecordingBook_C::CoverTransition(int32 CurrentIndex, E_TurnDirection Direction)
{
    RecordTurn("spread " + std::to_string(CurrentIndex) + " " + DirectionName(Direction));
    ABP_MasterBook_C::CoverTransition(CurrentIndex, Direction);
}

void ATurnRecordingBook_C::SetPageStartedTurn(int32 Index, bool StartedTurn)
{
    // Goes to Steps only: a flag change accompanies a turn but is not one, and Turns must list
    // nothing but turns.
    Steps.push_back("started " + std::to_string(Index) + (StartedTurn ? " true" : " false"));
    ABP_MasterBook_C::SetPageStartedTurn(Index, StartedTurn);
}

void ATurnRecordingBook_C::StackPageOrder(int32 CurrentIndex, bool Lerp)
{
    Steps.push_back("stack " + std::to_string(CurrentIndex) + (Lerp ? " glide" : " at once"));
    ABP_MasterBook_C::StackPageOrder(CurrentIndex, Lerp);
}

void ATurnRecordingBook_C::WidgetDebugUpdate()
{
    ++PanelRefreshes;
    // Both queue lengths are taken before the base refresh runs, so they are the ones it starts
    // from.
    Steps.push_back("refresh " + std::to_string(TurnQueueForward.Num()) + "/" + std::to_string(TurnQueueBackwards.Num()));
    ABP_MasterBook_C::WidgetDebugUpdate();
}

// --- The recording page ---

UClass* ATurnRecordingPage_C::StaticClass()
{
    return GetDynamicClass<ATurnRecordingPage_C>(
        {.Package = "/Game/Tests/TurnRecordingPage", .Name = "TurnRecordingPage_C", .SuperClass = &ABP_MasterPage_C::StaticClass});
}

void ATurnRecordingPage_C::TurnPageForward()
{
    // The page has no list of its own; its turn joins the book's, which keeps the order between
    // pages and covers.
    RecordTurnOf(BookReference, "page " + std::to_string(PageIndex) + " forward");
    ABP_MasterPage_C::TurnPageForward();
}

void ATurnRecordingPage_C::TurnPageBackwards()
{
    RecordTurnOf(BookReference, "page " + std::to_string(PageIndex) + " backward");
    ABP_MasterPage_C::TurnPageBackwards();
}

// --- The fixture ---

ATurnRecordingBook_C* FTurningTest::SpawnRecordingBook(std::initializer_list<int32> PageSlots)
{
    auto* Book = static_cast<ATurnRecordingBook_C*>(SpawnBook(ATurnRecordingBook_C::StaticClass()));
    AddPages(Book, PageSlots, ATurnRecordingPage_C::StaticClass());
    // Drops the refreshes and steps recorded while the book was spawned and filled, so a test sees
    // those it causes itself. The other lists are not cleared here.
    Book->PanelRefreshes = 0;
    Book->Steps.clear();
    return Book;
}

ATurnRecordingPage_C* FTurningTest::PageIn(const ABP_MasterBook_C* Book, int32 Slot) const
{
    // Slot must be a valid index of PageArray. The result is null if the slot's page is not a
    // recording page.
    return Cast<ATurnRecordingPage_C>(Book->PageArray[Slot]);
}

void FTurningTest::TickTo(double Time)
{
    // World takes a step, not a moment, so the current time is subtracted. Time must not lie
    // before Now(), or the step would be negative.
    World->Tick(static_cast<float>(Time - Now()));
}

double FTurningTest::Now() const
{
    return World->GetTimerManager().GetTime();
}

void FTurningTest::TickThroughQueueCall(double Start, int32 Call, float Period)
{
    // With a period of 0.01, call 1 comes at Start + 0.02 and the clock stops at Start + 0.025.
    // Stopping midway keeps rounding from deciding whether a call on the boundary has run.
    TickTo(Start + (Call + 1) * static_cast<double>(Period) + Period / 2.0);
}

void FTurningTest::TickThroughCoverTick(double Start, int32 Tick, float Period)
{
    // There is no extra period here: with a period of 0.02, tick 1 comes at Start + 0.02 and the
    // clock stops at Start + 0.03.
    TickTo(Start + Tick * static_cast<double>(Period) + Period / 2.0);
}

void FTurningTest::PutOnTurnedSide(ABP_MasterBook_C* Book, const std::vector<int32>& Slots)
{
    for (int32 Slot : Slots)
    {
        // The flags are written straight into the arrays, not through SetPageStartedTurn, so this
        // setup adds no "started" lines to Steps. Each slot must already exist in both arrays.
        Book->PageStartedTurn[Slot] = true;
        Book->PageQueueAdded[Slot] = true;
    }
}

std::vector<int32> FTurningTest::QueuedSlots(const ABP_MasterBook_C* Book)
{
    return SetSlots(Book->PageQueueAdded);
}

std::vector<int32> FTurningTest::TurnedSlots(const ABP_MasterBook_C* Book)
{
    return SetSlots(Book->PageStartedTurn);
}

// Gives the indices of the set flags in ascending order: false, true, true becomes 1, 2.
std::vector<int32> FTurningTest::SetSlots(const TArray<bool>& Flags)
{
    std::vector<int32> Slots;
    for (int32 Slot = 0; Slot < Flags.Num(); ++Slot)
    {
        if (Flags[Slot])
        {
            Slots.push_back(Slot);
        }
    }
    return Slots;
}

std::vector<int32> FTurningTest::AsVector(const TArray<int32>& Queue)
{
    return std::vector<int32>(Queue.begin(), Queue.end());
}

std::vector<int32> FTurningTest::PlayingCalls(const std::vector<ATurnRecordingBook_C::FQueueCall>& Calls)
{
    std::vector<int32> Playing;
    for (std::size_t Index = 0; Index < Calls.size(); ++Index)
    {
        // A call that left the queue as long as before, or longer, played nothing. Lengths 2 to 2,
        // 2 to 1 and 1 to 0 give calls 2 and 3.
        if (Calls[Index].QueueAfter < Calls[Index].QueueBefore)
        {
            Playing.push_back(static_cast<int32>(Index) + 1);
        }
    }
    return Playing;
}
