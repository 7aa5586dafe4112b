#pragma once

#include "Core/Types.h"
#include "Object/Enum.h"

// How a page is put into a book.
// Enumerator names are the engine's internal names; the comments give the display texts.
enum class E_AddPage : uint8
{
    NewEnumerator0 = 0, // FindFreeSlot
    NewEnumerator1 = 1, // SpecificIndex
    E_MAX = 2,
};

// The enumerators under their display texts, as the code names them.
inline constexpr E_AddPage AddPage_FindFreeSlot = E_AddPage::NewEnumerator0;
inline constexpr E_AddPage AddPage_SpecificIndex = E_AddPage::NewEnumerator1;

template <>
UEnum* StaticEnum<E_AddPage>();
