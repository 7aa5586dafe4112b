#include "Core/Math.h"

namespace
{
uint32 RandState = 1;
}

// The generator of the 64-bit Windows C runtime: a 32-bit linear congruence, 15 bits out.
int32 FMath::Rand()
{
    RandState = RandState * 214013u + 2531011u;
    return static_cast<int32>((RandState >> 16) & 0x7FFFu);
}

void FMath::RandInit(int32 Seed)
{
    RandState = static_cast<uint32>(Seed);
}
