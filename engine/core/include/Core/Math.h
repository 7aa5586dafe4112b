#pragma once

#include "Core/Types.h"

#include <bit>

// Single precision throughout: every intermediate value is a float.

struct FVector
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr FVector() = default;
    constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}

    static const FVector ZeroVector;
    static const FVector OneVector;

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
    constexpr FVector operator/(const FVector& V) const { return {X / V.X, Y / V.Y, Z / V.Z}; }
    constexpr FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    constexpr FVector operator/(float Scale) const { return {X / Scale, Y / Scale, Z / Scale}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    FVector& operator+=(const FVector& V) { return *this = *this + V; }
    FVector& operator-=(const FVector& V) { return *this = *this - V; }

    friend constexpr FVector operator*(float Scale, const FVector& V) { return V * Scale; }
    friend constexpr bool operator==(const FVector&, const FVector&) = default;

    bool Equals(const FVector& V, float Tolerance) const;
    float Size() const;
};

inline constexpr FVector FVector::ZeroVector{0.0f, 0.0f, 0.0f};
inline constexpr FVector FVector::OneVector{1.0f, 1.0f, 1.0f};

struct FVector2D
{
    float X = 0.0f;
    float Y = 0.0f;

    constexpr FVector2D() = default;
    constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}

    friend constexpr bool operator==(const FVector2D&, const FVector2D&) = default;
};

struct FQuat;

// Degrees. Yaw turns X towards Y about Z, pitch turns X towards Z, roll turns Y towards -Z about X;
// roll is applied first, then pitch, then yaw.
struct FRotator
{
    float Pitch = 0.0f;
    float Yaw = 0.0f;
    float Roll = 0.0f;

    constexpr FRotator() = default;
    constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}

    static const FRotator ZeroRotator;

    FQuat Quaternion() const;

    // Compares the angles modulo 360 degrees.
    bool Equals(const FRotator& R, float Tolerance) const;

    friend constexpr bool operator==(const FRotator&, const FRotator&) = default;

    // Into (-180, 180].
    static float NormalizeAxis(float Angle);
};

inline constexpr FRotator FRotator::ZeroRotator{0.0f, 0.0f, 0.0f};

// A unit quaternion. A * B rotates by B first, then by A.
struct FQuat
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f;

    constexpr FQuat() = default;
    constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    // Most rotations are none at all: (0, 0, 0) gives the identity without the trigonometry, bit for
    // bit what the general way gives for it.
    explicit FQuat(const FRotator& Rotator)
        : FQuat(IsNoRotation(Rotator) ? Identity : OfAngles(Rotator.Pitch, Rotator.Yaw, Rotator.Roll))
    {
    }

    static const FQuat Identity;

    // Angles of the same rotation; at pitch +-90 degrees, where yaw and roll turn about the same
    // axis, the whole turn is given as yaw and roll is 0.
    FRotator Rotator() const;

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    FQuat Inverse() const { return {-X, -Y, -Z, W}; }
    FQuat operator*(const FQuat& Q) const;

    // True when both describe the same rotation (q and -q do).
    bool Equals(const FQuat& Q, float Tolerance) const;

    friend constexpr bool operator==(const FQuat&, const FQuat&) = default;

private:
    // Positive zeros, asked of their bits in one comparison; other zeros take the general way.
    static bool IsNoRotation(const FRotator& Rotator)
    {
        return (std::bit_cast<uint32>(Rotator.Pitch) | std::bit_cast<uint32>(Rotator.Yaw) | std::bit_cast<uint32>(Rotator.Roll)) == 0u;
    }
    // The general way. Arithmetic alone, so a caller that keeps only another part of a transform
    // (its location, say) has the rotation left out.
    [[gnu::const]] static FQuat OfAngles(float Pitch, float Yaw, float Roll);
};

inline constexpr FQuat FQuat::Identity{0.0f, 0.0f, 0.0f, 1.0f};

// Scale, then rotation, then translation.
struct FTransform
{
    FQuat Rotation;
    FVector Translation;
    FVector Scale3D = FVector::OneVector;

    FTransform() = default;
    FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }

    static const FTransform Identity;

    FVector GetLocation() const { return Translation; }
    void SetLocation(const FVector& Location) { Translation = Location; }
    FQuat GetRotation() const { return Rotation; }
    void SetRotation(const FQuat& InRotation) { Rotation = InRotation; }
    FRotator Rotator() const { return Rotation.Rotator(); }
    FVector GetScale3D() const { return Scale3D; }
    void SetScale3D(const FVector& Scale) { Scale3D = Scale; }

    FVector TransformPosition(const FVector& Position) const;
    FVector InverseTransformPosition(const FVector& Position) const;

    // A * B is A, then B: a child's relative transform times its parent's world transform is the
    // child's world transform.
    FTransform operator*(const FTransform& Then) const;

    // This transform relative to Parent, so that result * Parent == *this.
    FTransform GetRelativeTransform(const FTransform& Parent) const;
    FTransform Inverse() const;

    bool Equals(const FTransform& Other, float Tolerance) const;
};

inline const FTransform FTransform::Identity{};

struct FLinearColor
{
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}

    friend constexpr bool operator==(const FLinearColor&, const FLinearColor&) = default;
};

struct FColor
{
    uint8 R = 0;
    uint8 G = 0;
    uint8 B = 0;
    uint8 A = 0;

    constexpr FColor() = default;
    constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : R(InR), G(InG), B(InB), A(InA) {}

    friend constexpr bool operator==(const FColor&, const FColor&) = default;
};

struct FMath
{
    template <class T>
    static constexpr T Min(T A, T B) { return B < A ? B : A; }
    template <class T>
    static constexpr T Max(T A, T B) { return A < B ? B : A; }
    template <class T>
    static constexpr T Clamp(T Value, T Low, T High) { return Value < Low ? Low : (High < Value ? High : Value); }
    template <class T>
    static constexpr T Abs(T Value) { return Value < T(0) ? -Value : Value; }
    template <class T>
    static constexpr T Lerp(T A, T B, float Alpha) { return static_cast<T>(A + Alpha * (B - A)); }

    // The C runtime generator of the target platform: one global state, 0..RandMax.
    static constexpr int32 RandMax = 32767;
    static int32 Rand();
    // The runtime's srand; the state starts as if seeded with 1.
    static void RandInit(int32 Seed);
};
