// Every value form a script writes, read into a property and printed back.

#include "CaseName.h"
#include "RunnerTestFixture.h"

#include "Runner/ValueText.h"

#include <limits>

namespace
{
struct FValueCase
{
    const char* Property;
    const char* Written;
    const char* Printed;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FValueCase& Case, std::ostream* Out)
{
    *Out << Case.Property << "=" << Case.Written;
}

class ValueFormTest : public RunnerTest, public ::testing::WithParamInterface<FValueCase>
{
};

TEST_P(ValueFormTest, ReadsAndPrintsBack)
{
    const FValueCase& Case = GetParam();
    const FString Script = FString("spawn p RunnerProbe_C\n") + "set p " + Case.Property + "=" + Case.Written + "\n" +
                           "get p " + Case.Property + "\n";
    EXPECT_PLAYS(Script, ExitPassed);
    EXPECT_EQ(OutText(), FString("p.") + Case.Property + " = " + Case.Printed + "\n");
}

TEST_P(ValueFormTest, PrintedFormReadsBackToTheSameValue)
{
    const FValueCase& Case = GetParam();
    const FString Script = FString("spawn p RunnerProbe_C\n") + "set p " + Case.Property + "=" + Case.Written + "\n" +
                           "expect p " + Case.Property + " = " + Case.Printed + "\n";
    EXPECT_PLAYS(Script, ExitPassed);
}

INSTANTIATE_TEST_SUITE_P(Forms, ValueFormTest,
    ::testing::Values(
        FValueCase{"bFlag", "true", "true"},
        FValueCase{"bFlag", "false", "false"},
        FValueCase{"Count", "42", "42"},
        FValueCase{"Count", "-7", "-7"},
        FValueCase{"Count", "2147483647", "2147483647"},
        FValueCase{"Count", "-2147483648", "-2147483648"},
        FValueCase{"Scale", "1", "1"},
        FValueCase{"Scale", "0.1", "0.1"},
        FValueCase{"Scale", "-2.5e-3", "-0.0025"},
        FValueCase{"Scale", "3.0518509e-05", "3.051851e-05"},
        FValueCase{"Scale", "1e10", "1e+10"},
        // The nearest float: 2^24 + 1 has none of its own.
        FValueCase{"Scale", "16777217", "16777216"},
        FValueCase{"Byte", "0", "0"},
        FValueCase{"Byte", "255", "255"},
        FValueCase{"SpawnMode", "SpawnInRadius", "SpawnInRadius"},
        FValueCase{"SpawnMode", "NewEnumerator4", "SpawnOnPickUp"},
        FValueCase{"SpawnMode", "E_Spawn::NewEnumerator1", "SpawnInRadius"},
        FValueCase{"SpawnMode", "0", "SpawnOnEventBeginPlay"},
        FValueCase{"SpawnMode", "\"SpawnOnPickUp\"", "SpawnOnPickUp"},
        FValueCase{"SpawnMode", "E_MAX", "\"E MAX\""},
        FValueCase{"SpawnMode", "\"E MAX\"", "\"E MAX\""},
        FValueCase{"SpawnMode", "3", "\"E MAX\""},
        // A byte without an enumerator: the "any other value" of the functions that switch on it.
        FValueCase{"SpawnMode", "7", "7"},
        FValueCase{"SpawnMode", "255", "255"},
        FValueCase{"Modes", "[9,SpawnInRadius]", "[9,SpawnInRadius]"},
        FValueCase{"AnimationMode", "200", "200"},
        FValueCase{"Resolution", "2048x2048", "2048x2048"},
        FValueCase{"Resolution", "0", "1024x1024"},
        FValueCase{"AnimationMode", "AnimationSingleNode", "AnimationSingleNode"},
        FValueCase{"AnimationMode", "2", "AnimationCustomMode"},
        FValueCase{"Tag", "\"Hello\"", "\"Hello\""},
        FValueCase{"Label", "\"two words\"", "\"two words\""},
        FValueCase{"Label", "\"say \\\"hi\\\" \\\\ bye\"", "\"say \\\"hi\\\" \\\\ bye\""},
        FValueCase{"Label", "\"\"", "\"\""},
        FValueCase{"Caption", "\"Shown text\"", "\"Shown text\""},
        FValueCase{"Other", "none", "none"},
        FValueCase{"Other", "p", "RunnerProbe_C_0"},
        FValueCase{"Other", "RunnerProbe_C_0", "RunnerProbe_C_0"},
        FValueCase{"Other", "p.Mesh", "Mesh"},
        FValueCase{"Partner", "p", "RunnerProbe_C_0"},
        FValueCase{"ActorClass", "Actor", "Actor"},
        FValueCase{"ActorClass", "/Script/Engine.Actor", "Actor"},
        FValueCase{"ActorClass", "RunnerProbe_C", "RunnerProbe_C"},
        FValueCase{"ActorClass", "/Game/RunnerTests/RunnerProbe.RunnerProbe_C", "RunnerProbe_C"},
        FValueCase{"ActorClass", "none", "none"},
        FValueCase{"Numbers", "[]", "[]"},
        FValueCase{"Numbers", "[1,2,3]", "[1,2,3]"},
        FValueCase{"Numbers", "[ 4 , -5 ]", "[4,-5]"},
        FValueCase{"Children", "[p,none]", "[RunnerProbe_C_0,none]"},
        FValueCase{"Modes", "[SpawnOnPickUp,0]", "[SpawnOnPickUp,SpawnOnEventBeginPlay]"},
        FValueCase{"Points", "[(1,2,3),(4,5,6)]", "[(1,2,3),(4,5,6)]"},
        FValueCase{"Location", "(1,2,3)", "(1,2,3)"},
        FValueCase{"Location", "(0.5, -1e-3, 100)", "(0.5,-0.001,100)"},
        FValueCase{"Rotation", "(10,20,30)", "(10,20,30)"},
        FValueCase{"Placement", "(1,2,3;0,0,90;1,1,2)", "(1,2,3;0,0,90;1,1,2)"},
        FValueCase{"Tint", "(1,0.5,0.25,1)", "(1,0.5,0.25,1)"},
        FValueCase{"Argument", "(\"Amount\",Int,\"five\",5,0.5,0)", "(\"Amount\",Int,\"five\",5,0.5,0)"},
        FValueCase{"Timer", "unset", "unset"},
        FValueCase{"Timers", "[unset,p.Timer]", "[unset,unset]"}),
    FCaseName());

TEST_F(RunnerTest, AnObjectOutsideTheLevelPrintsByItsEngineName)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C Other=/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover.SK_Cover\nget p Other\n", ExitPassed);
    EXPECT_EQ(OutText(), "p.Other = SK_Cover\n");
}

