// The assets the module loads by path. Each lies in the package of its folder and name
// (/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover) and bears that name. They are loadable assets: a
// collection that frees one unused does not lose it, the next load by path makes it again.

#include "content/SampleAssets.h"

#include "Core/String.h"
#include "Object/LoadableAssets.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "World/AnimationAsset.h"
#include "World/MaterialInstance.h"
#include "World/MaterialInterface.h"
#include "World/Meshes.h"

#include <functional>

namespace
{
constexpr const char* SkeletonMeshFolder = "/Game/Velloquint/Mesh/SkeletonMesh";
constexpr const char* StaticMeshFolder = "/Game/Velloquint/Mesh/StaticMesh";
constexpr const char* AnimationFolder = "/Game/Velloquint/Mesh/Animation";
constexpr const char* MaterialFolder = "/Game/Velloquint/Materials";

FString ObjectPath(const char* Folder, const char* Name)
{
    return FString(Folder) + "/" + Name + "." + Name;
}

// Registers the asset under its path (Fill sets what it holds once made) and loads it now, as a
// level's loading would; an asset in memory already stays as it is.
template <class T>
void RegisterAsset(const char* Folder, const char* Name, std::function<void(T&)> Fill = nullptr)
{
    RegisterLoadableAsset(FString(Folder) + "/" + Name, Name, [Fill = std::move(Fill)](UPackage* Package, FName ObjectName) -> UObject* {
        T* Asset = NewObject<T>(Package, T::StaticClass(), ObjectName, RF_Public);
        if (Asset != nullptr && Fill)
        {
            Fill(*Asset);
        }
        return Asset;
    });
    FindObjectByPath(ObjectPath(Folder, Name));
}

void RegisterAnimation(const char* Name, float Length)
{
    RegisterAsset<UAnimSequence>(AnimationFolder, Name, [Length](UAnimSequence& Animation) { Animation.SequenceLength = Length; });
}

// A base material exposing the two parameters pages and covers use, at neutral values.
void RegisterMaterial(const char* Name)
{
    RegisterAsset<UMaterial>(MaterialFolder, Name, [](UMaterial& Material) {
        Material.VectorParameterValues.Add({FName("ColorTint"), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)});
        Material.TextureParameterValues.Add({FName("PageRenderTexture"), nullptr});
    });
}

void RegisterMaterialInstance(const char* Name, const char* ParentName)
{
    RegisterAsset<UMaterialInstanceConstant>(MaterialFolder, Name, [ParentName](UMaterialInstanceConstant& Instance) {
        Instance.Parent = LoadObject<UMaterialInterface>(ObjectPath(MaterialFolder, ParentName));
    });
}
} // namespace

void CreateSampleAssets()
{
    RegisterAsset<USkeletalMesh>(SkeletonMeshFolder, "SK_Cover");
    RegisterAsset<USkeletalMesh>(SkeletonMeshFolder, "SK_Page");
    RegisterAsset<UStaticMesh>(StaticMeshFolder, "SM_PagesFake");

    RegisterMaterial("M_Book_Cover");
    RegisterMaterial("M_Book_Page");
    RegisterMaterialInstance("MI_Book_Pages_Fake", "M_Book_Page");
    RegisterMaterialInstance("MI_Book_Page", "M_Book_Page");

    RegisterAnimation("Anim_Cover_Play", 3.0f);
    RegisterAnimation("Anim_Page_Folding", 1.0f);
}
