#pragma once

#include "Core/Logging.h"

// Misuse of widgets, panels and the viewport by content or scripts.
inline const FLogCategory LogUMG{FName("LogUMG")};
