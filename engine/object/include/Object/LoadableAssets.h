#pragma once

#include "Core/Name.h"
#include "Core/String.h"

#include <functional>
#include <string_view>

class UObject;
class UPackage;

// What stands in for packages on disk: content registers each asset it provides under its package
// path and object name with a function that makes the asset inside its package. Finding an object by
// path (FindObjectByPath, StaticLoadObject) makes a registered asset that is not in memory, the first
// time and again after a garbage collection has freed it, as loading from its package would.
using FAssetLoadFunction = std::function<UObject*(UPackage* Package, FName ObjectName)>;

// Registering a path again replaces its function. ResetObjectSystemForTests forgets every asset.
void RegisterLoadableAsset(std::string_view PackagePath, std::string_view ObjectName, FAssetLoadFunction Load);

namespace ObjectPrivate
{
// Makes the asset registered at ObjectPath ("/Game/Folder/Name.Name"); null when none is.
UObject* LoadRegisteredAsset(std::string_view ObjectPath);
void ForgetLoadableAssets();
} // namespace ObjectPrivate
