/*
 * Writes the state of a book into the text blocks and entry lists of a debug panel. UpdateCueDebug
 * stores the book in BookReference and runs the updates, which check that reference, read the book
 * and keep their intermediate values in members. The lists are emptied and rebuilt on each
 * refresh: CreateEntry makes a widget, its "SetCueNumber" is looked up by name and called with one
 * value, and the widget is appended. Making an entry can run content, so the values of a line are
 * read from the book after its entry exists.
 */
#include "debug_overlay/Widget_Book_Debug.h"

#include "debug_overlay/PanelTexts.h"

#include "book/BP_MasterBook.h"
#include "book/BP_MasterPage.h"
#include "book/ComponentSetup.h"
#include "module/UsedAssets.h"

#include "Core/Logging.h"
#include "Object/Class.h"
#include "Object/Property.h"
#include "UI/TextBlock.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "UI/WidgetTree.h"
#include "World/KismetArrayLibrary.h"
#include "World/KismetStringLibrary.h"
#include "World/KismetSystemLibrary.h"
#include "World/KismetTextLibrary.h"

namespace
{
const FLogCategory LogBookDebugPanel{FName("LogBookDebugPanel")};

// The name has to match a placeholder of the pattern, without its braces; the type says which
// value member holds the argument.
FFormatArgumentData IntArgument(const char* Name, int32 Value)
{
    FFormatArgumentData Argument;
    Argument.ArgumentName = Name;
    Argument.ArgumentValueType = EFormatArgumentType::Int;
    Argument.ArgumentValueInt = Value;
    return Argument;
}

FFormatArgumentData TextArgument(const char* Name, FText Value)
{
    FFormatArgumentData Argument;
    Argument.ArgumentName = Name;
    Argument.ArgumentValueType = EFormatArgumentType::Text;
    Argument.ArgumentValue = std::move(Value);
    return Argument;
}

// A flag of the book as the panel shows it: "true" or "false".
FText FlagText(bool Flag)
{
    return UKismetTextLibrary::Conv_StringToText(UKismetStringLibrary::Conv_BoolToString(Flag));
}

// The arguments of one format call, in order; the array keeps its storage from call to call.
template <class... FArguments>
void SetArguments(TArray<FFormatArgumentData>& Arguments, const FArguments&... Items)
{
    // The arrays are members that outlive a refresh, so without this the arguments of earlier
    // calls would pile up in front of the new ones.
    Arguments.SetNum(0);
    (Arguments.Add(Items), ...);
}

void SetTextIfValid(UTextBlock* TextBlock, const FText& Text)
{
    if (IsValid(TextBlock))
    {
        TextBlock->SetText(Text);
    }
}

// An index line: the pattern with the index when the book found one, else the fallback. The pattern
// is formatted either way, into the update's own argument members.
void ShowIndex(UTextBlock* TextBlock, const FText& Pattern, bool bFound, int32 Index, const FText& Fallback,
               FFormatArgumentData& Argument, TArray<FFormatArgumentData>& Arguments)
{
    Argument = IntArgument("number", Index);
    SetArguments(Arguments, Argument);
    const FText Formatted = UKismetTextLibrary::Format(Pattern, Arguments);
    // With the pattern "Next Index: {number}", a found index of 3 shows "Next Index: 3"; when
    // nothing was found, the index is ignored and the fallback is shown.
    SetTextIfValid(TextBlock, bFound ? Formatted : Fallback);
}

// --- "SetCueNumber", called by name on the list entries ---

const FName& SetCueNumberName()
{
    static const FName Name("SetCueNumber");
    return Name;
}

// The entry's "SetCueNumber" when it takes exactly one input of the kind TProperty records: the call
// hands it a block that holds that one value and nothing more. Another one is a fault of the content,
// reported; the entry is still shown.
template <class TProperty>
UFunction* FindSetCueNumber(UUserWidget& Entry, const char* ValueKind)
{
    UFunction* Function = Entry.FindFunction(SetCueNumberName());
    const UProperty* Param = Function != nullptr && Function->NumParms == 1 ? Function->GetParam(0) : nullptr;
    // The order matters: the null test covers a missing function and a wrong parameter count
    // before Param is used. Offset 0 is required because the caller passes the address of the bare
    // value, and an output parameter is refused because nothing would read the result back.
    if (Param == nullptr || !Param->IsA<TProperty>() || Param->GetOffset() != 0 || Param->HasAnyPropertyFlags(CPF_OutParm))
    {
        LogMessage(LogBookDebugPanel, ELogVerbosity::Error,
                   Printf("Widget_Book_Debug_C: the list entry class %s has no \"SetCueNumber\" taking one %s; %s is shown without it",
                          Entry.GetClass()->GetName().c_str(), ValueKind, Entry.GetName().c_str()));
        return nullptr;
    }
    return Function;
}

// The parameter block is the value itself: one parameter, at the block's start.
template <class TProperty, class T>
void CallSetCueNumber(UUserWidget& Entry, T Value, const char* ValueKind)
{
    if (UFunction* Function = FindSetCueNumber<TProperty>(Entry, ValueKind))
    {
        // Value is this function's own copy, so the called function works on that and not on the
        // caller's variable.
        Entry.ProcessEvent(Function, &Value);
    }
}
} // namespace

