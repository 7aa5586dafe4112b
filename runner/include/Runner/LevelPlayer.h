#pragma once

#include "Runner/LevelOptions.h"

#include <ostream>

// The whole program: options, the level file (the sample tour level when none is given), the run.
int32 RunBookplay(int ArgumentCount, const char* const* Arguments, std::ostream& Out, std::ostream& Err);
