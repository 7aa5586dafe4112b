#pragma once

#include <span>

class UClass;

// The class getter of every content class, in the order LoadSampleContent builds them.
using FSampleClassGetter = UClass* (*)();
std::span<const FSampleClassGetter> GetSampleClasses();
