/*
 * Builds texts, either plain or carrying a namespace and key, and fills {Name} placeholders in a
 * pattern. Formatting copies the pattern piece by piece, looks each placeholder up among the
 * arguments and writes the value found as a string. The result is a plain text even when the
 * pattern was localizable.
 */
#include "Core/Text.h"

#include <charconv>
#include <optional>

FText FText::FromString(FString String)
{
    FText Text;
    Text.String = std::move(String);
    return Text;
}

FText FText::AsLocalizable(FString Namespace, FString Key, FString Source)
{
    FText Text;
    Text.String = std::move(Source);
    Text.Namespace = std::move(Namespace);
    Text.Key = std::move(Key);
    Text.bLocalizable = true;
    return Text;
}

// Two localizable texts match by namespace and key alone, whatever their source strings; a
// localizable text never matches a plain one.
bool FText::IdenticalTo(const FText& Other) const
{
    if (bLocalizable != Other.bLocalizable)
    {
        return false;
    }
    return bLocalizable ? (Namespace == Other.Namespace && Key == Other.Key) : String == Other.String;
}

namespace
{
const FFormatArgumentData* FindArgument(const TArray<FFormatArgumentData>& Args, std::string_view Name)
{
    // With duplicate names the first argument wins. The pointer returned is into Args, so it must
    // not outlive the array.
    for (const FFormatArgumentData& Arg : Args)
    {
        if (Arg.ArgumentName == Name)
        {
            return &Arg;
        }
    }
    return nullptr;
}

// A gender has no written form, so its placeholder stays as written.
std::optional<FString> ArgumentToString(const FFormatArgumentData& Arg)
{
    switch (Arg.ArgumentValueType)
    {
    case EFormatArgumentType::Int:
        return LexToString(Arg.ArgumentValueInt);
    case EFormatArgumentType::UInt:
        // The value is stored in the signed field, so the cast restores the unsigned reading: -1
        // is written as 4294967295.
        return std::to_string(static_cast<uint32>(Arg.ArgumentValueInt));
    case EFormatArgumentType::Float:
    case EFormatArgumentType::Double:
        return LexToString(Arg.ArgumentValueFloat);
    case EFormatArgumentType::Text:
        return Arg.ArgumentValue.ToString();
    case EFormatArgumentType::Gender:
        break;
    }
    return std::nullopt;
}
}

FText FText::Format(const FText& Pattern, const TArray<FFormatArgumentData>& Args)
{
    const std::string_view Source = Pattern.ToString();
    FString Result;
    std::size_t Position = 0;
    while (Position < Source.size())
    {
        const std::size_t Open = Source.find('{', Position);
        const std::size_t Close = Open == std::string_view::npos ? Open : Source.find('}', Open + 1);
        // Also taken when there is no opening brace, since Close then copies Open's npos. An
        // unclosed "{" is thus kept as plain text with all that follows.
        if (Close == std::string_view::npos)
        {
            Result.append(Source.substr(Position));
            break;
        }
        Result.append(Source.substr(Position, Open - Position));
        const std::string_view Placeholder = Source.substr(Open, Close + 1 - Open);
        const FFormatArgumentData* Arg = FindArgument(Args, Placeholder.substr(1, Placeholder.size() - 2));
        const std::optional<FString> Value = Arg != nullptr ? ArgumentToString(*Arg) : std::nullopt;
        if (Value.has_value())
        {
            Result.append(*Value);
        }
        else
        {
            Result.append(Placeholder);
        }
        // Moves on in the pattern, not in the result, so braces inside an inserted value are never
        // expanded. "{A}{B}" with A = "{B}" and B = "x" gives "{B}x".
        Position = Close + 1;
    }
    return FromString(std::move(Result));
}
