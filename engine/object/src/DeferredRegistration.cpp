/*
 * Collects what is registered at startup and builds a single class, default object or enumeration
 * when its path is asked for. Each registration goes into the table of its kind and into a common
 * list that keeps the order across kinds. Nothing is constructed on registration; the stored
 * functions run when BuildDeferredObject finds a match.
 */
#include "Object/DeferredRegistration.h"

#include "Object/Class.h"
#include "Object/Enum.h"

namespace
{
struct FDeferredTables
{
    std::vector<FDynamicPackageEntry> Packages;
    std::vector<FDeferredClassRegistration> Classes;
    std::vector<FDeferredEnumRegistration> Enums;
    // Also receives the dependency list providers, which have no table here.
    std::vector<FStartupRegistrationEntry> Startup;
};

// Filled during static initialisation, from any translation unit: built on first use.
FDeferredTables& Tables()
{
    // Never deleted, so it can still be read while other static objects are destroyed.
    static FDeferredTables* Instance = new FDeferredTables();
    return *Instance;
}
} // namespace

void ObjectPrivate::RecordStartupRegistration(EStartupRegistration Kind, const char* Name)
{
    Tables().Startup.push_back(FStartupRegistrationEntry{Kind, Name});
}

void RegisterDynamicPackage(const char* PackagePath, const char* ObjectName)
{
    Tables().Packages.push_back(FDynamicPackageEntry{PackagePath, ObjectName});
    ObjectPrivate::RecordStartupRegistration(EStartupRegistration::DynamicPackage, PackagePath);
}

void RegisterDeferredClass(const FDeferredClassRegistration& Registration)
{
    // Duplicates are kept; for a repeated path BuildDeferredObject uses the first.
    Tables().Classes.push_back(Registration);
    ObjectPrivate::RecordStartupRegistration(EStartupRegistration::DeferredClass, Registration.ObjectPath);
}

void RegisterDeferredEnum(const FDeferredEnumRegistration& Registration)
{
    Tables().Enums.push_back(Registration);
    ObjectPrivate::RecordStartupRegistration(EStartupRegistration::DeferredEnum, Registration.ObjectPath);
}

// Refers to the live table, so a later registration can invalidate iterators held by the caller.
const std::vector<FStartupRegistrationEntry>& GetStartupRegistrations()
{
    return Tables().Startup;
}

const std::vector<FDynamicPackageEntry>& GetDynamicPackages()
{
    return Tables().Packages;
}

const std::vector<FDeferredClassRegistration>& GetDeferredClassRegistrations()
{
    return Tables().Classes;
}

const std::vector<FDeferredEnumRegistration>& GetDeferredEnumRegistrations()
{
    return Tables().Enums;
}

UObject* ObjectPrivate::BuildDeferredObject(std::string_view ObjectPath)
{
    for (const FDeferredClassRegistration& Registration : Tables().Classes)
    {
        if (EqualsIgnoreCase(ObjectPath, Registration.ObjectPath))
        {
            return Registration.ConstructFn();
        }
        // The class's default object is registered in the package with the class.
        const FString DefaultObjectPath = FString(Registration.PackagePath) + ".Default__" + Registration.ObjectName;
        // Package /Game/Doors and object Door_C give /Game/Doors.Default__Door_C, the name
        // GetDefaultObject uses.
        if (EqualsIgnoreCase(ObjectPath, DefaultObjectPath))
        {
            return Registration.ConstructFn()->GetDefaultObject();
        }
    }
    // Searched after the classes, so a class with the same path takes precedence.
    for (const FDeferredEnumRegistration& Registration : Tables().Enums)
    {
        if (EqualsIgnoreCase(ObjectPath, Registration.ObjectPath))
        {
            return Registration.GetterFn();
        }
    }
    return nullptr;
}
