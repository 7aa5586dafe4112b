#pragma once

#include "Core/String.h"
#include "Core/Types.h"

#include <cstddef>
#include <functional>
#include <string_view>

// An interned name. Names compare without regard to case, in constant time: each holds the index
// of its case-folded entry in the name table. The entry keeps the spelling it was first made with.
class FName
{
public:
    constexpr FName() = default;
    FName(std::string_view Text);
    FName(const char* Text) : FName(std::string_view(Text)) {}
    FName(const FString& Text) : FName(std::string_view(Text)) {}

    // The empty string and "None" in any case are the none name.
    bool IsNone() const { return Index == 0; }

    // "None" for the none name.
    const FString& ToString() const;

    int32 GetComparisonIndex() const { return Index; }

    friend bool operator==(const FName& A, const FName& B) { return A.Index == B.Index; }
    friend bool operator!=(const FName& A, const FName& B) { return A.Index != B.Index; }

private:
    int32 Index = 0;
};

inline const FName NAME_None;

template <>
struct std::hash<FName>
{
    std::size_t operator()(const FName& Name) const noexcept
    {
        return std::hash<int32>()(Name.GetComparisonIndex());
    }
};
