#pragma once

#include "Core/Math.h"
#include "Core/Name.h"
#include "Core/Types.h"
#include "Object/Enum.h"
#include "Object/ScriptStruct.h"

// The plain layout values that widgets and slots store, reflected so that scripts read them and
// copies of widgets take them. Nothing here computes a layout (UI/WidgetLayout.h does).

// Space around a widget, in layout units.
struct FMargin
{
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    constexpr FMargin() = default;
    constexpr explicit FMargin(float Uniform) : Left(Uniform), Top(Uniform), Right(Uniform), Bottom(Uniform) {}
    constexpr FMargin(float InLeft, float InTop, float InRight, float InBottom)
        : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
    {
    }

    friend constexpr bool operator==(const FMargin&, const FMargin&) = default;
};

enum EHorizontalAlignment : uint8
{
    HAlign_Fill,
    HAlign_Left,
    HAlign_Center,
    HAlign_Right,
};

enum EVerticalAlignment : uint8
{
    VAlign_Fill,
    VAlign_Top,
    VAlign_Center,
    VAlign_Bottom,
};

enum class ESlateVisibility : uint8
{
    Visible,
    // Not shown and takes no space.
    Collapsed,
    // Not shown but takes its space.
    Hidden,
    HitTestInvisible,
    SelfHitTestInvisible,
};

namespace ESlateSizeRule
{
enum Type : uint8
{
    // The child's desired size.
    Automatic,
    // A share (Value) of the space left over.
    Fill,
};
}

// How much of a box a child takes.
struct FSlateChildSize
{
    float Value = 1.0f;
    ESlateSizeRule::Type SizeRule = ESlateSizeRule::Automatic;

    friend constexpr bool operator==(const FSlateChildSize&, const FSlateChildSize&) = default;
};

// Fractions of the parent canvas (0 to 1); equal minimum and maximum anchor a point.
struct FAnchors
{
    FVector2D Minimum;
    FVector2D Maximum;

    friend constexpr bool operator==(const FAnchors&, const FAnchors&) = default;
};

// Where a canvas child sits: anchors, offsets from them (left and top a position, right and bottom
// a size when the anchors are a point) and the pivot of the child (0 to 1).
struct FAnchorData
{
    FMargin Offsets{0.0f, 0.0f, 100.0f, 30.0f};
    FAnchors Anchors;
    FVector2D Alignment;

    friend constexpr bool operator==(const FAnchorData&, const FAnchorData&) = default;
};

namespace ETextJustify
{
enum Type : uint8
{
    Left,
    Center,
    Right,
};
}

// The engine's default font, at a typeface within it (none: the font's default typeface).
struct FSlateFontInfo
{
    FName TypefaceFontName;
    int32 Size = 24;

    friend bool operator==(const FSlateFontInfo&, const FSlateFontInfo&) = default;
};

template <>
UScriptStruct* StaticStruct<FMargin>();
template <>
UScriptStruct* StaticStruct<FSlateChildSize>();
template <>
UScriptStruct* StaticStruct<FAnchors>();
template <>
UScriptStruct* StaticStruct<FAnchorData>();
template <>
UScriptStruct* StaticStruct<FSlateFontInfo>();

template <>
UEnum* StaticEnum<EHorizontalAlignment>();
template <>
UEnum* StaticEnum<EVerticalAlignment>();
template <>
UEnum* StaticEnum<ESlateVisibility>();
template <>
UEnum* StaticEnum<ESlateSizeRule::Type>();
template <>
UEnum* StaticEnum<ETextJustify::Type>();
