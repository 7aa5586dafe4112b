/*
 * Covers the way of a text from its written literal through comparison to formatting.
 * ReadTextLiteral has three outcomes: a well-formed NSLOCTEXT gives a localizable text, a buffer
 * that is no such literal becomes a plain text, and a broken literal is refused. Whether a text is
 * localizable then decides how it is compared. Formatting takes either kind as its pattern and
 * gives a plain text.
 */
#include "Core/Text.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Uses EXPECT because the fatal assertions can only be used in functions returning void. After a
// failure the caller still gets a text and its own checks go on.
FText ReadOrFail(std::string_view Buffer)
{
    FText Text;
    EXPECT_TRUE(ReadTextLiteral(Buffer, Text)) << Buffer;
    return Text;
}

// Sets the type together with the one value field that belongs to it; TextArgument does the same
// with the text field.
FFormatArgumentData IntArgument(const char* Name, int32 Value)
{
    FFormatArgumentData Arg;
    Arg.ArgumentName = Name;
    Arg.ArgumentValueType = EFormatArgumentType::Int;
    Arg.ArgumentValueInt = Value;
    return Arg;
}

FFormatArgumentData TextArgument(const char* Name, const FText& Value)
{
    FFormatArgumentData Arg;
    Arg.ArgumentName = Name;
    Arg.ArgumentValueType = EFormatArgumentType::Text;
    Arg.ArgumentValue = Value;
    return Arg;
}
}

TEST(TextLiteral, ReadsLocalizableTexts)
{
    struct FCase
    {
        const char* Buffer;
        const char* Namespace;
        const char* Key;
        const char* Source;
    };
    // In the raw strings the backslashes reach the reader, which must resolve them itself: \"
    // becomes a quote and \t a tab. Blanks and line breaks between the tokens are skipped, while
    // those inside the quotes are kept.
    const FCase Cases[] = {
        {R"(NSLOCTEXT("[103626C74D4D23AC2B40F097F628F837]", "9620E6BD4869C9DDDE80248D79541944", "FindFreeSlot"))",
         "[103626C74D4D23AC2B40F097F628F837]", "9620E6BD4869C9DDDE80248D79541944", "FindFreeSlot"},
        {R"(NSLOCTEXT("[74CEC0AB481804884ECEF292084F6F0A]", "7D15723C4B67D91A5B86B39E30BA3E1C", "2048x2048"))",
         "[74CEC0AB481804884ECEF292084F6F0A]", "7D15723C4B67D91A5B86B39E30BA3E1C", "2048x2048"},
        {"  NSLOCTEXT (\n\t\"[ns]\" ,\"key\",   \"two words\"  )  \n", "[ns]", "key", "two words"},
        {R"(NSLOCTEXT("ns", "key", "say \"hi\" \\ \tend"))", "ns", "key", "say \"hi\" \\ \tend"},
        {R"(NSLOCTEXT("ns", "key", ""))", "ns", "key", ""},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Buffer);
        const FText Text = ReadOrFail(Case.Buffer);
        EXPECT_TRUE(Text.IsLocalizable());
        EXPECT_EQ(Text.GetNamespace(), Case.Namespace);
        EXPECT_EQ(Text.GetKey(), Case.Key);
        EXPECT_EQ(Text.ToString(), Case.Source);
    }
}

TEST(TextLiteral, OtherBuffersArePlainStrings)
{
    // The keyword must match as a whole word and be followed by a parenthesis. "NSLOCTEXT" alone
    // and the longer "NSLOCTEXTS(" therefore stay plain strings, and the padding of a plain string
    // is kept.
    for (const char* Buffer : {"E MAX", "", "  padded  ", "NSLOCTEXT", "NSLOCTEXTS(\"a\", \"b\", \"c\")", "LOCTEXT(\"k\", \"s\")"})
    {
        SCOPED_TRACE(Buffer);
        const FText Text = ReadOrFail(Buffer);
        EXPECT_FALSE(Text.IsLocalizable());
        EXPECT_EQ(Text.ToString(), Buffer);
        EXPECT_TRUE(Text.GetNamespace().empty());
        EXPECT_TRUE(Text.GetKey().empty());
    }
}

TEST(TextLiteral, MalformedLiteralIsRefusedWithEmptyText)
{
    // Each of these opens with the keyword and a parenthesis, which commits it to being a literal:
    // a mistake after that is an error, not a reason to take the buffer as a plain string.
    for (const char* Buffer : {
             R"(NSLOCTEXT("ns", "key"))",
             R"(NSLOCTEXT("ns", "key", "source")",
             R"(NSLOCTEXT("ns", "key", "source") extra)",
             R"(NSLOCTEXT("ns" "key", "source"))",
             R"(NSLOCTEXT(ns, "key", "source"))",
             R"(NSLOCTEXT("ns", "key", "unterminated))",
             R"(NSLOCTEXT("ns", "key", "bad \q escape"))",
             R"(NSLOCTEXT("ns", "key", "source", "more"))",
             "NSLOCTEXT(\"ns\", \"key\", \"trailing backslash\\",
         })
    {
        SCOPED_TRACE(Buffer);
        // Starts with content, so that the check for emptiness proves the refusal cleared the text
        // and did not just leave it alone.
        FText Text = FText::FromString("previous");
        EXPECT_FALSE(ReadTextLiteral(Buffer, Text));
        EXPECT_TRUE(Text.IsEmpty());
        EXPECT_FALSE(Text.IsLocalizable());
    }
}

