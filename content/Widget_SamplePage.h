#pragma once

#include "UI/UserWidget.h"

class UTextBlock;

// A page face: a title in a text block, for pages that show widgets.
class UWidget_SamplePage_C : public UUserWidget
{
public:
    using UUserWidget::UUserWidget;
    static UClass* StaticClass();

    UTextBlock* PageText = nullptr;

protected:
    void BuildWidgetTree() override;
};
