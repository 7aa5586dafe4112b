// ABP_MasterBook_C's turning half: the turn queues, the cover's motion and the jumps to a page. The
// index of the class's sections and the path of one turn through the code open BP_MasterBook.cpp.

#include "book/BP_MasterBook.h"

#include "book/BP_MasterPage.h"

#include "World/KismetArrayLibrary.h"
#include "World/KismetMathLibrary.h"
#include "World/KismetSystemLibrary.h"
#include "World/SkeletalMeshComponent.h"

namespace
{
// Each tick of a cover move advances its clock by this much: 100 moving ticks, then one that stops.
constexpr float CoverClockStep = 0.01f;
// The tick period of the spread that follows a page turn.
constexpr float CoverSpreadPeriod = 0.005f;
// Cover positions: closed at the front, and closed on the back.
constexpr float CoverClosedFront = 0.0f;
constexpr float CoverClosedBack = 3.0f;

// Printed at every tick of a running queue: made once, not at each tick.
const FString PlayingQueueForwards("Playing Queue Forwards");
const FString PlayingQueueBackwards("Playing Queue Backwards");
} // namespace

// ============================================================================================
// Turning one page: the turn queues
// ============================================================================================

void ABP_MasterBook_C::GoToNextPage()
{
    if (!BookVisible)
    {
        return;
    }
    ClearQueueBackwards();
    bool bFound = false;
    int32 Slot = 0;
    FindNextIndex(bFound, Slot);
    if (bFound)
    {
        AddToForwardQueue(Slot);
    }
}

void ABP_MasterBook_C::GoToPreviousPage()
{
    if (!BookVisible)
    {
        return;
    }
    ClearQueueForwards();
    bool bFound = false;
    int32 Slot = 0;
    FindPreviousIndex(bFound, Slot);
    if (bFound)
    {
        AddToBackwardQueue(Slot);
    }
}

void ABP_MasterBook_C::AddToForwardQueue(int32 Index)
{
    AddToTurnQueue(TurnDirection_Forward, Index);
}

void ABP_MasterBook_C::AddToBackwardQueue(int32 Index)
{
    AddToTurnQueue(TurnDirection_Backward, Index);
}

void ABP_MasterBook_C::PlayQueueForward()
{
    PlayTurnQueue(TurnDirection_Forward);
}

void ABP_MasterBook_C::PlayQueueBackwards()
{
    PlayTurnQueue(TurnDirection_Backward);
}

void ABP_MasterBook_C::ClearQueueForwards()
{
    ClearTurnQueue(TurnDirection_Forward);
}

void ABP_MasterBook_C::ClearQueueBackwards()
{
    ClearTurnQueue(TurnDirection_Backward);
}

TArray<int32>& ABP_MasterBook_C::TurnQueue(E_TurnDirection Direction)
{
    return Direction == TurnDirection_Forward ? TurnQueueForward : TurnQueueBackwards;
}

FTimerHandle& ABP_MasterBook_C::QueueTimer(E_TurnDirection Direction)
{
    return Direction == TurnDirection_Forward ? Timer_QueueForward : Timer_QueueBackward;
}

void ABP_MasterBook_C::AddToTurnQueue(E_TurnDirection Direction, int32 Index)
{
    TArray<int32>& Queue = TurnQueue(Direction);
    if (Queue.Contains(Index))
    {
        return;
    }
    Queue.Add(Index);
    // The finders step past the slot from now on, as if its turn had been played.
    SetPageQueueAdded(Index, Direction == TurnDirection_Forward);
    WidgetDebugUpdate();
    FTimerHandle& Timer = QueueTimer(Direction);
    if (!UKismetSystemLibrary::K2_IsValidTimerHandle(Timer))
    {
        // A running timer is left alone: the new entry waits behind the others. The first call comes
        // two periods from now.
        const char* Function = Direction == TurnDirection_Forward ? "PlayQueueForward" : "PlayQueueBackwards";
        Timer = UKismetSystemLibrary::K2_SetTimer(this, Function, QueueTimerLoop, true, QueueTimerLoop, 0.0f);
    }
}

