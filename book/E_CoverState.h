#pragma once

#include "Core/Types.h"
#include "Object/Enum.h"

// A state of a book's cover; offered to content, not read by the book itself.
// Enumerator names are the engine's internal names; the comments give the display texts.
enum class E_CoverState : uint8
{
    NewEnumerator0 = 0, // None
    NewEnumerator1 = 1, // Front
    NewEnumerator2 = 2, // Middle
    NewEnumerator3 = 3, // Back
    E_MAX = 4,
};

// The enumerators under their display texts, as the code names them.
inline constexpr E_CoverState CoverState_None = E_CoverState::NewEnumerator0;
inline constexpr E_CoverState CoverState_Front = E_CoverState::NewEnumerator1;
inline constexpr E_CoverState CoverState_Middle = E_CoverState::NewEnumerator2;
inline constexpr E_CoverState CoverState_Back = E_CoverState::NewEnumerator3;

template <>
UEnum* StaticEnum<E_CoverState>();
