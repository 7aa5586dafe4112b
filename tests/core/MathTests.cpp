/*
 * Turns known vectors by rotators, quaternions and transforms and compares the results within
 * tolerances, since float trigonometry seldom gives exact values. The rotation tests go from
 * FRotator to FQuat and back, with care for the poles, where two angles merge, and for the half
 * turn, where the sign of yaw flips. The transform tests check composition and its inverse over
 * each pair from one shared set of samples, so a row added there reaches both tests. Stream
 * operators and traces put the failing values into the message.
 */
#include "Core/Math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <ostream>

// At global scope, where argument-dependent lookup finds them for the engine's types.
static std::ostream& operator<<(std::ostream& Stream, const FRotator& R)
{
    return Stream << "(P " << R.Pitch << ", Y " << R.Yaw << ", R " << R.Roll << ")";
}

static std::ostream& operator<<(std::ostream& Stream, const FVector& V)
{
    return Stream << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}

namespace
{
constexpr float Tolerance = 1e-4f;

// Uses a non-fatal check, so a loop goes on to its next case after a miss. The failure is reported
// at the line in here, so callers in loops add a SCOPED_TRACE to tell the cases apart.
void ExpectNear(const FVector& Actual, const FVector& Expected, float Tol = Tolerance)
{
    EXPECT_TRUE(Actual.Equals(Expected, Tol)) << "actual " << Actual << ", expected " << Expected;
}

bool IsFinite(const FVector& V)
{
    return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z);
}
}

TEST(Rotation, TurnsAxesByEachAngle)
{
    struct FCase
    {
        FRotator Rotation;
        FVector Input;
        FVector Expected;
    };
    // The order of turns shows in the row with pitch 90 and roll 90: roll takes Y to -Z, then
    // pitch, which lifts X to Z, takes -Z to X. Pitch first would leave Y alone and roll would
    // then end at -Z.
    const FCase Cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 90}, {0, 1, 0}, {0, 0, -1}},
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},
        {{0, -90, 0}, {0, 1, 0}, {1, 0, 0}},
        {{0, 180, 0}, {1, 2, 3}, {-1, -2, 3}},
        // Roll first, then pitch, then yaw.
        {{90, 90, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 90, 90}, {0, 1, 0}, {0, 0, -1}},
        {{90, 0, 90}, {0, 1, 0}, {1, 0, 0}},
        // Points straight down.
        {{-90, 180, 180}, {1, 0, 0}, {0, 0, -1}},
        {{-90, 180, 180}, {0, 1, 0}, {0, 1, 0}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Rotation << " on " << Case.Input);
        const FQuat Quat = Case.Rotation.Quaternion();
        ExpectNear(Quat.RotateVector(Case.Input), Case.Expected);
        // Feeding the expected vector back proves that the inverse turn undoes the same row.
        ExpectNear(Quat.UnrotateVector(Case.Expected), Case.Input);
    }
}

TEST(Rotation, NoRotationIsTheIdentityBitForBit)
{
    // (0, 0, 0) is answered without the trigonometry; the zeros of other signs take the general way.
    const FRotator Zeros[] = {{0.0f, 0.0f, 0.0f}, {-0.0f, 0.0f, 0.0f}, {0.0f, -0.0f, 0.0f}, {0.0f, 0.0f, -0.0f}, {-0.0f, -0.0f, -0.0f}};
    for (const FRotator& Zero : Zeros)
    {
        SCOPED_TRACE(testing::Message() << std::signbit(Zero.Pitch) << std::signbit(Zero.Yaw) << std::signbit(Zero.Roll));
        const FQuat Quat(Zero);
        // Compares bits because -0.0f == 0.0f holds for floats: a negative zero would pass a plain
        // comparison, though its bits are not 0.
        EXPECT_EQ(std::bit_cast<uint32>(Quat.X), 0u);
        EXPECT_EQ(std::bit_cast<uint32>(Quat.Y), 0u);
        EXPECT_EQ(std::bit_cast<uint32>(Quat.Z), 0u);
        EXPECT_EQ(Quat.W, 1.0f);
    }
}

