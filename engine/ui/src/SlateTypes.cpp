// The layout values of widgets and slots as reflected structures and enumerations.

#include "UI/SlateTypes.h"

#include "Object/CoreStructs.h"
#include "Object/ReflectionBuilder.h"
#include "UMGClass.h"

// The reflected names are strings separate from the C++ members, so renaming a member does not
// rename the property.
template <>
UScriptStruct* StaticStruct<FMargin>()
{
    return GetUMGStruct<FMargin>("Margin", [](UScriptStruct* Struct) {
        ReflectStruct<FMargin>(Struct)
            .Property<&FMargin::Left>("Left", FlagPatterns::Setting)
            .Property<&FMargin::Top>("Top", FlagPatterns::Setting)
            .Property<&FMargin::Right>("Right", FlagPatterns::Setting)
            .Property<&FMargin::Bottom>("Bottom", FlagPatterns::Setting);
    });
}

// The box layout reads Value only under the Fill rule, as a weight against the other fill slots:
// values 1 and 3 get a quarter and three quarters of the free length.
template <>
UScriptStruct* StaticStruct<FSlateChildSize>()
{
    return GetUMGStruct<FSlateChildSize>("SlateChildSize", [](UScriptStruct* Struct) {
        ReflectStruct<FSlateChildSize>(Struct)
            .Property<&FSlateChildSize::Value>("Value", FlagPatterns::Setting)
            .Property<&FSlateChildSize::SizeRule>("SizeRule", FlagPatterns::Setting);
    });
}

// The canvas compares Minimum and Maximum on each axis separately. Corners (0, 0) and (1, 0)
// stretch a child across the width and pin it to the top edge.
template <>
UScriptStruct* StaticStruct<FAnchors>()
{
    return GetUMGStruct<FAnchors>("Anchors", [](UScriptStruct* Struct) {
        ReflectStruct<FAnchors>(Struct)
            .Property<&FAnchors::Minimum>("Minimum", FlagPatterns::Setting)
            .Property<&FAnchors::Maximum>("Maximum", FlagPatterns::Setting);
    });
}

// What Offsets means depends on Anchors. With equal horizontal anchors and no auto size, a Right
// of 120 is a width of 120; with anchors 0 and 1 it is a gap of 120 before the canvas's right
// edge.
template <>
UScriptStruct* StaticStruct<FAnchorData>()
{
    return GetUMGStruct<FAnchorData>("AnchorData", [](UScriptStruct* Struct) {
        ReflectStruct<FAnchorData>(Struct)
            .Property<&FAnchorData::Offsets>("Offsets", FlagPatterns::Setting)
            .Property<&FAnchorData::Anchors>("Anchors", FlagPatterns::Setting)
            .Property<&FAnchorData::Alignment>("Alignment", FlagPatterns::Setting);
    });
}

template <>
UScriptStruct* StaticStruct<FSlateFontInfo>()
{
    return GetUMGStruct<FSlateFontInfo>("SlateFontInfo", [](UScriptStruct* Struct) {
        ReflectStruct<FSlateFontInfo>(Struct)
            .Property<&FSlateFontInfo::TypefaceFontName>("TypefaceFontName", FlagPatterns::Setting)
            .Property<&FSlateFontInfo::Size>("Size", FlagPatterns::Setting);
    });
}

// The names carry no scope because the enumerators of this plain enum are used unqualified, as in
// HAlign_Fill.
template <>
UEnum* StaticEnum<EHorizontalAlignment>()
{
    static constexpr FEnumeratorParam Enumerators[] = {
        {"HAlign_Fill", HAlign_Fill}, {"HAlign_Left", HAlign_Left}, {"HAlign_Center", HAlign_Center}, {"HAlign_Right", HAlign_Right}};
    return GetUMGEnum<EHorizontalAlignment>("EHorizontalAlignment", UEnum::ECppForm::Regular, Enumerators);
}

// These values must stay numbered like their horizontal counterparts: AlignOnAxis receives either
// kind as a uint8 and tests it against the HAlign names alone.
template <>
UEnum* StaticEnum<EVerticalAlignment>()
{
    static constexpr FEnumeratorParam Enumerators[] = {
        {"VAlign_Fill", VAlign_Fill}, {"VAlign_Top", VAlign_Top}, {"VAlign_Center", VAlign_Center}, {"VAlign_Bottom", VAlign_Bottom}};
    return GetUMGEnum<EVerticalAlignment>("EVerticalAlignment", UEnum::ECppForm::Regular, Enumerators);
}

template <>
UEnum* StaticEnum<ESlateVisibility>()
{
    // The values are written as numbers, unlike in the other tables here, so a change to the
    // enum's declaration has to be repeated by hand.
    static constexpr FEnumeratorParam Enumerators[] = {
        {"ESlateVisibility::Visible", 0},          {"ESlateVisibility::Collapsed", 1},
        {"ESlateVisibility::Hidden", 2},           {"ESlateVisibility::HitTestInvisible", 3},
        {"ESlateVisibility::SelfHitTestInvisible", 4},
    };
    return GetUMGEnum<ESlateVisibility>("ESlateVisibility", UEnum::ECppForm::EnumClass, Enumerators);
}

// The C++ type is ESlateSizeRule::Type, but the reflected enum and its enumerators are named by
// the outer scope alone, without Type.
template <>
UEnum* StaticEnum<ESlateSizeRule::Type>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"ESlateSizeRule::Automatic", ESlateSizeRule::Automatic},
                                                       {"ESlateSizeRule::Fill", ESlateSizeRule::Fill}};
    return GetUMGEnum<ESlateSizeRule::Type>("ESlateSizeRule", UEnum::ECppForm::Namespaced, Enumerators);
}

// Named in the same way as ESlateSizeRule, with the scope in front of each enumerator and Type
// left out.
template <>
UEnum* StaticEnum<ETextJustify::Type>()
{
    static constexpr FEnumeratorParam Enumerators[] = {
        {"ETextJustify::Left", ETextJustify::Left}, {"ETextJustify::Center", ETextJustify::Center}, {"ETextJustify::Right", ETextJustify::Right}};
    return GetUMGEnum<ETextJustify::Type>("ETextJustify", UEnum::ECppForm::Namespaced, Enumerators);
}
