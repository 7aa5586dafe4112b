#pragma once

#include "Core/Array.h"
#include "Core/String.h"

// The sample game content: the assets the module loads by path (meshes, materials exposing
// "PageRenderTexture" and "ColorTint", animations), the two list-entry widgets of the debug panel
// and the page-face widgets.
//
// Content is loaded, not registered: the engine's start-up tables hold only the module's types.
// LoadSampleContent() builds every content class (dynamic classes in their packages) and makes every
// asset loadable by path, loading those that are missing, so that both can be found by path; an
// asset a collection frees is loaded again when next asked for. Call it at program start and
// again after each ResetObjectSystemForTests(), which frees content with every other object;
// calling it twice is harmless.
//
// A new content class (a sample page or book derived from the module's classes, under
// /Game/Sample/...) is declared with GetContentClass (content/ContentClass.h) and listed in
// content/SampleClasses.cpp; a new asset goes into content/SampleAssets.cpp.
void LoadSampleContent();

// The packages that hold the content classes (built if need be), for finding a class by name.
TArray<FString> GetSampleClassPackages();