// ============================================================================================
// Construction
// ============================================================================================

UWidget_Book_Debug_C::UWidget_Book_Debug_C(const FObjectInitializer& Initializer) : UUserWidget(Initializer)
{
    if (Initializer.IsClassDefaultObjectOf(StaticClass()))
    {
        FillClassData(Cast<UDynamicClass>(StaticClass()));
    }
}

void UWidget_Book_Debug_C::InitializeNativeClassData()
{
    // StaticClass() names this class even when the object is of a derived one, whose own class
    // object need not hold the template.
    const UDynamicClass* PanelClass = Cast<UDynamicClass>(StaticClass());
    const UWidgetTree* Template =
        PanelClass != nullptr && !PanelClass->TemplateSubobjects.IsEmpty() ? Cast<UWidgetTree>(PanelClass->TemplateSubobjects[0]) : nullptr;
    // Template is null here when the class has no template subobjects or the first one is not a
    // widget tree.
    InitializeFromTemplate(Template);
}

// ============================================================================================
// The refresh
// ============================================================================================

void UWidget_Book_Debug_C::UpdateCueDebug(ABP_MasterBook_C* MasterBook)
{
    // Stored before the updates run, since they take the book from this member and not from a
    // parameter. When it is not valid, the updates defined here return at their first check, and
    // the panel goes on showing what it showed before.
    BookReference = MasterBook;
    UpdatedBook = MasterBook;
    UpdateBookName();
    UpdateCueForwards();
    UpdateCueBackwards();
    UpdateNextIndex();
    UpdatePreviousIndex();
    UpdateTurnedPages();
    UpdateTotalAmountOfPages();
    UpdatePagesInfo();
}

void UWidget_Book_Debug_C::UpdateBookName()
{
    if (!IsValid(BookReference))
    {
        return;
    }
    SetTextIfValid(BookNameText, UKismetTextLibrary::Conv_StringToText(UKismetSystemLibrary::GetDisplayName(BookReference)));
}

void UWidget_Book_Debug_C::UpdateCueForwards()
{
    // The queue is passed as a pointer to member, not as a reference to the array, so that
    // RebuildQueueList can go through BookReference again at each step.
    RebuildQueueList(ForwardCue, &ABP_MasterBook_C::TurnQueueForward, ForwardCounter, ForwardIndex, ForwardSlot);
}

void UWidget_Book_Debug_C::UpdateCueBackwards()
{
    RebuildQueueList(BackwwardsCue, &ABP_MasterBook_C::TurnQueueBackwards, BackwardCounter, BackwardIndex, BackwardSlot);
}

// Counter, Index and QueuedSlot refer to the members of one direction, so the two lists never
// share intermediate values. A queue of {2, 5} gives two entries, showing 2 and then 5.
void UWidget_Book_Debug_C::RebuildQueueList(UVerticalBox* List, const TArray<int32> ABP_MasterBook_C::*Queue, int32& Counter,
                                            int32& Index, int32& QueuedSlot)
{
    if (!IsValid(BookReference))
    {
        return;
    }
    if (IsValid(List))
    {
        List->ClearChildren();
    }
    // The queue is read anew before each entry: making one can run content.
    for (Counter = 0; Counter < (IsValid(BookReference) ? (BookReference->*Queue).Num() : 0); ++Counter)
    {
        Index = Counter;
        UUserWidget* Entry = CreateEntry(PanelUsedAsset::Widget_Book_QueIndex);
        // Read only now, after CreateEntry; if the book reference has become null meanwhile, the
        // entry shows 0.
        QueuedSlot = BookReference != nullptr ? UKismetArrayLibrary::Array_Get(BookReference->*Queue, Index) : 0;
        if (IsValid(Entry))
        {
            CallSetCueNumber<UIntProperty>(*Entry, QueuedSlot, "int32");
        }
        if (IsValid(List))
        {
            List->AddChildToVerticalBox(Entry);
        }
    }
}

