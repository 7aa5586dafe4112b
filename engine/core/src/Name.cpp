#include "Core/Name.h"

#include <deque>
#include <unordered_map>

namespace
{
struct FNameTable
{
    // A deque keeps the spellings in place as the table grows, so ToString's references hold.
    std::deque<FString> Spellings{FString("None")};
    std::unordered_map<FString, int32> IndexByFoldedText;
};

FNameTable& NameTable()
{
    static FNameTable Table;
    return Table;
}
}

FName::FName(std::string_view Text)
{
    FString Folded = ToLowerAscii(Text);
    if (Folded.empty() || Folded == "none")
    {
        return;
    }
    FNameTable& Table = NameTable();
    const auto [Entry, bAdded] = Table.IndexByFoldedText.try_emplace(std::move(Folded), static_cast<int32>(Table.Spellings.size()));
    if (bAdded)
    {
        Table.Spellings.emplace_back(Text);
    }
    Index = Entry->second;
}

const FString& FName::ToString() const
{
    return NameTable().Spellings[static_cast<std::size_t>(Index)];
}
