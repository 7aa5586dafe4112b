#pragma once

#include "BookWorldFixture.h"

#include "book/BP_MasterBook.h"
#include "book/BP_MasterPage.h"
#include "book/E_GoToSelection.h"
#include "book/E_TurnDirection.h"

#include <initializer_list>
#include <string>
#include <vector>

// A book and a page, derived as content derives them, that record what the turning code asks of
// them (under /Game/Tests), and a fixture that moves the game clock to chosen timer calls.

class ATurnRecordingBook_C : public ABP_MasterBook_C
{
public:
    using ABP_MasterBook_C::ABP_MasterBook_C;
    static UClass* StaticClass();

    // One call of a queue timer.
    struct FQueueCall
    {
        int32 QueueBefore;
        int32 QueueAfter;
        float ClockAfter;
        bool bTimerSetAfter;
    };

    // One tick of the cover timer; Position is the cover's position after it.
    struct FCoverTick
    {
        bool bWrotePosition;
        float Position;
        float Clock;
        bool bTimerSetAfter;
    };

    void PlayQueueForward() override;
    void PlayQueueBackwards() override;
    void LerpCover() override;
    void TurnFrontCover(E_TurnDirection TurnDirection) override;
    void TurnBackCover(E_TurnDirection TurnDirection) override;
    void CoverTransition(int32 CurrentIndex, E_TurnDirection Direction) override;
    void SetPageStartedTurn(int32 Index, bool StartedTurn) override;
    void StackPageOrder(int32 CurrentIndex, bool Lerp) override;
    void WidgetDebugUpdate() override;

    void RecordTurn(const std::string& Turn);

    std::vector<FQueueCall> ForwardCalls;
    std::vector<FQueueCall> BackwardCalls;
    std::vector<FCoverTick> CoverTicks;
    // What was turned, in order: "front cover forward", "page 3 backward", "spread 3 forward", ...
    std::vector<std::string> Turns;
    // The turns and the steps around them: "started 3 true", "stack 3 glide", and "refresh 2/0" with
    // the lengths of the forward and the backward queue the panel is shown.
    std::vector<std::string> Steps;
    int32 PanelRefreshes = 0;
};

// Tells its recording book when its folding animation is started.
class ATurnRecordingPage_C : public ABP_MasterPage_C
{
public:
    using ABP_MasterPage_C::ABP_MasterPage_C;
    static UClass* StaticClass();

    void TurnPageForward() override;
    void TurnPageBackwards() override;
};

std::string DirectionName(E_TurnDirection Direction);

class FTurningTest : public FBookWorldTest
{
protected:
    // A recording book with recording pages in the slots given.
    ATurnRecordingBook_C* SpawnRecordingBook(std::initializer_list<int32> PageSlots = {});
    ATurnRecordingPage_C* PageIn(const ABP_MasterBook_C* Book, int32 Slot) const;

    // Moves the game clock to Time (seconds since the world began).
    void TickTo(double Time);
    double Now() const;

    // The queue timer started at Start calls first two periods later, then every period: moves the
    // clock half a period past its Call-th call (counted from 1).
    void TickThroughQueueCall(double Start, int32 Call, float Period = 0.01f);
    // The cover timer calls first one period after its start.
    void TickThroughCoverTick(double Start, int32 Tick, float Period);

    // Slots lying on the turned side, from a table: PageStartedTurn and PageQueueAdded both set.
    static void PutOnTurnedSide(ABP_MasterBook_C* Book, const std::vector<int32>& Slots);
    // The slots whose PageQueueAdded / PageStartedTurn flags are set.
    static std::vector<int32> QueuedSlots(const ABP_MasterBook_C* Book);
    static std::vector<int32> TurnedSlots(const ABP_MasterBook_C* Book);
    static std::vector<int32> SetSlots(const TArray<bool>& Flags);
    static std::vector<int32> AsVector(const TArray<int32>& Queue);
    // The timer calls (counted from 1) on which a turn was played.
    static std::vector<int32> PlayingCalls(const std::vector<ATurnRecordingBook_C::FQueueCall>& Calls);
};