struct FValueErrorCase
{
    const char* Assignment;
    const char* Message;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FValueErrorCase& Case, std::ostream* Out)
{
    *Out << Case.Assignment;
}

class ValueErrorTest : public RunnerTest, public ::testing::WithParamInterface<FValueErrorCase>
{
};

TEST_P(ValueErrorTest, StopsTheScriptAtTheLineAndChangesNothing)
{
    const FValueErrorCase& Case = GetParam();
    const FString Script = FString("spawn p RunnerProbe_C\n") + "set p Count=5 " + Case.Assignment + "\n" + "get p Count\n";
    EXPECT_PLAYS(Script, ExitScriptError);
    EXPECT_TRUE(ReportedError(2, Case.Message)) << ErrText();
    EXPECT_EQ(OutText(), "");
    // The line's first assignment, which was good, was not made either.
    EXPECT_EQ(Named<ARunnerProbe>("p")->Count, 0);
}

INSTANTIATE_TEST_SUITE_P(Values, ValueErrorTest,
    ::testing::Values(
        FValueErrorCase{"bFlag=yes", "bFlag (bool): expected true or false, got 'yes'"},
        FValueErrorCase{"bFlag=", "bFlag (bool): expected true or false, got nothing"},
        FValueErrorCase{"Scale=abc", "Scale (float): expected a float, got 'abc'"},
        FValueErrorCase{"Scale=1e50", "Scale (float): expected a float, got '1e50'"},
        FValueErrorCase{"Byte=256", "Byte (byte): expected an integer from 0 to 255, got '256'"},
        FValueErrorCase{"Byte=-1", "Byte (byte): expected an integer from 0 to 255, got '-1'"},
        FValueErrorCase{"Numbers=[1,2.5]", "Numbers (array of int32): element 1: expected a 32-bit integer, got '2.5'"},
        FValueErrorCase{"Numbers=[1,2147483648]", "element 1: expected a 32-bit integer, got '2147483648'"},
        FValueErrorCase{"Numbers=1,2", "Numbers (array of int32): expected an array [a,b,...], got '1,2'"},
        FValueErrorCase{"SpawnMode=Sometimes", "SpawnMode (E_Spawn): E_Spawn has no enumerator 'Sometimes'"},
        FValueErrorCase{"SpawnMode=256", "SpawnMode (E_Spawn): E_Spawn values are bytes: '256' is not from 0 to 255"},
        FValueErrorCase{"SpawnMode=-1", "E_Spawn values are bytes: '-1' is not from 0 to 255"},
        FValueErrorCase{"SpawnMode=99999999999999999999", "E_Spawn values are bytes: '99999999999999999999' is not"},
        FValueErrorCase{"Modes=[0,256]", "Modes (array of E_Spawn): element 1: E_Spawn values are bytes: '256'"},
        FValueErrorCase{"AnimationMode=256", "AnimationMode (EAnimationMode): EAnimationMode values are bytes"},
        FValueErrorCase{"SpawnMode=7.5", "E_Spawn has no enumerator '7.5'"},
        FValueErrorCase{"SpawnMode=spawninradius", "E_Spawn has no enumerator 'spawninradius'"},
        FValueErrorCase{"AnimationMode=Blueprint", "AnimationMode (EAnimationMode): EAnimationMode has no enumerator 'Blueprint'"},
        FValueErrorCase{"Label=unquoted", "Label (string): expected a string in double quotes, got 'unquoted'"},
        FValueErrorCase{"Caption=\"a\"b", "Caption (text): expected a string in double quotes"},
        FValueErrorCase{"Tag=Word", "Tag (name): expected a string in double quotes, got 'Word'"},
        FValueErrorCase{"Other=nobody", "Other (Object reference): unknown target 'nobody'"},
        FValueErrorCase{"Partner=p.Mesh", "Partner (RunnerProbe_C reference): 'p.Mesh' is a SkeletalMeshComponent, not a RunnerProbe_C"},
        FValueErrorCase{"Other=p.Location", "Other (Object reference): 'p.Location' is a Vector, not an object"},
        FValueErrorCase{"ActorClass=Nope_C", "ActorClass (class of Actor): unknown class 'Nope_C'"},
        FValueErrorCase{"ActorClass=TextBlock", "ActorClass (class of Actor): class TextBlock is not derived from Actor"},
        FValueErrorCase{"ActorClass=/Game/Nowhere.Nothing", "no class at '/Game/Nowhere.Nothing'"},
        FValueErrorCase{"ActorClass=/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover.SK_Cover", "'/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover.SK_Cover' is a SkeletalMesh, not a class"},
        FValueErrorCase{"Location=(1,2)", "Location (Vector): expected a Vector (X,Y,Z), got '(1,2)'"},
        FValueErrorCase{"Location=1,2,3", "Location (Vector): expected a Vector (X,Y,Z), got '1,2,3'"},
        FValueErrorCase{"Location=(1,2,z)", "Location (Vector): Vector.Z: expected a float, got 'z'"},
        FValueErrorCase{"Points=[(1,2,3),(4,5)]", "Points (array of Vector): element 1: expected a Vector (X,Y,Z)"},
        FValueErrorCase{"Placement=(1,2,3)", "Placement (Transform): expected a transform (x,y,z;pitch,yaw,roll;sx,sy,sz), got '(1,2,3)'"},
        FValueErrorCase{"Placement=(1,2,3;4,5,6;7,8)", "expected a transform"},
        FValueErrorCase{"Argument=(\"A\",Sometimes,\"\",0,0,0)", "Argument (FormatArgumentData): FormatArgumentData.ArgumentValueType: EFormatArgumentType has no enumerator 'Sometimes'"},
        // A handle comes only from where one is held.
        FValueErrorCase{"Timer=p.Count", "Timer (TimerHandle): expected unset or a target that holds a TimerHandle: 'p.Count' is a int32, not an object or structure"},
        FValueErrorCase{"Timer=p", "Timer (TimerHandle): 'p' is a RunnerProbe_C, not a TimerHandle"},
        FValueErrorCase{"Timer=p.Location", "Timer (TimerHandle): 'p.Location' is a Vector, not a TimerHandle"},
        FValueErrorCase{"Timer=5", "expected unset or a target that holds a TimerHandle: unknown target '5'"},
        FValueErrorCase{"Timer=()", "expected unset or a target that holds a TimerHandle"},
        FValueErrorCase{"Timer=timer:1", "Timer (TimerHandle): a set timer handle cannot be written; name where one is held"},
        FValueErrorCase{"Timers=[unset,p.Scale]", "Timers (array of TimerHandle): element 1: expected unset or a target"},
        FValueErrorCase{"Nope=1", "'p' (RunnerProbe_C) has no property 'Nope'"},
        FValueErrorCase{"Count", "expected NAME=VALUE, got 'Count'"},
        FValueErrorCase{"=3", "expected NAME=VALUE, got '=3'"},
        FValueErrorCase{"Count=6", "'Count' is given twice"}),
    FCaseName());

