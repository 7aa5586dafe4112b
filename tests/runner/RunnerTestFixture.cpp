#include "RunnerTestFixture.h"

#include "Object/Package.h"
#include "World/EngineReset.h"
#include "World/World.h"

void RunnerTest::SetUp()
{
    ResetEngineForTests();
}

void RunnerTest::TearDown()
{
    Session.reset();
    ResetEngineForTests();
}

FLevelSession& RunnerTest::StartSession(const FRunnerOptions& Options)
{
    Session.reset();
    Out.str("");
    Err.str("");
    Session = std::make_unique<FLevelSession>(Options, Out, Err);
    FTargetResolver& Resolver = Session->GetInterpreter().GetResolver();
    for (UClass* Class : {ARunnerProbe::StaticClass(), ARunnerShortLived::StaticClass(), URunnerThing::StaticClass()})
    {
        Resolver.AddClassPackage(Class->GetOutermost()->GetName());
    }
    return *Session;
}

int32 RunnerTest::Play(std::string_view Script, const FRunnerOptions& Options)
{
    return StartSession(Options).Play(Script);
}

ELineOutcome RunnerTest::RunLine(std::string_view Line, int32 LineNumber)
{
    return Session->GetInterpreter().RunLine(Line, LineNumber);
}

bool RunnerTest::ReportedError(int32 LineNumber, std::string_view Message) const
{
    const FString Text = ErrText();
    const FString Prefix = Printf("line %d: ", LineNumber);
    return Text.starts_with(Prefix) && Text.find(Message) != FString::npos && Text.find('\n') == Text.size() - 1;
}
