#pragma once

#include "Core/Name.h"

class UTextBlock;
class UUserWidget;

// The content widgets here are a single text block each: their tree's root.
UTextBlock* BuildTextBlockTree(UUserWidget& Widget, FName TextBlockName);
