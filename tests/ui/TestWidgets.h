#pragma once

#include "UI/TextBlock.h"
#include "UI/UserWidget.h"

class UBorder;
class UVerticalBox;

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

// A user widget that takes its tree from a template it is handed, with members named after widgets
// of the template: two of their widget's class, one of another class, one that names no widget.
class UTemplateCopyProbe : public UUserWidget
{
public:
    using UUserWidget::UUserWidget;
    static UClass* StaticClass();

    using UUserWidget::InitializeFromTemplate;

    UVerticalBox* Lines = nullptr;
    UTextBlock* Title = nullptr;
    UBorder* Caption = nullptr;
    UTextBlock* Absent = nullptr;
};
