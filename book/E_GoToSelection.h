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

// The enumerators under their display texts, as the code names them.
inline constexpr E_GoToSelection GoToSelection_SpecificIndex = E_GoToSelection::NewEnumerator0;
inline constexpr E_GoToSelection GoToSelection_LastValidPage = E_GoToSelection::NewEnumerator1;
inline constexpr E_GoToSelection GoToSelection_BookStart = E_GoToSelection::NewEnumerator2;
inline constexpr E_GoToSelection GoToSelection_BookEnd = E_GoToSelection::NewEnumerator3;

template <>
UEnum* StaticEnum<E_GoToSelection>();
