// The commands of the script language, each doing what it says, and refusing what it cannot do
// without leaving anything behind.

#include "CaseName.h"
#include "RunnerTestFixture.h"

#include "Core/Math.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "UI/GameViewport.h"
#include "World/Character.h"
#include "World/World.h"

namespace
{
using CommandTest = RunnerTest;

// The probe records Count while its construction script runs. Reading 3 there, and not 0, shows
// that the values on the line were written first, and Constructions of 1 shows that setting them
// did not run the script a second time.
TEST_F(CommandTest, SpawnSetsThePropertiesBeforeTheConstructionScriptAndBeginsPlay)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C Count=3 Label=\"made\"\n", ExitPassed);
    const ARunnerProbe* Probe = Named<ARunnerProbe>("p");
    ASSERT_NE(Probe, nullptr);
    EXPECT_EQ(Probe->GetName(), "RunnerProbe_C_0");
    EXPECT_EQ(Probe->Count, 3);
    EXPECT_EQ(Probe->Label, "made");
    EXPECT_EQ(Probe->Constructions, 1);
    EXPECT_EQ(Probe->CountAtConstruction, 3);
    EXPECT_TRUE(Probe->bBegunPlay);
    EXPECT_EQ(Probe->GetActorTransform().GetLocation(), FVector::ZeroVector);
}

// A class can be given by full path as well as by short name, for a class under /Game and for a
// native one under /Script.
TEST_F(CommandTest, SpawnTakesAClassPath)
{
    EXPECT_PLAYS("spawn p /Game/RunnerTests/RunnerProbe.RunnerProbe_C\nspawn q /Script/Engine.Actor\n", ExitPassed);
    EXPECT_NE(Named<ARunnerProbe>("p"), nullptr);
    EXPECT_EQ(Named<AActor>("q")->GetClass(), AActor::StaticClass());
}

// An actor can be marked for destruction before the spawn line is over. The name is still bound to
// it, so later lines can read its properties until a collection takes it.
TEST_F(CommandTest, SpawnNamesAnActorThatDestroyedItselfWhileStarting)
{
    EXPECT_PLAYS("spawn s RunnerShortLived_C\nget s Constructions\n", ExitPassed);
    EXPECT_TRUE(Named<AActor>("s")->IsPendingKill());
    EXPECT_EQ(OutText(), "s.Constructions = 1\n");
}

// One script line and the reason expected for its refusal. The suites of refused lines below share
// it.
struct FRefusedLineCase
{
    const char* Line;
    // May be just a part of the reported reason: some cases stop in mid-sentence, such as "the
    // number of frames must be from 0 to".
    const char* Message;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FRefusedLineCase& Case, std::ostream* Out)
{
    *Out << Case.Line;
}

// A refused line stops the script with its number and the reason, and leaves no new actor.
class RefusedSpawnTest : public RunnerTest, public ::testing::WithParamInterface<FRefusedLineCase>
{
};

TEST_P(RefusedSpawnTest, LeavesNoActorBehind)
{
    StartSession();
    ASSERT_EQ(RunLine("spawn taken RunnerProbe_C", 1), ELineOutcome::Done);
    // Both counts are read after the first spawn, so a difference can come only from the refused
    // line. Counting objects as well as actors also catches parts, such as components, made for an
    // actor that was then given up.
    const int32 Actors = Session->GetHost().GetWorld()->GetActors().Num();
    const int32 Objects = GetNumObjects();
    EXPECT_EQ(RunLine(GetParam().Line, 2), ELineOutcome::ScriptError);
    EXPECT_TRUE(ReportedError(2, GetParam().Message)) << ErrText();
    EXPECT_EQ(Session->GetHost().GetWorld()->GetActors().Num(), Actors);
    EXPECT_EQ(GetNumObjects(), Objects);
}

// The cases go from the form of the line to the class, the name and the values. "Count=1
// Scale=wide" has a good value before the bad one and must still leave nothing. "Partner=p" fails
// because p is not yet a name while its own spawn line is being read.
INSTANTIATE_TEST_SUITE_P(Lines, RefusedSpawnTest,
    ::testing::Values(
        FRefusedLineCase{"spawn p", "usage: spawn NAME CLASS [PROP=VALUE ...]"},
        FRefusedLineCase{"spawn p Nope_C", "unknown class 'Nope_C'"},
        FRefusedLineCase{"spawn p RunnerThing_C", "class RunnerThing_C is not an actor class that can be spawned"},
        FRefusedLineCase{"spawn p TextBlock", "class TextBlock is not an actor class"},
        FRefusedLineCase{"spawn taken RunnerProbe_C", "the name 'taken' is already taken"},
        FRefusedLineCase{"spawn last RunnerProbe_C", "'last' is a reserved word"},
        FRefusedLineCase{"spawn player RunnerProbe_C", "'player' is a reserved word"},
        FRefusedLineCase{"spawn output RunnerProbe_C", "'output' is a reserved word"},
        FRefusedLineCase{"spawn none RunnerProbe_C", "'none' is a reserved word"},
        FRefusedLineCase{"spawn unset RunnerProbe_C", "'unset' is a reserved word"},
        FRefusedLineCase{"spawn a.b RunnerProbe_C", "'a.b' is not a name"},
        FRefusedLineCase{"spawn 9lives RunnerProbe_C", "'9lives' is not a name"},
        FRefusedLineCase{"spawn p RunnerProbe_C Count=1 Scale=wide", "Scale (float): expected a float, got 'wide'"},
        FRefusedLineCase{"spawn p RunnerProbe_C Colour=(1,2,3)", "'RunnerProbe_C' (RunnerProbe_C) has no property 'Colour'"},
        FRefusedLineCase{"spawn p RunnerProbe_C Partner=p", "unknown target 'p'"}),
    FCaseName());

// Split has two outputs, which print in the order they are declared. The question mark belongs to
// the function's name, and a static function may be called on the default object, whose path then
// opens the printed line.
TEST_F(CommandTest, CallPrintsItsOutputsInDeclarationOrder)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\n"
                 "call p Add A=2 B=3\n"
                 "call p Split Value=2.5\n"
                 "call p Describe Where=(1,2,3) Prefix=\"at \"\n"
                 "call p IsPositive? Value=-1\n"
                 "call /Game/RunnerTests/RunnerProbe.Default__RunnerProbe_C IsPositive? Value=2\n",
                 ExitPassed);
    EXPECT_EQ(OutText(), "p.Add -> ReturnValue=5\n"
                         "p.Split -> Whole=2 Fraction=0.5\n"
                         "p.Describe -> Text=\"at 1/2/3\"\n"
                         "p.IsPositive? -> ReturnValue=false\n"
                         "/Game/RunnerTests/RunnerProbe.Default__RunnerProbe_C.IsPositive? -> ReturnValue=true\n");
}

