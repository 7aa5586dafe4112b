/*
 * Checks the Kismet conversions to string and text, the filling of named placeholders, and the
 * reflected layout of the record that carries format arguments. Argument fills both the number and
 * the text of such a record, so the formatting test shows that the type field decides which one is
 * printed. The last test finds the structure by path and compares its size, field order and enum
 * with the C++ type.
 */
#include "World/KismetStringLibrary.h"
#include "World/KismetTextLibrary.h"

#include "Object/CoreStructs.h"
#include "Object/ObjectGlobals.h"
#include "Object/Property.h"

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
    // Listed in another order than in the pattern, so values have to be matched by name. The half
    // of a record its type does not select, such as "ignored" or 99, must not come out.
    const TArray<FFormatArgumentData> Arguments{
        Argument("index", EFormatArgumentType::Int, -3, "ignored"),
        Argument("name", EFormatArgumentType::Text, 99, "Page"),
        Argument("turned", EFormatArgumentType::Text, 0, "false"),
    };

    // No argument is called missing, so that placeholder stays as written, braces included.
    EXPECT_EQ(UKismetTextLibrary::Format(Pattern, Arguments).ToString(), "Page | Index: -3 | Turn: false {missing}");
}
TEST(TextLibraryTest, TheArgumentRecordIsAnEngineStructureWithItsSixFields)
{
    UScriptStruct* Record = StaticStruct<FFormatArgumentData>();
    EXPECT_EQ(Record->GetPathName(), "/Script/Engine.FormatArgumentData");
    EXPECT_EQ(FindObjectByPath("/Script/Engine.FormatArgumentData"), Record);
    EXPECT_EQ(Record->GetPropertiesSize(), static_cast<int32>(sizeof(FFormatArgumentData)));
    const char* const Fields[] = {"ArgumentName", "ArgumentValueType", "ArgumentValue", "ArgumentValueInt", "ArgumentValueFloat",
                                  "ArgumentValueGender"};
    // Ends the test on a wrong count: the loop below runs to the record's own count and would
    // otherwise read past the end of Fields.
    ASSERT_EQ(Record->GetProperties().Num(), static_cast<int32>(std::size(Fields)));
    for (int32 Index = 0; Index < Record->GetProperties().Num(); ++Index)
    {
        EXPECT_EQ(Record->GetProperties()[Index]->GetName(), Fields[Index]);
    }
    const auto* Kind = Cast<UByteProperty>(Record->FindPropertyByName("ArgumentValueType"));
    ASSERT_NE(Kind, nullptr);
    EXPECT_EQ(Kind->Enum, StaticEnum<EFormatArgumentType::Type>());
}
} // namespace
