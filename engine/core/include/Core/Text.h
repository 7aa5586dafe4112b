#pragma once

#include "Core/Array.h"
#include "Core/String.h"
#include "Core/Types.h"

#include <string_view>

struct FFormatArgumentData;

// Display text. A plain text carries only its string; a localizable text also carries the
// namespace and key that identify it, and its string is the source string.
class FText
{
public:
    FText() = default;

    static FText FromString(FString String);
    static FText AsLocalizable(FString Namespace, FString Key, FString Source);
    static FText GetEmpty() { return FText(); }

    const FString& ToString() const { return String; }
    bool IsEmpty() const { return String.empty(); }
    bool IsLocalizable() const { return bLocalizable; }
    const FString& GetNamespace() const { return Namespace; }
    const FString& GetKey() const { return Key; }

    // Localizable texts are the same text when namespace and key agree, plain texts when their
    // strings agree; a plain and a localizable text never are.
    bool IdenticalTo(const FText& Other) const;

    // Replaces each {Name} of Pattern by the argument of that exact name; a placeholder without
    // an argument stays as written. The result is a plain text.
    static FText Format(const FText& Pattern, const TArray<FFormatArgumentData>& Args);

private:
    FString String;
    FString Namespace;
    FString Key;
    bool bLocalizable = false;
};

// Reads NSLOCTEXT("Namespace", "Key", "Source") as a localizable text; any other buffer becomes
// a plain text of the whole buffer. A malformed NSLOCTEXT(...) returns false and an empty text.
bool ReadTextLiteral(std::string_view Buffer, FText& OutText);

namespace EFormatArgumentType
{
enum Type : uint8
{
    Int,
    UInt,
    Float,
    Double,
    Text,
    Gender
};
}

struct FFormatArgumentData
{
    FString ArgumentName;
    EFormatArgumentType::Type ArgumentValueType = EFormatArgumentType::Text;
    FText ArgumentValue;
    int32 ArgumentValueInt = 0;
    float ArgumentValueFloat = 0;
    uint8 ArgumentValueGender = 0;
};
