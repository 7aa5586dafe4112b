/*
 * Sets up the world, books and panels the panel tests work on and reads back what a panel shows as
 * strings. BookShowingPanel builds on BookWithPages, then sets ShowDebugWidget before it asks the
 * book to add its panel. EntryTexts and SummaryTexts keep display order, so tests can compare
 * whole lists.
 */
#include "PanelFixture.h"

#include "Object/Class.h"
#include "UI/PanelWidget.h"
#include "UI/TextBlock.h"
#include "UI/UserWidget.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "UI/WidgetTree.h"

void FPanelTest::SetUp()
{
    FBookWorldTest::SetUp();
    Viewport = std::make_unique<FGameViewport>();
}

void FPanelTest::TearDown()
{
    // Undoes SetUp in reverse: the viewport was made after the base set up its world and goes
    // before the base tears down.
    Viewport.reset();
    FBookWorldTest::TearDown();
}

UWidget_Book_Debug_C* FPanelTest::CreatePanel(UClass* Class)
{
    return Cast<UWidget_Book_Debug_C>(UWidgetBlueprintLibrary::Create(World, Class, nullptr));
}

ABP_MasterBook_C* FPanelTest::BookWithPages(std::initializer_list<int32> Slots)
{
    ABP_MasterBook_C* Book = SpawnBook();
    AddPages(Book, Slots);
    return Book;
}

ABP_MasterBook_C* FPanelTest::BookShowingPanel(std::initializer_list<int32> Slots)
{
    ABP_MasterBook_C* Book = BookWithPages(Slots);
    Book->ShowDebugWidget = true;
    Book->AddWidgetDebug();
    return Book;
}

TArray<FString> EntryTexts(const UPanelWidget* List)
{
    TArray<FString> Texts;
    for (int32 Index = 0; Index < List->GetChildrenCount(); ++Index)
    {
        const UUserWidget* Entry = Cast<UUserWidget>(List->GetChildAt(Index));
        // An entry that is no user widget, or whose root is no text block, yields "(no text)", so
        // the list keeps one string per child.
        const UTextBlock* Text = Entry != nullptr ? Cast<UTextBlock>(Entry->WidgetTree->RootWidget) : nullptr;
        Texts.Add(Text != nullptr ? Text->GetText().ToString() : FString("(no text)"));
    }
    return Texts;
}

TArray<FString> SummaryTexts(const UWidget_Book_Debug_C* Panel)
{
    TArray<FString> Texts;
    for (const UTextBlock* Text :
         {Panel->BookNameText, Panel->TotalAmountText, Panel->TurnedPagesText, Panel->NextIndexText, Panel->PreviousIndexText})
    {
        Texts.Add(Text->GetText().ToString());
    }
    return Texts;
}

UClass* UCountingPanel_C::StaticClass()
{
    return GetDynamicClass<UCountingPanel_C>({.Package = "/Game/Tests/CountingPanel", .Name = "CountingPanel_C",
                                              .SuperClass = &UWidget_Book_Debug_C::StaticClass});
}
