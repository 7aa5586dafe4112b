#pragma once

#include "Core/Types.h"
#include "Object/Enum.h"

// A face of a page.
// Enumerator names are the engine's internal names; the comments give the display texts.
enum class E_PageSide : uint8
{
    NewEnumerator0 = 0, // Front
    NewEnumerator1 = 1, // Back
    E_MAX = 2,
};

// The enumerators under their display texts, as the code names them.
inline constexpr E_PageSide PageSide_Front = E_PageSide::NewEnumerator0;
inline constexpr E_PageSide PageSide_Back = E_PageSide::NewEnumerator1;

template <>
UEnum* StaticEnum<E_PageSide>();
