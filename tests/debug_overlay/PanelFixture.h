#pragma once

#include "BookWorldFixture.h"

#include "debug_overlay/Widget_Book_Debug.h"

#include "Core/Array.h"
#include "Core/String.h"
#include "UI/GameViewport.h"

#include <initializer_list>
#include <memory>
#include <ostream>

class UPanelWidget;
class UTextBlock;
class UVerticalBox;

// A world that plays, with the sample content and a viewport of 1280 by 720 layout units.
class FPanelTest : public FBookWorldTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A panel made as the book makes one, not shown.
    UWidget_Book_Debug_C* CreatePanel(UClass* Class = UWidget_Book_Debug_C::StaticClass());
    // A book of 27 slots with a page put into each slot given.
    ABP_MasterBook_C* BookWithPages(std::initializer_list<int32> Slots);
    // A book, shown with its panel as a held book shows it.
    ABP_MasterBook_C* BookShowingPanel(std::initializer_list<int32> Slots);

    std::unique_ptr<FGameViewport> Viewport;
};

// What each entry of a list shows, in order: the text of the entry's one text block.
TArray<FString> EntryTexts(const UPanelWidget* List);

// The panel's five summary texts, in the order the summary box shows them.
TArray<FString> SummaryTexts(const UWidget_Book_Debug_C* Panel);

inline void PrintTo(const TArray<FString>& Lines, std::ostream* Stream)
{
    for (const FString& Line : Lines)
    {
        *Stream << "\n  \"" << Line << "\"";
    }
}

// A panel class derived from the panel, as content derives one: counts the next-index updates it is
// asked for, then updates as the panel does.
class UCountingPanel_C : public UWidget_Book_Debug_C
{
public:
    using UWidget_Book_Debug_C::UWidget_Book_Debug_C;
    static UClass* StaticClass();

    void UpdateNextIndex() override
    {
        ++NextIndexUpdates;
        UWidget_Book_Debug_C::UpdateNextIndex();
    }

    int32 NextIndexUpdates = 0;
};
