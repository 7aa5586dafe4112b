// The engine's classes as content and the runner see them: by path, properties and calls by name.

#include "WorldFixture.h"
#include "WorldTestActors.h"

#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "Object/Property.h"
#include "World/AnimationAsset.h"
#include "World/BoxComponent.h"
#include "World/Character.h"
#include "World/EnginePlainClasses.h"
#include "World/GameplayStatics.h"
#include "World/KismetArrayLibrary.h"
#include "World/KismetMathLibrary.h"
#include "World/KismetSystemLibrary.h"
#include "World/MaterialInstanceDynamic.h"
#include "World/SkeletalMeshComponent.h"
#include "World/SphereComponent.h"
#include "World/ArrowComponent.h"
#include "World/StaticMeshComponent.h"
#include "World/Texture.h"

#include <string>
#include <vector>

namespace
{
// Makes every engine class known, as a program that uses them would.
void TouchEngineClasses()
{
    // Calling StaticClass is what makes a class available to the lookup by path, so a class
    // missing here may not be found. SceneComponent and PrimitiveComponent are looked up too
    // without being listed, as they are bases of the component classes that are.
    const UClass* Classes[] = {AActor::StaticClass(), ACharacter::StaticClass(), UBoxComponent::StaticClass(),
                               USphereComponent::StaticClass(), UArrowComponent::StaticClass(),
                               UStaticMeshComponent::StaticClass(), USkeletalMeshComponent::StaticClass(),
                               UAnimSequence::StaticClass(), UMaterialInstanceDynamic::StaticClass(), UTexture2D::StaticClass(),
                               UKismetSystemLibrary::StaticClass(), UKismetMathLibrary::StaticClass(),
                               UGameplayStatics::StaticClass(), UKismetArrayLibrary::StaticClass(),
                               UNavArea_Obstacle::StaticClass(), UClothingSimulationFactoryNv::StaticClass()};
    // The array exists for the calls in its initializer; the cast keeps the compiler from warning
    // that it is unused.
    static_cast<void>(Classes);
}
} // namespace

// Content refers to classes and properties by text, so renaming one in C++ must not change its
// path or its reflected name. Each row gives a path and the property names that must be found on
// the class there.
TEST_F(FWorldTest, EngineClassesAreFoundByPathWithTheirPropertiesUnderTheEngineNames)
{
    TouchEngineClasses();
    struct FCase
    {
        const char* Path;
        std::vector<const char*> Properties;
    };
    const FCase Cases[] = {
        {"/Script/Engine.Actor", {"RootComponent", "bHidden", "PrimaryActorTick"}},
        {"/Script/Engine.SceneComponent",
         {"RelativeLocation", "RelativeRotation", "RelativeScale3D", "bVisible", "bHiddenInGame", "bCanEverAffectNavigation",
          "CreationMethod", "AttachParent"}},
        {"/Script/Engine.PrimitiveComponent",
         {"BodyInstance", "OverrideMaterials", "bGenerateOverlapEvents", "bMultiBodyOverlap", "bApplyImpulseOnDamage",
          "CanCharacterStepUpOn", "CastShadow", "AreaClass"}},
        {"/Script/Engine.BoxComponent", {"BoxExtent", "ShapeColor"}},
        {"/Script/Engine.SphereComponent", {"SphereRadius", "ShapeColor"}},
        {"/Script/Engine.ArrowComponent", {"ArrowSize", "ArrowColor"}},
        {"/Script/Engine.StaticMeshComponent", {"StaticMesh"}},
        {"/Script/Engine.SkeletalMeshComponent",
         {"SkeletalMesh", "AnimationMode", "AnimationData", "VisibilityBasedAnimTickOption", "bPerBoneMotionBlur",
          "ClothingSimulationFactory"}},
        {"/Script/Engine.AnimSequence", {"SequenceLength"}},
        {"/Script/Engine.MaterialInstanceDynamic", {"Parent", "VectorParameterValues", "TextureParameterValues"}},
        {"/Script/Engine.Character", {"CapsuleComponent"}},
        {"/Script/Engine.KismetSystemLibrary", {}},
        {"/Script/Engine.KismetMathLibrary", {}},
        {"/Script/Engine.GameplayStatics", {}},
        {"/Script/Engine.KismetArrayLibrary", {}},
        {"/Script/Engine.Texture2D", {"LODGroup", "CompressionSettings"}},
        {"/Script/NavigationSystem.NavArea_Obstacle", {}},
        {"/Script/ClothingSystemRuntime.ClothingSimulationFactoryNv", {}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Path);
        const UClass* Class = Cast<UClass>(FindObjectByPath(Case.Path));
        EXPECT_NE(Class, nullptr);
        // EXPECT_NE records the failure without leaving the test, so the null class has to be
        // skipped before its properties are read. The remaining rows still run.
        if (Class == nullptr)
        {
            continue;
        }
        // A row with an empty list, such as the function libraries, checks just that the path
        // leads to a class.
        for (const char* Property : Case.Properties)
        {
            EXPECT_NE(Class->FindPropertyByName(FName(Property)), nullptr) << Property;
        }
    }
    // These three are structs, so their paths must lead to a UScriptStruct; the class cast used
    // above would give null for them.
    for (const char* Path : {"/Script/Engine.TimerHandle", "/Script/Engine.HitResult", "/Script/Engine.BodyInstance"})
    {
        EXPECT_NE(Cast<UScriptStruct>(FindObjectByPath(Path)), nullptr) << Path;
    }
}

