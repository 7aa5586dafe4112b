// The layout values of widgets and slots as reflected structures and enumerations.

#include "UI/SlateTypes.h"

#include "Object/CoreStructs.h"
#include "Object/ReflectionBuilder.h"
#include "UMGClass.h"

template <>
UScriptStruct* StaticStruct<FMargin>()
{
    return GetUMGStruct<FMargin>("Margin", [](UScriptStruct* Struct) {
        ReflectStruct<FMargin>(Struct)
            .Property<&FMargin::Left>("Left", UMGSetting)
            .Property<&FMargin::Top>("Top", UMGSetting)
            .Property<&FMargin::Right>("Right", UMGSetting)
            .Property<&FMargin::Bottom>("Bottom", UMGSetting);
    });
}

template <>
UScriptStruct* StaticStruct<FSlateChildSize>()
{
    return GetUMGStruct<FSlateChildSize>("SlateChildSize", [](UScriptStruct* Struct) {
        ReflectStruct<FSlateChildSize>(Struct)
            .Property<&FSlateChildSize::Value>("Value", UMGSetting)
            .Property<&FSlateChildSize::SizeRule>("SizeRule", UMGSetting);
    });
}

template <>
UScriptStruct* StaticStruct<FAnchors>()
{
    return GetUMGStruct<FAnchors>("Anchors", [](UScriptStruct* Struct) {
        ReflectStruct<FAnchors>(Struct)
            .Property<&FAnchors::Minimum>("Minimum", UMGSetting)
            .Property<&FAnchors::Maximum>("Maximum", UMGSetting);
    });
}

template <>
UScriptStruct* StaticStruct<FAnchorData>()
{
    return GetUMGStruct<FAnchorData>("AnchorData", [](UScriptStruct* Struct) {
        ReflectStruct<FAnchorData>(Struct)
            .Property<&FAnchorData::Offsets>("Offsets", UMGSetting)
            .Property<&FAnchorData::Anchors>("Anchors", UMGSetting)
            .Property<&FAnchorData::Alignment>("Alignment", UMGSetting);
    });
}

template <>
UScriptStruct* StaticStruct<FSlateFontInfo>()
{
    return GetUMGStruct<FSlateFontInfo>("SlateFontInfo", [](UScriptStruct* Struct) {
        ReflectStruct<FSlateFontInfo>(Struct)
            .Property<&FSlateFontInfo::TypefaceFontName>("TypefaceFontName", UMGSetting)
            .Property<&FSlateFontInfo::Size>("Size", UMGSetting);
    });
}

template <>
UEnum* StaticEnum<EHorizontalAlignment>()
{
    static constexpr FEnumeratorParam Enumerators[] = {
        {"HAlign_Fill", HAlign_Fill}, {"HAlign_Left", HAlign_Left}, {"HAlign_Center", HAlign_Center}, {"HAlign_Right", HAlign_Right}};
    return GetUMGEnum<EHorizontalAlignment>("EHorizontalAlignment", UEnum::ECppForm::Regular, Enumerators);
}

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
    static constexpr FEnumeratorParam Enumerators[] = {
        {"ESlateVisibility::Visible", 0},          {"ESlateVisibility::Collapsed", 1},
        {"ESlateVisibility::Hidden", 2},           {"ESlateVisibility::HitTestInvisible", 3},
        {"ESlateVisibility::SelfHitTestInvisible", 4},
    };
    return GetUMGEnum<ESlateVisibility>("ESlateVisibility", UEnum::ECppForm::EnumClass, Enumerators);
}

template <>
UEnum* StaticEnum<ESlateSizeRule::Type>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"ESlateSizeRule::Automatic", ESlateSizeRule::Automatic},
                                                       {"ESlateSizeRule::Fill", ESlateSizeRule::Fill}};
    return GetUMGEnum<ESlateSizeRule::Type>("ESlateSizeRule", UEnum::ECppForm::Namespaced, Enumerators);
}

template <>
UEnum* StaticEnum<ETextJustify::Type>()
{
    static constexpr FEnumeratorParam Enumerators[] = {
        {"ETextJustify::Left", ETextJustify::Left}, {"ETextJustify::Center", ETextJustify::Center}, {"ETextJustify::Right", ETextJustify::Right}};
    return GetUMGEnum<ETextJustify::Type>("ETextJustify", UEnum::ECppForm::Namespaced, Enumerators);
}
