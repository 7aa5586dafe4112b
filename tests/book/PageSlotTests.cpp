// A book's slots: the finders, the single-slot accessors, the class tests and the stack order,
// called by name as content calls them.

#include "BookTestClasses.h"
#include "BookWorldFixture.h"

#include "book/E_PageSide.h"

#include "Core/ScriptMessages.h"
#include "Object/Class.h"

#include <string>
#include <vector>

namespace
{
// A finder's two outputs.
struct FFound
{
    bool bFound;
    int32 Index;
    // Compares both members, so a failed search has to give the expected index too: 0 for the slot
    // finders, 999 for the class finder.
    friend bool operator==(const FFound&, const FFound&) = default;
};

class PageSlotTest : public FBookWorldTest
{
protected:
    // Runs a finder through reflection and reads its two outputs. The output names are passed in
    // because they differ from function to function, and they must match the spelling in content,
    // question marks included.
    static FFound CallFinder(ABP_MasterBook_C* Book, const char* Function, const char* FoundName, const char* IndexName)
    {
        FReflectedCall Call(Book, Function);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that has to return one.
        EXPECT_TRUE(Call.Run());
        return {Call.GetBool(FoundName), Call.Get<int32>(IndexName)};
    }
    static FFound FreeSlot(ABP_MasterBook_C* Book) { return CallFinder(Book, "FindFreePageSlot", "FoundFreeSlot?", "Index"); }
    static FFound NextIndex(ABP_MasterBook_C* Book) { return CallFinder(Book, "FindNextIndex", "CurrentIndexFound", "CurrentIndex"); }
    static FFound PreviousIndex(ABP_MasterBook_C* Book)
    {
        // The slot comes out under the name CurrentIndex here too, as in FindNextIndex; the flag
        // has a name of its own.
        return CallFinder(Book, "FindPreviousIndex", "PreviousIndexFound", "CurrentIndex");
    }
    static FFound LastValidPage(ABP_MasterBook_C* Book) { return CallFinder(Book, "FindLastValidPage?", "Found?", "Index"); }
    // Gives the slots counted as started first, then the rest. In the cases below the two add up
    // to the book's 27 slots, covers and empty slots included.
    static std::pair<int32, int32> TurnCounts(ABP_MasterBook_C* Book)
    {
        FReflectedCall Call(Book, "FindNumberOfTurnPages?");
        EXPECT_TRUE(Call.Run());
        return {Call.Get<int32>("StartedTurnedPages"), Call.Get<int32>("NotStartedTurnedPages")};
    }
    static FFound PageClassIndex(ABP_MasterBook_C* Book, UClass* Class)
    {
        FReflectedCall Call(Book, "FindPageClassIndex");
        Call.Set<UClass*>("Page", Class);
        EXPECT_TRUE(Call.Run());
        return {Call.GetBool("PageFound?"), Call.Get<int32>("Index")};
    }
    static FFound CurrentPage(ABP_MasterBook_C* Book, E_PageSide Side, UClass* Class)
    {
        FReflectedCall Call(Book, "IsCurrentPage");
        Call.Set("PageSide", Side).Set<UClass*>("CheckIfThisPage", Class);
        EXPECT_TRUE(Call.Run());
        return {Call.GetBool("Success?"), Call.Get<int32>("PageIndex")};
    }
};

// What a slot finder gives when it finds nothing. Slot 0 is also a real answer, the front cover,
// so the flag has to be read before the index: {true, 0} and None differ in the flag alone.
constexpr FFound None{false, 0};

// --- The finders on books in various states ---

struct FBookState
{
    const char* Name;
    // Slots that get a page. Slots 0 and 26 are the covers and hold none, so they turn up in the
    // flag lists and not here.
    std::vector<int32> Pages;
    std::vector<int32> Turned;
    // On the turned side or queued forward, not turned yet.
    std::vector<int32> Queued;
};

struct FFinderCase
{
    FBookState State;
    FFound FreeSlot;
    FFound Next;
    FFound Previous;
    FFound LastValid;
    std::pair<int32, int32> Counts;
};

// Both ends are included: Range(0, 4) gives the five slots 0, 1, 2, 3 and 4. A Last below First
// gives an empty list.
std::vector<int32> Range(int32 First, int32 Last)
{
    std::vector<int32> Result;
    for (int32 Slot = First; Slot <= Last; ++Slot)
    {
        Result.push_back(Slot);
    }
    return Result;
}

// The free slot is the lowest page slot without a page, the last valid one the highest with a
// page. Next is the first slot neither turned nor queued, previous the last that is either; both
// pass over page slots without a page but stop at covers. With pages in 1, 2 and 4 and slots 0 to
// 2 turned, 3 is free, next skips it to 4, and previous is 2. The started count takes turned slots
// that hold a page, here 2 of 27; queued ones stay on the other side.
const std::vector<FFinderCase> FinderCases = {
    {{"empty", {}, {}, {}}, {true, 1}, {true, 0}, None, None, {0, 27}},
    {{"full", Range(1, 25), {}, {}}, None, {true, 0}, None, {true, 25}, {0, 27}},
    {{"full, opened at slot 5", Range(1, 25), Range(0, 4), {}}, None, {true, 5}, {true, 4}, {true, 25}, {4, 23}},
    {{"gapped, opened at the gap", {1, 2, 4}, {0, 1, 2}, {}}, {true, 3}, {true, 4}, {true, 2}, {true, 4}, {2, 25}},
    {{"gapped, closed", {1, 3}, {}, {}}, {true, 2}, {true, 0}, None, {true, 3}, {0, 27}},
    {{"gapped, turned past the gap", {1, 3}, {0, 1, 3}, {}}, {true, 2}, {true, 26}, {true, 3}, {true, 3}, {2, 25}},
    {{"gapped, queued past the gap", {1, 3}, {0}, {1, 3}}, {true, 2}, {true, 26}, {true, 3}, {true, 3}, {0, 27}},
    {{"fully queued", {1, 2, 3}, {}, {0, 1, 2, 3, 26}}, {true, 4}, None, {true, 26}, {true, 3}, {0, 27}},
    {{"fully turned", {1, 2, 3}, {0, 1, 2, 3, 26}, {}}, {true, 4}, None, {true, 26}, {true, 3}, {3, 24}},
    // A slot with no page keeps whatever flags it had, and the finders ignore them.
    {{"stale flags on empty slots", {1}, {0, 5, 6}, {}}, {true, 2}, {true, 1}, {true, 0}, {true, 1}, {0, 27}},
};

TEST_F(PageSlotTest, FindersOnBooksInEveryState)
{
    for (const FFinderCase& Case : FinderCases)
    {
        SCOPED_TRACE(Case.State.Name);
        ABP_MasterBook_C* Book = SpawnBook();
        for (int32 Slot : Case.State.Pages)
        {
            AddPages(Book, {Slot});
        }
        // Clears both flags after the pages are in and before the case's own are set, so that each
        // case starts from its lists alone. Run later, this would wipe them; run earlier, it would
        // keep any flags set while pages were added.
        for (int32 Slot = 0; Slot < Book->PageArray.Num(); ++Slot)
        {
            Book->PageStartedTurn[Slot] = false;
            Book->PageQueueAdded[Slot] = false;
        }
        for (int32 Slot : Case.State.Turned)
        {
            MarkTurned(Book, {Slot});
        }
        for (int32 Slot : Case.State.Queued)
        {
            MarkQueued(Book, {Slot});
        }
        // The capture starts after the setup, so the messages checked are those of the finders.
        // None may come, even from a full or fully turned book, where a search without a result
        // must stop at the end of the arrays.
        FScopedScriptMessageCapture Messages;
        EXPECT_EQ(FreeSlot(Book), Case.FreeSlot);
        EXPECT_EQ(NextIndex(Book), Case.Next);
        EXPECT_EQ(PreviousIndex(Book), Case.Previous);
        EXPECT_EQ(LastValidPage(Book), Case.LastValid);
        EXPECT_EQ(TurnCounts(Book), Case.Counts);
        EXPECT_TRUE(Messages.Messages().IsEmpty());
    }
}

TEST_F(PageSlotTest, PageBeingDestroyedCountsAsAnEmptySlot)
{
    ABP_MasterBook_C* Book = SpawnBook();
    TArray<ABP_MasterPage_C*> Pages = AddPages(Book, {1, 2, 3});
    MarkTurned(Book, {0, 1, 2});
    // Pages[1] sits in slot 2 and Pages[2] in slot 3. Destroying an actor does not take its
    // pointer out of PageArray, so whether a slot is filled has to be asked of the page and not of
    // the entry.
    Pages[1]->K2_DestroyActor();
    Pages[2]->K2_DestroyActor();

    FReflectedCall Get(Book, "GetPageFromIndex");
    Get.Set<int32>("Index", 2);
    ASSERT_TRUE(Get.Run());
    EXPECT_FALSE(Get.GetBool("IsValid?"));
    EXPECT_EQ(Get.Get<ABP_MasterPage_C*>("Page"), Pages[1]) << "the entry as stored";

    // The slot of the first destroyed page is offered for a new one, although its turned flag is
    // still set.
    EXPECT_EQ(FreeSlot(Book), (FFound{true, 2}));
    EXPECT_EQ(LastValidPage(Book), (FFound{true, 1}));
    // Slot 2 is turned but no longer holds a page; slot 3 is not turnable: the back cover is next.
    EXPECT_EQ(NextIndex(Book), (FFound{true, 26}));
    EXPECT_EQ(PreviousIndex(Book), (FFound{true, 1}));
    // Slots 1 and 2 are both flagged, but of the two just slot 1 still holds a page, so one is
    // started and 26 are not. The front cover's flag does not count either.
    EXPECT_EQ(TurnCounts(Book), std::make_pair(1, 26));
}

TEST_F(PageSlotTest, FlagArraysLongerThanTheSlotsReadTheExtraSlotsAsEmpty)
{
    ABP_MasterBook_C* Book = SpawnBook();
    AddPages(Book, {1, 2, 3});
    // PageArray now has slots 0 to 4 and the flag arrays 0 to 6. Slots 0 to 4 are queued and so
    // passed over, which leaves 5 and 6, beyond the end of PageArray. Reading each of them logs
    // one message and yields no page, so nothing is found.
    Book->PageArray.SetNum(5);
    Book->PageQueueAdded.SetNum(7);
    Book->PageStartedTurn.SetNum(7);
    MarkQueued(Book, {0, 1, 2, 3, 4});
    FScopedScriptMessageCapture Messages;
    EXPECT_EQ(NextIndex(Book), None);
    EXPECT_EQ(Messages.Count(ScriptMessages::AccessOutOfBounds(5, 5)), 1);
    EXPECT_EQ(Messages.Count(ScriptMessages::AccessOutOfBounds(6, 5)), 1);
}

// --- Classes compared exactly ---

TEST_F(PageSlotTest, FindPageClassIndexComparesClassesExactly)
{
    ABP_MasterBook_C* Book = SpawnBook();
    // Slots 1 and 4 hold the same class, so the search for it shows that the lowest slot wins.
    ABP_MasterPage_C* Base = AddPages(Book, {1})[0];
    AddPages(Book, {2}, ARecordingPage_C::StaticClass());
    AddPages(Book, {4});

    struct FCase
    {
        const char* Name;
        UClass* Class;
        FFound Expected;
    };
    // A miss gives index 999 rather than the 0 of the slot finders. The null class succeeds
    // because an entry without a page compares equal to it, so a caller that passes an unset class
    // gets slot 0 reported as found.
    const FCase Cases[] = {
        {"the base page class", ABP_MasterPage_C::StaticClass(), {true, 1}},
        {"a derived page class", ARecordingPage_C::StaticClass(), {true, 2}},
        {"a class no page has", ADerivedBook_C::StaticClass(), {false, 999}},
        {"a parent of every page class", AActor::StaticClass(), {false, 999}},
        {"none: the first empty entry, the front cover", nullptr, {true, 0}},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(PageClassIndex(Book, Case.Class), Case.Expected) << Case.Name;
    }
    // No validity test: a page being destroyed still matches its class.
    Base->K2_DestroyActor();
    // The entry still points at the page, so the match stays at slot 1 and does not move on to
    // slot 4.
    EXPECT_EQ(PageClassIndex(Book, ABP_MasterPage_C::StaticClass()), (FFound{true, 1}));
}

TEST_F(PageSlotTest, IsCurrentPageAsksExactlyForThePageAboutToTurn)
{
    struct FCase
    {
        const char* Name;
        std::vector<int32> Turned;
        std::vector<int32> Queued;
        E_PageSide Side;
        // Holds the StaticClass function itself; the class is fetched when the case runs.
        UClass* (*Class)();
        FFound Expected;
    };
    const auto Base = &ABP_MasterPage_C::StaticClass;
    const auto Derived = &ARecordingPage_C::StaticClass;
    // The front side asks about the next slot to turn, the back side about the next to turn back.
    // Slots 1 and 3 hold the base class, slot 2 the recording one. With 0 and 1 turned, the front
    // looks at slot 2 and matches the recording class, while the back looks at slot 1 and matches
    // the base class. A cover holds no page, so when one is up the result is None.
    const FCase Cases[] = {
        {"closed: the front cover turns next", {}, {}, PageSide_Front, Base, None},
        {"front cover open: slot 1 of the base class", {0}, {}, PageSide_Front, Base, {true, 1}},
        {"front cover open: slot 1 is not of the derived class", {0}, {}, PageSide_Front, Derived, None},
        {"slot 2 of the derived class", {0, 1}, {}, PageSide_Front, Derived, {true, 2}},
        {"a derived page does not match its parent class", {0, 1}, {}, PageSide_Front, Base, None},
        {"back: slot 1 turns back next", {0, 1}, {}, PageSide_Back, Base, {true, 1}},
        {"back: nothing below the front cover", {}, {}, PageSide_Back, Base, None},
        {"back: the front cover turns back next", {0}, {}, PageSide_Back, Base, None},
        {"back: everything queued, the back cover turns back first", {}, {0, 1, 2, 3, 26}, PageSide_Back, Base, None},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = SpawnBook();
        AddPages(Book, {1});
        AddPages(Book, {2}, ARecordingPage_C::StaticClass());
        AddPages(Book, {3});
        for (int32 Slot : Case.Turned)
        {
            MarkTurned(Book, {Slot});
        }
        for (int32 Slot : Case.Queued)
        {
            MarkQueued(Book, {Slot});
        }
        EXPECT_EQ(CurrentPage(Book, Case.Side, Case.Class()), Case.Expected);
    }
}

TEST_F(PageSlotTest, IsCurrentPageWithAnotherSideLeavesItsOutputsAlone)
{
    ABP_MasterBook_C* Book = SpawnBook();
    AddPages(Book, {1});
    MarkTurned(Book, {0});
    // Values other than the front and back sides, which a byte enum can still carry.
    for (uint8 Side : {uint8{2}, uint8{200}})
    {
        FReflectedCall Call(Book, "IsCurrentPage");
        Call.Set("PageSide", static_cast<E_PageSide>(Side)).Set<UClass*>("CheckIfThisPage", ABP_MasterPage_C::StaticClass());
        // The outputs start as true and 42, so a write by the function would show. A failed search
        // gives false and 0 instead, which a caller can tell from outputs left alone.
        Call.Set("Success?", true).Set<int32>("PageIndex", 42);
        EXPECT_TRUE(Call.Run());
        EXPECT_TRUE(Call.GetBool("Success?"));
        EXPECT_EQ(Call.Get<int32>("PageIndex"), 42);
    }
}

// --- Single slots out of range ---

TEST_F(PageSlotTest, OutOfRangeSlotsGiveTheScriptMessagesAndDefaults)
{
    ABP_MasterBook_C* Book = SpawnBook();
    struct FReadCase
    {
        const char* Function;
        const char* Output;
        int32 Index;
    };
    // The book has slots 0 to 26, so 27 is the first index past the end.
    const FReadCase Reads[] = {
        {"GetPageFromIndex", "IsValid?", -1},
        {"GetPageFromIndex", "IsValid?", 27},
        {"GetPageAddedToQueue?", "HasBeenAddedToQueue", 27},
        {"GetPageStartTurn?", "HasBeenTurned", -5},
        {"GetPageStartTurn?", "HasBeenTurned", 1000},
    };
    for (const FReadCase& Case : Reads)
    {
        SCOPED_TRACE(std::string(Case.Function) + " " + std::to_string(Case.Index));
        FScopedScriptMessageCapture Messages;
        FReflectedCall Call(Book, Case.Function);
        // The output starts as true, so the false read back is a default written by the call and
        // not a value left over.
        Call.Set<int32>("Index", Case.Index).Set(Case.Output, true);
        EXPECT_TRUE(Call.Run());
        EXPECT_FALSE(Call.GetBool(Case.Output));
        EXPECT_EQ(Messages.Messages().Num(), 1);
        // Without exactly one message there may be no entry 0 to read, so this case stops here and
        // the next one runs.
        if (Messages.Messages().Num() != 1)
        {
            continue;
        }
        EXPECT_EQ(Messages.Messages()[0].Verbosity, ELogVerbosity::Error);
        EXPECT_EQ(Messages.Messages()[0].Text, "Attempted to access index " + std::to_string(Case.Index) + " from array of length 27!");
    }

    struct FWriteCase
    {
        const char* Function;
        const char* Flag;
        int32 Index;
        const char* Message;
    };
    // Writes name the last valid index where reads name the length, so the same 27 slots show as
    // 26 here. They also log a warning where reads log an error.
    const FWriteCase Writes[] = {
        {"SetPageQueueAdded", "AddToQueue", 27, "Attempted to set an invalid index on array [27/26]!"},
        {"SetPageQueueAdded", "AddToQueue", -1, "Attempted to set an invalid index on array [-1/26]!"},
        {"SetPageStartedTurn", "StartedTurn?", 40, "Attempted to set an invalid index on array [40/26]!"},
    };
    for (const FWriteCase& Case : Writes)
    {
        SCOPED_TRACE(Case.Function);
        // Copies taken before the call. Comparing both arrays afterwards shows that a refused
        // write neither lands in another slot nor grows the array, and that the other flag is left
        // alone too.
        const TArray<bool> QueueBefore = Book->PageQueueAdded;
        const TArray<bool> TurnedBefore = Book->PageStartedTurn;
        FScopedScriptMessageCapture Messages;
        FReflectedCall Call(Book, Case.Function);
        Call.Set<int32>("Index", Case.Index).Set(Case.Flag, true);
        EXPECT_TRUE(Call.Run());
        EXPECT_EQ(Messages.Messages().Num(), 1);
        if (Messages.Messages().Num() != 1)
        {
            continue;
        }
        EXPECT_EQ(Messages.Messages()[0].Verbosity, ELogVerbosity::Warning);
        EXPECT_EQ(Messages.Messages()[0].Text, Case.Message);
        EXPECT_EQ(Book->PageQueueAdded, QueueBefore);
        EXPECT_EQ(Book->PageStartedTurn, TurnedBefore);
    }

    // Before the construction script sizes them the flag arrays are empty: the last index reads 0.
    ABP_MasterBook_C* Unsized = ConstructBook();
    FScopedScriptMessageCapture Messages;
    // An empty array has no valid index, so 0 is refused as well, even though the text [0/0] reads
    // as if it were in range.
    Unsized->SetPageQueueAdded(0, true);
    Unsized->SetPageStartedTurn(3, true);
    EXPECT_EQ(Messages.Count("Attempted to set an invalid index on array [0/0]!"), 1);
    EXPECT_EQ(Messages.Count("Attempted to set an invalid index on array [3/0]!"), 1);
}

TEST_F(PageSlotTest, SlotFlagsAreWrittenAndReadBack)
{
    ABP_MasterBook_C* Book = SpawnBook();
    // The two flags go to different slots, 4 and 7, so that a mix-up of the arrays shows: the last
    // two checks read each slot in the other flag's array and expect false there.
    FReflectedCall SetQueued(Book, "SetPageQueueAdded");
    SetQueued.Set<int32>("Index", 4).Set("AddToQueue", true);
    ASSERT_TRUE(SetQueued.Run());
    FReflectedCall SetTurned(Book, "SetPageStartedTurn");
    SetTurned.Set<int32>("Index", 7).Set("StartedTurn?", true);
    ASSERT_TRUE(SetTurned.Run());

    FReflectedCall Queued(Book, "GetPageAddedToQueue?");
    Queued.Set<int32>("Index", 4);
    ASSERT_TRUE(Queued.Run());
    EXPECT_TRUE(Queued.GetBool("HasBeenAddedToQueue"));
    FReflectedCall Turned(Book, "GetPageStartTurn?");
    Turned.Set<int32>("Index", 7);
    ASSERT_TRUE(Turned.Run());
    EXPECT_TRUE(Turned.GetBool("HasBeenTurned"));
    EXPECT_FALSE(Book->PageStartedTurn[4]);
    EXPECT_FALSE(Book->PageQueueAdded[7]);
}

// --- The stack order ---

std::vector<int32> OrdersGiven(const TArray<ABP_MasterPage_C*>& Pages)
{
    std::vector<int32> Orders;
    for (ABP_MasterPage_C* Page : Pages)
    {
        // The cast is unchecked, so the pages must have been spawned as ARecordingPage_C. The same
        // holds for ForgetCalls.
        const auto& Calls = static_cast<ARecordingPage_C*>(Page)->SetOrderCalls;
        EXPECT_EQ(Calls.size(), 1u) << "one SetOrder per page and call";
        // 9999 marks a page that got no order. It keeps the result at one entry per page, so the
        // comparison fails in the right place and the back of an empty vector is not read.
        Orders.push_back(Calls.empty() ? 9999 : Calls.back().Order);
    }
    return Orders;
}

// Belongs after the setup and before StackPageOrder: any orders recorded during the setup would
// otherwise upset the count of one call per page in OrdersGiven.
void ForgetCalls(const TArray<ABP_MasterPage_C*>& Pages)
{
    for (ABP_MasterPage_C* Page : Pages)
    {
        static_cast<ARecordingPage_C*>(Page)->SetOrderCalls.clear();
    }
}

TEST_F(PageSlotTest, StackOrderCountsBothStacksAwayFromTheOpening)
{
    struct FCase
    {
        const char* Name;
        std::vector<int32> Turned;
        std::vector<int32> Orders;
    };
    // In slot order, turned pages count up to 0 and the others count up from 0; covers take no
    // number. Of n turned pages the first gets 1 - n. With slots 1, 3 and 5 turned they get -2, -1
    // and 0, while 2 and 4 get 0 and 1, which read by slot is -2, 0, -1, 1, 0.
    const FCase Cases[] = {
        {"slots 1 and 2 turned", {0, 1, 2}, {-1, 0, 0, 1, 2}},
        {"closed", {}, {0, 1, 2, 3, 4}},
        {"front cover only", {0}, {0, 1, 2, 3, 4}},
        {"every page turned", {0, 1, 2, 3, 4, 5, 26}, {-4, -3, -2, -1, 0}},
        // The stacks follow the turned flags, whatever their pattern.
        {"turned slots not in a row", {0, 1, 3, 5}, {-2, 0, -1, 1, 0}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_MasterBook_C* Book = SpawnBook();
        const TArray<ABP_MasterPage_C*> Pages = AddPages(Book, {1, 2, 3, 4, 5}, ARecordingPage_C::StaticClass());
        // The orders follow the turned flags, so these are cleared once the pages are in and
        // before the case sets its own. The queue flags are left as they are.
        for (int32 Slot = 0; Slot < Book->PageArray.Num(); ++Slot)
        {
            Book->PageStartedTurn[Slot] = false;
        }
        for (int32 Slot : Case.Turned)
        {
            MarkTurned(Book, {Slot});
        }
        ForgetCalls(Pages);
        FReflectedCall Call(Book, "StackPageOrder");
        // The index is the same in every case, so the differing orders come from the flags. What
        // the index feeds is the spread, tested below.
        Call.Set<int32>("CurrentIndex", 3).Set("Lerp?", false);
        EXPECT_TRUE(Call.Run());
        EXPECT_EQ(OrdersGiven(Pages), Case.Orders);
        for (ABP_MasterPage_C* Page : Pages)
        {
            EXPECT_FALSE(static_cast<ARecordingPage_C*>(Page)->SetOrderCalls.back().bLerp);
        }
    }
}

TEST_F(PageSlotTest, StackOrderSpreadMapsTheIndexOverThePageCount)
{
    struct FCase
    {
        int32 TotalAmountOfPages;
        int32 CurrentIndex;
        float Spread;
    };
    // The index is mapped from the range 0 to TotalAmountOfPages - 1 onto 0 to 1 and clamped. Of
    // 10 pages, index 3 gives 3 / 9, 12 is held at 1 and -4 at 0. With no pages, index 5 maps to
    // -5 and is held at 0.
    const FCase Cases[] = {
        // A single page: the input range is a point, reached by any index of 0 or more.
        {1, 0, 1.0f},
        {1, 7, 1.0f},
        {1, -1, 0.0f},
        // No pages: the range runs backwards from 0 to -1.
        {0, 0, 0.0f},
        {0, 5, 0.0f},
        {10, 0, 0.0f},
        {10, 3, 3.0f / 9.0f},
        {10, 9, 1.0f},
        {10, 12, 1.0f},
        {10, -4, 0.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(std::to_string(Case.TotalAmountOfPages) + " pages, index " + std::to_string(Case.CurrentIndex));
        ABP_MasterBook_C* Book = SpawnBook();
        const TArray<ABP_MasterPage_C*> Pages = AddPages(Book, {1}, ARecordingPage_C::StaticClass());
        // Set by hand after the page is added. The book holds a single page in every case, so the
        // expected spreads show that the range comes from this field and not from a count of
        // filled slots.
        Book->TotalAmountOfPages = Case.TotalAmountOfPages;
        ForgetCalls(Pages);
        Book->StackPageOrder(Case.CurrentIndex, true);
        const auto& Calls = static_cast<ARecordingPage_C*>(Pages[0])->SetOrderCalls;
        EXPECT_EQ(Calls.size(), 1u);
        if (Calls.size() != 1u)
        {
            continue;
        }
        // 3 / 9 has no exact float value, so a difference of a few units in the last place is
        // allowed.
        EXPECT_FLOAT_EQ(Calls[0].SpreadValue, Case.Spread);
        EXPECT_TRUE(Calls[0].bLerp);
    }
}

TEST_F(PageSlotTest, StackOrderPassesOverSlotsWithoutPages)
{
    ABP_MasterBook_C* Book = SpawnBook();
    const TArray<ABP_MasterPage_C*> Pages = AddPages(Book, {2, 4, 6}, ARecordingPage_C::StaticClass());
    // Slots 2 and 4 hold turned pages, slot 6 one that is not. Were the destroyed page in slot 4
    // still counted, slot 2 would get -1; alone on its side it gets 0, and slot 6 starts the other
    // stack at 0.
    MarkTurned(Book, {0, 1, 2, 3, 4, 5});
    Pages[1]->K2_DestroyActor();
    ForgetCalls(Pages);
    Book->StackPageOrder(0, false);
    // The destroyed page gets no order and does not count among the turned pages.
    EXPECT_EQ(static_cast<ARecordingPage_C*>(Pages[0])->SetOrderCalls.back().Order, 0);
    EXPECT_TRUE(static_cast<ARecordingPage_C*>(Pages[1])->SetOrderCalls.empty());
    EXPECT_EQ(static_cast<ARecordingPage_C*>(Pages[2])->SetOrderCalls.back().Order, 0);

    ABP_MasterBook_C* Empty = SpawnBook();
    // A book with turned flags but no pages has nothing to order, and the call must neither change
    // the flags nor log a message.
    MarkTurned(Empty, {0, 3});
    const TArray<bool> Turned = Empty->PageStartedTurn;
    FScopedScriptMessageCapture Messages;
    Empty->StackPageOrder(2, true);
    EXPECT_EQ(Empty->PageStartedTurn, Turned);
    EXPECT_TRUE(Messages.Messages().IsEmpty());
}
} // namespace
