#pragma once

#include "Object/ClassDependencies.h"

// The module's dependency table: every object some class of the module depends on, one row each,
// numbered 0 to 71, and the empty row, index -1, that names nothing. The classes' dependency lists
// name objects by row (module/DependencyLists.h).

inline constexpr int16 NumDependencyTableRows = 72;
inline constexpr int16 EmptyDependencyRow = -1;

// A row as a class's list names it, with its two flag bytes (the ordering flags of
// FDependencyRecord, bits 0 to 3).
struct FCompactDependency
{
    int16 RowIndex = EmptyDependencyRow;
    uint8 ClassFlags = 0;
    uint8 DefaultObjectFlags = 0;
};

// Builds the 72 rows; the first call of GetDependencyTableRow would build them too.
void BuildDependencyTable();

// The row of that index (0 to 71), or the empty row for -1: the same object on every call.
const FDependencyObjectRef& GetDependencyTableRow(int16 Index);

FCompactDependency& MakeCompactDependency(FCompactDependency& Record, int16 RowIndex, uint8 ClassFlags, uint8 DefaultObjectFlags);

// Sets bits 0 to 3 of the byte from the four ordering flags, in their order, and returns the byte;
// bits 4 to 7 carry nothing and are left as they are.
uint8 PackDependencyFlags(uint8& FlagByte, bool bFlag1, bool bFlag2, bool bFlag3, bool bFlag4);

// The record handed to the engine: the row's names, the compact record's flags and row index.
FDependencyRecord& MakeDependencyRecord(FDependencyRecord& Record, const FDependencyObjectRef& Row, const FCompactDependency& Compact);
