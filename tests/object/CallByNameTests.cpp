/*
 * Calls functions of a test class by their reflected names and checks how parameters travel in
 * both directions. The called object stores what it received in its Last... fields and counts the
 * call in Calls, so a test prepares the parameters, makes the call, and then reads those fields or
 * the outputs. Parameters come either from an FParamBlock, passed to CallFunctionByName or
 * ProcessEvent, or from an array of script expressions that an FFrame walks during Invoke. Refused
 * calls are recognised by a captured log line and an unchanged Calls.
 */
#include "ObjectTestFixture.h"
#include "TestClasses.h"

#include "Core/Logging.h"
#include "Object/CallByName.h"
#include "Object/Package.h"

namespace
{
// Provides two separate objects of one class: Target receives the calls, and Other is a pointer
// value that cannot be confused with it.
class CallByNameTest : public ObjectTest
{
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        // Created first and without a name, because expected log messages refer to it as
        // CallTarget_0. Another unnamed UCallTarget made before it would break them.
        Target = NewObject<UCallTarget>(nullptr);
        Other = NewObject<UCallTarget>(nullptr);
    }

    // Looks the function up through Target, so it yields the base class's function even in tests
    // that go on to call a derived object.
    UFunction* Find(const char* Name) const { return Target->FindFunction(FName(Name)); }

    UCallTarget* Target = nullptr;
    UCallTarget* Other = nullptr;
};

TEST_F(CallByNameTest, EveryInputTypeArrivesAsWritten)
{
    FParamBlock Block(Find("TakeInputs"));
    // A bool parameter occupies a byte in the block and is accessed as uint8. This lets later
    // tests store 2, which a C++ bool could not hold.
    Block.Get<uint8>("bFlag") = 1;
    Block.Get<int32>("Count") = -42;
    Block.Get<float>("Scale") = 1.5f;
    // 250 does not fit a signed byte, so it would come back changed if the byte were treated as
    // signed on the way.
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

    // Counts the calls as well, since the Last... fields would look the same after a second run.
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

// Numbers goes in as {1} and comes back as {1, -7}, so the function works on what the caller
// passed and does not start from an empty array. The other outputs are left at their initial
// values and must be overwritten.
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
    // A raw copy of the entire parameter area. Comparing bytes is stricter than comparing values:
    // a flag rewritten from 2 to 1 would still read as true, but would show up here.
    std::vector<uint8> Before(static_cast<const uint8*>(Block.GetData()),
                              static_cast<const uint8*>(Block.GetData()) + Function->ParmsSize);

    ASSERT_TRUE(CallFunctionByName(Target, "ReadConstants", Block.GetData()));

    // A tolerance of 0 demands the exact transform, with no rounding picked up on the way.
    EXPECT_TRUE(Target->LastTransform.Equals(Transform, 0.0f));
    EXPECT_EQ(Target->LastObject, Other);
    EXPECT_TRUE(Target->LastFlag);
    EXPECT_EQ(Target->LastNumbers, (TArray<int32>{5, 6}));
    const std::vector<uint8> After(static_cast<const uint8*>(Block.GetData()),
                                   static_cast<const uint8*>(Block.GetData()) + Function->ParmsSize);
    EXPECT_EQ(Before, After);
}

// The function negates its input, so a result of 0 shows that 2 was taken as true. Code that
// accepted only 1 as true would return 1.
TEST_F(CallByNameTest, ABoolByteOfTwoArrivesAsTrue)
{
    FParamBlock Block(Find("Negate?"));
    Block.Get<uint8>("bFlag") = 2;

    ASSERT_TRUE(CallFunctionByName(Target, "Negate?", Block.GetData()));

    EXPECT_EQ(Block.Get<uint8>("ReturnValue"), 0);
}