// Left-out numbers count as 0 and left-out strings as empty: Add gives 4 + 0 = 4, and Describe
// prints the zero vector with no prefix. Tock has no outputs and so prints nothing; its counter
// shows that it ran.
TEST_F(CommandTest, CallGivesParametersLeftOutTheirZeroValue)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\ncall p Add A=4\ncall p Describe\ncall p Tock\n", ExitPassed);
    EXPECT_EQ(OutText(), "p.Add -> ReturnValue=4\np.Describe -> Text=\"0/0/0\"\n");
    EXPECT_EQ(Named<ARunnerProbe>("p")->Tocks, 1);
}

// Split turns -1.25 into -1 and -0.25, which a float holds exactly, so a tolerance of 0 is enough.
// FindChild with index 1 returns c, the second child. Tock has no outputs and leaves that result
// in place, so 'last.ReturnValue' still names c two lines later.
TEST_F(CommandTest, LastHoldsTheOutputsOfTheLastCallThatHadOutputs)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\n"
                 "spawn c RunnerProbe_C Count=7\n"
                 "set p Children=[p,c]\n"
                 "call p Split Value=-1.25\n"
                 "expect last Whole = -1\n"
                 "expect last Fraction ~ -0.25 0\n"
                 "call p FindChild Index=1\n"
                 "call p Tock\n"
                 "expect last ReturnValue = c\n"
                 "get last.ReturnValue Count\n"
                 "call last.ReturnValue Add A=1 B=1\n"
                 "get last ReturnValue\n",
                 ExitPassed);
    EXPECT_NE(OutText().find("last.ReturnValue.Count = 7\n"), FString::npos) << OutText();
    // Calling Add through 'last.ReturnValue' replaces what 'last' holds. The target is resolved
    // from the old result, c, and the next line already reads the new one, 1 + 1 = 2.
    EXPECT_NE(OutText().find("last.ReturnValue.Add -> ReturnValue=2\nlast.ReturnValue = 2\n"), FString::npos) << OutText();
}

// Value is what the script gave to Split, not what Split gave back, so 'last' does not show it.
TEST_F(CommandTest, LastShowsOnlyOutputs)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\ncall p Split Value=1\nget last Value\n", ExitScriptError);
    EXPECT_TRUE(ReportedError(3, "the last call (Split) has no output 'Value'")) << ErrText();
}

TEST_F(CommandTest, LastBeforeAnyCallNamesNothing)
{
    EXPECT_PLAYS("expect last ReturnValue = 1\n", ExitScriptError);
    EXPECT_TRUE(ReportedError(1, "no call with outputs has been made yet")) << ErrText();
}

class RefusedCallTest : public RunnerTest, public ::testing::WithParamInterface<FRefusedLineCase>
{
};

TEST_P(RefusedCallTest, CallsNothing)
{
    StartSession();
    ASSERT_EQ(RunLine("spawn p RunnerProbe_C", 1), ELineOutcome::Done);
    ASSERT_EQ(RunLine("spawn gone RunnerProbe_C", 1), ELineOutcome::Done);
    ASSERT_EQ(RunLine("destroy gone", 1), ELineOutcome::Done);
    EXPECT_EQ(RunLine(GetParam().Line, 4), ELineOutcome::ScriptError);
    EXPECT_TRUE(ReportedError(4, GetParam().Message)) << ErrText();
    EXPECT_EQ(Named<ARunnerProbe>("p")->Tocks, 0);
    // A call that goes through prints its outputs, so empty output is a second sign, beside the
    // Tock counter, that no function ran.
    EXPECT_EQ(OutText(), "");
}

// Parameters are checked before the call: unknown names, outputs given as inputs, values of the
// wrong type and a name given twice. The last case names an existing property of the wrong type,
// an int32 where a timer handle is wanted.
INSTANTIATE_TEST_SUITE_P(Lines, RefusedCallTest,
    ::testing::Values(
        FRefusedLineCase{"call p", "usage: call TARGET FUNCTION [PARAM=VALUE ...]"},
        FRefusedLineCase{"call p Jump", "class RunnerProbe_C has no function 'Jump'"},
        FRefusedLineCase{"call p Tock Loudly=true", "Tock has no parameter 'Loudly'"},
        FRefusedLineCase{"call p Add ReturnValue=3", "Add has no parameter 'ReturnValue' to give: it is an output"},
        FRefusedLineCase{"call p Split Value=1 Whole=3", "Split has no parameter 'Whole' to give: it is an output"},
        FRefusedLineCase{"call p Add A=one", "A (int32): expected a 32-bit integer, got 'one'"},
        FRefusedLineCase{"call p Add A=1 A=2", "'A' is given twice"},
        FRefusedLineCase{"call nobody Tock", "unknown target 'nobody'"},
        FRefusedLineCase{"call p.Location Tock", "'p.Location' is a Vector, not an object"},
        FRefusedLineCase{"call gone Tock", "'gone' has been destroyed; nothing can be called on it"},
        FRefusedLineCase{"call /Script/Engine.Default__KismetSystemLibrary K2_IsValidTimerHandle Handle=p.Tocks",
                         "Handle (TimerHandle): expected unset or a target that holds a TimerHandle: 'p.Tocks' is a int32"}),
    FCaseName());

// Only the members named on the line change, so Y keeps its 0. A path can also lead through an
// object reference, as with p.Mesh, and then the write lands in the component itself.
TEST_F(CommandTest, SetWritesIntoStructuresAlongAPath)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\nset p.Location X=5 Z=-1\nget p Location\nset p.Mesh bHiddenInGame=true\n", ExitPassed);
    EXPECT_EQ(OutText(), "p.Location = (5,0,-1)\n");
    EXPECT_TRUE(Named<ARunnerProbe>("p")->Mesh->bHiddenInGame);
}

