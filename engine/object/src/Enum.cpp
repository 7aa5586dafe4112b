/*
 * Holds an enumeration as an ordered list of names and values and converts between them by linear
 * search. Lookups by name or value first find an index and then read the other half of the pair; a
 * failed search passes INDEX_NONE on, which the range checks turn into an empty result.
 */
#include "Object/Enum.h"

#include "Object/ObjectGlobals.h"
#include "Object/ObjectLog.h"
#include "Object/Package.h"

void UEnum::SetEnums(std::vector<std::pair<FName, int64>> InNames, ECppForm InCppForm)
{
    Names = std::move(InNames);
    CppForm = InCppForm;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
    return Index >= 0 && Index < NumEnums() ? Names[static_cast<std::size_t>(Index)].first : NAME_None;
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
    // An enumerator may itself have this value, so a caller who must recognise a miss should test
    // the index instead.
    return Index >= 0 && Index < NumEnums() ? Names[static_cast<std::size_t>(Index)].second : INDEX_NONE;
}

int32 UEnum::GetIndexByName(FName Name) const
{
    FName Qualified = Name;
    // Unless the form is Regular, stored names are expected to be qualified: Red in EColor is
    // looked up as EColor::Red. A name that already contains the separator is used as given.
    if (CppForm != ECppForm::Regular && Name.ToString().find("::") == FString::npos)
    {
        Qualified = FName(GetName() + "::" + Name.ToString());
    }
    for (int32 Index = 0; Index < NumEnums(); ++Index)
    {
        if (Names[static_cast<std::size_t>(Index)].first == Qualified)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
    for (int32 Index = 0; Index < NumEnums(); ++Index)
    {
        // When several enumerators share a value, the first one supplies the name.
        if (Names[static_cast<std::size_t>(Index)].second == Value)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName Name) const
{
    return GetValueByIndex(GetIndexByName(Name));
}

FName UEnum::GetNameByValue(int64 Value) const
{
    return GetNameByIndex(GetIndexByValue(Value));
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
    const FName Name = GetNameByValue(Value);
    if (Name.IsNone())
    {
        return FString();
    }
    const FString& Full = Name.ToString();
    const std::size_t Separator = Full.rfind("::");
    // Cuts after the last separator, so EColor::Red gives Red; a name without one is returned
    // whole.
    return Separator == FString::npos ? Full : Full.substr(Separator + 2);
}

FText UEnum::GetDisplayNameTextByValue(int64 Value) const
{
    if (DisplayNameFunc != nullptr)
    {
        // The function gets the value as 32 bits, even when no enumerator has it.
        return DisplayNameFunc(static_cast<int32>(Value));
    }
    const FString ShortName = GetNameStringByValue(Value);
    return ShortName.empty() ? FText::GetEmpty() : FText::FromString(ShortName);
}

UEnum* ConstructEnum(const FEnumParams& Params)
{
    // The cast gives both branches the same type.
    UObject* Outer = Params.OuterFunc != nullptr ? Params.OuterFunc() : static_cast<UObject*>(GetTransientPackage());
    UEnum* Enum = NewObject<UEnum>(Outer, FName(Params.Name), Params.ObjectFlags);
    if (Enum == nullptr)
    {
        return nullptr;
    }
    std::vector<std::pair<FName, int64>> Names;
    Names.reserve(static_cast<std::size_t>(Params.NumEnumerators));
    for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
    {
        Names.emplace_back(FName(Params.Enumerators[Index].Name), Params.Enumerators[Index].Value);
    }
    Enum->SetEnums(std::move(Names), Params.CppForm);
    Enum->DisplayNameFunc = Params.DisplayNameFunc;
    Enum->SetDynamic(Params.bDynamic);
    return Enum;
}