TEST(Text, Identity)
{
    const FText AddPageSpecific =
        FText::AsLocalizable("[103626C74D4D23AC2B40F097F628F837]", "90F83B444B35EA327A6CF78C918A8216", "SpecificIndex");
    const FText GoToSpecific =
        FText::AsLocalizable("[2F6CB37B4894BD60715D9E93AA5BC406]", "DBB153314C92D5C26D983897F21BA50B", "SpecificIndex");
    const FText CoverFront =
        FText::AsLocalizable("[7D8D6B6E4DCAE7F3A40CCEA8F26AD382]", "2F0635A1427535CA0590EABFA1603251", "Front");
    const FText SideFront =
        FText::AsLocalizable("[00C72492468B8E7051D50294F16570BC]", "C4BDF6C549E69F67D3A0BD9B9778BC32", "Front");
    struct FCase
    {
        const char* Label;
        FText A;
        FText B;
        bool bIdentical;
    };
    // Two localizable texts are identical by namespace and key, whatever their source: "Edited"
    // still matches, while "Front" under two keys does not. Plain texts are compared by their
    // string, and a plain text does not match a localizable one even when both read the same.
    const FCase Cases[] = {
        {"same source, other namespace and key", AddPageSpecific, GoToSpecific, false},
        {"Front of two enumerations", CoverFront, SideFront, false},
        {"same namespace and key, other source", AddPageSpecific,
         FText::AsLocalizable(AddPageSpecific.GetNamespace(), AddPageSpecific.GetKey(), "Edited"), true},
        {"same namespace, other key", AddPageSpecific,
         FText::AsLocalizable(AddPageSpecific.GetNamespace(), "9620E6BD4869C9DDDE80248D79541944", "SpecificIndex"), false},
        {"plain texts of one string", FText::FromString("E MAX"), FText::FromString("E MAX"), true},
        {"plain texts of two strings", FText::FromString("E MAX"), FText::FromString("E_MAX"), false},
        {"plain and localizable of one string", FText::FromString("SpecificIndex"), AddPageSpecific, false},
        {"empty texts", FText::GetEmpty(), FText::FromString(""), true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        EXPECT_EQ(Case.A.IdenticalTo(Case.B), Case.bIdentical);
        // Asked the other way round as well, since the answer must not depend on which text is
        // asked.
        EXPECT_EQ(Case.B.IdenticalTo(Case.A), Case.bIdentical);
    }
}

TEST(TextFormat, NamedArguments)
{
    const FText BookName = FText::FromString("BP_MasterBook_C_0");
    struct FCase
    {
        const char* Pattern;
        TArray<FFormatArgumentData> Args;
        const char* Expected;
    };
    // Arguments are found by exact name, not by position: number2 is passed first and still lands
    // second. One argument fills each placeholder of its name. A placeholder with no match, or a
    // brace that is never closed, stays in the result as written.
    const FCase Cases[] = {
        {"Total Amount Of Pages: {Amount}", {IntArgument("Amount", 25)}, "Total Amount Of Pages: 25"},
        {"Next Index: {number}", {IntArgument("number", -1)}, "Next Index: -1"},
        {"Turned: {number} Remaining: {number2}", {IntArgument("number2", 20), IntArgument("number", 5)},
         "Turned: 5 Remaining: 20"},
        {"{name} {name}", {TextArgument("name", BookName)}, "BP_MasterBook_C_0 BP_MasterBook_C_0"},
        {"{low}..{high}",
         {IntArgument("low", std::numeric_limits<int32>::min()), IntArgument("high", std::numeric_limits<int32>::max())},
         "-2147483648..2147483647"},
        {"Missing {Other} stays", {IntArgument("Amount", 1)}, "Missing {Other} stays"},
        {"Names are exact: {amount}", {IntArgument("Amount", 1)}, "Names are exact: {amount}"},
        {"Open brace { at end {Amount", {IntArgument("Amount", 1)}, "Open brace { at end {Amount"},
        {"No placeholders", {IntArgument("Amount", 1)}, "No placeholders"},
        {"{}", {}, "{}"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Pattern);
        const FText Result = FText::Format(FText::FromString(Case.Pattern), Case.Args);
        EXPECT_EQ(Result.ToString(), Case.Expected);
        EXPECT_FALSE(Result.IsLocalizable());
    }
}

TEST(TextFormat, LocalizablePatternGivesPlainResult)
{
    // The pattern's namespace and key must not carry over: they identify the pattern, and a result
    // that kept them would count as identical to it despite the filled-in number.
    const FText Pattern = FText::AsLocalizable("[ns]", "0123456789ABCDEF0123456789ABCDEF", "Next Index: {number}");
    const FText Result = FText::Format(Pattern, {IntArgument("number", 0)});
    EXPECT_EQ(Result.ToString(), "Next Index: 0");
    EXPECT_FALSE(Result.IsLocalizable());
    EXPECT_TRUE(Result.GetKey().empty());
}