// A script writes only what scripts may write; reading is open to every reflected property.
class RefusedWriteTest : public RunnerTest, public ::testing::WithParamInterface<FRefusedLineCase>
{
};

// Two probes are needed because some cases try to link p to q. The checks look at every place the
// cases aim at: the two guarded properties, p's root and attachment, q's children, and the number
// of actors for the cases that spawn.
TEST_P(RefusedWriteTest, LeavesTheEngineStateAsItWas)
{
    StartSession();
    ASSERT_EQ(RunLine("spawn p RunnerProbe_C", 1), ELineOutcome::Done);
    ASSERT_EQ(RunLine("spawn q RunnerProbe_C", 1), ELineOutcome::Done);
    const ARunnerProbe* P = Named<ARunnerProbe>("p");
    const int32 Actors = Session->GetHost().GetWorld()->GetActors().Num();
    EXPECT_EQ(RunLine(GetParam().Line, 2), ELineOutcome::ScriptError);
    EXPECT_TRUE(ReportedError(2, GetParam().Message)) << ErrText();
    EXPECT_EQ(P->Unseen, 0);
    EXPECT_EQ(P->Fixed, FVector::ZeroVector);
    EXPECT_EQ(P->GetRootComponent(), P->Mesh);
    EXPECT_EQ(P->Mesh->GetAttachParent(), nullptr);
    EXPECT_TRUE(Named<ARunnerProbe>("q")->Mesh->GetAttachChildren().IsEmpty());
    EXPECT_EQ(Session->GetHost().GetWorld()->GetActors().Num(), Actors);
}

// Two different reasons are told apart: a property hidden from scripts and one that is visible but
// read-only. Protection reaches inside a structure, so p.Fixed.X is refused because of p.Fixed.
// "Count=1 Unseen=1" shows that an allowed write earlier on the line does not carry the refused
// one through.
INSTANTIATE_TEST_SUITE_P(Lines, RefusedWriteTest,
    ::testing::Values(
        FRefusedLineCase{"set p Unseen=1", "'p.Unseen' is not visible to scripts, so they may not write it"},
        FRefusedLineCase{"set p Fixed=(1,2,3)", "'p.Fixed' is read-only to scripts: the engine keeps it"},
        FRefusedLineCase{"set p.Fixed X=1", "'p.Fixed.X' lies in a property that scripts may not write"},
        FRefusedLineCase{"set p Count=1 Unseen=1", "'p.Unseen' is not visible to scripts"},
        FRefusedLineCase{"set p.Mesh AttachParent=q.Mesh", "'p.Mesh.AttachParent' is read-only to scripts"},
        FRefusedLineCase{"set q.Mesh AttachChildren=[p.Mesh]", "'q.Mesh.AttachChildren' is read-only to scripts"},
        FRefusedLineCase{"set p RootComponent=none", "'p.RootComponent' is read-only to scripts"},
        FRefusedLineCase{"set p Owner=q", "'p.Owner' is read-only to scripts"},
        FRefusedLineCase{"spawn r RunnerProbe_C Unseen=1", "'RunnerProbe_C.Unseen' is not visible to scripts"},
        FRefusedLineCase{"spawn r RunnerProbe_C Fixed=(1,2,3)", "'RunnerProbe_C.Fixed' is read-only to scripts"}),
    FCaseName());

TEST_F(CommandTest, WhatScriptsMayNotWriteTheyStillRead)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\nget p Unseen\nexpect p Fixed = (0,0,0)\nexpect p RootComponent = p.Mesh\n", ExitPassed);
    EXPECT_EQ(OutText(), "p.Unseen = 0\n");
}

// The output repeats the target in the script's own words: p and RunnerProbe_C_0 are the same
// actor, yet each line shows the name it was asked with.
TEST_F(CommandTest, GetPrintsTheTargetAsWritten)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C Count=2\nget p Count\nget RunnerProbe_C_0 Count\nget p.Mesh bHiddenInGame\n", ExitPassed);
    EXPECT_EQ(OutText(), "p.Count = 2\nRunnerProbe_C_0.Count = 2\np.Mesh.bHiddenInGame = false\n");
}

// A failed expectation is not an error. It is written to the normal output, the script runs on,
// and the failure shows in the exit code at the end.
TEST_F(CommandTest, AFailedExpectationIsReportedAndTheScriptGoesOn)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C Count=2 Location=(1,2,3)\n"
                 "expect p Count = 3\n"
                 "expect p Location ~ (1,2,3.5) 0.25\n"
                 "expect p Count = 2\n"
                 "expect p Count != 2\n"
                 "set p Count=9\n",
                 ExitExpectationFailed);
    EXPECT_EQ(OutText(), "line 2: expected p.Count = 3, got 2\n"
                         "line 3: expected p.Location ~ (1,2,3.5) within 0.25, got (1,2,3)\n"
                         "line 5: expected p.Count != 2, got 2\n");
    EXPECT_EQ(Named<ARunnerProbe>("p")->Count, 9);
}

// A property, the value it is set to and the value it is compared with, all as script text so that
// parsing is tested along with comparing.
struct FComparisonCase
{
    const char* Property;
    const char* Value;
    const char* Other;
    bool bEqual;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FComparisonCase& Case, std::ostream* Out)
{
    *Out << Case.Property << "=" << Case.Value << " against " << Case.Other;
}

// `=` holds exactly where `!=` does not.
class ComparisonTest : public RunnerTest, public ::testing::WithParamInterface<FComparisonCase>
{
};

// Both operators run against the same stored value in one session, and exactly one of the two
// lines must hold. A value that made both hold or both fail would show up here.
TEST_P(ComparisonTest, EqualAndUnequalAreOpposites)
{
    const FComparisonCase& Case = GetParam();
    StartSession();
    ASSERT_EQ(RunLine("spawn p RunnerProbe_C"), ELineOutcome::Done);
    ASSERT_EQ(RunLine(FString("set p ") + Case.Property + "=" + Case.Value), ELineOutcome::Done) << ErrText();
    const FString Compared = FString("expect p ") + Case.Property;
    EXPECT_EQ(RunLine(Compared + " = " + Case.Other), Case.bEqual ? ELineOutcome::Done : ELineOutcome::ExpectationFailed);
    EXPECT_EQ(RunLine(Compared + " != " + Case.Other), Case.bEqual ? ELineOutcome::ExpectationFailed : ELineOutcome::Done);
}

