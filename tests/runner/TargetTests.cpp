// Targets: script names, engine names, object paths and `last`, chained through object properties,
// structures and array elements.

#include "CaseName.h"
#include "RunnerTestFixture.h"

namespace
{
struct FTargetCase
{
    const char* Line;
    const char* Printed;
};

// The case as its name shows it (CaseName.h).
void PrintTo(const FTargetCase& Case, std::ostream* Out)
{
    *Out << Case.Line;
}

// A probe p (Count 1) with two children c0 (Count 10) and c1 (Count 11); c1 is p's partner and p
// is c0's.
constexpr const char* Family = "spawn p RunnerProbe_C Count=1\n"
                               "spawn c0 RunnerProbe_C Count=10\n"
                               "spawn c1 RunnerProbe_C Count=11\n"
                               "set p Children=[c0,c1] Partner=c1 Location=(1,2,3)\n"
                               "set c0 Partner=p\n";

class TargetTest : public RunnerTest, public ::testing::WithParamInterface<FTargetCase>
{
};

TEST_P(TargetTest, NamesWhatThePathLeadsTo)
{
    EXPECT_PLAYS(FString(Family) + GetParam().Line + "\n", ExitPassed);
    EXPECT_EQ(OutText(), FString(GetParam().Printed) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Paths, TargetTest,
    ::testing::Values(
        FTargetCase{"get p Count", "p.Count = 1"},
        FTargetCase{"get RunnerProbe_C_2 Count", "RunnerProbe_C_2.Count = 11"},
        FTargetCase{"get p.Partner Count", "p.Partner.Count = 11"},
        FTargetCase{"get p.Children[0] Count", "p.Children[0].Count = 10"},
        FTargetCase{"get p.Children[1] Partner", "p.Children[1].Partner = none"},
        FTargetCase{"get p.Children[0].Partner Count", "p.Children[0].Partner.Count = 1"},
        FTargetCase{"get p.Partner.Mesh bHiddenInGame", "p.Partner.Mesh.bHiddenInGame = false"},
        FTargetCase{"get p.Location Y", "p.Location.Y = 2"},
        FTargetCase{"get RunnerProbe_C_0.Children[1] Count", "RunnerProbe_C_0.Children[1].Count = 11"},
        FTargetCase{"get Mesh RelativeScale3D", "Mesh.RelativeScale3D = (1,1,1)"},
        FTargetCase{"get /Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding SequenceLength",
                    "/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding.SequenceLength = 1"},
        FTargetCase{"get /Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page.Parent VectorParameterValues",
                    "/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page.Parent.VectorParameterValues = [(\"ColorTint\",(1,1,1,1))]"}),
    FCaseName());

class TargetErrorTest : public RunnerTest, public ::testing::WithParamInterface<FTargetCase>
{
};

TEST_P(TargetErrorTest, NamesTheProblem)
{
    EXPECT_PLAYS(FString(Family) + GetParam().Line + "\n", ExitScriptError);
    EXPECT_TRUE(ReportedError(6, GetParam().Printed)) << ErrText();
    EXPECT_EQ(OutText(), "");
}

INSTANTIATE_TEST_SUITE_P(Paths, TargetErrorTest,
    ::testing::Values(
        FTargetCase{"get q Count", "unknown target 'q'"},
        FTargetCase{"get p.Children[2] Count", "index 2 out of range: 'p.Children' has 2 elements"},
        FTargetCase{"get p.Children[-1] Count", "index -1 out of range: 'p.Children' has 2 elements"},
        FTargetCase{"get c0.Children[0] Count", "index 0 out of range: 'c0.Children' has 0 elements"},
        FTargetCase{"get p.Children[x] Count", "bad index in 'Children[x]' (expected [number])"},
        FTargetCase{"get p.Children[1 Count", "unclosed bracket"},
        FTargetCase{"get p.Children] Count", "unbalanced ']'"},
        FTargetCase{"get p.Count[0] Count", "'p.Count' is a int32, not an array"},
        FTargetCase{"get p.Count X", "'p.Count' is a int32, not an object or structure"},
        FTargetCase{"get p.Sibling Count", "'p' (RunnerProbe_C) has no property 'Sibling'"},
        FTargetCase{"get p.Children[1].Partner Count", "'p.Children[1].Partner' is none"},
        FTargetCase{"get p[0] Count", "'p' is not an array"},
        FTargetCase{"get p. Count", "a name is missing in the target"},
        FTargetCase{"get .p Count", "a name is missing in the target"},
        FTargetCase{"get /Game/Nowhere.Nothing Count", "no object at '/Game/Nowhere.Nothing'"},
        FTargetCase{"get p.Location Pitch", "'p.Location' (Vector) has no property 'Pitch'"}),
    FCaseName());

TEST_F(RunnerTest, AnEnumerationIsFoundByItsPath)
{
    EXPECT_PLAYS("spawn p RunnerProbe_C\n"
                 "call /Script/Engine.Default__KismetSystemLibrary GetDisplayName Object=/Game/Velloquint/Data/E_Spawn.E_Spawn\n"
                 "expect last ReturnValue = \"E_Spawn\"\n",
                 ExitPassed);
}
} // namespace
