/*
 * Turns numbers and printf-style arguments into strings, quotes text, and compares or lowers case
 * for the letters A to Z alone, leaving other bytes as they are.
 */
#include "Core/String.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace
{
char ToLowerAsciiChar(char Character)
{
    return (Character >= 'A' && Character <= 'Z') ? static_cast<char>(Character - 'A' + 'a') : Character;
}
}

FString LexToString(int32 Value)
{
    return std::to_string(Value);
}

FString LexToString(float Value)
{
    char Buffer[32];
    // Writes the shortest digits that read back as the same float: 0.1f gives "0.1". No terminator
    // is written, so Result.ptr marks the end.
    const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
    return FString(Buffer, Result.ptr);
}

FString QuoteString(std::string_view Text)
{
    FString Result = "\"";
    for (const char Character : Text)
    {
        if (Character == '"' || Character == '\\')
        {
            Result.push_back('\\');
        }
        Result.push_back(Character);
    }
    Result.push_back('"');
    return Result;
}

bool EqualsIgnoreCase(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
    {
        return false;
    }
    for (std::size_t Index = 0; Index < A.size(); ++Index)
    {
        if (ToLowerAsciiChar(A[Index]) != ToLowerAsciiChar(B[Index]))
        {
            return false;
        }
    }
    return true;
}

FString ToLowerAscii(std::string_view Text)
{
    FString Result(Text);
    for (char& Character : Result)
    {
        Character = ToLowerAsciiChar(Character);
    }
    return Result;
}

FString Printf(const char* Format, ...)
{
    std::va_list Args;
    va_start(Args, Format);
    std::va_list ArgsForSize;
    va_copy(ArgsForSize, Args);
    // Measures on a copy, because vsnprintf uses up its list and the second pass still needs Args.
    // A zero or negative (failed) length leaves the result empty.
    const int Length = std::vsnprintf(nullptr, 0, Format, ArgsForSize);
    va_end(ArgsForSize);
    FString Result;
    if (Length > 0)
    {
        Result.resize(static_cast<std::size_t>(Length));
        // The extra one makes room for the terminator; without it the last character would be cut.
        std::vsnprintf(Result.data(), Result.size() + 1, Format, Args);
    }
    va_end(Args);
    return Result;
}
