// The book's and the page's component trees and settings, walked through the engine's view.

#include "BookWorldFixture.h"

#include "World/AnimationAsset.h"
#include "World/ArrowComponent.h"
#include "World/BoxComponent.h"
#include "World/EnginePlainClasses.h"
#include "World/MaterialInstance.h"
#include "World/Meshes.h"
#include "World/SkeletalMeshComponent.h"
#include "World/SphereComponent.h"
#include "World/StaticMeshComponent.h"

#include "Object/ObjectGlobals.h"

#include <vector>

namespace
{
// One expected component per row. ExpectTree takes the row's position in its table as the expected
// creation index, so inserting or moving a row changes what is tested. Both tables list a parent
// ahead of its children.
struct FComponentCase
{
    // Serves twice: as the name of the actor's reflected member and as the name of the component
    // object itself.
    const char* Name;
    // A function pointer, not a UClass*, because the tables are built during static
    // initialization; StaticClass is then called while a test runs.
    UClass* (*Class)();
    // None for the root.
    const char* Parent;
    // Relative to the parent component, not to the actor or the world.
    FVector Location;
    FRotator Rotation;
};

// Arguments run pitch, yaw, roll. A pitch of -90 turns the forward X axis to (0, 0, -1), straight
// down. It has to stay above the tables, which copy it while they are initialized in order of
// definition.
const FRotator DownArrow(-90.0f, 180.0f, 180.0f);

// In the order the constructor creates them.
const std::vector<FComponentCase> BookTree = {
    {"Scene", &USceneComponent::StaticClass, nullptr, FVector(), FRotator()},
    {"BookCollision", &UBoxComponent::StaticClass, "Scene", FVector(1.8f, 0.5f, 20.0f), FRotator()},
    {"CoverSkeletonMesh", &USkeletalMeshComponent::StaticClass, "BookCollision", FVector(-1.5f, 14.5f, 0.0f), FRotator()},
    {"PagesSceneComponent", &USceneComponent::StaticClass, "BookCollision", FVector(-1.5f, 14.5f, 0.0f), FRotator()},
    {"FrontPageUpArrow", &UArrowComponent::StaticClass, "BookCollision", FVector(), FRotator()},
    {"BottomSideDownArrow", &UArrowComponent::StaticClass, "BookCollision", FVector(0.0f, -17.0f, 0.0f), DownArrow},
    {"SpawnRadius", &USphereComponent::StaticClass, "BookCollision", FVector(-1.8f, -0.5f, -20.0f), FRotator()},
    {"PagesFake", &UStaticMeshComponent::StaticClass, "BookCollision", FVector(-1.5f, 14.5f, 0.0f), FRotator()},
};

// Rows are in creation order here too. Everything hangs directly off Root, whereas most of the
// book's parts hang off BookCollision.
const std::vector<FComponentCase> PageTree = {
    {"Root", &USceneComponent::StaticClass, nullptr, FVector(), FRotator()},
    {"PageFrontSideArrow", &UArrowComponent::StaticClass, "Root", FVector(0.0f, -15.0f, 0.0f), FRotator()},
    {"PageSkeletonMesh", &USkeletalMeshComponent::StaticClass, "Root", FVector(), FRotator()},
    {"PageCollision", &UBoxComponent::StaticClass, "Root", FVector(0.0f, -15.0f, 0.0f), FRotator()},
    {"PageBottomSideArrow", &UArrowComponent::StaticClass, "Root", FVector(0.0f, -32.0f, 0.0f), DownArrow},
};

// Finds the component through the actor's reflected property and not through its component list,
// so ExpectTree can check the two against each other. The cast gives null for an object that is
// not a scene component.
USceneComponent* ComponentNamed(AActor* Actor, const char* Name)
{
    return Cast<USceneComponent>(ReflectedMember<UObject*>(Actor, Name));
}

// Walks the table once and compares each row with the live component: identity, owner, creation
// index, attachment and relative transform. Rows are independent, so one bad component does not
// hide the results for the others.
void ExpectTree(AActor* Actor, const std::vector<FComponentCase>& Tree)
{
    // An extra component fails here as well as a missing one. ASSERT leaves the function at once,
    // which keeps the indexing by row below within the component array.
    ASSERT_EQ(Actor->GetComponents().Num(), static_cast<int32>(Tree.size()));
    for (std::size_t Index = 0; Index < Tree.size(); ++Index)
    {
        const FComponentCase& Case = Tree[Index];
        SCOPED_TRACE(Case.Name);
        USceneComponent* Component = ComponentNamed(Actor, Case.Name);
        EXPECT_NE(Component, nullptr);
        // The failure is already recorded; skipping the row avoids dereferencing null and still
        // lets the later rows run.
        if (Component == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Component->GetFName(), FName(Case.Name));
        // Compares the exact class, so a component of a derived class fails.
        EXPECT_EQ(Component->GetClass(), Case.Class());
        EXPECT_EQ(Component->GetOwner(), Actor);
        EXPECT_EQ(Actor->GetComponents()[static_cast<int32>(Index)], Component) << "creation order";
        EXPECT_EQ(Component->CreationMethod, EComponentCreationMethod::Native);
        // A row without a parent must be the actor's root component and be attached to nothing.
        if (Case.Parent == nullptr)
        {
            EXPECT_EQ(Actor->GetRootComponent(), Component);
            EXPECT_EQ(Component->GetAttachParent(), nullptr);
        }
        else
        {
            EXPECT_EQ(Component->GetAttachParent(), ComponentNamed(Actor, Case.Parent));
            // Attachment is to the parent itself, not to one of its named sockets.
            EXPECT_TRUE(Component->GetAttachSocketName().IsNone());
        }
        // Compared without a tolerance: these are stored settings, not the result of transform
        // arithmetic.
        EXPECT_EQ(Component->RelativeLocation, Case.Location);
        EXPECT_EQ(Component->RelativeRotation, Case.Rotation);
        EXPECT_EQ(Component->RelativeScale3D, FVector::OneVector);
    }
}

// A content asset; the comparisons below mean nothing if it is missing.
template <class T>
T* Asset(const char* Path)
{
    // FindObject looks among objects already in memory and does not load from disk, so the asset
    // must be loaded before this call. On a miss the failure is recorded and null is returned, and
    // the calling test carries on.
    T* Found = FindObject<T>(nullptr, Path);
    EXPECT_NE(Found, nullptr) << Path;
    return Found;
}

// Builds the expected override list. Entries hold the channel's name, so each enum value is
// translated first. Order is kept and matters, because the vectors are compared element by
// element.
std::vector<FResponseChannel> Responses(std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>> Entries)
{
    std::vector<FResponseChannel> Result;
    for (const auto& [Channel, Response] : Entries)
    {
        Result.push_back({GetCollisionChannelName(Channel), Response});
    }
    return Result;
}

// Returns the stored overrides, not the resolved response of each channel; a channel left at its
// default does not appear. Tests pair this with GetCollisionResponseToChannel to check both views.
std::vector<FResponseChannel> ResponsesOf(const UPrimitiveComponent* Component)
{
    const TArray<FResponseChannel>& Array = Component->BodyInstance.CollisionResponses.ResponseArray;
    return std::vector<FResponseChannel>(Array.begin(), Array.end());
}

// The channels that the loops below resolve one at a time. A channel missing from this array is
// not covered by those loops.
constexpr ECollisionChannel AllChannels[] = {ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn,        ECC_Visibility,
                                             ECC_Camera,      ECC_PhysicsBody,  ECC_Vehicle, ECC_Destructible};

// Adds nothing to the fixture; it gives these tests their own suite name. GoogleTest builds a
// fresh fixture object for each test.
class ComponentTreeTest : public FBookWorldTest
{
};

TEST_F(ComponentTreeTest, BookTreeHasItsPartsParentsAndRelativeTransforms)
{
    ExpectTree(SpawnBook(), BookTree);
}

TEST_F(ComponentTreeTest, PageTreeHasItsPartsParentsAndRelativeTransforms)
{
    ExpectTree(SpawnPage(), PageTree);
}

// The sphere's offset undoes that of its parent box: (1.8, 0.5, 20) plus (-1.8, -0.5, -20) is
// zero. Changing either offset alone moves the trigger off the book's origin.
TEST_F(ComponentTreeTest, TriggerSphereIsCentredOnTheBooksOrigin)
{
    // Rotation, translation and scale are all non-trivial, so the offsets must cancel after the
    // whole transform chain. At scale 1.5 the X offsets become 2.7 and -2.7 before rotation.
    const FTransform Placement(FRotator(10.0f, 30.0f, -5.0f), FVector(100.0f, -250.0f, 40.0f), FVector(1.5f, 1.5f, 1.5f));
    ABP_MasterBook_C* Book = World->SpawnActor<ABP_MasterBook_C>(ABP_MasterBook_C::StaticClass(), Placement);
    const FVector Centre = Book->SpawnRadius->GetComponentLocation();
    const FVector Origin = Book->Scene->GetComponentLocation();
    // A tolerance is needed because the world positions come out of float rotation and scaling,
    // which need not cancel to the last bit.
    EXPECT_NEAR(Centre.X, Origin.X, 1e-3f);
    EXPECT_NEAR(Centre.Y, Origin.Y, 1e-3f);
    EXPECT_NEAR(Centre.Z, Origin.Z, 1e-3f);
}

TEST_F(ComponentTreeTest, BookCollisionIgnoresPawnsOnly)
{
    ABP_MasterBook_C* Book = SpawnBook();
    const UBoxComponent* Box = Book->BookCollision;
    EXPECT_EQ(Box->BoxExtent, FVector(2.0f, 16.0f, 20.5f));
    EXPECT_EQ(Box->AreaClass, UNavArea_Obstacle::StaticClass());
    EXPECT_TRUE(Box->bCanEverAffectNavigation);
    EXPECT_FALSE(Box->bGenerateOverlapEvents);
    EXPECT_TRUE(Box->bMultiBodyOverlap);
    EXPECT_FALSE(Box->bApplyImpulseOnDamage);
    EXPECT_EQ(Box->CanCharacterStepUpOn, ECB_No);
    EXPECT_EQ(Box->GetCollisionProfileName(), FName("Custom"));
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
    EXPECT_TRUE(Box->BodyInstance.bOverrideMass);
    EXPECT_EQ(Box->BodyInstance.MassInKgOverride, 1.0f);
    // Compared with the class default object instead of a fixed channel: the book's box is
    // expected to keep whatever object type UBoxComponent starts with.
    EXPECT_EQ(Box->GetCollisionObjectType(), UBoxComponent::StaticClass()->GetDefaultObject<UBoxComponent>()->GetCollisionObjectType());
    // A single stored override is expected. The loop below then confirms that the remaining
    // channels resolve to Block without being listed.
    EXPECT_EQ(ResponsesOf(Box), Responses({{ECC_Pawn, ECR_Ignore}}));
    for (ECollisionChannel Channel : AllChannels)
    {
        EXPECT_EQ(Box->GetCollisionResponseToChannel(Channel), Channel == ECC_Pawn ? ECR_Ignore : ECR_Block) << int(Channel);
    }
}

TEST_F(ComponentTreeTest, TriggerSphereOverlapsPawnsAndIgnoresTheRest)
{
    ABP_MasterBook_C* Book = ConstructBook();
    const USphereComponent* Sphere = Book->SpawnRadius;
    EXPECT_EQ(Sphere->SphereRadius, 300.0f);
    EXPECT_EQ(Sphere->ShapeColor, FColor(65, 255, 0, 255));
    EXPECT_EQ(Sphere->AreaClass, UNavArea_Obstacle::StaticClass());
    EXPECT_FALSE(Sphere->bVisible);
    EXPECT_TRUE(Sphere->bCanEverAffectNavigation);
    EXPECT_EQ(Sphere->GetCollisionProfileName(), FName("Custom"));
    EXPECT_EQ(Sphere->GetCollisionObjectType(), ECC_WorldStatic);
    // Pawn comes last, and the order is part of the check. All eight channels are listed
    // explicitly, so none of them relies on a default response.
    EXPECT_EQ(ResponsesOf(Sphere), Responses({{ECC_WorldStatic, ECR_Ignore},
                                              {ECC_WorldDynamic, ECR_Ignore},
                                              {ECC_Visibility, ECR_Ignore},
                                              {ECC_Camera, ECR_Ignore},
                                              {ECC_PhysicsBody, ECR_Ignore},
                                              {ECC_Vehicle, ECR_Ignore},
                                              {ECC_Destructible, ECR_Ignore},
                                              {ECC_Pawn, ECR_Overlap}}));
    for (ECollisionChannel Channel : AllChannels)
    {
        EXPECT_EQ(Sphere->GetCollisionResponseToChannel(Channel), Channel == ECC_Pawn ? ECR_Overlap : ECR_Ignore) << int(Channel);
    }
}

TEST_F(ComponentTreeTest, BookCoverArrowsAndFakePagesCarryTheirSettings)
{
    ABP_MasterBook_C* Book = SpawnBook();
    const USkeletalMeshComponent* Cover = Book->CoverSkeletonMesh;
    EXPECT_EQ(Cover->SkeletalMesh, Asset<USkeletalMesh>("/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover.SK_Cover"));
    // Stops the test if the count is wrong, since the next line indexes element 0.
    ASSERT_EQ(Cover->OverrideMaterials.Num(), 1);
    EXPECT_EQ(Cover->OverrideMaterials[0], Asset<UMaterialInterface>("/Game/Velloquint/Materials/M_Book_Cover.M_Book_Cover"));
    // Single-node mode plays one animation asset directly instead of running an animation
    // blueprint. The mesh starts with no asset, not looping and not playing.
    EXPECT_EQ(Cover->AnimationMode, EAnimationMode::AnimationSingleNode);
    EXPECT_EQ(Cover->AnimationData.AnimToPlay, nullptr);
    EXPECT_FALSE(Cover->AnimationData.bSavedLooping);
    EXPECT_FALSE(Cover->AnimationData.bSavedPlaying);
    // With this option the pose and bones keep updating even while the mesh is not being rendered.
    EXPECT_EQ(Cover->VisibilityBasedAnimTickOption, EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones);
    EXPECT_EQ(Cover->ClothingSimulationFactory, UClothingSimulationFactoryNv::StaticClass());
    EXPECT_FALSE(Cover->bCanEverAffectNavigation);

    for (const UArrowComponent* Arrow : {Book->FrontPageUpArrow, Book->BottomSideDownArrow})
    {
        EXPECT_EQ(Arrow->ArrowSize, 0.25f);
        EXPECT_FALSE(Arrow->bCanEverAffectNavigation);
    }
    EXPECT_FALSE(Book->Scene->bCanEverAffectNavigation);
    EXPECT_FALSE(Book->PagesSceneComponent->bCanEverAffectNavigation);

    const UStaticMeshComponent* Fake = Book->PagesFake;
    EXPECT_EQ(Fake->StaticMesh, Asset<UStaticMesh>("/Game/Velloquint/Mesh/StaticMesh/SM_PagesFake.SM_PagesFake"));
    EXPECT_EQ(Fake->GetCollisionProfileName(), FName("NoCollision"));
    EXPECT_EQ(Fake->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    // The navigation flag is separate from collision: it stays true although the mesh has
    // collision switched off.
    EXPECT_TRUE(Fake->bCanEverAffectNavigation);

    // The actor starts with its tick disabled, so it does not tick until something enables it.
    EXPECT_FALSE(Book->PrimaryActorTick.bStartWithTickEnabled);
}

TEST_F(ComponentTreeTest, PageMeshArrowsAndCollisionCarryTheirSettings)
{
    ABP_MasterPage_C* Page = SpawnPage();
    const USkeletalMeshComponent* Mesh = Page->PageSkeletonMesh;
    EXPECT_EQ(Mesh->SkeletalMesh, Asset<USkeletalMesh>("/Game/Velloquint/Mesh/SkeletonMesh/SK_Page.SK_Page"));
    EXPECT_EQ(Mesh->AnimationMode, EAnimationMode::AnimationSingleNode);
    EXPECT_EQ(Mesh->AnimationData.AnimToPlay, nullptr);
    EXPECT_FALSE(Mesh->AnimationData.bSavedLooping);
    EXPECT_FALSE(Mesh->AnimationData.bSavedPlaying);
    EXPECT_EQ(Mesh->VisibilityBasedAnimTickOption, EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones);
    EXPECT_FALSE(Mesh->bPerBoneMotionBlur);
    EXPECT_FALSE(Mesh->CastShadow);
    EXPECT_EQ(Mesh->ClothingSimulationFactory, UClothingSimulationFactoryNv::StaticClass());
    // Two overrides, Camera before Visibility. The profile name checked next still equals the
    // class default, unlike the boxes, which report Custom.
    EXPECT_EQ(ResponsesOf(Mesh), Responses({{ECC_Camera, ECR_Ignore}, {ECC_Visibility, ECR_Ignore}}));
    EXPECT_EQ(Mesh->GetCollisionProfileName(),
              USkeletalMeshComponent::StaticClass()->GetDefaultObject<USkeletalMeshComponent>()->GetCollisionProfileName());
    EXPECT_FALSE(Mesh->bCanEverAffectNavigation);

    for (const UArrowComponent* Arrow : {Page->PageFrontSideArrow, Page->PageBottomSideArrow})
    {
        EXPECT_EQ(Arrow->ArrowColor, FColor(0, 180, 255, 255));
        EXPECT_EQ(Arrow->ArrowSize, 0.25f);
        EXPECT_FALSE(Arrow->bCanEverAffectNavigation);
    }
    EXPECT_FALSE(Page->Root->bCanEverAffectNavigation);

    const UBoxComponent* Box = Page->PageCollision;
    // The X extent is exactly 21531/32768, so a float holds it without rounding and exact
    // comparison works.
    EXPECT_EQ(Box->BoxExtent, FVector(0.657073974609375f, 15.0f, 20.0f));
    EXPECT_EQ(Box->AreaClass, UNavArea_Obstacle::StaticClass());
    EXPECT_TRUE(Box->bCanEverAffectNavigation);
    EXPECT_FALSE(Box->bGenerateOverlapEvents);
    EXPECT_EQ(Box->CanCharacterStepUpOn, ECB_No);
    EXPECT_EQ(Box->GetCollisionProfileName(), FName("Custom"));
    EXPECT_EQ(Box->GetCollisionObjectType(), ECC_WorldStatic);
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
    // The reverse of the book's box: here seven channels are ignored by name, where the book's box
    // ignores Pawn alone.
    EXPECT_EQ(ResponsesOf(Box), Responses({{ECC_WorldStatic, ECR_Ignore},
                                           {ECC_WorldDynamic, ECR_Ignore},
                                           {ECC_Pawn, ECR_Ignore},
                                           {ECC_Camera, ECR_Ignore},
                                           {ECC_PhysicsBody, ECR_Ignore},
                                           {ECC_Vehicle, ECR_Ignore},
                                           {ECC_Destructible, ECR_Ignore}}));
    // A loose page's box still answers the channel the list leaves out.
    EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Visibility), ECR_Block);

