#pragma once

#include "Core/Types.h"
#include "Object/Enum.h"

// When a book's collision box simulates physics.
// Enumerator names are the engine's internal names; the comments give the display texts.
enum class E_BookPhysics : uint8
{
    NewEnumerator0 = 0, // NoPhysics
    NewEnumerator1 = 1, // OnDrop
    NewEnumerator2 = 2, // PrePickup
    NewEnumerator3 = 3, // Both
    E_MAX = 4,
};

template <>
UEnum* StaticEnum<E_BookPhysics>();
