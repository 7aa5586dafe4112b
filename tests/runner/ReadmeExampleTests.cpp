// The example level of the README plays to the end, every expectation met, as a reader copies it.

#include "RunnerTestFixture.h"
#include "TestEnvironment.h"

#include <fstream>
#include <sstream>

namespace
{
// The first fenced block after the heading of the level scripts; empty when there is none.
FString ReadExampleLevel(const char* ReadmePath)
{
    std::ifstream File(ReadmePath);
    std::ostringstream Contents;
    Contents << File.rdbuf();
    const FString Readme = Contents.str();
    const std::size_t Section = Readme.find("\n## Level scripts\n");
    const std::size_t Open = Readme.find("\n```\n", Section == FString::npos ? Readme.size() : Section);
    const std::size_t Close = Open == FString::npos ? FString::npos : Readme.find("\n```\n", Open + 1);
    if (Close == FString::npos)
    {
        return FString();
    }
    return Readme.substr(Open + 5, Close + 1 - (Open + 5));
}

using ReadmeExampleTest = RunnerTest;

TEST_F(ReadmeExampleTest, PlaysToTheEnd)
{
    SKIP_WHERE_PRINTS_ARE_DISCARDED();
    const FString Level = ReadExampleLevel(BOOK_README_PATH);
    ASSERT_NE(Level.find("spawn book"), FString::npos) << "no example level in " << BOOK_README_PATH;
    EXPECT_PLAYS(Level, ExitPassed);
    EXPECT_EQ(ErrText(), "");
}
} // namespace
