#include "ObjectTestFixture.h"
#include "TestClasses.h"

#include "Core/Logging.h"
#include "Object/CallByName.h"
#include "Object/Package.h"

namespace
{
class CallByNameTest : public ObjectTest
{
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        Target = NewObject<UCallTarget>(nullptr);
        Other = NewObject<UCallTarget>(nullptr);
    }

    UFunction* Find(const char* Name) const { return Target->FindFunction(FName(Name)); }

    UCallTarget* Target = nullptr;
    UCallTarget* Other = nullptr;
};

TEST_F(CallByNameTest, EveryInputTypeArrivesAsWritten)
{
    FParamBlock Block(Find("TakeInputs"));
    Block.Get<uint8>("bFlag") = 1;
    Block.Get<int32>("Count") = -42;
    Block.Get<float>("Scale") = 1.5f;
    Block.Get<uint8>("Byte") = 250;
    Block.Get<ETestChoice>("Choice") = ETestChoice::Second;
    Block.Get<UObject*>("Object") = Other;
    Block.Get<TSubclassOf<UObject>>("Class") = UCallTargetDerived::StaticClass();
    Block.Get<TArray<int32>>("Numbers") = {3, 1, 4};
    Block.Get<FVector>("Point") = FVector(1.0f, -2.0f, 0.5f);
    Block.Get<FText>("Label") = FText::AsLocalizable("[Ns]", "K1", "Label");
    Block.Get<FString>("Text") = "some text";
    Block.Get<FName>("Name") = FName("SomeName");
    Block.Get<FTestHolder>("Holder") = FTestHolder{Other, 9};

    ASSERT_TRUE(CallFunctionByName(Target, "TakeInputs", Block.GetData()));

    EXPECT_EQ(Target->Calls, 1);
    EXPECT_TRUE(Target->LastFlag);
    EXPECT_EQ(Target->LastCount, -42);
    EXPECT_EQ(Target->LastScale, 1.5f);
    EXPECT_EQ(Target->LastByte, 250);
    EXPECT_EQ(Target->LastChoice, ETestChoice::Second);
    EXPECT_EQ(Target->LastObject, Other);
    EXPECT_EQ(Target->LastClass, UCallTargetDerived::StaticClass());
    EXPECT_EQ(Target->LastNumbers, (TArray<int32>{3, 1, 4}));
    EXPECT_EQ(Target->LastPoint, FVector(1.0f, -2.0f, 0.5f));
    EXPECT_TRUE(Target->LastLabel.IdenticalTo(FText::AsLocalizable("[Ns]", "K1", "Label")));
    EXPECT_EQ(Target->LastText, "some text");
    EXPECT_EQ(Target->LastName, FName("SomeName"));
    EXPECT_EQ(Target->LastHolder, (FTestHolder{Other, 9}));
}