// The function leaves its output alone, and the byte must still be 2 afterwards. Writing every
// bool output back regardless would turn it into 1.
TEST_F(CallByNameTest, AnUntouchedBoolOutputKeepsItsByte)
{
    FParamBlock Block(Find("KeepOutput"));
    Block.Get<uint8>("bUntouched") = 2;

    ASSERT_TRUE(CallFunctionByName(Target, "KeepOutput", Block.GetData()));

    EXPECT_EQ(Target->Calls, 1);
    EXPECT_EQ(Block.Get<uint8>("bUntouched"), 2);
}

// The base class adds and the derived one multiplies, so 3 and 4 give 7 or 12 and the result tells
// which body ran.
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
        EXPECT_TRUE(CallFunctionByName(Case.Object, "Add", Block.GetData()));
        EXPECT_EQ(Block.Get<int32>("ReturnValue"), Case.Expected) << Case.Object->GetName();
    }
    // The derived class has no entry of its own for "Add", although FindFunction above found one
    // for it. The inherited entry is therefore the one called, and the override is reached through
    // the object.
    EXPECT_EQ(Derived->GetClass()->FindFunctionByName("Add", false), nullptr);
}

TEST_F(CallByNameTest, MisuseIsLoggedAndNothingIsCalled)
{
    // Has an explicit name, which keeps its path in the message fixed and independent of the
    // numbering of unnamed objects.
    UObject* Pending = NewObject<UCallTarget>(nullptr, "Pending");
    Pending->MarkPendingKill();
    struct FCase
    {
        UObject* Object;
        const char* Function;
        const char* Expected;
    };
    // Covers an unknown name, a null object and an object pending destruction. The last two use a
    // function that does exist, so the object alone is the reason for refusal.
    const FCase Cases[] = {
        {Target, "NoSuchFunction",
         "Cannot call 'NoSuchFunction' on /Engine/Transient.CallTarget_0: class CallTarget has no function of that name"},
        {nullptr, "Add", "Cannot call 'Add': the object is null"},
        {Pending, "Add", "Cannot call 'Add': the object is pending destruction (/Engine/Transient.Pending)"},
    };
    for (const FCase& Case : Cases)
    {
        // A new capture for each case, so the expected count of one line is not affected by the
        // cases before it.
        FScopedLogCapture Log;
        EXPECT_FALSE(CallFunctionByName(Case.Object, Case.Function, nullptr));
        EXPECT_EQ(Log.Lines().Num(), 1);
        // Lines()[0] may be read only if there is a line; continuing lets the remaining cases run.
        if (Log.Lines().Num() != 1)
        {
            continue;
        }
        EXPECT_EQ(Log.Lines()[0].Text, Case.Expected);
        EXPECT_EQ(Log.Lines()[0].Verbosity, ELogVerbosity::Error);
        EXPECT_EQ(Log.Lines()[0].Category, FName("LogScript"));
    }
    // The log alone does not prove a refusal, so both objects must also show that no call reached
    // them.
    EXPECT_EQ(Target->Calls, 0);
    EXPECT_EQ(static_cast<UCallTarget*>(Pending)->Calls, 0);
}

// Hands the function straight to ProcessEvent, which skips the lookup by name. Plain is a bare
// UObject without the members of UCallTarget, so running the function on it would touch memory
// that is not there. ProcessEvent returns nothing, which leaves the log as the evidence.
TEST_F(CallByNameTest, AFunctionOfAnotherClassIsRefused)
{
    UObject* Plain = NewObject<UObject>(nullptr, "Plain");
    FScopedLogCapture Log;

    Plain->ProcessEvent(Find("Add"), nullptr);

    ASSERT_EQ(Log.Lines().Num(), 1);
    EXPECT_EQ(Log.Lines()[0].Text,
              "ProcessEvent: '/Script/ObjectTests.CallTarget:Add' is not a function of /Engine/Transient.Plain (class Object); not called");
}

