/*
 * Measures text by counting characters and scaling by the font size, with no glyph metrics or
 * wrapping, and registers the text block's reflected members. GetDesiredSize reads Text and Font
 * afresh on each call, so a change to either shows in the next measurement.
 */
#include "UI/TextBlock.h"

#include "Object/CoreStructs.h"
#include "Object/ReflectionBuilder.h"
#include "UMGClass.h"

namespace
{
// Bytes that do not continue a UTF-8 sequence.
int32 CountCharacters(const FString& String)
{
    int32 Count = 0;
    for (const char Byte : String)
    {
        // Continuation bytes have the form 10xxxxxx. "é" is 0xC3 0xA9: the first masks to 0xC0 and
        // counts, the second to 0x80 and does not, giving 1.
        Count += (static_cast<unsigned char>(Byte) & 0xC0u) != 0x80u ? 1 : 0;
    }
    return Count;
}
} // namespace

FVector2D UTextBlock::GetDesiredSize() const
{
    const float FontSize = static_cast<float>(Font.Size);
    const float Advance = CharacterAdvancePerPoint * FontSize;
    // Empty text has no width but keeps the height of one line.
    return FVector2D(static_cast<float>(CountCharacters(Text.ToString())) * Advance, LineHeightPerPoint * FontSize);
}

void ReflectTextBlock(UClass* Class)
{
    ReflectClass<UTextBlock>(Class)
        .Property<&UTextBlock::Text>("Text", FlagPatterns::Setting)
        .Property<&UTextBlock::Font>("Font", FlagPatterns::Setting)
        .Property<&UTextBlock::ColorAndOpacity>("ColorAndOpacity", FlagPatterns::Setting)
        .Property<&UTextBlock::Justification>("Justification", FlagPatterns::Setting)
        .Function<&UTextBlock::SetText>("SetText", FlagPatterns::Callable, {"InText"})
        .Function<&UTextBlock::GetText>("GetText", FlagPatterns::Callable | FUNC_BlueprintPure);
}

UClass* UTextBlock::StaticClass()
{
    return GetUMGClass<UTextBlock, UWidget>("TextBlock", &ReflectTextBlock);
}
