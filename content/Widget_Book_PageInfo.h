#pragma once

#include "Core/Text.h"
#include "UI/UserWidget.h"

class UTextBlock;

// A line of the debug panel's page list: shows the text it is given.
class UWidget_Book_PageInfo_C : public UUserWidget
{
public:
    using UUserWidget::UUserWidget;
    static UClass* StaticClass();

    virtual void SetCueNumber(FText CueNumber);

    UTextBlock* InfoText = nullptr;

protected:
    void BuildWidgetTree() override;
};