void ABP_MasterBook_C::PlayTurnQueue(E_TurnDirection Direction)
{
    const bool bForward = Direction == TurnDirection_Forward;
    PrintDebug(bForward ? PlayingQueueForwards : PlayingQueueBackwards);
    TArray<int32>& Queue = TurnQueue(Direction);
    if (Queue.IsEmpty())
    {
        // Only the forward direction starts its next run from a fresh clock.
        if (bForward)
        {
            QueueClock = 0.0f;
        }
        CallClearQueue(Direction);
        return;
    }
    // The clock is single precision, and so is its sum: with the defaults the 25th call plays.
    const float Clock = QueueClock + QueueTimerLoop;
    QueueClock = Clock;
    if (QueueClock < QueueDelay)
    {
        return;
    }
    QueueClock = 0.0f;
    const int32 Slot = UKismetArrayLibrary::Array_Get(Queue, 0);
    TurnSlot(Direction, Slot);
    SetPageStartedTurn(Slot, bForward);
    StackPageOrder(Slot, true);
    UKismetArrayLibrary::Array_Remove(Queue, 0);
    WidgetDebugUpdate();
}

void ABP_MasterBook_C::TurnSlot(E_TurnDirection Direction, int32 Slot)
{
    if (Slot == 0)
    {
        TurnFrontCover(Direction);
        return;
    }
    if (Slot == LastSlot())
    {
        TurnBackCover(Direction);
        return;
    }
    // A slot whose page went away meanwhile still moves the cover.
    bool bHoldsPage = false;
    ABP_MasterPage_C* Page = nullptr;
    GetPageFromIndex(Slot, bHoldsPage, Page);
    if (bHoldsPage)
    {
        if (Direction == TurnDirection_Forward)
        {
            Page->TurnPageForward();
        }
        else
        {
            Page->TurnPageBackwards();
        }
    }
    CoverTransition(Slot, Direction);
}

void ABP_MasterBook_C::CallClearQueue(E_TurnDirection Direction)
{
    if (Direction == TurnDirection_Forward)
    {
        ClearQueueForwards();
    }
    else
    {
        ClearQueueBackwards();
    }
}

void ABP_MasterBook_C::ClearTurnQueue(E_TurnDirection Direction)
{
    // Only a set timer marks a queue to cancel: a queue whose timer the engine refused keeps its entries.
    FTimerHandle& Timer = QueueTimer(Direction);
    if (UKismetSystemLibrary::K2_IsValidTimerHandle(Timer))
    {
        UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(this, Timer);
        // Slots queued but not yet started return to their side.
        PageQueueAdded = PageStartedTurn;
        TurnQueue(Direction).Empty();
    }
    WidgetDebugUpdate();
}

// ============================================================================================
// Cover motion
// ============================================================================================

void ABP_MasterBook_C::TurnFrontCover(E_TurnDirection TurnDirection)
{
    // Opens to the first spread; closes at the front.
    StartCoverMove(TurnDirection, {1.0f, 0.0075f}, {CoverClosedFront, 0.01f});
}

void ABP_MasterBook_C::TurnBackCover(E_TurnDirection TurnDirection)
{
    // Closes on the back; opens again to the spread with every page turned.
    StartCoverMove(TurnDirection, {CoverClosedBack, 0.01f}, {2.0f, 0.0075f});
}

