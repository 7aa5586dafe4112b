#pragma once

#include "Core/String.h"

#include <string_view>
#include <vector>

// The lexical level of level scripts: lines into tokens, quoted strings, and lists inside values.

// Splits one line into tokens. Blanks separate tokens, except inside double quotes and inside
// brackets or parentheses, so "(1, 2, 3)" and "[a, b]" stay one token; '#' outside quotes starts a
// comment. A token keeps its quotes, so that a value reader can tell a string from a word.
// Returns false with a message for an unterminated string or unbalanced brackets.
bool TokenizeScriptLine(std::string_view Line, std::vector<FString>& OutTokens, FString& OutError);

// True for a token that is one double-quoted string ("...", with \" and \\ inside).
bool IsQuotedString(std::string_view Token);
// The contents of a double-quoted string with its escapes undone, as QuoteString (Core/String.h)
// wrote it; false when Token is not one.
bool ReadQuotedString(std::string_view Token, FString& OutString);

// A script's text in single quotes for a message. Past MaxQuotedLength bytes it is cut (at the start
// of a character) and its length given, so that a huge token cannot flood the error stream:
// 'aaaa...' (5000 characters).
inline constexpr std::size_t MaxQuotedLength = 200;
FString Quoted(std::string_view Text);

// Splits the inside of a list at each Separator that lies outside quotes and brackets, and trims
// blanks around the parts. An empty text is no part at all.
std::vector<std::string_view> SplitTopLevel(std::string_view Text, char Separator);

std::string_view TrimBlanks(std::string_view Text);
