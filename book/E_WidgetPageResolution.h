#pragma once

#include "Core/Types.h"
#include "Object/Enum.h"

// The size class of the render target a page's widgets are captured into.
// Enumerator names are the engine's internal names; the comments give the display texts.
enum class E_WidgetPageResolution : uint8
{
    NewEnumerator2 = 0, // 1024x1024
    NewEnumerator3 = 1, // 2048x2048
    E_MAX = 2,
};

// The enumerators under their display texts, as the code names them.
inline constexpr E_WidgetPageResolution WidgetPageResolution_1024x1024 = E_WidgetPageResolution::NewEnumerator2;
inline constexpr E_WidgetPageResolution WidgetPageResolution_2048x2048 = E_WidgetPageResolution::NewEnumerator3;

template <>
UEnum* StaticEnum<E_WidgetPageResolution>();