// A default object takes pure calls only: anything else could change what new objects start from.
TEST_F(CallByNameTest, ADefaultObjectTakesOnlyPureCalls)
{
    auto* Default = static_cast<UCallTarget*>(UCallTarget::StaticClass()->GetDefaultObject());
    // One capture spans both calls: the refused one adds a line, and the accepted one must not add
    // a second.
    FScopedLogCapture Log;
    FParamBlock Sum(Find("Add"));
    Default->ProcessEvent(Find("Add"), Sum.GetData());
    // Shows that "Add" was stopped before its body ran.
    EXPECT_EQ(Default->Calls, 0);
    ASSERT_EQ(Log.Lines().Num(), 1);
    EXPECT_EQ(Log.Lines()[0].Text,
              "ProcessEvent: /Script/ObjectTests.Default__CallTarget is a default object; 'Add' could change it and is not called");
    EXPECT_EQ(Log.Lines()[0].Verbosity, ELogVerbosity::Error);

    FParamBlock Negation(Find("Negate?"));
    Negation.Get<uint8>("bFlag") = 1;
    Default->ProcessEvent(Find("Negate?"), Negation.GetData());
    // The pure function does run, and it counts itself like the others, so Calls goes from 0 to 1.
    EXPECT_EQ(Default->Calls, 1);
    EXPECT_EQ(Negation.Get<uint8>("ReturnValue"), 0);
    EXPECT_EQ(Log.Lines().Num(), 1);
}

// The rule also covers arguments. Target is an ordinary object, but the default object in 'Object'
// could be changed through the pointer, so the call is refused before it starts.
TEST_F(CallByNameTest, ADefaultObjectGivenToAFunctionThatCouldChangeItIsRefused)
{
    FParamBlock Block(Find("TakeInputs"));
    Block.Get<UObject*>("Object") = UCallTarget::StaticClass()->GetDefaultObject();
    FScopedLogCapture Log;
    EXPECT_FALSE(CallFunctionByName(Target, "TakeInputs", Block.GetData()));
    EXPECT_EQ(Target->Calls, 0);
    ASSERT_EQ(Log.Lines().Num(), 1);
    EXPECT_EQ(Log.Lines()[0].Text, "Cannot call 'TakeInputs' on /Engine/Transient.CallTarget_0: its parameter 'Object' holds a "
                                   "default object, which only static and pure functions are given");
}

// Passing no block is allowed even for a function with many inputs. It then sees false, 0, null
// and an empty string, as if the caller had supplied a fresh block.
TEST_F(CallByNameTest, ANullBlockIsReplacedByZeroedParameters)
{
    ASSERT_TRUE(CallFunctionByName(Target, "TakeInputs", nullptr));

    EXPECT_EQ(Target->Calls, 1);
    EXPECT_FALSE(Target->LastFlag);
    EXPECT_EQ(Target->LastCount, 0);
    EXPECT_EQ(Target->LastObject, nullptr);
    EXPECT_TRUE(Target->LastText.empty());
}
// --- Calls from a script's code ---

// The code of one call: an expression per parameter, then the end of the parameter list, then
// whatever the script does next.
FScriptExpression Variable(void* Value)
{
    // Carries only an untyped address. The value must outlive the call, and its type must match
    // the parameter at the same position.
    return {FScriptExpression::EKind::Variable, Value};
}
// Has the same layout as Variable; the kind decides whether an output may be stored at the
// address, as OutputsFromCodeReachTheCallersVariablesNotItsLiterals shows.
FScriptExpression Literal(void* Value)
{
    return {FScriptExpression::EKind::Literal, Value};
}
// A default-constructed expression marks the end of a parameter list.
constexpr FScriptExpression EndOfParameters{};

