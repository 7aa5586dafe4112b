#pragma once

#include "Core/Array.h"
#include "Core/Text.h"
#include "UI/UserWidget.h"

class ABP_MasterBook_C;
class ABP_MasterPage_C;
class UDynamicClass;
class UTextBlock;
class UVerticalBox;

// The on-screen debug panel of one book: two translucent boxes at the right edge of the viewport,
// the book's summary at the top (name, page count, turned and remaining pages, next and previous
// index, both turn queues side by side) and one line per cover and page at the bottom. The book
// creates it, adds it to the viewport and refreshes it through UpdateCueDebug; the panel writes
// nothing in the book. It has no per-frame work.
//
// Every panel shows a copy of the class's tree template, built once with the class data; its eight
// widget members are bound to the copy's widgets of the same names. List entries are instances of
// the two content widget classes of the class's used-asset list, given their values through their
// "SetCueNumber" function, called by name.
//
// The reflected functions are virtual, in the order of the class's function table, so that a class
// derived in content overrides them; content calls them by their reflected names (module/).
class UWidget_Book_Debug_C : public UUserWidget
{
public:
    explicit UWidget_Book_Debug_C(const FObjectInitializer& Initializer);

    // The class getter (module/): /Game/Velloquint/Debug/Widget_Book_Debug.Widget_Book_Debug_C.
    static UClass* StaticClass();

    // --- The refresh: each update does nothing unless BookReference is valid ---
    // The book's display name.
    virtual void UpdateBookName();
    // Rebuilds PagesInfo: the front cover line, one line per slot holding a valid page, the back
    // cover line.
    virtual void UpdatePagesInfo();
    virtual void UpdateTotalAmountOfPages();
    virtual void UpdateTurnedPages();
    // The slot FindPreviousIndex gives, or "No Previous".
    virtual void UpdatePreviousIndex();
    // The slot FindNextIndex gives, or "No Next".
    virtual void UpdateNextIndex();
    // Rebuild a queue list, one entry per queued slot, in queue order.
    virtual void UpdateCueBackwards();
    virtual void UpdateCueForwards();
    // Keeps MasterBook (none included) and runs the eight updates.
    virtual void UpdateCueDebug(ABP_MasterBook_C* MasterBook);

    // --- The widgets of the panel's own tree, bound by name ---
    UVerticalBox* BackwwardsCue = nullptr;
    UTextBlock* BookNameText = nullptr;
    UVerticalBox* ForwardCue = nullptr;
    UTextBlock* NextIndexText = nullptr;
    UVerticalBox* PagesInfo = nullptr;
    UTextBlock* PreviousIndexText = nullptr;
    UTextBlock* TotalAmountText = nullptr;
    UTextBlock* TurnedPagesText = nullptr;
    // The book shown; only UpdateCueDebug writes it.
    ABP_MasterBook_C* BookReference = nullptr;

    // --- Intermediate values of the updates; each update writes its own before reading them ---
    ABP_MasterBook_C* UpdatedBook = nullptr;
    FFormatArgumentData AmountArgument;
    TArray<FFormatArgumentData> AmountArguments;
    int32 TurnedCount = 0;
    int32 RemainingCount = 0;
    FFormatArgumentData TurnedArgument;
    FFormatArgumentData RemainingArgument;
    TArray<FFormatArgumentData> TurnedPagesArguments;
    FText NoNextText;
    bool NextIndexFound = false;
    int32 NextIndex = 0;
    FFormatArgumentData NextIndexArgument;
    TArray<FFormatArgumentData> NextIndexArguments;
    FText NoPreviousText;
    bool PreviousIndexFound = false;
    int32 PreviousIndex = 0;
    FFormatArgumentData PreviousIndexArgument;
    TArray<FFormatArgumentData> PreviousIndexArguments;
    int32 ForwardCounter = 0;
    int32 ForwardIndex = 0;
    int32 ForwardSlot = 0;
    int32 BackwardCounter = 0;
    int32 BackwardIndex = 0;
    int32 BackwardSlot = 0;
    bool FrontCoverQueued = false;
    bool FrontCoverTurned = false;
    FFormatArgumentData FrontQueueArgument;
    FFormatArgumentData FrontTurnedArgument;
    TArray<FFormatArgumentData> FrontCoverArguments;
    int32 PageCounter = 0;
    int32 PageSlot = 0;
    ABP_MasterPage_C* SlotEntry = nullptr;
    bool SlotHoldsPage = false;
    ABP_MasterPage_C* LinePage = nullptr;
    bool PageQueued = false;
    bool PageTurned = false;
    FFormatArgumentData PageNameArgument;
    FFormatArgumentData PageIndexArgument;
    FFormatArgumentData PageOrderArgument;
    FFormatArgumentData PageQueueArgument;
    FFormatArgumentData PageTurnedArgument;
    TArray<FFormatArgumentData> PageLineArguments;
    int32 SlotCount = 0;
    int32 BackCoverIndex = 0;
    bool BackCoverQueued = false;
    bool BackCoverTurned = false;
    FFormatArgumentData BackIndexArgument;
    FFormatArgumentData BackQueueArgument;
    FFormatArgumentData BackTurnedArgument;
    TArray<FFormatArgumentData> BackCoverArguments;

    // The class data (module/): filled once, while the default object of exactly this class is built.
    static void FillClassData(UDynamicClass* Class);
    // The class's tree template (Widget_Book_DebugTree.cpp), the first of its template subobjects.
    static void BuildTreeTemplate(UDynamicClass* Class);

protected:
    // Each panel, of this class or a derived one, gets its own copy of this class's tree template.
    void InitializeNativeClassData() override;

private:
    // Both queue lists are built alike, from the list box and queue of one direction.
    void RebuildQueueList(UVerticalBox* List, const TArray<int32> ABP_MasterBook_C::*Queue, int32& Counter, int32& Index,
                          int32& QueuedSlot);
    // A new entry of the used asset at Index (none when it is missing or not a user widget class).
    UUserWidget* CreateEntry(int32 UsedAssetIndex);
    // A page list line: Line given to Entry (when valid), Entry appended to PagesInfo (when valid).
    void AddPageLine(UUserWidget* Entry, const FText& Line);
    // The book's queued and turned flags of the slot; false without a book.
    void ReadSlotFlags(int32 SlotIndex, bool& Queued, bool& Turned) const;
};
