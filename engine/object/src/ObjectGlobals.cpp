/*
 * Holds the global entry points for making, finding and loading objects and packages. New objects
 * pass through ConstructObjectOfKind, which checks the class, the outer and the name before the
 * registry builds anything; packages made by CreatePackage go to the registry directly. Lookups
 * split a path into names and resolve them one outer at a time. FindObjectByPath goes further than
 * the plain finds: it may build a deferred object or run a registered loader.
 */
#include "Object/ObjectGlobals.h"

#include "GarbageCollectionInternal.h"
#include "ObjectRegistry.h"
#include "Object/Class.h"
#include "Object/DeferredRegistration.h"
#include "Object/LoadableAssets.h"
#include "Object/ModuleManager.h"
#include "Object/ObjectLog.h"
#include "Object/Package.h"

namespace
{
const char* const TransientPackageName = "/Engine/Transient";

bool IsPathSeparator(char Character)
{
    return Character == '.' || Character == ':';
}

// The object at a path below Start (Start null: the path begins with a package name).
UObject* ResolvePath(UObject* Start, std::string_view Path)
{
    UObject* Current = Start;
    std::size_t Begin = 0;
    // Begin equals the length after a trailing separator, so "Pkg.Obj." yields an empty segment
    // and null. An empty path ends the same way.
    while (Begin <= Path.size())
    {
        std::size_t End = Begin;
        while (End < Path.size() && !IsPathSeparator(Path[End]))
        {
            ++End;
        }
        const std::string_view Segment = Path.substr(Begin, End - Begin);
        if (Segment.empty())
        {
            return nullptr;
        }
        // For "Pkg.Outer:Sub" and a null Start this finds Pkg with no outer, then Outer inside
        // Pkg, then Sub inside Outer. Either separator is accepted at each level.
        Current = FObjectRegistry::Get().FindFast(Current, FName(Segment));
        if (Current == nullptr || End == Path.size())
        {
            return Current;
        }
        Begin = End + 1;
    }
    return nullptr;
}

UObject* FilterByClass(UObject* Object, const UClass* Class, bool bExactClass)
{
    // A null class accepts whatever object was found.
    if (Object == nullptr || Class == nullptr)
    {
        return Object;
    }
    const bool bMatches = bExactClass ? Object->GetClass() == Class : Object->IsA(Class);
    return bMatches ? Object : nullptr;
}
} // namespace

// Each refusal is logged and returns null before the requested object is allocated or registered.
UObject* ObjectPrivate::ConstructObjectOfKind(UClass* Class, UClass* RequiredBase, UObject* Outer, FName Name, EObjectFlags Flags)
{
    if (Class == nullptr)
    {
        LogMessage(LogObject, ELogVerbosity::Error, "NewObject: no class given");
        return nullptr;
    }
    if (RequiredBase != nullptr && !Class->IsChildOf(RequiredBase))
    {
        LogMessage(LogObject, ELogVerbosity::Error,
                   Printf("NewObject: class %s is not a %s", Class->GetName().c_str(), RequiredBase->GetName().c_str()));
        return nullptr;
    }
    if (Class->HasAnyClassFlags(CLASS_Abstract) || Class->ClassConstructor == nullptr)
    {
        LogMessage(LogObject, ELogVerbosity::Error, Printf("NewObject: class %s is abstract", Class->GetName().c_str()));
        return nullptr;
    }
    const bool bIsPackage = Class->IsChildOf(UPackage::StaticClass());
    if (Outer == nullptr && !bIsPackage)
    {
        Outer = GetTransientPackage();
    }
    if (Outer != nullptr && Class->ClassWithin != nullptr && !Outer->IsA(Class->ClassWithin))
    {
        LogMessage(LogObject, ELogVerbosity::Error,
                   Printf("NewObject: a %s must be inside a %s, not in %s", Class->GetName().c_str(),
                          Class->ClassWithin->GetName().c_str(), Outer->GetPathName().c_str()));
        return nullptr;
    }
    // A name is unique within its outer whatever the class, since the registry's key holds no
    // class.
    FObjectRegistry& Registry = FObjectRegistry::Get();
    if (Name.IsNone())
    {
        Name = Registry.MakeUniqueName(Class, Outer);
    }
    else if (UObject* Existing = Registry.FindFast(Outer, Name))
    {
        LogMessage(LogObject, ELogVerbosity::Error,
                   Printf("NewObject: the name %s is already taken by %s", Name.ToString().c_str(), Existing->GetPathName().c_str()));
        return nullptr;
    }
    // Asking for the default object while it is being built would lead back here, so that build
    // leaves the step out.
    const bool bIsDefaultObject = (Flags & RF_ClassDefaultObject) != RF_NoFlags;
    return Registry.Construct(Class, Outer, Name, Flags, !bIsDefaultObject && !bIsPackage);
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    return ObjectPrivate::ConstructObjectOfKind(Class, nullptr, Outer, Name, Flags);
}

UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name, bool bExactClass)
{
    return FilterByClass(FObjectRegistry::Get().FindFast(Outer, Name), Class, bExactClass);
}

UObject* StaticFindObject(UClass* Class, UObject* Outer, std::string_view Name, bool bExactClass)
{
    return FilterByClass(ResolvePath(Outer, Name), Class, bExactClass);
}

// Existing objects win over deferred ones, and those over registered loaders, so a loader runs
// only when the first two give nothing.
UObject* FindObjectByPath(std::string_view Path)
{
    if (UObject* Found = ResolvePath(nullptr, Path))
    {
        return Found;
    }
    if (UObject* Built = ObjectPrivate::BuildDeferredObject(Path))
    {
        return Built;
    }
    return ObjectPrivate::LoadRegisteredAsset(Path);
}

UObject* StaticLoadObject(UClass* Class, std::string_view Path)
{
    UObject* Found = FindObjectByPath(Path);
    if (Found == nullptr)
    {
        // The length is passed along because a string_view need not end in a null character.
        LogMessage(LogObject, ELogVerbosity::Warning, Printf("Failed to load '%.*s': no object at that path", static_cast<int>(Path.size()), Path.data()));
        return nullptr;
    }
    // An object refused for its class stays registered, even when this call has just loaded it.
    if (Class != nullptr && !Found->IsA(Class))
    {
        LogMessage(LogObject, ELogVerbosity::Warning,
                   Printf("Failed to load '%.*s': it is a %s, not a %s", static_cast<int>(Path.size()), Path.data(),
                          Found->GetClass()->GetName().c_str(), Class->GetName().c_str()));
        return nullptr;
    }
    return Found;
}

UPackage* FindPackage(std::string_view PackagePath)
{
    return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(PackagePath)));
}

UPackage* CreatePackage(std::string_view PackagePath)
{
    if (UPackage* Existing = FindPackage(PackagePath))
    {
        return Existing;
    }
    const FName Name(PackagePath);
    // Construct requires a name, so None is turned away here with a log message.
    if (Name.IsNone())
    {
        LogMessage(LogObject, ELogVerbosity::Error, "CreatePackage: a package needs a name");
        return nullptr;
    }
    UClass* PackageClass = UPackage::StaticClass();
    // A package is built without the package class's default object: the default object lives in a
    // package itself.
    return static_cast<UPackage*>(FObjectRegistry::Get().Construct(PackageClass, nullptr, Name, RF_Public, false));
}

UPackage* GetTransientPackage()
{
    // Looked up by name on each call and not cached, so the package is made again if it was
    // destroyed in between.
    return CreatePackage(TransientPackageName);
}

int32 GetNumObjects()
{
    return static_cast<int32>(FObjectRegistry::Get().AllObjects().size());
}

void ResetObjectSystemForTests()
{
    // Modules shut down first, before the objects are destroyed. The counters come last, so only
    // the surviving classes are walked, and generated names start over from zero.
    FModuleManager::Get().UnloadModules();
    ObjectPrivate::ForgetLoadableAssets();
    ObjectPrivate::DestroyAllButCompiledInTypes();
    FObjectRegistry::Get().ResetNameCounters();
}