TEST(Rotation, RotatorRoundTrip)
{
    // Near the poles a float quaternion holds yaw and roll apart only coarsely.
    constexpr float NearPole = 1e-2f;
    struct FCase
    {
        FRotator Rotation;
        float AngleTolerance;
    };
    const FCase Cases[] = {
        {{0, 0, 0}, 1e-4f},          {{0, -179.99995f, 0}, 1e-4f}, {{0, 179.99995f, 0}, 1e-4f},
        {{45, 30, 60}, 1e-3f},       {{-30, -120, 170}, 1e-3f},    {{10, 0, -90}, 1e-3f},
        {{0, 90, 0}, 1e-4f},         {{0, 0, 180}, 1e-4f},         {{12.5f, -45, 0.5f}, 1e-3f},
        {{60, 150, -150}, 1e-3f},    {{89.9f, 20, 30}, NearPole},  {{-89.9f, 5, -5}, NearPole},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Rotation);
        const FRotator Back = Case.Rotation.Quaternion().Rotator();
        EXPECT_TRUE(Back.Equals(Case.Rotation, Case.AngleTolerance)) << "came back as " << Back;
        // The angles may be off by as much as NearPole, but the rotation they stand for must still
        // match to 1e-6.
        EXPECT_TRUE(Back.Quaternion().Equals(Case.Rotation.Quaternion(), 1e-6f));
    }
}

TEST(Rotation, YawJustShortOfHalfTurnKeepsItsSide)
{
    // Floats of this size are about 0.000015 apart, so this is only a few steps short of -180.
    // EXPECT_NEAR compares plain numbers: an answer of +180 would miss by almost 360, although it
    // points nearly the same way.
    const float Yaw = -179.99995f;
    const FRotator Back = FRotator(0, Yaw, 0).Quaternion().Rotator();
    EXPECT_NEAR(Back.Yaw, Yaw, 1e-4f);
    EXPECT_NEAR(Back.Pitch, 0.0f, 1e-5f);
    EXPECT_NEAR(Back.Roll, 0.0f, 1e-5f);
}

TEST(Rotation, StraightUpOrDownGivesTheSameRotation)
{
    // At pitch +-90 yaw and roll turn about one axis: the turn comes back as yaw with roll 0.
    struct FCase
    {
        FRotator Rotation;
        FRotator Expected;
    };
    // Looking down, yaw and roll add up: 30 + 20 gives 50, and 180 + 180 gives 360, which is 0.
    // Looking up, they subtract: 30 - 20 gives 10.
    const FCase Cases[] = {
        {{-90, 180, 180}, {-90, 0, 0}},
        {{-90, 30, 20}, {-90, 50, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{90, 0, 0}, {90, 0, 0}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Rotation);
        const FQuat Quat = Case.Rotation.Quaternion();
        const FRotator Back = Quat.Rotator();
        EXPECT_TRUE(Back.Equals(Case.Expected, 1e-3f)) << "came back as " << Back;
        EXPECT_TRUE(Back.Quaternion().Equals(Quat, 1e-6f));
    }
}

TEST(Rotation, NormalizeAxis)
{
    struct FCase
    {
        float Angle;
        float Expected;
    };
    // The range is open at -180 and closed at 180, so both half turns give 180. Whole turns drop
    // out: 540 - 360 is 180, and -725 + 720 is -5.
    const FCase Cases[] = {{0, 0}, {180, 180}, {-180, 180}, {190, -170}, {-190, 170}, {360, 0}, {540, 180}, {-725, -5}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Angle);
        EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(Case.Angle), Case.Expected);
    }
}

