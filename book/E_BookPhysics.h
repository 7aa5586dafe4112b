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

// The enumerators under their display texts, as the code names them.
inline constexpr E_BookPhysics BookPhysics_NoPhysics = E_BookPhysics::NewEnumerator0;
inline constexpr E_BookPhysics BookPhysics_OnDrop = E_BookPhysics::NewEnumerator1;
inline constexpr E_BookPhysics BookPhysics_PrePickup = E_BookPhysics::NewEnumerator2;
inline constexpr E_BookPhysics BookPhysics_Both = E_BookPhysics::NewEnumerator3;

template <>
UEnum* StaticEnum<E_BookPhysics>();
