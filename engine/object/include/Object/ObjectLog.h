#pragma once

#include "Core/Logging.h"

// Misuse of the object system (bad path, duplicate name, wrong class).
inline const FLogCategory LogObject{FName("LogObject")};
// Misuse of calls by name (unknown function, invalid object).
inline const FLogCategory LogScript{FName("LogScript")};
