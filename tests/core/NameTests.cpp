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
    EXPECT_FALSE(FName(" None").IsNone());
}

TEST(Name, KeepsFirstSpelling)
{
    const FName First("CoreTestsSpelling_Mixed");
    const FName Second("coretestsspelling_mixed");
    EXPECT_EQ(First.ToString(), "CoreTestsSpelling_Mixed");
    EXPECT_EQ(Second.ToString(), "CoreTestsSpelling_Mixed");
}

TEST(Name, SpellingsStayValidAsTableGrows)
{
    const FName Early("CoreTestsEarlyName");
    const FString& Spelling = Early.ToString();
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
