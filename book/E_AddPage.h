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

template <>
UEnum* StaticEnum<E_AddPage>();
