// The two stores the timers keep their bookkeeping in: an array that grows by chunks, and a map
// from keys to indices whose keys are kept by the owner at those indices.

#include "Core/ChunkedArray.h"
#include "Core/FlatIndexMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct FIdentityHash
{
    // Every key on a few homes: long runs, where removing must shift keys back.
    uint64 operator()(uint32 Key) const noexcept { return static_cast<uint64>(Key % 5) << 32; }
};

struct FKeyAt
{
    const std::vector<uint32>* Keys;
    uint32 operator()(int32 Index) const { return (*Keys)[static_cast<std::size_t>(Index)]; }
};

TEST(ChunkedArrayTest, ElementsKeepTheirPlaceAndValueAcrossChunks)
{
    TChunkedArray<int32, 2> Array;
    Array.emplace_back() = 7;
    const int32* First = &Array[0];
    for (int32 Index = 1; Index < 11; ++Index)
    {
        EXPECT_EQ(Array.emplace_back(), 0) << "a new element is value-initialised";
        Array[static_cast<std::size_t>(Index)] = Index * 10;
    }
    EXPECT_EQ(Array.size(), 11u);
    EXPECT_EQ(&Array[0], First);
    EXPECT_EQ(Array[0], 7);
    EXPECT_EQ(Array[4], 40);
    EXPECT_EQ(Array[10], 100);
}

TEST(FlatIndexMapTest, KeysKeptByTheOwnerAreFoundAddedAndRemovedThroughGrowthAndLongRuns)
{
    std::vector<uint32> Keys;
    TFlatIndexMap<uint32, FIdentityHash, FKeyAt> Map{FKeyAt{&Keys}};
    for (uint32 Key = 100; Key < 160; ++Key)
    {
        int32& Index = Map.FindOrAdd(Key);
        ASSERT_EQ(Index, Map.None);
        Index = static_cast<int32>(Keys.size());
        Keys.push_back(Key);
    }
    // Every other key removed while it is still kept; the others stay found at their indices.
    for (uint32 Key = 100; Key < 160; Key += 2)
    {
        Map.Remove(Key);
    }
    EXPECT_EQ(Map.Num(), 30u);
    for (uint32 Key = 100; Key < 160; ++Key)
    {
        EXPECT_EQ(Map.Find(Key), Key % 2 == 0 ? Map.None : static_cast<int32>(Key - 100)) << Key;
    }
    EXPECT_EQ(Map.FindOrAdd(101), 1);
    EXPECT_EQ(Map.Find(99), Map.None);
}
} // namespace
