#include "World/KismetMathLibrary.h"

#include "Core/Logging.h"

#include <gtest/gtest.h>

TEST(MathLibraryTest, MapRangeClampedMapsAndClampsInSinglePrecision)
{
    struct FCase
    {
        float Value, InA, InB, OutA, OutB, Expected;
    };
    const FCase Cases[] = {
        // A spread of 10 pages: index 0 at the start, 9 and above at the end.
        {0.0f, 0.0f, 9.0f, 0.0f, 1.0f, 0.0f},
        {9.0f, 0.0f, 9.0f, 0.0f, 1.0f, 1.0f},
        {12.0f, 0.0f, 9.0f, 0.0f, 1.0f, 1.0f},
        {-1.0f, 0.0f, 9.0f, 0.0f, 1.0f, 0.0f},
        {4.5f, 0.0f, 9.0f, 0.0f, 1.0f, 0.5f},
        // Reversed ranges.
        {0.25f, 0.0f, 0.5f, 0.18f, 0.1f, 0.18f + (0.1f - 0.18f) * 0.5f},
        {2.0f, 4.0f, 0.0f, 0.0f, 1.0f, 0.5f},
        // A zero-width input range: 1 at or past its end, 0 before.
        {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f},
        {5.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f},
        {-1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
        // One page, backward cover transition: 1.0 for an index of 1 or more, 2.0 below.
        {1.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f},
        {3.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f},
        {0.0f, 1.0f, 1.0f, 2.0f, 1.0f, 2.0f},
        // No pages, forward cover transition: 2.0 for any index of 0 or more.
        {0.0f, 0.0f, 0.0f, 1.0f, 2.0f, 2.0f},
        {7.0f, 0.0f, 0.0f, 1.0f, 2.0f, 2.0f},
        // A range of 1e-8 counts as a point; a wider one divides.
        {0.0f, 0.0f, 1.0e-8f, 0.0f, 1.0f, 0.0f},
        {1.0e-8f, 0.0f, 2.0e-8f, 0.0f, 1.0f, 0.5f},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(UKismetMathLibrary::MapRangeClamped(Case.Value, Case.InA, Case.InB, Case.OutA, Case.OutB), Case.Expected)
            << Case.Value << " in " << Case.InA << ".." << Case.InB << " to " << Case.OutA << ".." << Case.OutB;
    }
}

TEST(MathLibraryTest, MapRangeClampedKeepsEveryIntermediateInSinglePrecision)
{
    // 1 + 3 / 7 computed in float steps differs from the double result rounded once.
    const float Ratio = 3.0f / 7.0f;
    const float Expected = 1.0f + 1.0f * Ratio;
    EXPECT_EQ(UKismetMathLibrary::MapRangeClamped(3.0f, 0.0f, 7.0f, 1.0f, 2.0f), Expected);
}

TEST(MathLibraryTest, LinearEaseLerpAndClamp)
{
    const FVector A(1.0f, 2.0f, 3.0f);
    const FVector B(3.0f, -2.0f, 3.0f);
    EXPECT_EQ(UKismetMathLibrary::VEase(A, B, 0.0f, EEasingFunc::Linear, 2.0f, 2), A);
    EXPECT_EQ(UKismetMathLibrary::VEase(A, B, 1.0f, EEasingFunc::Linear, 2.0f, 2), B);
    EXPECT_EQ(UKismetMathLibrary::VEase(A, B, 0.25f, EEasingFunc::Linear, 2.0f, 2), FVector(1.5f, 1.0f, 3.0f));
    EXPECT_EQ(UKismetMathLibrary::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_EQ(UKismetMathLibrary::FClamp(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(UKismetMathLibrary::FClamp(1.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(UKismetMathLibrary::FClamp(0.5f, 0.0f, 1.0f), 0.5f);
}

TEST(MathLibraryTest, AnEasingFunctionThatIsNotSupportedIsReportedAndEasedLinearly)
{
    FScopedLogCapture Log;
    const FVector Eased = UKismetMathLibrary::VEase(FVector(0.0f, 0.0f, 0.0f), FVector(2.0f, 2.0f, 2.0f), 0.5f,
                                                    static_cast<EEasingFunc::Type>(7), 2.0f, 2);
    EXPECT_EQ(Eased, FVector(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Log.Count("VEase: easing function 7 is not supported; eased linearly"), 1);
}
