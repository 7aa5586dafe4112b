/*
 * Keeps a table from package paths to functions that list dependencies, and turns such a list into
 * the used assets of a dynamic class. Paths are compared without regard to case, by a scan of the
 * whole table.
 */
#include "Object/ClassDependencies.h"

#include "Object/Class.h"
#include "Object/DeferredRegistration.h"
#include "Object/ObjectGlobals.h"

#include <vector>

namespace
{
struct FRegisteredProvider
{
    // Only the pointer is kept, so the text must outlive the table.
    const char* PackagePath;
    FDependencyListProvider Provider;
};

// Filled during static initialisation, from any translation unit: built on first use.
std::vector<FRegisteredProvider>& Providers()
{
    // Never deleted, so it stays usable while other static objects are destroyed.
    static std::vector<FRegisteredProvider>* Instance = new std::vector<FRegisteredProvider>();
    return *Instance;
}

FRegisteredProvider* FindProvider(std::string_view PackagePath)
{
    for (FRegisteredProvider& Entry : Providers())
    {
        if (EqualsIgnoreCase(PackagePath, Entry.PackagePath))
        {
            return &Entry;
        }
    }
    return nullptr;
}
} // namespace

void RegisterDependencyListProvider(const char* PackagePath, FDependencyListProvider Provider)
{
    ENGINE_CHECK(PackagePath != nullptr && Provider != nullptr);
    if (FRegisteredProvider* Existing = FindProvider(PackagePath))
    {
        // The last provider registered for a path wins, and the entry keeps the first spelling of
        // the path.
        Existing->Provider = Provider;
    }
    else
    {
        Providers().push_back(FRegisteredProvider{PackagePath, Provider});
    }
    ObjectPrivate::RecordStartupRegistration(EStartupRegistration::DependencyListProvider, PackagePath);
}

bool GetDependencyList(std::string_view PackagePath, TArray<FDependencyRecord>& OutRecords)
{
    const FRegisteredProvider* Entry = FindProvider(PackagePath);
    if (Entry == nullptr)
    {
        // OutRecords is left as it was when the path is unknown.
        return false;
    }
    Entry->Provider(OutRecords);
    return true;
}

void FillUsedAssetsFromProvider(UDynamicClass* Class, FDependencyListProvider UsedAssetProvider)
{
    ENGINE_CHECK(Class != nullptr && UsedAssetProvider != nullptr);
    TArray<FDependencyRecord> Records;
    UsedAssetProvider(Records);
    for (const FDependencyRecord& Record : Records)
    {
        UObject* Asset = nullptr;
        if (!Record.Object.ObjectName.IsNone())
        {
            // Package /Game/Props and object Crate give /Game/Props.Crate.
            Asset = FindObjectByPath(Record.Object.PackageName.ToString() + "." + Record.Object.ObjectName.ToString());
        }
        // A record that names no object adds null, so index N in UsedAssets still belongs to
        // record N if the array began empty.
        Class->UsedAssets.Add(Asset);
    }
}