TEST_F(RunnerTest, AnyByteReachesACalledFunctionAsThatNumber)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\n"
                 "call p ModeNumber Mode=SpawnOnPickUp\n"
                 "call p ModeNumber Mode=E_MAX\n"
                 "call p ModeNumber Mode=200\n"
                 "call p ModeNumber Mode=256\n",
                 ExitScriptError);
    EXPECT_EQ(OutText(), "p.ModeNumber -> ReturnValue=2\np.ModeNumber -> ReturnValue=3\np.ModeNumber -> ReturnValue=200\n");
    EXPECT_TRUE(ReportedError(5, "Mode (E_Spawn): E_Spawn values are bytes: '256' is not from 0 to 255")) << ErrText();
}

// Floats print as the engine writes them (LexToString), which the runner reads back.
TEST(FloatTextTest, IsTheShortestTextThatReadsBack)
{
    for (const float Value : {0.0f, -0.0f, 1.0f, 0.1f, 1.0f / 3.0f, 3.0518509e-05f, 16777216.0f, 1e-45f,
                              std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()})
    {
        const FString Text = LexToString(Value);
        float Read = 0.0f;
        ASSERT_TRUE(ReadFloatText(Text, Read)) << Text;
        EXPECT_EQ(Read, Value) << Text;
        EXPECT_LE(Text.size(), Printf("%.9g", static_cast<double>(Value)).size()) << Text;
    }
    EXPECT_EQ(LexToString(0.1f), "0.1");
    EXPECT_EQ(LexToString(-0.0f), "-0");
}
} // namespace
