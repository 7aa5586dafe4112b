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

template <>
UEnum* StaticEnum<E_TurnDirection>();
