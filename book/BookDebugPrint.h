#pragma once

#include "Core/Math.h"

// The look of the book actors' debug prints: every print of the book and its pages uses it.
inline constexpr FLinearColor BookDebugPrintColor{0.0f, 0.66f, 1.0f, 1.0f};
inline constexpr float BookDebugPrintDuration = 2.0f;