// Enumeration values may be written as a number or by entry name, so 2 equals SpawnOnPickUp.
// Strings differ by case, and arrays by length even when the shorter is the start of the longer.
// The right-hand side may also name a property, as p.Timer does.
INSTANTIATE_TEST_SUITE_P(Values, ComparisonTest,
    ::testing::Values(
        FComparisonCase{"Count", "3", "3", true},
        FComparisonCase{"Count", "3", "-3", false},
        FComparisonCase{"Scale", "0.1", "0.1", true},
        // The next float up.
        FComparisonCase{"Scale", "0.1", "0.10000001", false},
        FComparisonCase{"SpawnMode", "2", "SpawnOnPickUp", true},
        FComparisonCase{"SpawnMode", "7", "8", false},
        FComparisonCase{"Label", "\"a\"", "\"A\"", false},
        FComparisonCase{"Caption", "\"shown\"", "\"shown\"", true},
        FComparisonCase{"Other", "p", "none", false},
        FComparisonCase{"Numbers", "[1,2]", "[1,2]", true},
        FComparisonCase{"Numbers", "[1,2]", "[1,2,3]", false},
        FComparisonCase{"Location", "(1,2,3)", "(1,2,3.5)", false},
        FComparisonCase{"Timer", "unset", "unset", true},
        FComparisonCase{"Timer", "unset", "p.Timer", true}),
    FCaseName());

// The value a property gets at spawn, and the value and tolerance it is then measured against.
// They stay strings because the test joins them into a script.
struct FNearCase
{
    const char* Property;
    const char* Value;
    const char* Expected;
    const char* Tolerance;
    bool bHolds;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FNearCase& Case, std::ostream* Out)
{
    *Out << Case.Property << "=" << Case.Value << " near " << Case.Expected << " within " << Case.Tolerance;
}

class NearExpectationTest : public RunnerTest, public ::testing::WithParamInterface<FNearCase>
{
};

TEST_P(NearExpectationTest, HoldsWithinTheTolerance)
{
    const FNearCase& Case = GetParam();
    const FString Script = FString("spawn p RunnerProbe_C ") + Case.Property + "=" + Case.Value + "\n" + "expect p " +
                           Case.Property + " ~ " + Case.Expected + " " + Case.Tolerance + "\n";
    EXPECT_PLAYS(Script, Case.bHolds ? ExitPassed : ExitExpectationFailed);
}

// The tolerance itself still counts as near: 1.5 and 1.75 are exactly 0.25 apart. Vectors are
// compared member by member: (1.1,1.9,3) is about 0.141 away from (1,2,3) in a straight line, but
// no member is off by more than 0.1, so 0.11 is enough. Arrays of different length do not match,
// however wide the tolerance.
INSTANTIATE_TEST_SUITE_P(Tolerances, NearExpectationTest,
    ::testing::Values(
        FNearCase{"Scale", "1.5", "1.5", "0", true},
        FNearCase{"Scale", "1.5", "1.75", "0.25", true},
        FNearCase{"Scale", "1.5", "1.76", "0.25", false},
        FNearCase{"Scale", "-1", "1", "1.5", false},
        FNearCase{"Location", "(1,2,3)", "(1.1,1.9,3)", "0.11", true},
        FNearCase{"Location", "(1,2,3)", "(1,2,3.2)", "0.1", false},
        FNearCase{"Rotation", "(0,90,0)", "(0,90.001,0)", "0.01", true},
        FNearCase{"Tint", "(1,1,1,1)", "(1,1,1,0.5)", "0.25", false},
        FNearCase{"Points", "[(1,1,1)]", "[(1,1,1.01)]", "0.1", true},
        FNearCase{"Points", "[(1,1,1)]", "[(1,1,1),(1,1,1)]", "1", false},
        FNearCase{"Placement", "(1,2,3;0,90,0;1,1,1)", "(1,2,3;0,90,0;1,1,1)", "0.0001", true},
        FNearCase{"Placement", "(1,2,3;0,90,0;1,1,1)", "(1,2,3;0,95,0;1,1,1)", "0.0001", false}),
    FCaseName());

// In C++ a NaN is unequal even to itself, so a plain float comparison could not confirm one.
// Scripts treat two NaNs as equal, also as members of a vector: in the last line the NaNs pair up
// and 3 against 3.5 lies within 1.
TEST_F(CommandTest, NotANumberComparesAsItself)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C Scale=nan Location=(1,nan,3)\n"
                 "expect p Scale = nan\n"
                 "expect p Scale ~ nan 0\n"
                 "expect p Location = (1,nan,3)\n"
                 "expect p Location ~ (1,nan,3.5) 1\n",
                 ExitPassed);
    EXPECT_PLAYS("spawn p RunnerProbe_C Scale=nan\n"
                 "expect p Scale = 0\n"
                 "expect p Scale ~ 0 1e30\n"
                 "expect p Count = 0\n"
                 "expect p Location = (nan,0,0)\n",
                 ExitExpectationFailed);
    EXPECT_EQ(OutText(), "line 2: expected p.Scale = 0, got nan\n"
                         "line 3: expected p.Scale ~ 0 within 1e+30, got nan\n"
                         "line 5: expected p.Location = (nan,0,0), got (0,0,0)\n");
}

// The property holds a text with a namespace and a key, while the script can write a bare string.
// The two are equal when what they show is equal; the identity behind a text plays no part.
TEST_F(CommandTest, EqualTextsAreTextsThatShowTheSameString)
{
    StartSession();
    ASSERT_EQ(RunLine("spawn p RunnerProbe_C"), ELineOutcome::Done);
    Named<ARunnerProbe>("p")->Caption = FText::AsLocalizable("[Namespace]", "0123456789ABCDEF0123456789ABCDEF", "Total: 5");
    EXPECT_EQ(RunLine("expect p Caption = \"Total: 5\""), ELineOutcome::Done) << OutText();
    EXPECT_EQ(RunLine("expect p Caption = \"Total: 6\""), ELineOutcome::ExpectationFailed);
    EXPECT_EQ(OutText(), "line 1: expected p.Caption = \"Total: 6\", got \"Total: 5\"\n");
}

