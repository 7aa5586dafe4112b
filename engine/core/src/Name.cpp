#include "Core/Name.h"

#include <charconv>
#include <deque>
#include <limits>
#include <unordered_map>

namespace
{
char FoldAscii(char Character)
{
    return (Character >= 'A' && Character <= 'Z') ? static_cast<char>(Character - 'A' + 'a') : Character;
}

// FNV-1a over the case-folded text, so that a lookup needs no folded copy.
struct FFoldedHash
{
    std::size_t operator()(std::string_view Text) const noexcept
    {
        uint64 Hash = 14695981039346656037ull;
        for (const char Character : Text)
        {
            Hash = (Hash ^ static_cast<uint8>(FoldAscii(Character))) * 1099511628211ull;
        }
        return static_cast<std::size_t>(Hash);
    }
};

struct FFoldedEqual
{
    bool operator()(std::string_view A, std::string_view B) const noexcept { return EqualsIgnoreCase(A, B); }
};

struct FNameTable
{
    // A deque keeps the spellings in place as the table grows: the keys below view them.
    std::deque<FString> Spellings{FString("None")};
    std::unordered_map<std::string_view, int32, FFoldedHash, FFoldedEqual> IndexBySpelling;

    bool IsNoneText(std::string_view Text) const { return Text.empty() || EqualsIgnoreCase(Text, "none"); }

    int32 FindOrAdd(std::string_view Text)
    {
        if (IsNoneText(Text))
        {
            return 0;
        }
        if (const auto Found = IndexBySpelling.find(Text); Found != IndexBySpelling.end())
        {
            return Found->second;
        }
        const int32 Index = static_cast<int32>(Spellings.size());
        const FString& Spelling = Spellings.emplace_back(Text);
        IndexBySpelling.emplace(std::string_view(Spelling), Index);
        return Index;
    }
};

FNameTable& NameTable()
{
    static FNameTable Table;
    return Table;
}

bool IsDigit(char Character)
{
    return Character >= '0' && Character <= '9';
}

// The largest N kept apart: N + 1 is stored.
constexpr int32 MaxSplitNumber = std::numeric_limits<int32>::max() - 1;

struct FSplitName
{
    std::string_view Base;
    // N + 1, or 0 when nothing is split off.
    int32 Number = 0;
};

FSplitName SplitTrailingNumber(std::string_view Text)
{
    std::size_t Digits = 0;
    while (Digits < Text.size() && IsDigit(Text[Text.size() - 1 - Digits]))
    {
        ++Digits;
    }
    // Room for one character of base and the underscore; ten digits at most fit below the limit.
    if (Digits == 0 || Digits > 10 || Digits + 2 > Text.size())
    {
        return {Text};
    }
    const std::size_t Underscore = Text.size() - Digits - 1;
    const std::string_view DigitText = Text.substr(Underscore + 1);
    if (Text[Underscore] != '_' || (DigitText.size() > 1 && DigitText.front() == '0'))
    {
        return {Text};
    }
    int64 Value = 0;
    std::from_chars(DigitText.data(), DigitText.data() + DigitText.size(), Value);
    const std::string_view Base = Text.substr(0, Underscore);
    if (Value > MaxSplitNumber || NameTable().IsNoneText(Base))
    {
        return {Text};
    }
    return {Base, static_cast<int32>(Value) + 1};
}
} // namespace

FName::FName(std::string_view Text)
{
    const FSplitName Split = SplitTrailingNumber(Text);
    Index = NameTable().FindOrAdd(Split.Base);
    Number = Split.Number;
}

FName::FName(FName Base, int32 InNumber)
{
    if (Base.IsNone() || InNumber < 0)
    {
        *this = Base;
        return;
    }
    if (InNumber > MaxSplitNumber)
    {
        // Not split when read back from text either.
        *this = FName(Base.ToString() + "_" + LexToString(InNumber));
        return;
    }
    // A numbered base is one entry under its whole text, as "Base_1_2" reads.
    Index = Base.Number == 0 ? Base.Index : NameTable().FindOrAdd(Base.ToString());
    Number = InNumber + 1;
}

FString FName::ToString() const
{
    const FString& Spelling = NameTable().Spellings[static_cast<std::size_t>(Index)];
    if (Number == 0)
    {
        return Spelling;
    }
    FString Text;
    Text.reserve(Spelling.size() + 11);
    Text.append(Spelling).push_back('_');
    Text.append(LexToString(Number - 1));
    return Text;
}

int32 FName::GetNumEntries()
{
    return static_cast<int32>(NameTable().Spellings.size());
}
