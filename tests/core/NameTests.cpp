/*
 * Pins down how a name is stored and compared: as an entry in a table shared by the whole program,
 * matched without regard to case, plus a number split off from a trailing "_N". Equality and hash
 * rest on these two parts, while the spelling comes from whichever text made the entry first. As
 * the table outlives each test, the texts carry prefixes of their own, and a test that reuses
 * another's text in different case could change the spelling it gets back.
 */
#include "Core/Name.h"

#include <gtest/gtest.h>

#include <unordered_set>

TEST(Name, EqualityIgnoresCase)
{
    struct FCase
    {
        const char* A;
        const char* B;
        bool bEqual;
    };
    const FCase Cases[] = {
        {"PageArray", "pagearray", true},
        {"PageArray", "PAGEARRAY", true},
        {"BookPickedUp?", "bookpickedup?", true},
        {"PageArray", "PageArray ", false},
        {"NewEnumerator2", "NewEnumerator4", false},
        {"E_Spawn::NewEnumerator4", "e_spawn::newenumerator4", true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.A << " / " << Case.B);
        EXPECT_EQ(FName(Case.A) == FName(Case.B), Case.bEqual);
        EXPECT_EQ(FName(Case.A) != FName(Case.B), !Case.bEqual);
        if (Case.bEqual)
        {
            // Equal names must hash alike, or a hashed container would keep both spellings as
            // separate keys.
            EXPECT_EQ(std::hash<FName>()(FName(Case.A)), std::hash<FName>()(FName(Case.B)));
        }
    }
}

TEST(Name, NoneForms)
{
    for (const char* Text : {"", "None", "none", "NONE", "nOnE"})
    {
        SCOPED_TRACE(Text);
        const FName Name(Text);
        EXPECT_TRUE(Name.IsNone());
        EXPECT_EQ(Name, NAME_None);
        EXPECT_EQ(Name.ToString(), "None");
    }
    EXPECT_TRUE(FName().IsNone());
    EXPECT_FALSE(FName("Nonexistent").IsNone());
    // Only the whole text counts as none: a longer word or a leading space makes an ordinary name.
    EXPECT_FALSE(FName(" None").IsNone());
}

TEST(Name, KeepsFirstSpelling)
{
    // A numbered name shares its entry's spelling and keeps its own number.
    const char* const Cases[][4] = {
        {"CoreTestsSpelling_Mixed", "coretestsspelling_mixed", "CoreTestsSpelling_Mixed", "CoreTestsSpelling_Mixed"},
        {"CoreTestsNumberSpelling_3", "CORETESTSNUMBERSPELLING_4", "CoreTestsNumberSpelling_3", "CoreTestsNumberSpelling_4"},
    };
    for (const auto& Case : Cases)
    {
        // First must be built before Second, because the earlier one settles the spelling. In the
        // second row Second finds the entry already spelled in mixed case and adds only its own
        // number 4.
        const FName First(Case[0]);
        const FName Second(Case[1]);
        EXPECT_EQ(First.ToString(), Case[2]);
        EXPECT_EQ(Second.ToString(), Case[3]);
    }
}

TEST(Name, SpellingsStayValidAsTableGrows)
{
    const FName Early("CoreTestsEarlyName");
    // Holds a reference, not a copy, across the growth below, so an entry that moved its string
    // would show up here.
    const FString& Spelling = Early.ToString();
    // The number follows without an underscore, so each text is an entry of its own. With "_%d"
    // they would all share one entry and the table would not grow.
    for (int32 Index = 0; Index < 5000; ++Index)
    {
        FName(Printf("CoreTestsFiller%d", Index));
    }
    EXPECT_EQ(Spelling, "CoreTestsEarlyName");
}

TEST(Name, UsableAsHashKey)
{
    std::unordered_set<FName> Names{FName("Scene"), FName("SCENE"), FName("Root")};
    EXPECT_EQ(Names.size(), 2u);
    EXPECT_TRUE(Names.contains(FName("scene")));
}