class RefusedExpectationTest : public RunnerTest, public ::testing::WithParamInterface<FRefusedLineCase>
{
};

// A line that cannot be understood must not pass for an expectation that failed: the script stops
// there, with the exit code of a script error.
TEST_P(RefusedExpectationTest, IsAScriptError)
{
    const FString Script = FString("spawn p RunnerProbe_C\n") + GetParam().Line + "\n";
    EXPECT_PLAYS(Script, ExitScriptError);
    EXPECT_TRUE(ReportedError(2, GetParam().Message)) << ErrText();
}

// A tolerance belongs to '~' alone, which needs one, and the other operators refuse one. "Count !=
// one" is refused although a number surely differs from that word: the value must first be
// readable as the property's type. Counts of output lines start at 0, and one line may not count
// the same text twice.
INSTANTIATE_TEST_SUITE_P(Lines, RefusedExpectationTest,
    ::testing::Values(
        FRefusedLineCase{"expect p Count", "usage: expect TARGET PROP = VALUE"},
        FRefusedLineCase{"expect p Count == 1", "usage: expect TARGET PROP = VALUE"},
        FRefusedLineCase{"expect p Count = 1 2", "usage: expect TARGET PROP = VALUE"},
        FRefusedLineCase{"expect p Scale ~ 1", "usage: expect TARGET PROP = VALUE"},
        FRefusedLineCase{"expect p Count != 1 0.5", "usage: expect TARGET PROP = VALUE"},
        FRefusedLineCase{"expect p Count =! 1", "usage: expect TARGET PROP = VALUE"},
        FRefusedLineCase{"expect p Count != one", "Count (int32): expected a 32-bit integer, got 'one'"},
        FRefusedLineCase{"expect p Count = one", "Count (int32): expected a 32-bit integer, got 'one'"},
        FRefusedLineCase{"expect p Depth = 1", "'p' (RunnerProbe_C) has no property 'Depth'"},
        FRefusedLineCase{"expect p Count ~ 1 0.5", "'~' compares floats and vectors; Count is a int32"},
        FRefusedLineCase{"expect p Label ~ \"a\" 0.5", "'~' compares floats and vectors; Label is a string"},
        FRefusedLineCase{"expect p Scale ~ 1 -0.5", "tolerance: expected a number not below 0, got '-0.5'"},
        FRefusedLineCase{"expect p Scale ~ 1 wide", "tolerance: expected a number, got 'wide'"},
        FRefusedLineCase{"expect output Lerping = 0", "usage: expect output \"TEXT\" = N"},
        FRefusedLineCase{"expect output \"Lerping\" = -1", "expected a count of lines (0 or more), got '-1'"},
        FRefusedLineCase{"expect output \"Lerping\" > 1", "usage: expect output \"TEXT\" = N"},
        FRefusedLineCase{"expect output \"A\" = 1 \"B\"", "usage: expect output \"TEXT\" = N [\"TEXT\" = N ...]"},
        FRefusedLineCase{"expect output \"A\" = 1 \"B\" = 2 3", "usage: expect output \"TEXT\" = N"},
        FRefusedLineCase{"expect output \"A\" = 1 B = 2", "usage: expect output \"TEXT\" = N"},
        FRefusedLineCase{"expect output \"A\" = 1 \"B\" = many", "expected a count of lines (0 or more), got 'many'"},
        FRefusedLineCase{"expect output \"A\" = 1 \"A\" = 2", "\"A\" is counted twice"}),
    FCaseName());

// A frame rate, the seconds as written in the script, and the number of frames they must come to.
struct FTickCase
{
    int32 FramesPerSecond;
    const char* Seconds;
    int32 Frames;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FTickCase& Case, std::ostream* Out)
{
    *Out << "fps " << Case.FramesPerSecond << " tick " << Case.Seconds;
}

class TickTest : public RunnerTest, public ::testing::WithParamInterface<FTickCase>
{
};

// The frame count is checked through the world's clock, the sum of the frames that ran.
TEST_P(TickTest, AdvancesByWholeFramesRoundedToTheNearest)
{
    FRunnerOptions Options;
    Options.FramesPerSecond = GetParam().FramesPerSecond;
    EXPECT_EQ(Play(FString("tick ") + GetParam().Seconds + "\n", Options), ExitPassed) << ErrText();
    // The world adds each frame's single-precision delta to its clock.
    const float Delta = 1.0f / static_cast<float>(GetParam().FramesPerSecond);
    // The sum is built up in double from a float delta, one frame at a time, and narrowed at the
    // end. Multiplying, or using the seconds from the script, could differ in the last bit and
    // break the exact comparison.
    double Expected = 0.0;
    for (int32 Frame = 0; Frame < GetParam().Frames; ++Frame)
    {
        Expected += Delta;
    }
    EXPECT_EQ(Session->GetHost().GetWorld()->GetTimeSeconds(), static_cast<float>(Expected));
}

// At 60 frames a second 0.0083 s is 0.498 of a frame and gives none, while 0.0084 s is 0.504 and
// gives one. Halves go up: 2.5 frames become 3, which rounding to the nearest even number would
// not give.
INSTANTIATE_TEST_SUITE_P(Frames, TickTest,
    ::testing::Values(
        FTickCase{60, "0", 0},
        FTickCase{60, "1", 60},
        FTickCase{60, "0.5", 30},
        FTickCase{60, "0.0083", 0},
        FTickCase{60, "0.0084", 1},
        FTickCase{30, "1", 30},
        FTickCase{30, "0.05", 2},
        FTickCase{1, "2.5", 3},
        FTickCase{120, "0.25", 30}),
    FCaseName());

// Of two fps lines the later one counts, and either outranks the option. Four frames of 0.25 s add
// up without rounding, so the clock can be compared with exactly 1.
TEST_F(CommandTest, AFramesPerSecondLineTakesThePlaceOfTheOption)
{
    FRunnerOptions Options;
    Options.FramesPerSecond = 60;
    // 1.1 s is 4.4 frames of 0.25 s: four of them.
    EXPECT_EQ(Play("fps 30\nfps 4\ntick 1.1\n", Options), ExitPassed) << ErrText();
    EXPECT_EQ(Session->GetHost().GetWorld()->GetTimeSeconds(), 1.0f);
}

