#pragma once

#include "Core/Types.h"
#include "Object/Enum.h"

// When a book spawns its pages.
// Enumerator names are the engine's internal names; the comments give the display texts.
enum class E_Spawn : uint8
{
    NewEnumerator0 = 0, // SpawnOnEventBeginPlay
    NewEnumerator1 = 1, // SpawnInRadius
    NewEnumerator4 = 2, // SpawnOnPickUp
    E_MAX = 3,
};

// The enumerators under their display texts, as the code names them.
inline constexpr E_Spawn Spawn_SpawnOnEventBeginPlay = E_Spawn::NewEnumerator0;
inline constexpr E_Spawn Spawn_SpawnInRadius = E_Spawn::NewEnumerator1;
inline constexpr E_Spawn Spawn_SpawnOnPickUp = E_Spawn::NewEnumerator4;

template <>
UEnum* StaticEnum<E_Spawn>();
