#include "CaseName.h"
#include "Runner/ScriptSyntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct FTokenCase
{
    const char* Line;
    std::vector<std::string> Tokens;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FTokenCase& Case, std::ostream* Out)
{
    *Out << (*Case.Line == '\0' ? "empty line" : Case.Line);
}

class TokenizeTest : public ::testing::TestWithParam<FTokenCase>
{
};

TEST_P(TokenizeTest, SplitsAtBlanksOutsideStringsAndBrackets)
{
    std::vector<FString> Tokens;
    FString Error;
    ASSERT_TRUE(TokenizeScriptLine(GetParam().Line, Tokens, Error)) << Error;
    EXPECT_EQ(Tokens, GetParam().Tokens);
}

INSTANTIATE_TEST_SUITE_P(Lines, TokenizeTest,
    ::testing::Values(
        FTokenCase{"", {}},
        FTokenCase{"   \t ", {}},
        FTokenCase{"# only a comment", {}},
        FTokenCase{"tick 1.5", {"tick", "1.5"}},
        FTokenCase{"  spawn   book\tBP_MasterBook_C  ", {"spawn", "book", "BP_MasterBook_C"}},
        FTokenCase{"get book Count # trailing comment", {"get", "book", "Count"}},
        FTokenCase{"set w Label=\"two words\"", {"set", "w", "Label=\"two words\""}},
        FTokenCase{"set w Label=\"a # is no comment\"", {"set", "w", "Label=\"a # is no comment\""}},
        FTokenCase{"set w Label=\"say \\\"hi\\\"\"", {"set", "w", "Label=\"say \\\"hi\\\"\""}},
        FTokenCase{"set p Location=(1, 2, 3)", {"set", "p", "Location=(1, 2, 3)"}},
        FTokenCase{"set p Numbers=[1, 2, [3, 4]]", {"set", "p", "Numbers=[1, 2, [3, 4]]"}},
        FTokenCase{"set p Names=[\"a ]\", \"b\"]", {"set", "p", "Names=[\"a ]\", \"b\"]"}},
        FTokenCase{"expect output \"Lerping Page\" = 0", {"expect", "output", "\"Lerping Page\"", "=", "0"}},
        FTokenCase{"call book.PageArray[3] TurnPageForward", {"call", "book.PageArray[3]", "TurnPageForward"}}),
    FCaseName());

struct FBadLineCase
{
    const char* Line;
    const char* Error;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FBadLineCase& Case, std::ostream* Out)
{
    *Out << Case.Line;
}

class TokenizeErrorTest : public ::testing::TestWithParam<FBadLineCase>
{
};

TEST_P(TokenizeErrorTest, RefusesWithAMessage)
{
    std::vector<FString> Tokens{"stale"};
    FString Error;
    EXPECT_FALSE(TokenizeScriptLine(GetParam().Line, Tokens, Error));
    EXPECT_NE(Error.find(GetParam().Error), FString::npos) << Error;
    EXPECT_TRUE(Tokens.empty());
}

INSTANTIATE_TEST_SUITE_P(Lines, TokenizeErrorTest,
    ::testing::Values(
        FBadLineCase{"set w Label=\"open", "unterminated string"},
        FBadLineCase{"set w Label=\"ends in an escape\\\"", "unterminated string"},
        FBadLineCase{"set p Location=(1,2,3", "unclosed bracket"},
        FBadLineCase{"set p Numbers=[1,2)", "unbalanced ')'"},
        FBadLineCase{"get p Count)", "unbalanced ')'"}),
    FCaseName());

struct FQuotedCase
{
    const char* Token;
    bool bQuoted;
    const char* Contents;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FQuotedCase& Case, std::ostream* Out)
{
    *Out << Case.Token;
}

class QuotedStringTest : public ::testing::TestWithParam<FQuotedCase>
{
};

TEST_P(QuotedStringTest, ReadsOnlyOneWholeString)
{
    FString Contents = "untouched";
    EXPECT_EQ(ReadQuotedString(GetParam().Token, Contents), GetParam().bQuoted);
    EXPECT_EQ(Contents, GetParam().bQuoted ? GetParam().Contents : "untouched");
}

INSTANTIATE_TEST_SUITE_P(Tokens, QuotedStringTest,
    ::testing::Values(
        FQuotedCase{"\"\"", true, ""},
        FQuotedCase{"\"two words\"", true, "two words"},
        FQuotedCase{"\"a \\\"b\\\" \\\\ c\"", true, "a \"b\" \\ c"},
        FQuotedCase{"word", false, ""},
        FQuotedCase{"\"", false, ""},
        FQuotedCase{"\"open", false, ""},
        FQuotedCase{"\"a\"b", false, ""},
        FQuotedCase{"\"a\"\"b\"", false, ""}),
    FCaseName());

TEST(QuoteStringTest, ReadsBackWhatItWrote)
{
    for (const char* Text : {"", "plain", "with \"quotes\"", "back\\slash", "ends in \\"})
    {
        FString Read;
        EXPECT_TRUE(ReadQuotedString(QuoteString(Text), Read)) << Text;
        EXPECT_EQ(Read, Text);
    }
}

struct FSplitCase
{
    const char* Text;
    char Separator;
    std::vector<std::string> Parts;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FSplitCase& Case, std::ostream* Out)
{
    *Out << (*Case.Text == '\0' ? "empty text" : Case.Text);
}

class SplitTopLevelTest : public ::testing::TestWithParam<FSplitCase>
{
};

TEST_P(SplitTopLevelTest, SplitsOnlyOutsideNesting)
{
    const std::vector<std::string_view> Parts = SplitTopLevel(GetParam().Text, GetParam().Separator);
    EXPECT_EQ(std::vector<std::string>(Parts.begin(), Parts.end()), GetParam().Parts);
}

INSTANTIATE_TEST_SUITE_P(Lists, SplitTopLevelTest,
    ::testing::Values(
        FSplitCase{"", ',', {}},
        FSplitCase{"  ", ',', {}},
        FSplitCase{"1", ',', {"1"}},
        FSplitCase{" 1 , 2 ,3 ", ',', {"1", "2", "3"}},
        FSplitCase{"1,,2", ',', {"1", "", "2"}},
        FSplitCase{"(1,2),[3,4],\"5,6\"", ',', {"(1,2)", "[3,4]", "\"5,6\""}},
        FSplitCase{"1,2,3;4,5,6;7,8,9", ';', {"1,2,3", "4,5,6", "7,8,9"}},
        FSplitCase{"book.PageArray[3].Mesh", '.', {"book", "PageArray[3]", "Mesh"}}),
    FCaseName());
TEST(QuotedForMessageTest, CutsALongTextAtTheStartOfACharacterAndGivesItsLength)
{
    EXPECT_EQ(Quoted("short"), "'short'");
    EXPECT_EQ(Quoted(FString(MaxQuotedLength, 'x')), "'" + FString(MaxQuotedLength, 'x') + "'");
    EXPECT_EQ(Quoted(FString(MaxQuotedLength + 1, 'x')), "'" + FString(MaxQuotedLength, 'x') + "...' (201 characters)");
    // A two-byte character that would be split at the cut is left out whole.
    const FString Accented = FString(MaxQuotedLength - 1, 'x') + "\xC3\xA9" + "tail";
    EXPECT_EQ(Quoted(Accented), "'" + FString(MaxQuotedLength - 1, 'x') + "...' (205 characters)");
}
} // namespace
