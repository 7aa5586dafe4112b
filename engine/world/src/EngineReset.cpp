/*
 * Resets the object system, then reseeds the random generator with 1.
 */
#include "World/EngineReset.h"

#include "Core/Math.h"
#include "Object/ObjectGlobals.h"

void ResetEngineForTests()
{
    ResetObjectSystemForTests();
    FMath::RandInit(1);
}