void ABP_MasterBook_C::CoverTransition(int32 CurrentIndex, E_TurnDirection Direction)
{
    float Target = 0.0f;
    switch (Direction)
    {
    case TurnDirection_Forward:
        // The first page turns while the front cover's own move is still opening the book.
        if (CurrentIndex == 1)
        {
            return;
        }
        Target = ForwardSpreadPosition(CurrentIndex);
        break;
    case TurnDirection_Backward:
        Target = UKismetMathLibrary::MapRangeClamped(static_cast<float>(CurrentIndex), static_cast<float>(TotalAmountOfPages), 1.0f, 2.0f,
                                                     1.0f);
        break;
    default:
        return;
    }
    SetCoverLerpSettings(0.0f, CurrentCoverPosition(), Target, CoverSpreadPeriod);
}

void ABP_MasterBook_C::LerpCover()
{
    PrintDebug("Lerpering Cover");
    // Single precision on purpose: 100 steps of 0.01 sum to 0.99999934, so a move writes on 100
    // ticks and stops on the 101st.
    const float Sum = CoverClock + CoverClockStep;
    CoverClock = UKismetMathLibrary::FClamp(Sum, 0.0f, 1.0f);
    if (CoverClock < 1.0f)
    {
        if (IsValid(CoverSkeletonMesh))
        {
            const float Span = CoverToPosition - CoverFromPosition;
            const float Travelled = Span * CoverClock;
            CoverSkeletonMesh->SetPosition(Travelled + CoverFromPosition, false);
        }
        return;
    }
    if (UKismetSystemLibrary::K2_IsValidTimerHandle(Timer_Cover))
    {
        UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(this, Timer_Cover);
    }
}

void ABP_MasterBook_C::SetCoverLerpSettings(float InCoverClock, float FromPosition, float MaxLerpTo, float CoverTimerUpdate)
{
    CoverClock = InCoverClock;
    CoverFromPosition = FromPosition;
    CoverToPosition = MaxLerpTo;
    // A running move stops where it is.
    if (UKismetSystemLibrary::K2_IsValidTimerHandle(Timer_Cover))
    {
        UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(this, Timer_Cover);
    }
    Timer_Cover = UKismetSystemLibrary::K2_SetTimer(this, "LerpCover", CoverTimerUpdate, true, 0.0f, 0.0f);
}

float ABP_MasterBook_C::CurrentCoverPosition() const
{
    return IsValid(CoverSkeletonMesh) ? CoverSkeletonMesh->GetPosition() : 0.0f;
}

float ABP_MasterBook_C::ForwardSpreadPosition(int32 Slot) const
{
    return UKismetMathLibrary::MapRangeClamped(static_cast<float>(Slot), 0.0f, static_cast<float>(TotalAmountOfPages), 1.0f, 2.0f);
}

void ABP_MasterBook_C::StartCoverMove(E_TurnDirection Direction, FCoverMove ForwardMove, FCoverMove BackwardMove)
{
    FCoverMove Move{};
    switch (Direction)
    {
    case TurnDirection_Forward:
        Move = ForwardMove;
        break;
    case TurnDirection_Backward:
        Move = BackwardMove;
        break;
    default:
        return;
    }
    SetCoverLerpSettings(0.0f, CurrentCoverPosition(), Move.Target, Move.Period);
}

// ============================================================================================
// Jumping to a page
// ============================================================================================

void ABP_MasterBook_C::GoToPageInstantly(E_GoToSelection GoTo, int32 SpesificIndex)
{
    int32 Target = 0;
    if (!BeginJump(GoTo, SpesificIndex, Target))
    {
        return;
    }
    for (int32 Slot = 0; Slot < PageArray.Num(); ++Slot)
    {
        bool bHoldsPage = false;
        ABP_MasterPage_C* Page = nullptr;
        GetPageFromIndex(Slot, bHoldsPage, Page);
        if (!bHoldsPage)
        {
            continue;
        }
        const bool bTurned = Slot < Target;
        if (IsValid(Page->PageSkeletonMesh))
        {
            Page->PageSkeletonMesh->Stop();
            Page->PageSkeletonMesh->SetPosition(bTurned ? 1.0f : 0.0f, false);
        }
        SetSlotSide(Slot, bTurned);
    }
    UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(this, Timer_Cover);
    SetCoverForJump(Target);
    StackPageOrder(Target, false);
    WidgetDebugUpdate();
}

