// Assets created by content at their paths and loaded by the module by path.

#include "WorldFixture.h"

#include "Core/Logging.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "World/AnimationAsset.h"
#include "World/MaterialInstance.h"
#include "World/Meshes.h"

namespace
{
// Makes an object of the given class in a package at the path. It can then be loaded as the
// package path, a dot and the object's name, so Name has to match the part after the dot.
template <class T>
T* CreateAsset(const char* PackagePath, const char* Name)
{
    T* Asset = NewObject<T>(CreatePackage(PackagePath), FName(Name), RF_Public);
    // A local C++ pointer does not keep an object from the collector; the root set does. Nothing
    // here takes the asset out of it again.
    Asset->AddToRoot();
    return Asset;
}
} // namespace

TEST_F(FWorldTest, AssetsAreLoadedByPathAndSurviveCollection)
{
    USkeletalMesh* Cover = CreateAsset<USkeletalMesh>("/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover", "SK_Cover");
    UAnimSequence* Folding = CreateAsset<UAnimSequence>("/Game/Velloquint/Mesh/Animation/Anim_Page_Folding", "Anim_Page_Folding");
    Folding->SequenceLength = 1.0f;
    CreateAsset<UMaterialInstanceConstant>("/Game/Velloquint/Materials/MI_Book_Page", "MI_Book_Page");
    // Collecting before the loads shows that they find the original objects, as the pointer
    // comparisons then confirm.
    CollectGarbage();
    EXPECT_EQ(LoadObject<USkeletalMesh>("/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover.SK_Cover"), Cover);
    EXPECT_EQ(LoadObject<UAnimSequence>("/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding"), Folding);
    EXPECT_EQ(Folding->GetPlayLength(), 1.0f);
    // Created as a constant material instance but asked for as its base class: a load accepts
    // derived classes.
    EXPECT_NE(LoadObject<UMaterialInterface>("/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page"), nullptr);
}

TEST_F(FWorldTest, AMissingAssetLoadsAsNoneWithOneWarning)
{
    CreateAsset<UStaticMesh>("/Game/Velloquint/Mesh/StaticMesh/SM_PagesFake", "SM_PagesFake");
    // Compared after the failed load, to show that it leaves no package or other object behind for
    // the missing path.
    const int32 Objects = GetNumObjects();
    FScopedLogCapture Log;
    EXPECT_EQ(LoadObject<UStaticMesh>("/Game/Velloquint/Mesh/StaticMesh/SM_Missing.SM_Missing"), nullptr);
    ASSERT_EQ(Log.Lines().Num(), 1);
    EXPECT_EQ(Log.Lines()[0].Verbosity, ELogVerbosity::Warning);
    EXPECT_EQ(Log.Lines()[0].Text, "Failed to load '/Game/Velloquint/Mesh/StaticMesh/SM_Missing.SM_Missing': no object at that path");
    EXPECT_EQ(GetNumObjects(), Objects);
    // Here an object does exist at the path, so it is the class check that turns the load into
    // null.
    EXPECT_EQ(LoadObject<USkeletalMesh>("/Game/Velloquint/Mesh/StaticMesh/SM_PagesFake.SM_PagesFake"), nullptr)
        << "a static mesh is not a skeletal mesh";
}