TEST_F(CallByNameTest, OutputsAreWrittenBackToTheCallersBlock)
{
    FParamBlock Block(Find("FillOutputs"));
    Block.Get<TArray<int32>>("Numbers") = {1};

    ASSERT_TRUE(CallFunctionByName(Target, "FillOutputs", Block.GetData()));

    EXPECT_EQ(Block.Get<uint8>("bFlag"), 1);
    EXPECT_EQ(Block.Get<int32>("Count"), -7);
    EXPECT_EQ(Block.Get<float>("Scale"), 0.25f);
    EXPECT_EQ(Block.Get<uint8>("Byte"), 200);
    EXPECT_EQ(Block.Get<ETestChoice>("Choice"), ETestChoice::Third);
    EXPECT_EQ(Block.Get<UObject*>("Object"), Target);
    EXPECT_EQ(Block.Get<TSubclassOf<UObject>>("Class").Get(), UCallTarget::StaticClass());
    EXPECT_EQ(Block.Get<TArray<int32>>("Numbers"), (TArray<int32>{1, -7}));
    EXPECT_EQ(Block.Get<FVector>("Point"), FVector(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(Block.Get<FText>("Label").IdenticalTo(FText::AsLocalizable("[Tests]", "Key", "Filled")));
    EXPECT_EQ(Block.Get<FString>("Text"), "filled");
    EXPECT_EQ(Block.Get<FName>("Name"), FName("Filled"));
}

TEST_F(CallByNameTest, ConstantReferencesAreReadAndLeftAsTheyWere)
{
    UFunction* Function = Find("ReadConstants");
    FParamBlock Block(Function);
    const FTransform Transform(FRotator(10.0f, 20.0f, 30.0f), FVector(1.0f, 2.0f, 3.0f));
    Block.Get<FTransform>("Transform") = Transform;
    Block.Get<UObject*>("Object") = Other;
    Block.Get<uint8>("bFlag") = 2;
    Block.Get<TArray<int32>>("Numbers") = {5, 6};
    std::vector<uint8> Before(static_cast<const uint8*>(Block.GetData()),
                              static_cast<const uint8*>(Block.GetData()) + Function->ParmsSize);

    ASSERT_TRUE(CallFunctionByName(Target, "ReadConstants", Block.GetData()));

    EXPECT_TRUE(Target->LastTransform.Equals(Transform, 0.0f));
    EXPECT_EQ(Target->LastObject, Other);
    EXPECT_TRUE(Target->LastFlag);
    EXPECT_EQ(Target->LastNumbers, (TArray<int32>{5, 6}));
    const std::vector<uint8> After(static_cast<const uint8*>(Block.GetData()),
                                   static_cast<const uint8*>(Block.GetData()) + Function->ParmsSize);
    EXPECT_EQ(Before, After);
}

TEST_F(CallByNameTest, ABoolByteOfTwoArrivesAsTrue)
{
    FParamBlock Block(Find("Negate?"));
    Block.Get<uint8>("bFlag") = 2;

    ASSERT_TRUE(CallFunctionByName(Target, "Negate?", Block.GetData()));

    EXPECT_EQ(Block.Get<uint8>("ReturnValue"), 0);
}

TEST_F(CallByNameTest, AnUntouchedBoolOutputKeepsItsByte)
{
    FParamBlock Block(Find("KeepOutput"));
    Block.Get<uint8>("bUntouched") = 2;

    ASSERT_TRUE(CallFunctionByName(Target, "KeepOutput", Block.GetData()));

    EXPECT_EQ(Target->Calls, 1);
    EXPECT_EQ(Block.Get<uint8>("bUntouched"), 2);
}

TEST_F(CallByNameTest, TheDerivedClassOverrideRunsWhenCalledByName)
{
    UCallTarget* Derived = NewObject<UCallTargetDerived>(nullptr);
    struct FCase
    {
        UCallTarget* Object;
        int32 Expected;
    };
    for (const FCase& Case : {FCase{Target, 3 + 4}, FCase{Derived, 3 * 4}})
    {
        FParamBlock Block(Case.Object->FindFunction("Add"));
        Block.Get<int32>("A") = 3;
        Block.Get<int32>("B") = 4;
        ASSERT_TRUE(CallFunctionByName(Case.Object, "Add", Block.GetData()));
        EXPECT_EQ(Block.Get<int32>("ReturnValue"), Case.Expected) << Case.Object->GetName();
    }
    EXPECT_EQ(Derived->GetClass()->FindFunctionByName("Add", false), nullptr);
}

TEST_F(CallByNameTest, MisuseIsLoggedAndNothingIsCalled)
{
    UObject* Pending = NewObject<UCallTarget>(nullptr, "Pending");
    Pending->MarkPendingKill();
    struct FCase
    {
        UObject* Object;
        const char* Function;
        const char* Expected;
    };
    const FCase Cases[] = {
        {Target, "NoSuchFunction",
         "Cannot call 'NoSuchFunction' on /Engine/Transient.CallTarget_0: class CallTarget has no function of that name"},
        {nullptr, "Add", "Cannot call 'Add': the object is null"},
        {Pending, "Add", "Cannot call 'Add': the object is pending destruction (/Engine/Transient.Pending)"},
    };
    for (const FCase& Case : Cases)
    {
        FScopedLogCapture Log;
        EXPECT_FALSE(CallFunctionByName(Case.Object, Case.Function, nullptr));
        ASSERT_EQ(Log.Lines().Num(), 1);
        EXPECT_EQ(Log.Lines()[0].Text, Case.Expected);
        EXPECT_EQ(Log.Lines()[0].Verbosity, ELogVerbosity::Error);
        EXPECT_EQ(Log.Lines()[0].Category, FName("LogScript"));
    }
    EXPECT_EQ(Target->Calls, 0);
    EXPECT_EQ(static_cast<UCallTarget*>(Pending)->Calls, 0);
}

TEST_F(CallByNameTest, AFunctionOfAnotherClassIsRefused)
{
    UObject* Plain = NewObject<UObject>(nullptr, "Plain");
    FScopedLogCapture Log;

    Plain->ProcessEvent(Find("Add"), nullptr);

    ASSERT_EQ(Log.Lines().Num(), 1);
    EXPECT_EQ(Log.Lines()[0].Text,
              "ProcessEvent: '/Script/ObjectTests.CallTarget:Add' is not a function of /Engine/Transient.Plain (class Object); not called");
}

TEST_F(CallByNameTest, ANullBlockIsReplacedByZeroedParameters)
{
    ASSERT_TRUE(CallFunctionByName(Target, "TakeInputs", nullptr));

    EXPECT_EQ(Target->Calls, 1);
    EXPECT_FALSE(Target->LastFlag);
    EXPECT_EQ(Target->LastCount, 0);
    EXPECT_EQ(Target->LastObject, nullptr);
    EXPECT_TRUE(Target->LastText.empty());
}
} // namespace