// State is set through direct C++ calls and read back through functions called by name, so a wrong
// function name, parameter name or return type shows up as a failed comparison.
TEST_F(FWorldTest, ReflectedCallsReadTheComponentsState)
{
    ATreeActor* Actor = World->SpawnActor<ATreeActor>();
    UAnimSequence* Folding = NewObject<UAnimSequence>(nullptr, FName("Anim_Folding"));
    // The position 0.5 set below has to lie within the sequence, which is why the length is set to
    // 1.0 first.
    Folding->SequenceLength = 1.0f;
    Actor->Mesh->SetAnimation(Folding);
    Actor->Mesh->SetPosition(0.5f, false);
    Actor->Mesh->SetPlayRate(-1.0f);
    Actor->Mesh->Play(false);
    Actor->Mesh->SetMaterial(0, NewObject<UMaterial>(nullptr, FName("M_Cover")));
    Actor->Box->SetSimulatePhysics(true);
    Actor->Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    Actor->SetActorLocation(FVector(1.0f, 2.0f, 3.0f));

    // Lays out a parameter block for the named function, calls it and hands the block back, so
    // that the caller can read ReturnValue from it. It fills in no arguments, so it suits
    // functions that need none. The returned pointer lives until the end of the statement that
    // uses it, long enough for the comparison.
    const auto Call = [](UObject* Object, const char* Function) {
        auto Block = std::make_unique<FParamBlock>(Object->FindFunction(FName(Function)));
        EXPECT_TRUE(CallFunctionByName(Object, FName(Function), Block->GetData())) << Function;
        return Block;
    };
    EXPECT_EQ(Call(Actor->Mesh, "GetPosition")->Get<float>("ReturnValue"), 0.5f);
    EXPECT_EQ(Call(Actor->Mesh, "GetPlayRate")->Get<float>("ReturnValue"), -1.0f);
    // A bool result is read from the block as a uint8, so true is compared with 1.
    EXPECT_EQ(Call(Actor->Mesh, "IsPlaying")->Get<uint8>("ReturnValue"), 1);
    EXPECT_EQ(Call(Actor->Mesh, "GetAnimationAsset")->Get<UObject*>("ReturnValue"), Folding);
    EXPECT_EQ(Call(Actor->Box, "IsSimulatingPhysics")->Get<uint8>("ReturnValue"), 1);
    EXPECT_EQ(Call(Actor->Box, "GetCollisionEnabled")->Get<uint8>("ReturnValue"), ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Call(Actor->Mesh, "GetAttachParent")->Get<UObject*>("ReturnValue"), Actor->Box);
    // The box has no offset from the actor's root, so the component and the actor both report (1,
    // 2, 3).
    EXPECT_EQ(Call(Actor->Box, "K2_GetComponentLocation")->Get<FVector>("ReturnValue"), FVector(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Call(Actor, "K2_GetActorLocation")->Get<FVector>("ReturnValue"), FVector(1.0f, 2.0f, 3.0f));

    // GetMaterial needs an argument, so the helper above will not do: ElementIndex must be written
    // into the block before the call.
    auto Material = std::make_unique<FParamBlock>(Actor->Mesh->FindFunction(FName("GetMaterial")));
    Material->Get<int32>("ElementIndex") = 0;
    ASSERT_TRUE(CallFunctionByName(Actor->Mesh, FName("GetMaterial"), Material->GetData()));
    EXPECT_EQ(Material->Get<UObject*>("ReturnValue"), Actor->Mesh->GetMaterial(0));
}

// Covers the reflected calls that change an actor, where the test above covers those that read it.
TEST_F(FWorldTest, ActorsAreDestroyedAndMovedThroughTheirReflectedCalls)
{
    ATreeActor* Actor = World->SpawnActor<ATreeActor>();
    FParamBlock Move(Actor->FindFunction(FName("K2_SetActorLocation")));
    // Just the new location is filled in; any other parameter keeps the value the block starts
    // with.
    Move.Get<FVector>("NewLocation") = FVector(0.0f, 0.0f, 5.0f);
    ASSERT_TRUE(CallFunctionByName(Actor, FName("K2_SetActorLocation"), Move.GetData()));
    EXPECT_EQ(Move.Get<uint8>("ReturnValue"), 1);
    EXPECT_EQ(Actor->GetActorLocation(), FVector(0.0f, 0.0f, 5.0f));
    // The function has neither parameters nor a return value, so the call needs no block.
    ASSERT_TRUE(CallFunctionByName(Actor, FName("K2_DestroyActor"), nullptr));
    EXPECT_FALSE(IsValid(Actor));
}

// The timer is set as content does it, by object and function name, and then the world is ticked
// to see that the named function really runs.
TEST_F(FWorldTest, TimersAreSetThroughTheLibrarysReflectedFunction)
{
    ATimerProbe* Probe = World->SpawnActor<ATimerProbe>();
    // The library has no instances, so its functions are called on the class's default object. The
    // object whose function the timer calls is passed separately, as the Object parameter.
    UObject* Library = UKismetSystemLibrary::StaticClass()->GetDefaultObject();
    FParamBlock Set(Library->FindFunction(FName("K2_SetTimer")));
    Set.Get<UObject*>("Object") = Probe;
    Set.Get<FString>("FunctionName") = "TickA";
    Set.Get<float>("Time") = 0.5f;
    Set.Get<uint8>("bLooping") = 1;
    ASSERT_TRUE(CallFunctionByName(Library, FName("K2_SetTimer"), Set.GetData()));
    EXPECT_TRUE(Set.Get<FTimerHandle>("ReturnValue").IsValid());
    World->Tick(1.0f);
    // A looping timer of 0.5 falls due at 0.5 and at 1.0, so the single tick of 1.0 must call the
    // function twice, not once.
    EXPECT_EQ(Probe->Calls('A'), 2);
}

// The reflected IsValid must accept any object, null included: the call itself succeeds in every
// row, and the answer is in ReturnValue.
TEST_F(FWorldTest, ValidityTestIsAPureLibraryCall)
{
    UObject* Library = UKismetSystemLibrary::StaticClass()->GetDefaultObject();
    UFunction* Function = Library->FindFunction(FName("IsValid"));
    ASSERT_NE(Function, nullptr);
    // The pure flag marks a function that changes no state, which lets content use it inside an
    // expression.
    EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure));
    ATreeActor* Live = World->SpawnActor<ATreeActor>();
    ATreeActor* Destroyed = World->SpawnActor<ATreeActor>();
    // No collection follows, so Destroyed and its Box can still be addressed when the table below
    // is built, though both are already invalid.
    Destroyed->K2_DestroyActor();
    struct FCase
    {
        const char* Name;
        UObject* Object;
        bool bValid;
    };
    const FCase Cases[] = {
        {"none", nullptr, false},
        {"a live actor", Live, true},
        {"a component of a live actor", Live->Box, true},
        {"an actor pending destruction", Destroyed, false},
        {"a component of an actor pending destruction", Destroyed->Box, false},
        {"a default object", Library, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Each case has its own block, so a result left by the previous case cannot pass for this
        // one.
        FParamBlock Block(Function);
        Block.Get<UObject*>("Object") = Case.Object;
        EXPECT_TRUE(CallFunctionByName(Library, FName("IsValid"), Block.GetData()));
        EXPECT_EQ(Block.Get<uint8>("ReturnValue"), Case.bValid ? 1 : 0);
    }
}
