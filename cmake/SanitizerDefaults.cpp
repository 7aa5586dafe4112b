// Linked into every program of the sanitizer build. A sanitizer report aborts the program, so that it
// never ends in an exit code that means something else (1 is a failed expectation for bookplay).
// Options given in ASAN_OPTIONS and UBSAN_OPTIONS still take precedence.

extern "C" const char* __asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:halt_on_error=1:print_stacktrace=1";
}
