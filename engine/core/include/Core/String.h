#pragma once

#include "Core/Types.h"

#include <string>
#include <string_view>

using FString = std::string;

// Decimal, with a leading minus sign when negative.
FString LexToString(int32 Value);
// The shortest decimal form that reads back as the same float.
FString LexToString(float Value);

// Text in double quotes, with '"' and '\\' escaped by a '\\' so that the text reads back whole.
FString QuoteString(std::string_view Text);

// ASCII case folding, as names and enumerator lookups compare.
bool EqualsIgnoreCase(std::string_view A, std::string_view B);
FString ToLowerAscii(std::string_view Text);

FString Printf(const char* Format, ...) __attribute__((format(printf, 1, 2)));
