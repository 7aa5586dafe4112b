#pragma once

#include "Core/Logging.h"

// Misuse of the world's services: timers, spawning, attachment, components, assets.
inline const FLogCategory LogEngine{FName("LogEngine")};
// The log lines of PrintString.
inline const FLogCategory LogBlueprintUserMessages{FName("LogBlueprintUserMessages")};
