#pragma once

#include "Core/Math.h"
#include "Core/Types.h"

// Seeds the C runtime generator so that its next draw is Draw (0 to 32767). The generator is the
// target platform's linear congruence, state = state * 214013 + 2531011 with the draw in bits 16
// to 30; the seed is the state one step before a state that holds the draw.
inline void ForceNextDraw(int32 Draw)
{
    constexpr uint32 Multiplier = 214013u;
    constexpr uint32 Increment = 2531011u;
    // The multiplier's inverse modulo 2^32, by Newton's iteration (each step doubles the bits).
    constexpr uint32 Inverse = [] {
        uint32 X = Multiplier;
        for (int32 Step = 0; Step < 5; ++Step)
        {
            X *= 2u - Multiplier * X;
        }
        return X;
    }();
    static_assert(Multiplier * Inverse == 1u);
    const uint32 Wanted = static_cast<uint32>(Draw) << 16;
    FMath::RandInit(static_cast<int32>((Wanted - Increment) * Inverse));
}
