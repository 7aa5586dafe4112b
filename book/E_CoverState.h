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

template <>
UEnum* StaticEnum<E_CoverState>();
