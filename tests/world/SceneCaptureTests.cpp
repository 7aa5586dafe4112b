// Render targets made by the rendering library, scene captures rendering into them.

#include "WorldFixture.h"
#include "WorldTestActors.h"

#include "Core/Logging.h"
#include "Object/CallByName.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "World/BoxComponent.h"
#include "World/KismetRenderingLibrary.h"
#include "World/SceneCaptureComponent2D.h"
#include "World/TextureRenderTarget2D.h"

namespace
{
// Gives each test a spawned actor and a capture component whose outer is that actor. The capture
// starts without a target, so a test that wants a render has to set TextureTarget first.
class FSceneCaptureTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        Owner = World->SpawnActor<ATreeActor>();
        Capture = NewObject<USceneCaptureComponent2D>(Owner, FName("Capture"));
    }

    UTextureRenderTarget2D* MakeTarget(int32 Size = 64)
    {
        return UKismetRenderingLibrary::CreateRenderTarget2D(Owner, Size, Size, RTF_RGBA8, FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
    }

    ATreeActor* Owner = nullptr;
    USceneCaptureComponent2D* Capture = nullptr;
};
} // namespace

TEST_F(FSceneCaptureTest, ARenderTargetHasTheSizeFormatAndColourAskedForOrIsNoneWithoutArea)
{
    struct FCase
    {
        int32 Width;
        int32 Height;
        bool bMade;
    };
    // Both sides must be at least 1. The 1 x 3 case shows that a target need be neither square nor
    // a power of two; one zero or negative side is enough to get none.
    const FCase Cases[] = {{1024, 1024, true}, {2018, 2018, true}, {1, 3, true},  {0, 0, false},
                           {0, 16, false},     {16, 0, false},     {-1, 16, false}, {16, -2048, false}};
    const FLinearColor Clear(0.25f, 0.5f, 0.75f, 1.0f);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Width << " x " << Case.Height);
        FScopedLogCapture Log;
        UTextureRenderTarget2D* Target =
            UKismetRenderingLibrary::CreateRenderTarget2D(Owner, Case.Width, Case.Height, RTF_RGBA8, Clear, true);
        // A size without area is refused silently, unlike a missing world, which is logged.
        EXPECT_EQ(Log.Lines().Num(), 0);
        EXPECT_EQ(Target != nullptr, Case.bMade);
        // The mismatch has been reported above; going on would read fields of a null target. The
        // check below ends the cases that rightly made none.
        if ((Target != nullptr) != Case.bMade)
        {
            continue;
        }
        if (Target == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Target->SizeX, Case.Width);
        EXPECT_EQ(Target->SizeY, Case.Height);
        EXPECT_EQ(Target->RenderTargetFormat, RTF_RGBA8);
        EXPECT_EQ(Target->ClearColor, Clear);
        EXPECT_TRUE(Target->bAutoGenerateMips);
        // The owner passed in only serves to find the world; the target is placed in the world
        // itself.
        EXPECT_EQ(Target->GetOuter(), World);
        EXPECT_EQ(Target->GetRenderCount(), 0);
    }
}

TEST_F(FSceneCaptureTest, CreateRenderTarget2DIsCalledByNameAsScriptsDo)
{
    UObject* Library = UKismetRenderingLibrary::StaticClass()->GetDefaultObject();
    // The block is laid out from the function's own parameters, so the names used below must match
    // them, and the return value is read from the same block after the call.
    FParamBlock Block(Library->FindFunction(FName("CreateRenderTarget2D")));
    Block.Get<UObject*>(FName("WorldContextObject")) = Owner;
    Block.Get<int32>(FName("Width")) = 1024;
    Block.Get<int32>(FName("Height")) = 1024;
    Block.Get<uint8>(FName("Format")) = RTF_RGBA8;
    Block.Get<FLinearColor>(FName("ClearColor")) = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
    ASSERT_TRUE(CallFunctionByName(Library, FName("CreateRenderTarget2D"), Block.GetData()));
    const UTextureRenderTarget2D* Target = Cast<UTextureRenderTarget2D>(Block.Get<UObject*>(FName("ReturnValue")));
    ASSERT_NE(Target, nullptr);
    EXPECT_EQ(Target->SizeX, 1024);
    // The mips parameter was not filled in, and the target comes out without mips.
    EXPECT_FALSE(Target->bAutoGenerateMips);
}

