#pragma once

class UWorld;

// A clean engine (the previous one reset) with the sample content loaded and one world that has
// begun play: where the book tests and the book benchmarks start.
UWorld* StartSampleWorld();