void ABP_MasterBook_C::TurnToPage(E_GoToSelection GoTo, int32 SpesificIndex)
{
    int32 Target = 0;
    if (!BeginJump(GoTo, SpesificIndex, Target))
    {
        return;
    }
    const int32 Next = NextSlotOrBackCover();
    if (Target > Next)
    {
        // Only BookEnd turns the target itself, which makes the back cover part of the run.
        QueueForwardRun(Next, Target, GoTo == GoToSelection_BookEnd);
    }
    else if (Target < Next)
    {
        QueueBackwardRun(Next, Target);
    }
}

int32 ABP_MasterBook_C::SelectJumpTarget(E_GoToSelection GoTo, int32 SpesificIndex) const
{
    switch (GoTo)
    {
    case GoToSelection_SpecificIndex:
        return SpesificIndex;
    case GoToSelection_LastValidPage:
    {
        bool bFound = false;
        int32 Slot = 0;
        FindLastValidPage(bFound, Slot);
        return Slot;
    }
    case GoToSelection_BookStart:
        return 0;
    case GoToSelection_BookEnd:
        return LastSlot();
    default:
        return 0;
    }
}

bool ABP_MasterBook_C::BeginJump(E_GoToSelection GoTo, int32 SpesificIndex, int32& OutTarget)
{
    if (!BookVisible)
    {
        return false;
    }
    OutTarget = SelectJumpTarget(GoTo, SpesificIndex);
    // A page, or one of the covers.
    if (!IsTurnableSlot(OutTarget))
    {
        PrintDebug("Did Not Find A Page To Go To");
        return false;
    }
    ClearQueueForwards();
    ClearQueueBackwards();
    return true;
}

void ABP_MasterBook_C::SetSlotSide(int32 Slot, bool bTurned)
{
    SetPageQueueAdded(Slot, bTurned);
    SetPageStartedTurn(Slot, bTurned);
}

void ABP_MasterBook_C::SetCoverForJump(int32 Target)
{
    float Position = ForwardSpreadPosition(Target);
    bool bFrontTurned = true;
    bool bBackTurned = false;
    if (Target == 0)
    {
        Position = CoverClosedFront;
        bFrontTurned = false;
    }
    else if (Target == LastSlot())
    {
        // The back cover as a target always closes the book on the back.
        Position = CoverClosedBack;
        bBackTurned = true;
    }
    if (IsValid(CoverSkeletonMesh))
    {
        CoverSkeletonMesh->SetPosition(Position, false);
    }
    SetSlotSide(0, bFrontTurned);
    SetSlotSide(LastSlot(), bBackTurned);
}

void ABP_MasterBook_C::QueueForwardRun(int32 Next, int32 Target, bool bIncludeTarget)
{
    for (int32 Slot = 0; Slot < PageQueueAdded.Num(); ++Slot)
    {
        const bool bInRun = Slot >= Next && (Slot < Target || (bIncludeTarget && Slot == Target));
        if (bInRun && !UKismetArrayLibrary::Array_Get(PageStartedTurn, Slot) && !UKismetArrayLibrary::Array_Get(PageQueueAdded, Slot) &&
            IsTurnableSlot(Slot))
        {
            AddToForwardQueue(Slot);
        }
    }
}

void ABP_MasterBook_C::QueueBackwardRun(int32 Next, int32 Target)
{
    // From the next slot itself down to the target, whatever their flags say: when the book is closed
    // on the back, the next slot is the back cover, which turns back first.
    for (int32 Slot = PageQueueAdded.Num() - 1; Slot >= 0; --Slot)
    {
        if (Slot >= Target && Slot <= Next && IsTurnableSlot(Slot))
        {
            AddToBackwardQueue(Slot);
        }
    }
}
