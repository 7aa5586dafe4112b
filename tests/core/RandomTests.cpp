/*
 * Holds the generator to fixed sequences per seed, so that a seed gives the same draws on every
 * platform. The generator is global state: the tests that reseed it put seed 1 back at the end.
 */
#include "Core/Math.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Drawn during static initialisation, before any test can have touched the generator.
const int32 FirstDrawOfProgram = FMath::Rand();

// Advances the shared generator by Count draws, so the result depends on the seeding just before.
std::vector<int32> Draw(int32 Count)
{
    std::vector<int32> Values;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Values.push_back(FMath::Rand());
    }
    return Values;
}
}

TEST(Random, StartsAsIfSeededWithOne)
{
    EXPECT_EQ(FirstDrawOfProgram, 41);
}

TEST(Random, SequencesOfTheWindowsRuntime)
{
    struct FCase
    {
        int32 Seed;
        std::vector<int32> Expected;
    };
    // Seed 0 is a seed of its own, not another name for 1: their first draws are 38 and 41.
    // Negative seeds work too.
    const FCase Cases[] = {
        {1, {41, 18467, 6334, 26500, 19169}},
        {0, {38, 7719, 21238, 2437, 8855}},
        {42, {175, 400, 17869, 30056, 16083}},
        {-1, {35, 29739, 3374, 11141, 31308}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Seed);
        FMath::RandInit(Case.Seed);
        EXPECT_EQ(Draw(5), Case.Expected);
    }
    FMath::RandInit(1);
}

TEST(Random, ReseedRestartsSequence)
{
    FMath::RandInit(7);
    const std::vector<int32> First = Draw(100);
    FMath::RandInit(7);
    EXPECT_EQ(Draw(100), First);
    for (const int32 Value : First)
    {
        EXPECT_GE(Value, 0);
        EXPECT_LE(Value, FMath::RandMax);
    }
    FMath::RandInit(1);
}