TEST(Name, ATrailingNumberIsKeptApartWhenItReadsAsOne)
{
    struct FCase
    {
        const char* Text;
        // The entry the name shares, and its N; none: the whole text is one entry.
        const char* Base;
        int32 Number;
    };
    // A suffix is split off only if printing the number gives the same text back: "_07" would
    // return as "_7", so it stays whole. An empty base or "None" is not split either. The largest
    // number is 2147483646, because it is stored plus one and must fit an int32.
    const FCase Cases[] = {
        {"CoreTestsSplit_7", "CoreTestsSplit", 7},
        {"CoreTestsSplit_0", "CoreTestsSplit", 0},
        {"CoreTestsSplit_2147483646", "CoreTestsSplit", 2147483646},
        {"CoreTestsSplit_07", nullptr, 0},
        {"CoreTestsSplit_00", nullptr, 0},
        {"CoreTestsSplit_", nullptr, 0},
        {"CoreTestsSplit7", nullptr, 0},
        {"CoreTestsSplit_-1", nullptr, 0},
        {"CoreTestsSplit_2147483647", nullptr, 0},
        {"CoreTestsSplit_12345678901", nullptr, 0},
        {"_7", nullptr, 0},
        {"None_3", nullptr, 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        const FName Name(Case.Text);
        EXPECT_EQ(Name.ToString(), Case.Text);
        EXPECT_FALSE(Name.IsNone());
        if (Case.Base != nullptr)
        {
            EXPECT_EQ(Name.GetComparisonIndex(), FName(Case.Base).GetComparisonIndex());
            // The stored number is one higher than the printed one, so that 0 can mean "no number"
            // and "_0" still differs from the bare name.
            EXPECT_EQ(Name.GetNumber(), Case.Number + 1);
            EXPECT_EQ(FName(FName(Case.Base), Case.Number), Name);
        }
        else
        {
            EXPECT_EQ(Name.GetNumber(), 0);
        }
    }
}

TEST(Name, NumberedNamesCompareByEntryAndNumber)
{
    struct FCase
    {
        FName A;
        FName B;
        bool bEqual;
    };
    // Only the last underscore splits: "CoreTestsNumbered_1_2" is the entry "CoreTestsNumbered_1"
    // with number 2. A number of -1 means none, and NAME_None stays none whatever number it is
    // given.
    const FCase Cases[] = {
        {FName("CoreTestsNumbered_7"), FName("coretestsnumbered_7"), true},
        {FName("CoreTestsNumbered_7"), FName(FName("CoreTestsNumbered"), 7), true},
        {FName("CoreTestsNumbered_1_2"), FName(FName("CoreTestsNumbered_1"), 2), true},
        {FName("CoreTestsNumbered_1_2"), FName(FName("CoreTestsNumbered"), 2), false},
        {FName("CoreTestsNumbered"), FName(FName("CoreTestsNumbered"), -1), true},
        {FName("CoreTestsNumbered_7"), FName("CoreTestsNumbered_8"), false},
        {FName("CoreTestsNumbered_1"), FName("CoreTestsNumbered_01"), false},
        {FName("CoreTestsNumbered_0"), FName("CoreTestsNumbered"), false},
        {FName("CoreTestsNumbered_1_2"), FName("CoreTestsNumbered_12"), false},
        {FName(NAME_None, 3), NAME_None, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.A.ToString() << " / " << Case.B.ToString());
        EXPECT_EQ(Case.A == Case.B, Case.bEqual);
        if (Case.bEqual)
        {
            EXPECT_EQ(std::hash<FName>()(Case.A), std::hash<FName>()(Case.B));
        }
    }
    // This number plus one would overflow, so the name falls back to its whole text as the entry,
    // just as the parsed text does.
    EXPECT_EQ(FName(FName("CoreTestsNumbered"), 2147483647).ToString(), "CoreTestsNumbered_2147483647");
    EXPECT_EQ(FName(FName("CoreTestsNumbered"), 2147483647), FName("CoreTestsNumbered_2147483647"));
}

TEST(Name, NumberedNamesDoNotGrowTheTable)
{
    const FName Base("CoreTestsGrowth");
    // Counted after Base has made its entry, otherwise that one would show up as growth.
    const int32 Entries = FName::GetNumEntries();
    for (int32 Number = 0; Number < 5000; ++Number)
    {
        EXPECT_EQ(FName(Printf("CoreTestsGrowth_%d", Number)), FName(Base, Number));
    }
    EXPECT_EQ(FName::GetNumEntries(), Entries);
}
