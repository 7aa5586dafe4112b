#pragma once

#include "UI/TextBlock.h"
#include "UI/UserWidget.h"

// User widget classes as content writes them, in "/Script/UITests".

// A list entry: a text block that shows the number it is given.
class UTestCueEntry : public UUserWidget
{
public:
    using UUserWidget::UUserWidget;
    static UClass* StaticClass();

    virtual void SetCueNumber(int32 Number);

    UTextBlock* CueNumberText = nullptr;

protected:
    void BuildWidgetTree() override;
};

// A small panel: a canvas holding a border around a vertical box with a title and an entry.
class UTestPanel : public UUserWidget
{
public:
    using UUserWidget::UUserWidget;
    static UClass* StaticClass();

protected:
    void BuildWidgetTree() override;
};
