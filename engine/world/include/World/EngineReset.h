#pragma once

// For test fixtures: destroys every world and every object but the compiled-in types (see
// ResetObjectSystemForTests) and seeds the C runtime generator with 1, as at program start.
void ResetEngineForTests();
