#pragma once

#include "Core/Text.h"
#include "Core/Types.h"

class UEnum;
class UObject;

// The four operations the module offers the engine for each of its enumerations (E is one of the
// eight in book/). None keeps a cache: the engine's objects are looked up on every call.
template <class E>
struct TEnumOperations
{
    // Finds or creates the enumeration's own package, "/Game/Velloquint/Data/<Name>".
    static UObject* Package();
    // Returns the enumeration object in that package, building it from its definition when absent.
    static UEnum* Construct();
    // The static getter, StaticEnum<E>(): the enumeration object of that name and class in the
    // package, built through Construct when absent.
    static UEnum* Get();
    // The display-name function: reads the low byte of Value; a registered value gives its
    // localizable text, the terminal value the plain "E MAX", any other byte an empty text.
    static FText DisplayText(int32 Value);
};

// Start-up registration of the eight enumerations, in their order: each records its package in
// the table of dynamic packages and hands the engine its deferred registration.
void RegisterBookEnumerations();
