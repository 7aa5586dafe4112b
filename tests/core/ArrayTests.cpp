/*
 * Tests the typed array and its untyped view, FScriptArray, which share one object and one block
 * of elements. Results are mostly copied into a std::vector and compared whole, so wrong order,
 * length or content all show. Strings are used where elements must be properly constructed, moved
 * and destroyed, and plain numbers where only positions matter. The last test expects bad indices
 * to end the process.
 */
#include "Core/Array.h"
#include "Core/String.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
template <class T>
std::vector<T> ToVector(const TArray<T>& Array)
{
    return std::vector<T>(Array.begin(), Array.end());
}

// Needs more alignment than ordinary heap memory promises, so the array has to ask for it
// explicitly.
struct alignas(32) FWideElement
{
    float Value;
};

struct FRecord
{
    int32 Count;
    float Weight;
    void* Pointer;
    bool bFlag;
};
}

TEST(Array, LayoutIsTheScriptArray)
{
    TArray<int32> Array{1, 2, 3};
    FScriptArray& Script = Array.AsScriptArray();
    // The view is the array itself at the same address, not a copy, so changes made through either
    // are seen by both.
    EXPECT_EQ(static_cast<void*>(&Script), static_cast<void*>(&Array));
    EXPECT_EQ(Script.Num(), 3);
    EXPECT_EQ(Script.GetData(), Array.GetData());
    // The untyped view does not know the element type, so the caller gives its size: index 2 with
    // 4-byte integers lies 8 bytes in.
    EXPECT_EQ(*static_cast<int32*>(Script.GetElement(2, sizeof(int32))), 3);
}

TEST(Array, BoolElementsAreBytes)
{
    TArray<bool> Flags;
    for (const bool bValue : {true, false, true, true})
    {
        Flags.Add(bValue);
    }
    const FScriptArray& Script = Flags.AsScriptArray();
    // Each flag must take a whole byte holding 0 or 1, unlike the packed bits of
    // std::vector<bool>, so that untyped code can read it with a stride of 1.
    const uint8 Expected[] = {1, 0, 1, 1};
    for (int32 Index = 0; Index < 4; ++Index)
    {
        SCOPED_TRACE(Index);
        uint8 Byte = 0;
        std::memcpy(&Byte, Script.GetElement(Index, 1), 1);
        EXPECT_EQ(Byte, Expected[Index]);
    }
}

TEST(Array, SetNumValueInitialisesNewElements)
{
    TArray<int32> Numbers{7, 7, 7, 7, 7};
    // Shrinking and growing again may reuse memory that still holds the old sevens; the three new
    // elements must be 0 all the same.
    Numbers.SetNum(2);
    Numbers.SetNum(5);
    EXPECT_EQ(ToVector(Numbers), (std::vector<int32>{7, 7, 0, 0, 0}));

    TArray<FRecord> Records;
    Records.SetNum(3);
    for (const FRecord& Record : Records)
    {
        EXPECT_EQ(Record.Count, 0);
        EXPECT_EQ(Record.Weight, 0.0f);
        EXPECT_EQ(Record.Pointer, nullptr);
        EXPECT_FALSE(Record.bFlag);
    }

    TArray<FString> Strings;
    Strings.SetNum(4);
    EXPECT_EQ(ToVector(Strings), std::vector<FString>(4));
    Strings.SetNum(0);
    EXPECT_TRUE(Strings.IsEmpty());
}

