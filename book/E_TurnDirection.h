#pragma once

#include "Core/Types.h"
#include "Object/Enum.h"

// A turning direction of a page or cover.
// Enumerator names are the engine's internal names; the comments give the display texts.
enum class E_TurnDirection : uint8
{
    NewEnumerator0 = 0, // Forward
    NewEnumerator1 = 1, // Backward
    E_MAX = 2,
};

// The enumerators under their display texts, as the code names them.
inline constexpr E_TurnDirection TurnDirection_Forward = E_TurnDirection::NewEnumerator0;
inline constexpr E_TurnDirection TurnDirection_Backward = E_TurnDirection::NewEnumerator1;

template <>
UEnum* StaticEnum<E_TurnDirection>();
