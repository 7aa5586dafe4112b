#pragma once

#include "Core/String.h"
#include "Core/Types.h"

#include <cstddef>
#include <functional>
#include <string_view>

// An interned name. Names compare without regard to case, in constant time: each holds the index
// of its case-folded entry in the name table and a number. The entry keeps the spelling it was
// first made with.
//
// A trailing "_N" is kept apart from the entry, so that "Actor_7" and "Actor_8" share the entry
// "Actor" and numbered names do not grow the table. N is split off when it is decimal digits after
// an underscore, without a leading zero ("_0" splits, "_07" does not), below 2147483647, and the
// part before the underscore is neither empty nor "None"; any other text is one entry as it is.
class FName
{
public:
    constexpr FName() = default;
    FName(std::string_view Text);
    FName(const char* Text) : FName(std::string_view(Text)) {}
    FName(const FString& Text) : FName(std::string_view(Text)) {}
    // "Base_Number" without building the text: FName(FName("Actor"), 7) == FName("Actor_7"). A
    // negative number, or none for Base, gives Base itself.
    FName(FName Base, int32 Number);

    // The empty string and "None" in any case are the none name.
    bool IsNone() const { return Index == 0 && Number == 0; }

    // "None" for the none name; "Base_N" for a numbered one.
    FString ToString() const;

    // The entry of the part before the number (of the whole name when it has none).
    int32 GetComparisonIndex() const { return Index; }
    // N + 1 for a name ending in "_N"; 0 for a name without a number.
    int32 GetNumber() const { return Number; }

    friend bool operator==(const FName& A, const FName& B) { return A.Index == B.Index && A.Number == B.Number; }
    friend bool operator!=(const FName& A, const FName& B) { return !(A == B); }

    // Entries in the name table, for tests and benchmarks.
    static int32 GetNumEntries();

private:
    int32 Index = 0;
    int32 Number = 0;
};

inline const FName NAME_None;

template <>
struct std::hash<FName>
{
    std::size_t operator()(const FName& Name) const noexcept
    {
        const uint64 Key = (static_cast<uint64>(static_cast<uint32>(Name.GetComparisonIndex())) << 32) |
                           static_cast<uint32>(Name.GetNumber());
        return std::hash<uint64>()(Key * 0x9E3779B97F4A7C15ull);
    }
};
