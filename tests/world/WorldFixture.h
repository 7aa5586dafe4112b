#pragma once

#include "Object/ObjectGlobals.h"
#include "World/EngineReset.h"
#include "World/World.h"

#include <gtest/gtest.h>

// Every test starts from a clean engine with one world (player 0's character in it) and leaves a
// clean engine behind.
class FWorldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetEngineForTests();
        World = UWorld::CreateWorld();
    }

    void TearDown() override { ResetEngineForTests(); }

    void TickFrames(int32 Count, float DeltaSeconds)
    {
        for (int32 Frame = 0; Frame < Count; ++Frame)
        {
            World->Tick(DeltaSeconds);
        }
    }

    UWorld* World = nullptr;
};
