#pragma once

#include "Core/Types.h"
#include "UI/UserWidget.h"

class UTextBlock;

// An entry of the debug panel's queue lists: shows the slot number it is given.
class UWidget_Book_QueIndex_C : public UUserWidget
{
public:
    using UUserWidget::UUserWidget;
    static UClass* StaticClass();

    virtual void SetCueNumber(int32 CueNumber);

    UTextBlock* IndexText = nullptr;

protected:
    void BuildWidgetTree() override;
};