// Nothing in the code names a parameter, so the order of the expressions is what assigns them.
// Literals and variables are mixed to show that inputs are read alike from both.
TEST_F(CallByNameTest, ParametersFromCodeArriveInOrderWhateverTheExpression)
{
    uint8 Flag = 2;
    int32 Count = -42;
    float Scale = 1.5f;
    uint8 Byte = 250;
    ETestChoice Choice = ETestChoice::Second;
    UObject* Object = Other;
    TSubclassOf<UObject> Class = UCallTargetDerived::StaticClass();
    TArray<int32> Numbers{3, 1, 4};
    FVector Point(1.0f, -2.0f, 0.5f);
    FText Label = FText::FromString("Label");
    FString Text = "some text";
    FName Name("SomeName");
    FTestHolder Holder{Other, 9};
    // Thirteen parameters fill indexes 0 to 12, followed by an end marker at 13. The second
    // marker, at 14, stands for whatever comes next in the script, so that reading too far can be
    // noticed.
    const FScriptExpression Code[] = {Literal(&Flag),   Variable(&Count),  Literal(&Scale), Variable(&Byte),    Literal(&Choice),
                                      Variable(&Object), Literal(&Class),  Variable(&Numbers), Literal(&Point), Variable(&Label),
                                      Literal(&Text),   Variable(&Name),   Literal(&Holder),  EndOfParameters,  EndOfParameters};
    UFunction* Function = Find("TakeInputs");
    // No parameter block is given to the frame, so the expressions in Code are the source of the
    // arguments.
    FFrame Stack(Target, Function, nullptr, Code);

    Function->Invoke(Target, Stack);

    EXPECT_EQ(Target->Calls, 1);
    EXPECT_TRUE(Target->LastFlag) << "a bool byte of 2 arrives as true";
    EXPECT_EQ(Target->LastCount, -42);
    EXPECT_EQ(Target->LastScale, 1.5f);
    EXPECT_EQ(Target->LastByte, 250);
    EXPECT_EQ(Target->LastChoice, ETestChoice::Second);
    EXPECT_EQ(Target->LastObject, Other);
    EXPECT_EQ(Target->LastClass, UCallTargetDerived::StaticClass());
    EXPECT_EQ(Target->LastNumbers, (TArray<int32>{3, 1, 4}));
    EXPECT_EQ(Target->LastPoint, FVector(1.0f, -2.0f, 0.5f));
    EXPECT_EQ(Target->LastLabel.ToString(), "Label");
    EXPECT_EQ(Target->LastText, "some text");
    EXPECT_EQ(Target->LastName, FName("SomeName"));
    EXPECT_EQ(Target->LastHolder, (FTestHolder{Other, 9}));
    // The marker at 13 has to be consumed and the one at 14 left for the script. Stopping earlier
    // or later would make the script continue at the wrong place.
    EXPECT_EQ(Stack.Code, &Code[14]) << "the frame moves past the end of the parameter list, no further";
    EXPECT_EQ(Numbers, (TArray<int32>{3, 1, 4})) << "inputs are the function's own copies";
}

