#include "Core/Math.h"

#include <cmath>

namespace
{
constexpr float Pi = 3.14159265358979323846f;
constexpr float RadiansPerDegree = Pi / 180.0f;
constexpr float DegreesPerRadian = 180.0f / Pi;

// Below this the forward axis gives no usable yaw: at pitch +-90 degrees yaw and roll turn about
// one axis.
constexpr float GimbalLockCosPitch = 1e-6f;

FVector Cross(const FVector& A, const FVector& B)
{
    return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}

// A rotation by Degrees about a unit axis, in the right-handed sense of the formulas.
FQuat AxisRotation(const FVector& Axis, float Degrees)
{
    const float HalfAngle = Degrees * RadiansPerDegree * 0.5f;
    const float Sin = std::sin(HalfAngle);
    return {Axis.X * Sin, Axis.Y * Sin, Axis.Z * Sin, std::cos(HalfAngle)};
}

float Degrees(float Radians)
{
    return Radians * DegreesPerRadian;
}

float SafeReciprocal(float Value)
{
    return Value == 0.0f ? 0.0f : 1.0f / Value;
}

FVector SafeReciprocal(const FVector& V)
{
    return {SafeReciprocal(V.X), SafeReciprocal(V.Y), SafeReciprocal(V.Z)};
}

bool NearlyEqual(float A, float B, float Tolerance)
{
    return std::fabs(A - B) <= Tolerance;
}
}

// --- FVector ---

bool FVector::Equals(const FVector& V, float Tolerance) const
{
    return NearlyEqual(X, V.X, Tolerance) && NearlyEqual(Y, V.Y, Tolerance) && NearlyEqual(Z, V.Z, Tolerance);
}

float FVector::Size() const
{
    return std::sqrt(X * X + Y * Y + Z * Z);
}

// --- FRotator ---

FQuat FRotator::Quaternion() const
{
    return FQuat(*this);
}

float FRotator::NormalizeAxis(float Angle)
{
    float Result = std::fmod(Angle, 360.0f);
    if (Result > 180.0f)
    {
        Result -= 360.0f;
    }
    else if (Result <= -180.0f)
    {
        Result += 360.0f;
    }
    return Result;
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
    return std::fabs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && std::fabs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
           std::fabs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

// --- FQuat ---

// Positive pitch lifts X towards Z and positive roll lowers Y towards -Z, which in right-handed
// terms are turns by -pitch about Y and by -roll about X.
FQuat FQuat::OfAngles(float Pitch, float Yaw, float Roll)
{
    return AxisRotation({0.0f, 0.0f, 1.0f}, Yaw) * AxisRotation({0.0f, 1.0f, 0.0f}, -Pitch) * AxisRotation({1.0f, 0.0f, 0.0f}, -Roll);
}

FRotator FQuat::Rotator() const
{
    const FVector Forward = RotateVector({1.0f, 0.0f, 0.0f});
    const float CosPitch = std::sqrt(Forward.X * Forward.X + Forward.Y * Forward.Y);
    float Pitch = 0.0f;
    float Yaw = 0.0f;
    if (CosPitch < GimbalLockCosPitch)
    {
        // Straight up or down; with roll 0 the right axis is turned by the yaw alone.
        const FVector Right = RotateVector({0.0f, 1.0f, 0.0f});
        Pitch = Forward.Z > 0.0f ? 90.0f : -90.0f;
        Yaw = Degrees(std::atan2(-Right.X, Right.Y));
    }
    else
    {
        Pitch = Degrees(std::atan2(Forward.Z, CosPitch));
        Yaw = Degrees(std::atan2(Forward.Y, Forward.X));
    }
    // The roll is what remains once yaw and pitch are undone, so any error of the yaw near the
    // poles is absorbed and the angles still give back this rotation.
    const FQuat Remainder = (AxisRotation({0.0f, 0.0f, 1.0f}, Yaw) * AxisRotation({0.0f, 1.0f, 0.0f}, -Pitch)).Inverse() * *this;
    const float Roll = -2.0f * Degrees(std::atan2(Remainder.X, Remainder.W));
    return {Pitch, FRotator::NormalizeAxis(Yaw), FRotator::NormalizeAxis(Roll)};
}

FVector FQuat::RotateVector(const FVector& V) const
{
    const FVector Axis(X, Y, Z);
    const FVector Twice = Cross(Axis, V) * 2.0f;
    return V + Twice * W + Cross(Axis, Twice);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
    return Inverse().RotateVector(V);
}

FQuat FQuat::operator*(const FQuat& Q) const
{
    return {W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
            W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z};
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
    const bool bSame = NearlyEqual(X, Q.X, Tolerance) && NearlyEqual(Y, Q.Y, Tolerance) && NearlyEqual(Z, Q.Z, Tolerance) &&
                       NearlyEqual(W, Q.W, Tolerance);
    const bool bNegated = NearlyEqual(X, -Q.X, Tolerance) && NearlyEqual(Y, -Q.Y, Tolerance) &&
                          NearlyEqual(Z, -Q.Z, Tolerance) && NearlyEqual(W, -Q.W, Tolerance);
    return bSame || bNegated;
}

// --- FTransform ---

FVector FTransform::TransformPosition(const FVector& Position) const
{
    return Rotation.RotateVector(Scale3D * Position) + Translation;
}

// A zero scale axis maps to 0 rather than dividing by zero.
FVector FTransform::InverseTransformPosition(const FVector& Position) const
{
    return Rotation.UnrotateVector(Position - Translation) * SafeReciprocal(Scale3D);
}

FTransform FTransform::operator*(const FTransform& Then) const
{
    return FTransform(Then.Rotation * Rotation, Then.TransformPosition(Translation), Scale3D * Then.Scale3D);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Parent) const
{
    return FTransform(Parent.Rotation.Inverse() * Rotation, Parent.InverseTransformPosition(Translation),
                      Scale3D * SafeReciprocal(Parent.Scale3D));
}

FTransform FTransform::Inverse() const
{
    return Identity.GetRelativeTransform(*this);
}

bool FTransform::Equals(const FTransform& Other, float Tolerance) const
{
    return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
           Scale3D.Equals(Other.Scale3D, Tolerance);
}
