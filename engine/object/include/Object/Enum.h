#pragma once

#include "Core/Text.h"
#include "Object/Field.h"

#include <utility>
#include <vector>

// A reflected enumeration: names with values, in the order given.
class UEnum : public UField
{
public:
    // How the C++ enumeration is written, which decides how names are qualified.
    enum class ECppForm : uint8
    {
        Regular,
        Namespaced,
        // `enum class E`: every name is "E::Name".
        EnumClass,
    };

    // The display name of a value (a byte-sized enumeration's value is passed as int32).
    using FDisplayNameFunc = FText (*)(int32 Value);

    using UField::UField;

    static UClass* StaticClass();

    // Names as registered (qualified for the enum class form) with their values. The terminal
    // value is whatever the list holds: nothing is added.
    void SetEnums(std::vector<std::pair<FName, int64>> InNames, ECppForm InCppForm);
    ECppForm GetCppForm() const { return CppForm; }

    int32 NumEnums() const { return static_cast<int32>(Names.size()); }
    FName GetNameByIndex(int32 Index) const;
    int64 GetValueByIndex(int32 Index) const;
    // INDEX_NONE when absent. A short name ("NewEnumerator4") is qualified first in the enum class form.
    int32 GetIndexByName(FName Name) const;
    int32 GetIndexByValue(int64 Value) const;
    // INDEX_NONE when absent.
    int64 GetValueByName(FName Name) const;
    // None when absent.
    FName GetNameByValue(int64 Value) const;
    // The name without its "Enum::" qualification; empty when absent.
    FString GetNameStringByValue(int64 Value) const;

    // Through the display-name function when one is installed (for any value), else the short name
    // of a registered value as plain text, else an empty text.
    FText GetDisplayNameTextByValue(int64 Value) const;
    FDisplayNameFunc DisplayNameFunc = nullptr;

    bool IsDynamic() const { return bDynamic; }
    void SetDynamic(bool bInDynamic) { bDynamic = bInDynamic; }

private:
    std::vector<std::pair<FName, int64>> Names;
    ECppForm CppForm = ECppForm::Regular;
    bool bDynamic = false;
};

// The enumeration object of a C++ enumeration type. Declared next to each reflected enumeration as
// `template <> UEnum* StaticEnum<E_Spawn>();` and defined where the enumeration is registered.
template <class E>
UEnum* StaticEnum();

struct FEnumeratorParam
{
    const char* Name;
    int64 Value;
};

// The definition an enumeration object is built from.
struct FEnumParams
{
    // The package (or other outer) the enumeration lives in.
    UObject* (*OuterFunc)() = nullptr;
    UEnum::FDisplayNameFunc DisplayNameFunc = nullptr;
    const char* Name = "";
    EObjectFlags ObjectFlags = RF_NoFlags;
    bool bDynamic = false;
    UEnum::ECppForm CppForm = UEnum::ECppForm::Regular;
    const FEnumeratorParam* Enumerators = nullptr;
    int32 NumEnumerators = 0;
};

// Builds a new enumeration object from its definition (the caller has looked for an existing one).
UEnum* ConstructEnum(const FEnumParams& Params);

namespace ObjectPrivate
{
template <class E>
inline UEnum* NativeEnumCache = nullptr;
}

// An engine enumeration compiled into the program: built on first request and kept.
template <class E>
UEnum* GetNativeEnum(const FEnumParams& Params)
{
    UEnum*& Cache = ObjectPrivate::NativeEnumCache<E>;
    if (Cache == nullptr)
    {
        Cache = ConstructEnum(Params);
    }
    return Cache;
}
