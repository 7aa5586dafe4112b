#pragma once

#include "FuzzBytes.h"

class FBookFuzzWorld;
class UProperty;

// Writes into Value, an initialised value of Property's type, a value drawn from the bytes: for
// numbers the edges (indices in and out of range, none, huge and negative, nan), any byte for an
// enumeration (values past E_MAX too), the world's objects and classes of the right type (none,
// destroyed ones and default objects among them), structures field by field and arrays of a few
// elements.
void FillFuzzValue(const UProperty* Property, void* Value, FFuzzBytes& Bytes, const FBookFuzzWorld& World);
