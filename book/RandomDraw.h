#pragma once

#include "Core/Types.h"

#include <bit>

// The scale of one random draw of the C runtime generator: the single-precision value nearest
// 1/32767, so that a draw of 32767 gives exactly 1.
inline constexpr float RandToUnit = 3.0518509e-05f;
static_assert(std::bit_cast<uint32>(RandToUnit) == 0x38000100u);