// Runs the same call twice. The function fills its outputs both times, but only variables may
// receive them; a literal is part of the script's code and has to keep its value for the next run.
TEST_F(CallByNameTest, OutputsFromCodeReachTheCallersVariablesNotItsLiterals)
{
    // Outputs passed as variables of the caller, then the same outputs passed as literals.
    struct FOutputs
    {
        // The initial values differ from what the function writes, so an output that never arrives
        // cannot pass for one that did.
        uint8 Flag = 0;
        int32 Count = 0;
        float Scale = 0.0f;
        uint8 Byte = 0;
        ETestChoice Choice = ETestChoice::First;
        UObject* Object = nullptr;
        TSubclassOf<UObject> Class;
        // Not empty, so the variable pass ends with {1, -7} and the literal pass with the original
        // {1}.
        TArray<int32> Numbers{1};
        FVector Point;
        FText Label;
        FString Text;
        FName Name;
    };
    for (const bool bVariables : {true, false})
    {
        SCOPED_TRACE(bVariables ? "variables" : "literals");
        // Created anew in each pass, so values written in the first cannot be mistaken for results
        // of the second.
        FOutputs Out;
        const auto Expression = [bVariables](void* Value) { return bVariables ? Variable(Value) : Literal(Value); };
        const FScriptExpression Code[] = {Expression(&Out.Flag),    Expression(&Out.Count), Expression(&Out.Scale),
                                          Expression(&Out.Byte),    Expression(&Out.Choice), Expression(&Out.Object),
                                          Expression(&Out.Class),   Expression(&Out.Numbers), Expression(&Out.Point),
                                          Expression(&Out.Label),   Expression(&Out.Text),  Expression(&Out.Name),
                                          EndOfParameters};
        UFunction* Function = Find("FillOutputs");
        FFrame Stack(Target, Function, nullptr, Code);

        Function->Invoke(Target, Stack);

        // Target is shared by the two passes, so the count reaches 2. This proves that the
        // function ran with literals too and that its outputs were dropped.
        EXPECT_EQ(Target->Calls, bVariables ? 1 : 2);
        EXPECT_EQ(Out.Flag, bVariables ? 1 : 0);
        EXPECT_EQ(Out.Count, bVariables ? -7 : 0);
        EXPECT_EQ(Out.Scale, bVariables ? 0.25f : 0.0f);
        EXPECT_EQ(Out.Byte, bVariables ? 200 : 0);
        EXPECT_EQ(Out.Choice, bVariables ? ETestChoice::Third : ETestChoice::First);
        EXPECT_EQ(Out.Object, bVariables ? Target : nullptr);
        EXPECT_EQ(Out.Class.Get(), bVariables ? UCallTarget::StaticClass() : nullptr);
        EXPECT_EQ(Out.Numbers, bVariables ? (TArray<int32>{1, -7}) : (TArray<int32>{1}));
        EXPECT_EQ(Out.Point, bVariables ? FVector(1.0f, 2.0f, 3.0f) : FVector());
        EXPECT_EQ(Out.Label.ToString(), bVariables ? "Filled" : "");
        EXPECT_EQ(Out.Text, bVariables ? "filled" : "");
        EXPECT_EQ(Out.Name, bVariables ? FName("Filled") : FName());
    }
}

// The function object comes from the base class, while the frame and the call use the derived
// object. The result of 12 instead of 7 shows that the object selects the body.
TEST_F(CallByNameTest, ACallFromCodeRunsTheOverrideAndReturnsIntoTheBlock)
{
    UCallTarget* Derived = NewObject<UCallTargetDerived>(nullptr);
    int32 A = 3;
    int32 B = 4;
    const FScriptExpression Code[] = {Literal(&A), Variable(&B), EndOfParameters};
    UFunction* Function = Find("Add");
    // Receives the return value, for which the expression list has no entry. Its own A and B stay
    // 0, because the arguments come from Code.
    FParamBlock Result(Function);
    FFrame Stack(Derived, Function, Result.GetData(), Code);

    Function->Invoke(Derived, Stack);

    EXPECT_EQ(Result.Get<int32>("ReturnValue"), 3 * 4);
    EXPECT_EQ(Result.Get<int32>("A"), 0) << "parameters read from code leave the block alone";
}

TEST_F(CallByNameTest, AConstantReferenceFromCodeIsTheCallersVariableLeftAsItWas)
{
    FTransform Transform(FRotator(10.0f, 20.0f, 30.0f), FVector(1.0f, 2.0f, 3.0f));
    UObject* Object = Other;
    uint8 Flag = 2;
    TArray<int32> Numbers{5, 6};
    // Mixes a literal among the variables, so reading through a constant reference is tested for
    // both kinds.
    const FScriptExpression Code[] = {Variable(&Transform), Variable(&Object), Literal(&Flag), Variable(&Numbers), EndOfParameters};
    UFunction* Function = Find("ReadConstants");
    FFrame Stack(Target, Function, nullptr, Code);

    Function->Invoke(Target, Stack);

    EXPECT_TRUE(Target->LastTransform.Equals(Transform, 0.0f));
    EXPECT_EQ(Target->LastObject, Other);
    EXPECT_TRUE(Target->LastFlag);
    EXPECT_EQ(Target->LastNumbers, (TArray<int32>{5, 6}));
    // Still 2, not 1: the byte was read as true without being normalised in the caller's storage.
    EXPECT_EQ(Flag, 2);
    EXPECT_EQ(Numbers, (TArray<int32>{5, 6}));
}
} // namespace