TEST(Array, RemoveAt)
{
    struct FCase
    {
        std::vector<FString> Start;
        int32 Index;
        int32 Count;
        std::vector<FString> Expected;
    };
    // Covers the first element, the last, a run in the middle, the whole array, and a count of 0,
    // which must change nothing. Index 1 with count 2 takes out "b" and "c" and closes the gap to
    // "a", "d".
    const FCase Cases[] = {
        {{"a", "b", "c", "d"}, 0, 1, {"b", "c", "d"}},
        {{"a", "b", "c", "d"}, 3, 1, {"a", "b", "c"}},
        {{"a", "b", "c", "d"}, 1, 2, {"a", "d"}},
        {{"a", "b", "c", "d"}, 0, 4, {}},
        {{"a"}, 0, 0, {"a"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "index " << Case.Index << " count " << Case.Count);
        TArray<FString> Array;
        for (const FString& Item : Case.Start)
        {
            Array.Add(Item);
        }
        Array.RemoveAt(Case.Index, Case.Count);
        EXPECT_EQ(ToVector(Array), Case.Expected);
    }
}

TEST(Array, InsertKeepsOrderAcrossGrowth)
{
    // Long strings live outside the object, short ones inside: both must survive being moved.
    const FString Long(64, 'x');
    TArray<FString> Array;
    // The inserts give "b", then "a b", then "a b Long", then "a mid b Long". Index 2 equals the
    // length at that moment, so inserting there appends.
    Array.Insert("b", 0);
    Array.Insert("a", 0);
    Array.Insert(Long, 2);
    Array.Insert("mid", 1);
    for (int32 Index = 0; Index < 20; ++Index)
    {
        // Twenty more at the end bring the length to 24 and make the array grow along the way.
        Array.Insert(Printf("%d", Index), Array.Num());
    }
    ASSERT_EQ(Array.Num(), 24);
    EXPECT_EQ(Array[0], "a");
    EXPECT_EQ(Array[1], "mid");
    EXPECT_EQ(Array[2], "b");
    EXPECT_EQ(Array[3], Long);
    EXPECT_EQ(Array.Last(), "19");
}

TEST(Array, AddOfOwnElementSurvivesGrowth)
{
    TArray<FString> Array{FString(40, 'q')};
    for (int32 Round = 0; Round < 10; ++Round)
    {
        // The argument refers to an element inside the array. When the add needs a larger block,
        // that element must be copied before the old block is released.
        Array.Add(Array[0]);
    }
    EXPECT_EQ(Array.Num(), 11);
    for (const FString& Item : Array)
    {
        EXPECT_EQ(Item, FString(40, 'q'));
    }
}

TEST(Array, FindAndContains)
{
    const TArray<int32> Array{4, -1, 9, 4};
    struct FCase
    {
        int32 Item;
        int32 Expected;
    };
    // 4 is stored at 0 and 3, and the first position wins. 5 is absent and gives INDEX_NONE, as
    // does a search in an empty array.
    const FCase Cases[] = {{4, 0}, {-1, 1}, {9, 2}, {5, INDEX_NONE}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Item);
        EXPECT_EQ(Array.Find(Case.Item), Case.Expected);
        EXPECT_EQ(Array.Contains(Case.Item), Case.Expected != INDEX_NONE);
    }
    EXPECT_EQ(TArray<int32>().Find(0), INDEX_NONE);
}

TEST(Array, ValidIndices)
{
    const TArray<int32> Array{1, 2};
    // One below the first index and one past the last are both invalid; with two elements that
    // means -1 and 2.
    for (const int32 Index : {-1, 0, 1, 2})
    {
        SCOPED_TRACE(Index);
        EXPECT_EQ(Array.IsValidIndex(Index), Index == 0 || Index == 1);
    }
}

TEST(Array, CopyAndMove)
{
    TArray<FString> Original{"one", "two"};
    TArray<FString> Copy = Original;
    // Changing the copy must leave the original alone, so the two cannot share their elements.
    Copy[0] = "changed";
    EXPECT_EQ(Original[0], "one");
    EXPECT_FALSE(Copy == Original);

    Copy = Original;
    EXPECT_TRUE(Copy == Original);

    const TArray<FString>& Self = Copy;
    // Assigns the array to itself. An assignment that cleared its target before copying would lose
    // both strings here.
    Copy = Self;
    EXPECT_EQ(ToVector(Copy), (std::vector<FString>{"one", "two"}));

    TArray<FString> Moved = std::move(Copy);
    EXPECT_EQ(ToVector(Moved), (std::vector<FString>{"one", "two"}));
    EXPECT_TRUE(Copy.IsEmpty()); // NOLINT(bugprone-use-after-move): a moved-from array is empty

    Moved = TArray<FString>{"three"};
    EXPECT_EQ(ToVector(Moved), std::vector<FString>{"three"});
    Moved.Empty();
    EXPECT_EQ(Moved.Num(), 0);
}

TEST(Array, OverAlignedElements)
{
    TArray<FWideElement> Array;
    for (int32 Index = 0; Index < 9; ++Index)
    {
        Array.Add(FWideElement{static_cast<float>(Index)});
        // Checked after every add, because each growth gets a new block that must be aligned to 32
        // bytes as well.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Array.GetData()) % 32, 0u);
    }
    Array.RemoveAt(0);
    EXPECT_EQ(Array[0].Value, 1.0f);
}

TEST(Array, GenericOperationsThroughScriptArray)
{
    TArray<FString> Array{"kept"};
    FScriptArray& Script = Array.AsScriptArray();
    const FScriptArrayElementOps& Ops = TArray<FString>::Ops();
    // AddValues returns the index of the first new element, 1 here, since "kept" already takes
    // index 0.
    EXPECT_EQ(Script.AddValues(2, Ops), 1);
    // A new element in front moves "kept" to index 1. Removing index 1 then leaves three default
    // elements, and the resize cuts them to one. Ops tells the untyped code how to handle FString.
    Script.InsertValues(0, 1, Ops);
    EXPECT_EQ(ToVector(Array), (std::vector<FString>{"", "kept", "", ""}));
    Script.RemoveValues(1, 1, Ops);
    Script.Resize(1, Ops);
    EXPECT_EQ(ToVector(Array), std::vector<FString>{""});
}

TEST(ArrayDeathTest, OutOfRangeAccessIsAnAssertion)
{
    TArray<int32> Array{1, 2, 3};
    // The statement runs in a child process, so its end does not stop the test and the array is
    // still whole for the next check. Index 3 is the first one past the three elements.
    EXPECT_DEATH((void)Array[3], "Assertion failed: IsValidIndex");
    EXPECT_DEATH(Array.RemoveAt(-1), "Assertion failed");
}
