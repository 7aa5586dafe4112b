/*
 * Prints a failed check's expression and location to stderr, then aborts the process.
 */
#include "Core/Assert.h"

#include <cstdio>
#include <cstdlib>

void EngineCheckFailed(const char* Expression, const char* File, int Line)
{
    std::fprintf(stderr, "Assertion failed: %s (%s:%d)\n", Expression, File, Line);
    std::fflush(stderr);
    std::abort();
}
