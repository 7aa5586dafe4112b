#pragma once

// Assertions guard impossible states of the engine's own code; misuse by content is reported
// through the log or the script message channel instead. Active in every build.

[[noreturn]] void EngineCheckFailed(const char* Expression, const char* File, int Line);

#define ENGINE_CHECK(Condition) \
    ((Condition) ? static_cast<void>(0) : EngineCheckFailed(#Condition, __FILE__, __LINE__))
