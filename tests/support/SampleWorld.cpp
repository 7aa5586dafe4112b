/*
 * Builds one playing world over the sample content, resetting first so that the reset cannot
 * discard what the later steps create.
 */
#include "SampleWorld.h"

#include "content/SampleContent.h"

#include "World/EngineReset.h"
#include "World/World.h"

UWorld* StartSampleWorld()
{
    ResetEngineForTests();
    LoadSampleContent();
    UWorld* World = UWorld::CreateWorld();
    World->BeginPlay();
    return World;
}