    EXPECT_FALSE(Page->PrimaryActorTick.bStartWithTickEnabled);
}

// Covers both actors first, then a book with one member cleared.
TEST_F(ComponentTreeTest, PostLoadMarksEveryRemainingComponentNativeAgain)
{
    struct FCase
    {
        AActor* Actor;
        const std::vector<FComponentCase>* Tree;
    };
    ABP_MasterBook_C* Book = SpawnBook();
    ABP_MasterPage_C* Page = SpawnPage();
    for (const FCase& Case : {FCase{Book, &BookTree}, FCase{Page, &PageTree}})
    {
        // Spawned components are Native already, so they are set to Instance first; otherwise the
        // check after PostLoadSubobjects would pass even if that call did nothing.
        for (UActorComponent* Component : Case.Actor->GetComponents())
        {
            Component->CreationMethod = EComponentCreationMethod::Instance;
        }
        Case.Actor->PostLoadSubobjects(nullptr);
        for (UActorComponent* Component : Case.Actor->GetComponents())
        {
            EXPECT_EQ(Component->CreationMethod, EComponentCreationMethod::Native) << Component->GetName();
        }
    }
    // A component that is gone is passed over.
    USceneComponent* Fake = Book->PagesFake;
    // The local pointer is taken before the member is cleared, so the component can still be
    // inspected afterwards. Instance is the marker that shows whether the call touched it.
    Fake->CreationMethod = EComponentCreationMethod::Instance;
    Book->PagesFake = nullptr;
    Book->PostLoadSubobjects(nullptr);
    // Still Instance: with its member null, the component is not marked, so the marking depends on
    // the book's member pointers.
    EXPECT_EQ(Fake->CreationMethod, EComponentCreationMethod::Instance);
    // A null member must not disturb the others: Scene, Native since the first pass, stays so.
    EXPECT_EQ(Book->Scene->CreationMethod, EComponentCreationMethod::Native);
}
} // namespace