TEST_F(FSceneCaptureTest, ACaptureRendersIntoItsTargetOnlyWhenItHasAValidOne)
{
    // No target is set yet; the call must simply do nothing.
    Capture->CaptureScene();
    UTextureRenderTarget2D* First = MakeTarget();
    UTextureRenderTarget2D* Second = MakeTarget();
    Capture->TextureTarget = First;
    for (int32 Render = 0; Render < 3; ++Render)
    {
        Capture->CaptureScene();
    }
    ASSERT_TRUE(CallFunctionByName(Capture, FName("CaptureScene"), nullptr));
    // Three direct calls and one by name make four.
    EXPECT_EQ(First->GetRenderCount(), 4);

    Capture->TextureTarget = Second;
    Capture->CaptureScene();
    EXPECT_EQ(First->GetRenderCount(), 4);
    EXPECT_EQ(Second->GetRenderCount(), 1);

    // The capture still points to the target, but one marked for destruction no longer counts as
    // valid and gets no further render.
    Second->MarkPendingKill();
    Capture->CaptureScene();
    EXPECT_EQ(Second->GetRenderCount(), 1);
    Capture->TextureTarget = nullptr;
    Capture->CaptureScene();
    EXPECT_EQ(First->GetRenderCount(), 4);
}

TEST_F(FSceneCaptureTest, TheShowOnlyListHoldsEachComponentOnceInOrder)
{
    ATreeActor* Other = World->SpawnActor<ATreeActor>();
    Capture->ShowOnlyComponent(Other->Box);
    Capture->ShowOnlyComponent(Owner->Box);
    // A repeat is dropped and does not move the entry: the list stays in the order of first
    // adding.
    Capture->ShowOnlyComponent(Other->Box);
    const TArray<UPrimitiveComponent*> Expected = {Other->Box, Owner->Box};
    EXPECT_EQ(Capture->ShowOnlyComponents, Expected);

    FScopedLogCapture Log;
    Capture->ShowOnlyComponent(nullptr);
    EXPECT_EQ(Log.Count("ShowOnlyComponent on " + Capture->GetPathName() + ": the component is none; the list is unchanged"), 1);
    EXPECT_EQ(Capture->ShowOnlyComponents, Expected);
}

TEST_F(FSceneCaptureTest, TheCollectorKeepsWhatACaptureRefersToAndClearsWhatIsDestroyed)
{
    // Referred to by the capture's TextureTarget, which is what keeps it through the collection.
    Capture->TextureTarget = MakeTarget();
    MakeTarget();
    // Counted with both targets alive, so collecting the unreferenced one leaves Before - 1.
    const int32 Before = GetNumObjects();
    // The second target is referred to by nothing.
    EXPECT_EQ(CollectGarbage(), 1);
    ASSERT_EQ(GetNumObjects(), Before - 1);
    EXPECT_TRUE(IsValid(Capture->TextureTarget));
    Capture->CaptureScene();
    EXPECT_EQ(Capture->TextureTarget->GetRenderCount(), 1);

    ATreeActor* Shown = World->SpawnActor<ATreeActor>();
    Capture->ShowOnlyComponent(Owner->Box);
    Capture->ShowOnlyComponent(Shown->Box);
    Shown->K2_DestroyActor();
    CollectGarbage();
    // The destroyed actor's box is cleared to null in place. The entry itself stays, so code that
    // walks the list after a collection has to expect null.
    const TArray<UPrimitiveComponent*> Expected = {Owner->Box, nullptr};
    EXPECT_EQ(Capture->ShowOnlyComponents, Expected);

    // Drops the last reference to the first target, so the next collection removes exactly that
    // one object.
    Capture->TextureTarget = nullptr;
    EXPECT_EQ(CollectGarbage(), 1);
}

// Saved content refers to these values, so reordering an enumeration would change its meaning. The
// names also show the form a lookup needs: entries of a namespaced or scoped enumeration carry its
// name as a prefix, those of a plain one do not.
TEST_F(FSceneCaptureTest, TheCaptureEnumerationsHaveTheValuesContentStores)
{
    struct FCase
    {
        UEnum* Enum;
        const char* Name;
        int64 Value;
    };
    const FCase Cases[] = {
        {StaticEnum<ECameraProjectionMode::Type>(), "ECameraProjectionMode::Perspective", 0},
        {StaticEnum<ECameraProjectionMode::Type>(), "ECameraProjectionMode::Orthographic", 1},
        {StaticEnum<ESceneCapturePrimitiveRenderMode>(), "ESceneCapturePrimitiveRenderMode::PRM_UseShowOnlyList", 2},
        {StaticEnum<ESceneCaptureSource>(), "SCS_SceneColorHDR", 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Case.Enum->GetValueByName(FName(Case.Name)), Case.Value);
    }
}

TEST_F(FSceneCaptureTest, WithoutAWorldThereIsNoRenderTarget)
{
    // With a null context the library falls back on the current world, so that has to be gone for
    // the call to find none.
    World->DestroyWorld();
    FScopedLogCapture Log;
    EXPECT_EQ(UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, 16, 16, RTF_RGBA8, FLinearColor()), nullptr);
    EXPECT_EQ(Log.Count("CreateRenderTarget2D: there is no world to make a render target in"), 1);
}