// The option gives way to the first line and that one to the second. Drawing the screen in between
// lets no time pass, so the viewport may still change after it.
TEST_F(CommandTest, AViewportLineSizesTheViewport)
{
    FRunnerOptions Options;
    Options.ViewportWidth = 800;
    Options.ViewportHeight = 600;
    EXPECT_EQ(Play("viewport 640x480\nscreen\nviewport 1920x1080\n", Options), ExitPassed) << ErrText();
    EXPECT_EQ(Session->GetHost().GetViewport().GetWidth(), 1920);
    EXPECT_EQ(Session->GetHost().GetViewport().GetHeight(), 1080);
}

TEST_F(CommandTest, FramesPerSecondAndViewportAreRefusedOnceTimeHasPassed)
{
    StartSession();
    // A tick of no frames is enough to close the settings, so the rule hangs on the command having
    // run and not on the clock having moved.
    ASSERT_EQ(RunLine("tick 0", 1), ELineOutcome::Done);
    EXPECT_EQ(RunLine("fps 4", 2), ELineOutcome::ScriptError);
    EXPECT_TRUE(ReportedError(2, "fps must come before the first tick")) << ErrText();
    // Empties the error text so that the next check reads the second refusal alone.
    Err.str("");
    EXPECT_EQ(RunLine("viewport 640x480", 3), ELineOutcome::ScriptError);
    EXPECT_TRUE(ReportedError(3, "viewport must come before the first tick")) << ErrText();
    // Both refused lines changed nothing: 60 frames a second, 1280x720.
    ASSERT_EQ(RunLine("tick 0.05", 4), ELineOutcome::Done);
    // 0.05 s is three frames at 60 a second. Had "fps 4" been taken, it would be 0.2 of a frame
    // and the clock would still stand at 0. The delta is a float widened to double, summed the way
    // the world does it.
    const double FrameAtSixty = 1.0f / 60.0f;
    EXPECT_EQ(Session->GetHost().GetWorld()->GetTimeSeconds(), static_cast<float>(FrameAtSixty + FrameAtSixty + FrameAtSixty));
    EXPECT_EQ(Session->GetHost().GetViewport().GetWidth(), 1280);
    EXPECT_EQ(Session->GetHost().GetViewport().GetHeight(), 720);
}

// A looping timer of 0.5 s fires twice in the first second and once more in the next half. The
// time left over at the end of a tick line carries on into the next one.
TEST_F(CommandTest, TickRunsTimersSetThroughTheScriptLibrary)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\n"
                 "call /Script/Engine.Default__KismetSystemLibrary K2_SetTimer Object=p FunctionName=\"Tock\" Time=0.5 bLooping=true\n"
                 "tick 1\n"
                 "expect p Tocks = 2\n"
                 "tick 0.5\n"
                 "expect p Tocks = 3\n",
                 ExitPassed);
}

TEST_F(CommandTest, PlayerMovesPlayerZerosCharacter)
{
    EXPECT_PLAYS("player 1 -2 3.5\n", ExitPassed);
    EXPECT_EQ(Session->GetHost().GetWorld()->GetPlayerCharacter()->GetActorLocation(), FVector(1.0f, -2.0f, 3.5f));
}

// Destroying marks the actor but leaves it readable under both its script name and its engine
// name. Only the collection takes it away.
TEST_F(CommandTest, DestroyedActorsKeepTheirNamesUntilCollected)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C Count=4\n"
                 "destroy p\n"
                 "get p Count\n"
                 "get RunnerProbe_C_0 Count\n"
                 "gc\n"
                 "get p Count\n",
                 ExitScriptError);
    EXPECT_EQ(OutText(), "p.Count = 4\nRunnerProbe_C_0.Count = 4\n");
    // The script's own name is remembered after the collection, so the reason can say what became
    // of p instead of calling it unknown.
    EXPECT_TRUE(ReportedError(6, "'p' was destroyed and collected")) << ErrText();
}

// Unlike a name the script gave, an engine name is looked up among the actors that exist. After
// the collection there is nothing to find, so the target is simply unknown.
TEST_F(CommandTest, CollectingForgetsEngineNamesOfDestroyedActors)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\ndestroy RunnerProbe_C_0\ngc\nget RunnerProbe_C_0 Count\n", ExitScriptError);
    EXPECT_TRUE(ReportedError(4, "unknown target 'RunnerProbe_C_0'")) << ErrText();
}

// The new widget is on no screen and has no script name; the result of the last call is what still
// leads to it. The collection must count that as a use. SetCueNumber has no outputs, so 'last'
// still means the widget on the line after it.
TEST_F(CommandTest, CollectingKeepsWhatTheScriptStillNames)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\n"
                 "call /Script/UMG.Default__WidgetBlueprintLibrary Create WorldContextObject=p WidgetType=Widget_Book_QueIndex_C\n"
                 "gc\n"
                 "call last.ReturnValue SetCueNumber CueNumber=3\n"
                 "expect last.ReturnValue.IndexText Text = \"3\"\n",
                 ExitPassed);
}

// The two fixed numbers pin down the generator itself, not just that it repeats. The second half
// shows that the script command and FMath::RandInit start the same sequence, since the first
// number after either is equal.
TEST_F(CommandTest, SeedRestartsTheGenerator)
{
    EXPECT_PLAYS("seed 1\n", ExitPassed);
    EXPECT_EQ(FMath::Rand(), 41);
    EXPECT_EQ(FMath::Rand(), 18467);
    FMath::RandInit(12345);
    const int32 First = FMath::Rand();
    EXPECT_EQ(RunLine("seed 12345"), ELineOutcome::Done);
    EXPECT_EQ(FMath::Rand(), First);
}

// The first screen line comes before any widget exists, the second after one was added. Neither
// SetCueNumber nor AddToViewport has outputs, so 'last.ReturnValue' goes on naming the widget that
// Create returned.
TEST_F(CommandTest, ScreenShowsTheViewportsWidgets)
{
    EXPECT_PLAYS("screen\n"
                 "spawn p RunnerProbe_C\n"
                 "call /Script/UMG.Default__WidgetBlueprintLibrary Create WorldContextObject=p WidgetType=Widget_Book_QueIndex_C\n"
                 "call last.ReturnValue SetCueNumber CueNumber=12\n"
                 "call last.ReturnValue AddToViewport ZOrder=0\n"
                 "screen\n",
                 ExitPassed);
    // The two markers directly one after the other are the picture of an empty viewport.
    EXPECT_NE(OutText().find("--- screen ---\n--- end ---\n"), FString::npos) << OutText();
    // Without a size of their own, widget and text fill the default viewport of 1280x720. A child
    // is indented under its parent and shows its text in quotes.
    EXPECT_NE(OutText().find("--- screen ---\n"
                             "Widget_Book_QueIndex_C Widget_Book_QueIndex_C_0 at 0,0 size 1280x720\n"
                             "  TextBlock IndexText at 0,0 size 1280x720 \"12\"\n"
                             "--- end ---\n"),
              FString::npos)
        << OutText();
}

