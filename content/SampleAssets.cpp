// The assets the module loads by path. Each lies in the package of its folder and name
// (/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover) and bears that name.

#include "content/SampleAssets.h"

#include "Core/String.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "World/AnimationAsset.h"
#include "World/MaterialInstance.h"
#include "World/MaterialInterface.h"
#include "World/Meshes.h"

namespace
{
constexpr const char* SkeletonMeshFolder = "/Game/Velloquint/Mesh/SkeletonMesh";
constexpr const char* StaticMeshFolder = "/Game/Velloquint/Mesh/StaticMesh";
constexpr const char* AnimationFolder = "/Game/Velloquint/Mesh/Animation";
constexpr const char* MaterialFolder = "/Game/Velloquint/Materials";

// The asset, or null when it existed already (it keeps what it holds).
template <class T>
T* CreateMissingAsset(const char* Folder, const char* Name)
{
    UPackage* Package = CreatePackage(FString(Folder) + "/" + Name);
    if (StaticFindObjectFast(nullptr, Package, FName(Name)) != nullptr)
    {
        return nullptr;
    }
    return NewObject<T>(Package, T::StaticClass(), FName(Name), RF_Public);
}

UMaterialInterface* FindAsset(const char* Folder, const char* Name)
{
    return Cast<UMaterialInterface>(StaticFindObjectFast(nullptr, FindPackage(FString(Folder) + "/" + Name), FName(Name)));
}

void CreateAnimation(const char* Name, float Length)
{
    if (UAnimSequence* Animation = CreateMissingAsset<UAnimSequence>(AnimationFolder, Name))
    {
        Animation->SequenceLength = Length;
    }
}

// A base material exposing the two parameters pages and covers use, at neutral values.
void CreateMaterial(const char* Name)
{
    if (UMaterial* Material = CreateMissingAsset<UMaterial>(MaterialFolder, Name))
    {
        Material->VectorParameterValues.Add({FName("ColorTint"), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)});
        Material->TextureParameterValues.Add({FName("PageRenderTexture"), nullptr});
    }
}

void CreateMaterialInstance(const char* Name, const char* ParentName)
{
    if (UMaterialInstanceConstant* Instance = CreateMissingAsset<UMaterialInstanceConstant>(MaterialFolder, Name))
    {
        Instance->Parent = FindAsset(MaterialFolder, ParentName);
    }
}
} // namespace

void CreateSampleAssets()
{
    CreateMissingAsset<USkeletalMesh>(SkeletonMeshFolder, "SK_Cover");
    CreateMissingAsset<USkeletalMesh>(SkeletonMeshFolder, "SK_Page");
    CreateMissingAsset<UStaticMesh>(StaticMeshFolder, "SM_PagesFake");

    CreateMaterial("M_Book_Cover");
    CreateMaterial("M_Book_Page");
    CreateMaterialInstance("MI_Book_Pages_Fake", "M_Book_Page");
    CreateMaterialInstance("MI_Book_Page", "M_Book_Page");

    CreateAnimation("Anim_Cover_Play", 3.0f);
    CreateAnimation("Anim_Page_Folding", 1.0f);
}
