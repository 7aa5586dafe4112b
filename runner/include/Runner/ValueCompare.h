#pragma once

#include "Object/Property.h"

// How `expect` compares a property's value with the expected one.

// Equal as a script writer means it: texts by what they show (a localizable text equals a plain
// text of the same string), arrays and structures element by element, the rest by value; a float
// that is not a number equals another that is not.
bool ValuesEqual(const UProperty* Property, const void* A, const void* B);

// True when values of the property's type can be compared within a tolerance: floats, and
// structures and arrays made only of floats (vectors, rotators, colours).
bool IsNearComparable(const UProperty* Property);
// Every float within Tolerance of its counterpart (arrays of equal length); not-a-number is near
// only not-a-number.
bool ValuesNear(const UProperty* Property, const void* A, const void* B, float Tolerance);