TEST(Transform, TransformPositionScalesRotatesThenMoves)
{
    const FTransform Transform(FRotator(0, 90, 0), {10, 0, 0}, {2, 2, 2});
    // Scale makes (2, 0, 0), yaw 90 turns it to (0, 2, 0), and the move gives (10, 2, 0). Moving
    // before turning would end elsewhere.
    ExpectNear(Transform.TransformPosition({1, 0, 0}), {10, 2, 0});
    ExpectNear(Transform.InverseTransformPosition({10, 2, 0}), {1, 0, 0});
    ExpectNear(FTransform::Identity.TransformPosition({4, 5, 6}), {4, 5, 6});
}

namespace
{
// The scales are uniform on purpose of the checks below: a non-uniform scale followed by a turn
// can shear, which one location, rotation and scale cannot express, so composition would no longer
// match point by point.
const FTransform SampleTransforms[] = {
    FTransform::Identity,
    FTransform(FRotator(0, 90, 0), {100, 0, 0}),
    FTransform(FRotator(-90, 180, 180), {0, -17, 0}),
    FTransform(FRotator(0, -179.99995f, 0), {100, -300, 0}, {0.5f, 0.5f, 0.5f}),
    FTransform(FRotator(30, 45, 60), {1, 2, 3}, {2, 2, 2}),
    FTransform(FRotator(0, 0, 0), {0, 0, -10000}),
};
const FVector SamplePoints[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, -4, 5}};
}

TEST(Transform, CompositionAppliesLeftThenRight)
{
    for (const FTransform& Child : SampleTransforms)
    {
        for (const FTransform& Parent : SampleTransforms)
        {
            const FTransform World = Child * Parent;
            for (const FVector& Point : SamplePoints)
            {
                SCOPED_TRACE(testing::Message() << "point " << Point);
                // With an offset of 10000 neighbouring floats are about 0.001 apart, so the
                // default tolerance of 1e-4 would be finer than the numbers themselves.
                ExpectNear(World.TransformPosition(Point), Parent.TransformPosition(Child.TransformPosition(Point)), 1e-2f);
            }
        }
    }
}

TEST(Transform, RelativeTransformUndoesComposition)
{
    for (const FTransform& Child : SampleTransforms)
    {
        for (const FTransform& Parent : SampleTransforms)
        {
            const FTransform Relative = Child.GetRelativeTransform(Parent);
            EXPECT_TRUE((Relative * Parent).Equals(Child, 1e-2f));
        }
        EXPECT_TRUE((Child * Child.Inverse()).Equals(FTransform::Identity, 1e-3f));
        for (const FVector& Point : SamplePoints)
        {
            ExpectNear(Child.Inverse().TransformPosition(Child.TransformPosition(Point)), Point, 1e-3f);
        }
    }
}

TEST(Transform, RelativeToTurnedParent)
{
    const FTransform Parent(FRotator(0, 90, 0), {100, 0, 0});
    const FTransform Child(FRotator(0, 90, 0), {100, 10, 0});
    const FTransform Relative = Child.GetRelativeTransform(Parent);
    // The child lies 10 along the world's Y from the parent, and the parent's yaw of 90 points its
    // X axis that way, so the offset reads (10, 0, 0). The equal yaws cancel.
    ExpectNear(Relative.GetLocation(), {10, 0, 0});
    EXPECT_TRUE(Relative.Rotator().Equals(FRotator::ZeroRotator, 1e-3f));
    ExpectNear(Relative.GetScale3D(), FVector::OneVector);
}

TEST(Transform, RelativeToZeroScaleParentStaysFinite)
{
    const FTransform Parent(FRotator(0, 0, 0), {1, 1, 1}, {0, 2, 0});
    const FTransform Relative = FTransform(FRotator(0, 0, 0), {3, 5, 7}).GetRelativeTransform(Parent);
    EXPECT_TRUE(IsFinite(Relative.GetLocation()));
    EXPECT_TRUE(IsFinite(Relative.GetScale3D()));
    // The offset is (2, 4, 6). Y is divided by 2, while the axes with scale 0 must give 0 instead
    // of the infinity a plain division would produce.
    ExpectNear(Relative.GetLocation(), {0, 2, 0});
}
