#pragma once

#include "Core/Array.h"
#include "Core/Name.h"
#include "Core/Types.h"

#include <string_view>

class UDynamicClass;

// What a class compiled into the program tells the loader about the objects its package depends
// on. Each class registers a provider under its package path during static initialisation; the
// loader asks for the list by package path, makes every record that names an object an import of
// the package, in list order, and orders it against the class and its default object by the
// record's two flag bytes.

// One object a class depends on, by the names the loader finds it with. An empty record (every
// name none) names nothing.
struct FDependencyObjectRef
{
    FName PackageName;
    FName ObjectName;
    FName ClassPackageName;
    FName ClassName;
    FName OuterName;
};

// One entry of a dependency list. Each flag byte holds four ordering flags in bits 0 to 3, for
// the object it applies to (ClassFlags: the class object, DefaultObjectFlags: its default object):
//   bit 0  the dependency is fully loaded before the object is loaded
//   bit 1  the dependency is created before the object is loaded
//   bit 2  the dependency is fully loaded before the object is created
//   bit 3  the dependency is created before the object is created
// Bits 4 to 7 carry nothing.
struct FDependencyRecord
{
    FDependencyObjectRef Object;
    uint8 ClassFlags = 0;
    uint8 DefaultObjectFlags = 0;
    // The row of the module's own table that the record was made from.
    int16 RowIndex = -1;
};

// Appends a class's records to the array.
using FDependencyListProvider = void (*)(TArray<FDependencyRecord>& OutRecords);

// Keeps the provider under the package path; a second provider for the same path takes its place.
// The path must live as long as the program (a literal).
void RegisterDependencyListProvider(const char* PackagePath, FDependencyListProvider Provider);

// The loader's request: appends the list registered under the package path; false, appending
// nothing, when none is.
bool GetDependencyList(std::string_view PackagePath, TArray<FDependencyRecord>& OutRecords);

// Fills the class's used-asset list from its used-asset provider: for each record in order, the
// object at "PackageName.ObjectName", or none when the record names no object or nothing is there.
void FillUsedAssetsFromProvider(UDynamicClass* Class, FDependencyListProvider UsedAssetProvider);
