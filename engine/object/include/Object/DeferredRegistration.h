#pragma once

#include "Core/String.h"

#include <string_view>
#include <vector>

class UClass;
class UEnum;
class UObject;

// Dynamic types are registered during static initialisation and built only when first requested by
// path (FindObjectByPath, StaticLoadObject) or through their getters. Registration stores the records
// as given; their strings must live as long as the program (literals).

struct FDynamicPackageEntry
{
    const char* PackagePath;
    const char* ObjectName;
};

struct FDeferredClassRegistration
{
    // Returns the class with its reflection complete.
    UClass* (*ConstructFn)() = nullptr;
    UClass* (*GetterFn)() = nullptr;
    const char* ObjectName = "";
    const char* PackagePath = "";
    bool bDynamic = true;
    const char* ObjectPath = "";
};

struct FDeferredEnumRegistration
{
    UEnum* (*GetterFn)() = nullptr;
    const char* PackagePath = "";
    const char* ObjectName = "";
    bool bDynamic = true;
    const char* ObjectPath = "";
};

// The table of dynamic packages: which package holds which type.
void RegisterDynamicPackage(const char* PackagePath, const char* ObjectName);
void RegisterDeferredClass(const FDeferredClassRegistration& Registration);
void RegisterDeferredEnum(const FDeferredEnumRegistration& Registration);

// The records in registration order.
const std::vector<FDynamicPackageEntry>& GetDynamicPackages();
const std::vector<FDeferredClassRegistration>& GetDeferredClassRegistrations();
const std::vector<FDeferredEnumRegistration>& GetDeferredEnumRegistrations();

// Everything static initialisation hands the engine (modules, dependency-list providers, dynamic
// packages, deferred classes and enumerations), one entry per registration in the order they came.
enum class EStartupRegistration : uint8
{
    DependencyListProvider,
    Module,
    DynamicPackage,
    DeferredClass,
    DeferredEnum,
};

struct FStartupRegistrationEntry
{
    EStartupRegistration Kind;
    // The package path of a provider or a dynamic package, the module's name, the object path of a
    // deferred type.
    const char* Name;
};

const std::vector<FStartupRegistrationEntry>& GetStartupRegistrations();

namespace ObjectPrivate
{
void RecordStartupRegistration(EStartupRegistration Kind, const char* Name);

// Builds the dynamic type registered under ObjectPath (a class, its default object "Default__Name",
// or an enumeration); null when nothing is registered there.
UObject* BuildDeferredObject(std::string_view ObjectPath);
} // namespace ObjectPrivate
