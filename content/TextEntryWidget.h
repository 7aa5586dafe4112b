#pragma once

#include "Core/Name.h"

class UTextBlock;
class UUserWidget;

// The content widgets here are a single text block each, in the regular typeface at 12 points:
// their tree's root.
UTextBlock* BuildTextBlockTree(UUserWidget& Widget, FName TextBlockName);
