#pragma once

#include "Core/Types.h"
#include "Object/Enum.h"

// The target slot of a jump or a multi-page turn.
// Enumerator names are the engine's internal names; the comments give the display texts.
enum class E_GoToSelection : uint8
{
    NewEnumerator0 = 0, // SpecificIndex
    NewEnumerator1 = 1, // LastValidPage
    NewEnumerator2 = 2, // BookStart
    NewEnumerator3 = 3, // BookEnd
    E_MAX = 4,
};

template <>
UEnum* StaticEnum<E_GoToSelection>();
