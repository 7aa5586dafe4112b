#pragma once

#include "Core/String.h"

#include <vector>

class UClass;
class UEnum;

// The engine's view of a type, as `describe` prints it, one line each.
//
// A class: its package and object path, base class and class flags; its functions in the order
// of its native registration, each with its flags, parameter block size and parameters (name, type,
// flags); its properties in order (name, type, flags); its used-asset list; and the dependency list
// registered under its package path, one record a line (row, names, class flags, default-object
// flags). The class's default object is built first, so the used-asset list is filled.
std::vector<FString> DescribeClass(UClass* Class);

// An enumeration: its object path and form, then one line per entry (value, registered name,
// display text, with namespace and key when it is localizable).
std::vector<FString> DescribeEnum(const UEnum* Enum);
