/*
 * Keeps a process-wide list of load functions keyed by package path and object name. Registration
 * fills it, LoadRegisteredAsset runs the function of the matching entry when a path lookup has
 * found nothing else, and the test reset empties it.
 */
#include "Object/LoadableAssets.h"

#include "Object/ObjectGlobals.h"
#include "Object/Package.h"

#include <vector>

namespace
{
struct FLoadableAsset
{
    FString PackagePath;
    FString ObjectName;
    FAssetLoadFunction Load;
};

std::vector<FLoadableAsset>& LoadableAssets()
{
    static std::vector<FLoadableAsset> Assets;
    return Assets;
}

bool IsAssetPath(const FLoadableAsset& Asset, std::string_view ObjectPath)
{
    const std::size_t PackageLength = Asset.PackagePath.size();
    // The length test comes first, so the index of the dot is in range: for package "/Game/A" and
    // object "B" the path must have nine characters, with the dot at index 7.
    return ObjectPath.size() == PackageLength + 1 + Asset.ObjectName.size() && ObjectPath[PackageLength] == '.' &&
           EqualsIgnoreCase(ObjectPath.substr(0, PackageLength), Asset.PackagePath) &&
           EqualsIgnoreCase(ObjectPath.substr(PackageLength + 1), Asset.ObjectName);
}
} // namespace

void RegisterLoadableAsset(std::string_view PackagePath, std::string_view ObjectName, FAssetLoadFunction Load)
{
    std::vector<FLoadableAsset>& Assets = LoadableAssets();
    const FString ObjectPath = FString(PackagePath) + "." + FString(ObjectName);
    for (FLoadableAsset& Asset : Assets)
    {
        if (IsAssetPath(Asset, ObjectPath))
        {
            // Registering the same path again, in whatever letter case, replaces the load function
            // and keeps the spelling first given.
            Asset.Load = std::move(Load);
            return;
        }
    }
    Assets.push_back(FLoadableAsset{FString(PackagePath), FString(ObjectName), std::move(Load)});
}

UObject* ObjectPrivate::LoadRegisteredAsset(std::string_view ObjectPath)
{
    for (const FLoadableAsset& Asset : LoadableAssets())
    {
        if (IsAssetPath(Asset, ObjectPath))
        {
            UPackage* Package = CreatePackage(Asset.PackagePath);
            return Package != nullptr ? Asset.Load(Package, FName(Asset.ObjectName)) : nullptr;
        }
    }
    return nullptr;
}

void ObjectPrivate::ForgetLoadableAssets()
{
    LoadableAssets().clear();
}
