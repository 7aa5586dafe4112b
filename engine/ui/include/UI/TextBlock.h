#pragma once

#include "Core/Math.h"
#include "Core/Text.h"
#include "UI/SlateTypes.h"
#include "UI/Widget.h"

#include <utility>

// A line of text.
class UTextBlock : public UWidget
{
public:
    using UWidget::UWidget;

    static UClass* StaticClass();

    void SetText(FText InText) { Text = std::move(InText); }
    FText GetText() const { return Text; }

    FSlateFontInfo Font;
    FLinearColor ColorAndOpacity{1.0f, 1.0f, 1.0f, 1.0f};
    ETextJustify::Type Justification = ETextJustify::Left;

private:
    friend void ReflectTextBlock(UClass* Class);

    FText Text;
};