void UWidget_Book_Debug_C::UpdateNextIndex()
{
    if (!IsValid(BookReference))
    {
        return;
    }
    // The pattern and the fallback are made on the first call that gets here and reused by later
    // refreshes.
    static const FText Pattern = MakePanelText(PanelTexts::NextIndexPattern);
    static const FText Fallback = MakePanelText(PanelTexts::NoNext);
    NoNextText = Fallback;
    // Both results come back through the reference parameters, so this call has to come before
    // ShowIndex reads them.
    BookReference->FindNextIndex(NextIndexFound, NextIndex);
    ShowIndex(NextIndexText, Pattern, NextIndexFound, NextIndex, NoNextText, NextIndexArgument, NextIndexArguments);
}

void UWidget_Book_Debug_C::UpdatePreviousIndex()
{
    if (!IsValid(BookReference))
    {
        return;
    }
    static const FText Pattern = MakePanelText(PanelTexts::PreviousIndexPattern);
    static const FText Fallback = MakePanelText(PanelTexts::NoPrevious);
    NoPreviousText = Fallback;
    BookReference->FindPreviousIndex(PreviousIndexFound, PreviousIndex);
    ShowIndex(PreviousIndexText, Pattern, PreviousIndexFound, PreviousIndex, NoPreviousText, PreviousIndexArgument,
              PreviousIndexArguments);
}

// Takes both counts from one call to the book, so that they belong together. With 2 turned and 4
// remaining the line reads "Turned: 2 Remaining: 4".
void UWidget_Book_Debug_C::UpdateTurnedPages()
{
    if (!IsValid(BookReference))
    {
        return;
    }
    static const FText Pattern = MakePanelText(PanelTexts::TurnedPattern);
    BookReference->FindNumberOfTurnPages(TurnedCount, RemainingCount);
    TurnedArgument = IntArgument("number", TurnedCount);
    RemainingArgument = IntArgument("number2", RemainingCount);
    SetArguments(TurnedPagesArguments, TurnedArgument, RemainingArgument);
    SetTextIfValid(TurnedPagesText, UKismetTextLibrary::Format(Pattern, TurnedPagesArguments));
}

void UWidget_Book_Debug_C::UpdateTotalAmountOfPages()
{
    if (!IsValid(BookReference))
    {
        return;
    }
    static const FText Pattern = MakePanelText(PanelTexts::TotalAmountPattern);
    // The argument name is case-sensitive text shared with the pattern's {Amount}; change one only
    // together with the other.
    AmountArgument = IntArgument("Amount", BookReference->TotalAmountOfPages);
    SetArguments(AmountArguments, AmountArgument);
    SetTextIfValid(TotalAmountText, UKismetTextLibrary::Format(Pattern, AmountArguments));
}

