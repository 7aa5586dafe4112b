#include "World/KismetStringLibrary.h"
#include "World/KismetTextLibrary.h"

#include <gtest/gtest.h>

namespace
{
FFormatArgumentData Argument(const char* Name, EFormatArgumentType::Type Type, int32 Int, const char* Text)
{
    FFormatArgumentData Data;
    Data.ArgumentName = Name;
    Data.ArgumentValueType = Type;
    Data.ArgumentValueInt = Int;
    Data.ArgumentValue = FText::FromString(Text);
    return Data;
}

TEST(TextLibraryTest, FlagsBecomeLowerCaseWordsAndStringsPlainTexts)
{
    EXPECT_EQ(UKismetStringLibrary::Conv_BoolToString(true), "true");
    EXPECT_EQ(UKismetStringLibrary::Conv_BoolToString(false), "false");
    const FText Text = UKismetTextLibrary::Conv_StringToText("BP_MasterBook_C_3");
    EXPECT_EQ(Text.ToString(), "BP_MasterBook_C_3");
    EXPECT_FALSE(Text.IsLocalizable());
}

TEST(TextLibraryTest, FormatFillsEachNamedPlaceholderByTheArgumentsType)
{
    const FText Pattern = FText::AsLocalizable("[Tests]", "Key", "{name} | Index: {index} | Turn: {turned} {missing}");
    const TArray<FFormatArgumentData> Arguments{
        Argument("index", EFormatArgumentType::Int, -3, "ignored"),
        Argument("name", EFormatArgumentType::Text, 99, "Page"),
        Argument("turned", EFormatArgumentType::Text, 0, "false"),
    };

    EXPECT_EQ(UKismetTextLibrary::Format(Pattern, Arguments).ToString(), "Page | Index: -3 | Turn: false {missing}");
}
} // namespace