class RefusedCommandTest : public RunnerTest, public ::testing::WithParamInterface<FRefusedLineCase>
{
};

// The line after the refused one would set Count to 1. Finding 0 shows that the script stopped at
// the error, unlike after a failed expectation.
TEST_P(RefusedCommandTest, IsAScriptError)
{
    const FString Script = FString("spawn p RunnerProbe_C\n") + GetParam().Line + "\nset p Count=1\n";
    EXPECT_PLAYS(Script, ExitScriptError);
    EXPECT_TRUE(ReportedError(2, GetParam().Message)) << ErrText();
    EXPECT_EQ(Named<ARunnerProbe>("p")->Count, 0);
}

// Command names are matched by case, so Spawn is unknown. A tick refuses nan, although a float
// property takes it, and 1e9 seconds would be 6e10 frames, over the limit. A component of a
// default object is turned down for being part of one, while a spawned actor's component is turned
// down for not being an actor.
INSTANTIATE_TEST_SUITE_P(Lines, RefusedCommandTest,
    ::testing::Values(
        FRefusedLineCase{"jump p", "unknown command 'jump'"},
        FRefusedLineCase{"Spawn q RunnerProbe_C", "unknown command 'Spawn'"},
        FRefusedLineCase{"set p", "usage: set TARGET PROP=VALUE ..."},
        FRefusedLineCase{"get p", "usage: get TARGET PROP"},
        FRefusedLineCase{"get p Count Scale", "usage: get TARGET PROP"},
        FRefusedLineCase{"get p Depth", "'p' (RunnerProbe_C) has no property 'Depth'"},
        FRefusedLineCase{"tick", "usage: tick SECONDS"},
        FRefusedLineCase{"tick soon", "seconds: expected a number, got 'soon'"},
        FRefusedLineCase{"tick nan", "seconds: expected a number, got 'nan'"},
        FRefusedLineCase{"tick -1", "the number of frames must be from 0 to"},
        FRefusedLineCase{"tick 1e9", "the number of frames must be from 0 to"},
        FRefusedLineCase{"player 1 2", "usage: player X Y Z"},
        FRefusedLineCase{"player 1 2 up", "Z: expected a number, got 'up'"},
        FRefusedLineCase{"destroy", "usage: destroy TARGET"},
        FRefusedLineCase{"destroy p.Mesh", "'p.Mesh' is a SkeletalMeshComponent, not an actor"},
        FRefusedLineCase{"destroy nobody", "unknown target 'nobody'"},
        FRefusedLineCase{"destroy /Script/Engine.Default__Actor",
                         "'/Script/Engine.Default__Actor' is a default object (or part of one); it belongs to no world"},
        FRefusedLineCase{"destroy /Game/RunnerTests/RunnerProbe.Default__RunnerProbe_C.Mesh", "is a default object (or part of one)"},
        FRefusedLineCase{"call /Game/RunnerTests/RunnerProbe.Default__RunnerProbe_C Add A=1 B=2",
                         "'/Game/RunnerTests/RunnerProbe.Default__RunnerProbe_C' is a default object: only static and pure "
                         "functions can be called on it, not 'Add'"},
        FRefusedLineCase{"gc now", "usage: gc"},
        FRefusedLineCase{"seed", "usage: seed N"},
        FRefusedLineCase{"seed 1.5", "seed: expected a 32-bit integer, got '1.5'"},
        FRefusedLineCase{"screen all", "usage: screen"},
        FRefusedLineCase{"fps", "usage: fps N"},
        FRefusedLineCase{"fps 0", "fps: expected a whole number above 0, got '0'"},
        FRefusedLineCase{"fps 2.5", "fps: expected a whole number above 0, got '2.5'"},
        FRefusedLineCase{"viewport 640", "viewport: expected WIDTHxHEIGHT, both above 0, got '640'"},
        FRefusedLineCase{"viewport 0x480", "viewport: expected WIDTHxHEIGHT, both above 0, got '0x480'"},
        FRefusedLineCase{"viewport 640x480 1", "usage: viewport WxH"},
        FRefusedLineCase{"set p Label=\"open", "unterminated string"}),
    FCaseName());

// The whole text is compared, so any change in wording, order or indentation of a description
// shows here. The class needs no instance to be described.
TEST_F(CommandTest, DescribeShowsTheEngineViewOfAClass)
{
    EXPECT_PLAYS("describe RunnerThing_C\n", ExitPassed);
    EXPECT_EQ(OutText(), "class RunnerThing_C\n"
                         "  package /Game/RunnerTests/RunnerThing\n"
                         "  path /Game/RunnerTests/RunnerThing.RunnerThing_C\n"
                         "  base Object\n"
                         "  class flags 0x20000000\n"
                         "  functions (0, as registered)\n"
                         "  properties (1)\n"
                         "    Value int32 0x5\n"
                         "  used assets (0)\n"
                         "  dependencies: none registered under /Game/RunnerTests/RunnerThing\n");
}