// Builds the list from top to bottom, as AddPageLine can only append. For a PageArray of six slots
// with valid pages in slots 1 to 4 alone, it gives six lines: the front cover with index 0, the
// four pages, and the back cover with index 5.
void UWidget_Book_Debug_C::UpdatePagesInfo()
{
    if (!IsValid(BookReference))
    {
        return;
    }
    static const FText FrontPattern = MakePanelText(PanelTexts::FrontCoverLine);
    static const FText PagePattern = MakePanelText(PanelTexts::PageLine);
    static const FText BackPattern = MakePanelText(PanelTexts::BackCoverLine);
    if (IsValid(PagesInfo))
    {
        PagesInfo->ClearChildren();
    }
    // Every line: its entry first, then its values, which making the entry may have changed.
    UUserWidget* FrontEntry = CreateEntry(PanelUsedAsset::Widget_Book_PageInfo);
    // Slot 0 stands for the front cover, matching the index written into its pattern.
    ReadSlotFlags(0, FrontCoverQueued, FrontCoverTurned);
    FrontQueueArgument = TextArgument("Queue", FlagText(FrontCoverQueued));
    FrontTurnedArgument = TextArgument("turned", FlagText(FrontCoverTurned));
    SetArguments(FrontCoverArguments, FrontQueueArgument, FrontTurnedArgument);
    AddPageLine(FrontEntry, UKismetTextLibrary::Format(FrontPattern, FrontCoverArguments));

    // The book and its slot count are checked again on each pass, because making an entry can
    // change them; the loop ends at once if the book is no longer valid.
    for (PageCounter = 0; PageCounter < (IsValid(BookReference) ? BookReference->PageArray.Num() : 0); ++PageCounter)
    {
        PageSlot = PageCounter;
        SlotEntry = UKismetArrayLibrary::Array_Get(BookReference->PageArray, PageSlot);
        SlotHoldsPage = IsValid(SlotEntry);
        // Tested before CreateEntry, so that no widget is made for a slot that gets no line.
        if (!SlotHoldsPage)
        {
            continue;
        }
        UUserWidget* Entry = CreateEntry(PanelUsedAsset::Widget_Book_PageInfo);
        // The slot is read a second time, since making the entry may have changed it. SlotEntry
        // only decided whether the slot gets a line; the values shown come from LinePage.
        LinePage = BookReference != nullptr ? UKismetArrayLibrary::Array_Get(BookReference->PageArray, PageSlot) : nullptr;
        ReadSlotFlags(PageSlot, PageQueued, PageTurned);
        PageNameArgument = TextArgument("name", UKismetTextLibrary::Conv_StringToText(UKismetSystemLibrary::GetDisplayName(LinePage)));
        // LinePage may be null by now even though SlotEntry was valid; index and order then show
        // 0.
        PageIndexArgument = IntArgument("index", LinePage != nullptr ? LinePage->PageIndex : 0);
        PageOrderArgument = IntArgument("order", LinePage != nullptr ? LinePage->OrderNumber : 0);
        PageQueueArgument = TextArgument("Queue", FlagText(PageQueued));
        PageTurnedArgument = TextArgument("turned", FlagText(PageTurned));
        SetArguments(PageLineArguments, PageNameArgument, PageIndexArgument, PageOrderArgument, PageQueueArgument, PageTurnedArgument);
        AddPageLine(Entry, UKismetTextLibrary::Format(PagePattern, PageLineArguments));
    }

    UUserWidget* BackEntry = CreateEntry(PanelUsedAsset::Widget_Book_PageInfo);
    // Counted after the back cover's entry is made, so that the index fits the array as it is now.
    SlotCount = IsValid(BookReference) ? BookReference->PageArray.Num() : 0;
    // The back cover takes the last slot: six slots give 5. An empty array, or a book that is no
    // longer valid, gives -1.
    BackCoverIndex = SlotCount - 1;
    ReadSlotFlags(BackCoverIndex, BackCoverQueued, BackCoverTurned);
    BackIndexArgument = IntArgument("index", BackCoverIndex);
    BackQueueArgument = TextArgument("Queue", FlagText(BackCoverQueued));
    BackTurnedArgument = TextArgument("turned", FlagText(BackCoverTurned));
    SetArguments(BackCoverArguments, BackIndexArgument, BackQueueArgument, BackTurnedArgument);
    AddPageLine(BackEntry, UKismetTextLibrary::Format(BackPattern, BackCoverArguments));
}

UUserWidget* UWidget_Book_Debug_C::CreateEntry(int32 UsedAssetIndex)
{
    // The used-asset list is taken from this class through StaticClass(), so a derived panel
    // creates the same entry classes.
    return UWidgetBlueprintLibrary::Create(this, GetUsedAsset<UClass>(StaticClass(), UsedAssetIndex), nullptr);
}

void UWidget_Book_Debug_C::AddPageLine(UUserWidget* Entry, const FText& Line)
{
    if (IsValid(Entry))
    {
        // Line is copied into the by-value parameter of CallSetCueNumber, whose address then
        // serves as the parameter block.
        CallSetCueNumber<UTextProperty>(*Entry, Line, "text");
    }
    if (IsValid(PagesInfo))
    {
        PagesInfo->AddChildToVerticalBox(Entry);
    }
}

void UWidget_Book_Debug_C::ReadSlotFlags(int32 SlotIndex, bool& Queued, bool& Turned) const
{
    // Both flags are cleared first, so that they do not keep the values of an earlier line or
    // refresh when there is no book to ask.
    Queued = false;
    Turned = false;
    if (BookReference != nullptr)
    {
        BookReference->GetPageAddedToQueue(SlotIndex, Queued);
        BookReference->GetPageStartTurn(SlotIndex, Turned);
    }
}
