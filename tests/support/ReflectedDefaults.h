#pragma once

#include "Core/Types.h"

#include <initializer_list>
#include <variant>

class UObject;

// A class's table of defaults, read through the engine's view of an object: each row names a
// reflected property and the value a new object holds there, as the class's table writes it.
//
//   ExpectReflectedDefaults(Book, {{"QueueDelay", 0.25f}, {"BookPhysics", Enumerator{"Both"}},
//                                  {"CoverMaterial", ObjectAt{"/Game/.../M_Book_Cover.M_Book_Cover"}}});

// An enumerator by its display text.
struct Enumerator
{
    const char* DisplayText;
};
// An object by its path name.
struct ObjectAt
{
    const char* PathName;
};
// The value the property's type starts from: false, 0, none, an empty array, a structure as its
// constructor makes it (an unset timer handle, a zero vector).
struct Zero
{
};
// An array of that many zero elements.
struct ZeroEntries
{
    int32 Count;
};

struct FDefaultRow
{
    const char* Property;
    std::variant<bool, int32, uint8, float, Enumerator, ObjectAt, Zero, ZeroEntries> Value;
};

// Every row of the table holds for Object; each one that does not is reported on its own.
void ExpectReflectedDefaults(const UObject* Object, std::initializer_list<FDefaultRow> Rows);
