/*
 * Checks that PrintString sends its text to the screen, the log, both or neither as its two flags
 * ask, and that display names are object names. Captures made anew for each case collect what is
 * printed, so counts start at zero. In a shipping build both captures must stay empty whatever the
 * flags say.
 */
#include "WorldFixture.h"

#include "Core/Logging.h"
#include "World/Character.h"
#include "World/KismetSystemLibrary.h"
#include "World/ScreenMessages.h"
#include "World/WorldLog.h"

namespace
{
const FLinearColor BookBlue(0.0f, 0.66f, 1.0f, 1.0f);
}

TEST_F(FWorldTest, PrintStringGoesToTheScreenAndTheLogAsAsked)
{
    struct FCase
    {
        bool bToScreen;
        bool bToLog;
    };
    for (const FCase& Case : {FCase{true, true}, FCase{true, false}, FCase{false, true}, FCase{false, false}})
    {
        SCOPED_TRACE(testing::Message() << "screen " << Case.bToScreen << " log " << Case.bToLog);
        FScopedScreenMessageCapture Screen;
        FScopedLogCapture Log;
        UKismetSystemLibrary::PrintString(World, "Playing Queue Forwards", Case.bToScreen, Case.bToLog, BookBlue, 2.0f);
#if ENGINE_SHIPPING
        EXPECT_EQ(Screen.Messages().Num(), 0);
        EXPECT_EQ(Log.Lines().Num(), 0);
#else
        EXPECT_EQ(Screen.Messages().Num(), Case.bToScreen ? 1 : 0);
        // EXPECT_EQ does not end the case, so a wrong count leaves it here, before Messages()[0]
        // could index an empty list. The log count is guarded the same way.
        if (Screen.Messages().Num() != (Case.bToScreen ? 1 : 0))
        {
            continue;
        }
        EXPECT_EQ(Log.Lines().Num(), Case.bToLog ? 1 : 0);
        if (Log.Lines().Num() != (Case.bToLog ? 1 : 0))
        {
            continue;
        }
        if (Case.bToScreen)
        {
            EXPECT_EQ(Screen.Messages()[0].Text, "Playing Queue Forwards");
            EXPECT_EQ(Screen.Messages()[0].Color, BookBlue);
            EXPECT_EQ(Screen.Messages()[0].Duration, 2.0f);
        }
        if (Case.bToLog)
        {
            EXPECT_EQ(Log.Lines()[0].Text, "Playing Queue Forwards");
            EXPECT_EQ(Log.Lines()[0].Verbosity, ELogVerbosity::Log);
            EXPECT_EQ(Log.Lines()[0].Category, LogBlueprintUserMessages.Name);
        }
#endif
    }
}

TEST_F(FWorldTest, DisplayNamesAreObjectNames)
{
    EXPECT_EQ(UKismetSystemLibrary::GetDisplayName(World->GetPlayerCharacter()), "Character_0");
    // Null is a valid argument and gives an empty name.
    EXPECT_EQ(UKismetSystemLibrary::GetDisplayName(nullptr), "");
}
