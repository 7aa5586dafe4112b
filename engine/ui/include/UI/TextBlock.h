#pragma once

#include "Core/Math.h"
#include "Core/Text.h"
#include "UI/SlateTypes.h"
#include "UI/Widget.h"

#include <utility>

// A line of text. Its desired size is one line: every character (of its UTF-8 text) advances it by
// the same width, and both that width and the line's height grow in proportion to the font size.
class UTextBlock : public UWidget
{
public:
    using UWidget::UWidget;

    static UClass* StaticClass();

    // Layout units per point of font size.
    static constexpr float CharacterAdvancePerPoint = 0.5f;
    static constexpr float LineHeightPerPoint = 1.5f;

    void SetText(FText InText) { Text = std::move(InText); }
    FText GetText() const { return Text; }

    FVector2D GetDesiredSize() const override;

    FSlateFontInfo Font;
    FLinearColor ColorAndOpacity{1.0f, 1.0f, 1.0f, 1.0f};
    ETextJustify::Type Justification = ETextJustify::Left;

private:
    friend void ReflectTextBlock(UClass* Class);

    FText Text;
};