// The full description is long, so only pieces of it are looked for. A piece of several lines also
// fixes their order: CreatePageDynamicMaterial must come straight after the heading of the
// functions, and the dependencies straight after the two assets.
TEST_F(CommandTest, DescribeShowsAModuleClassWithItsAssetsAndDependencies)
{
    EXPECT_PLAYS("describe /Game/Velloquint/BP_MasterPage.BP_MasterPage_C\n", ExitPassed);
    const FString Text = OutText();
    for (const char* Line : {"class BP_MasterPage_C\n  package /Game/Velloquint/BP_MasterPage\n"
                             "  path /Game/Velloquint/BP_MasterPage.BP_MasterPage_C\n  base Actor\n  class flags 0x308000A0\n",
                             "  functions (13, as registered)\n    CreatePageDynamicMaterial 0x4020400 block 0\n",
                             "    PageAddedToBook 0x4020400 block 16\n      BookReference BP_MasterBook_C reference 0x10\n"
                             "      PageIndex int32 0x10\n      OrderNumber int32 0x10\n",
                             "    PageBottomSideArrow ArrowComponent reference 0xA20C\n",
                             "  used assets (2)\n    0 /Game/Velloquint/Mesh/SkeletonMesh/SK_Page.SK_Page\n"
                             "    1 /Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page\n  dependencies (64)\n"
                             "    21 /Game/Velloquint/Mesh/SkeletonMesh/SK_Page SK_Page /Script/Engine SkeletalMesh class 0x2 object 0x0\n",
                             "    64 /Game/Velloquint/Data/E_AddPage E_AddPage /Script/CoreUObject Enum class 0x1 object 0x0\n"})
    {
        EXPECT_NE(Text.find(Line), FString::npos) << Line << "\nin:\n" << Text;
    }
}

// One enumeration is asked for by short name and one by path, and they have different forms. The
// closing E_MAX counts as an entry like the others. Shown names stand in quotes beside the
// internal ones, which for E_AddPage say nothing about their meaning.
TEST_F(CommandTest, DescribeShowsAnEnumerationsEntries)
{
    EXPECT_PLAYS("describe E_AddPage\ndescribe /Script/Engine.ECollisionEnabled\n", ExitPassed);
    EXPECT_EQ(OutText(), "enumeration E_AddPage\n"
                         "  path /Game/Velloquint/Data/E_AddPage.E_AddPage\n"
                         "  form enum class, dynamic\n"
                         "  entries (3)\n"
                         "    0 E_AddPage::NewEnumerator0 \"FindFreeSlot\" [103626C74D4D23AC2B40F097F628F837] 9620E6BD4869C9DDDE80248D79541944\n"
                         "    1 E_AddPage::NewEnumerator1 \"SpecificIndex\" [103626C74D4D23AC2B40F097F628F837] 90F83B444B35EA327A6CF78C918A8216\n"
                         "    2 E_AddPage::E_MAX \"E MAX\"\n"
                         "enumeration ECollisionEnabled\n"
                         "  path /Script/Engine.ECollisionEnabled\n"
                         "  form namespaced\n"
                         "  entries (4)\n"
                         "    0 ECollisionEnabled::NoCollision \"NoCollision\"\n"
                         "    1 ECollisionEnabled::QueryOnly \"QueryOnly\"\n"
                         "    2 ECollisionEnabled::PhysicsOnly \"PhysicsOnly\"\n"
                         "    3 ECollisionEnabled::QueryAndPhysics \"QueryAndPhysics\"\n");
}

// The last case is the path of a package without the class inside it, which is not enough to name
// a type.
TEST_F(CommandTest, DescribeRefusesWhatNamesNoType)
{
    const FRefusedLineCase Cases[] = {
        {"describe", "usage: describe CLASS or describe ENUM"},
        {"describe E_AddPage E_Spawn", "usage: describe CLASS or describe ENUM"},
        {"describe E_NoSuchThing", "'E_NoSuchThing' names no class and no enumeration"},
        {"describe /Game/Velloquint/BP_MasterPage", "'/Game/Velloquint/BP_MasterPage' names no class and no enumeration"},
    };
    for (const FRefusedLineCase& Case : Cases)
    {
        // One fixture plays all the cases, so the errors of the previous one are cleared first.
        // The lines have no line break at their end, so a last line without one must count as
        // well.
        Err.str("");
        EXPECT_PLAYS(Case.Line, ExitScriptError);
        EXPECT_TRUE(ReportedError(1, Case.Message)) << ErrText();
    }
}

// The character is reached in two ways, by the player command and by 'player' as a target. Both
// must notice the destruction at once, with no collection in between, although other destroyed
// actors can still be read by name until then.
TEST_F(CommandTest, PlayerWithoutACharacterIsAScriptError)
{
    for (const char* Line : {"player 0 0 0", "get player.RootComponent RelativeLocation"})
    {
        SCOPED_TRACE(Line);
        // A new session for each line brings back a living character, which the next statement
        // destroys directly, without a script line.
        StartSession();
        Session->GetHost().GetWorld()->GetPlayerCharacter()->K2_DestroyActor();
        EXPECT_EQ(RunLine(Line, 5), ELineOutcome::ScriptError);
        EXPECT_TRUE(ReportedError(5, "player 0's character has been destroyed")) << ErrText();
    }
}

// Snapping to the target puts the probe on the player at (5,6,7). The player then moves to
// (10,0,-1), and the probe's world location follows because it hangs on the player's root; no line
// moves the probe itself.
TEST_F(CommandTest, PlayerNamesTheCharacterWhoseRootCarriesWhatIsAttachedToIt)
{
    EXPECT_PLAYS("player 5 6 7\n"
                 "get player.RootComponent RelativeLocation\n"
                 "spawn p RunnerProbe_C\n"
                 "call p K2_AttachToComponent Parent=player.RootComponent LocationRule=SnapToTarget "
                 "RotationRule=SnapToTarget ScaleRule=SnapToTarget bWeldSimulatedBodies=false\n"
                 "player 10 0 -1\n"
                 "call p K2_GetActorLocation\n",
                 ExitPassed);
    EXPECT_EQ(OutText(), "player.RootComponent.RelativeLocation = (5,6,7)\n"
                         "p.K2_GetActorLocation -> ReturnValue=(10,0,-1)\n");
}

TEST_F(CommandTest, BlankLinesAndCommentsCountAsLines)
{
    EXPECT_PLAYS("# a level\n\n   \nspawn p RunnerProbe_C # the probe\n\nexpect p Count = 1\n", ExitExpectationFailed);
    EXPECT_EQ(OutText(), "line 6: expected p.Count = 1, got 0\n");
}

// An empty script has nothing that could fail. The second one ends its lines with a carriage
// return and a line feed, and the carriage return must not be taken for a command.
TEST_F(CommandTest, AnEmptyScriptPasses)
{
    EXPECT_PLAYS("", ExitPassed);
    EXPECT_PLAYS("\r\n# nothing\r\n", ExitPassed);
}
} // namespace
