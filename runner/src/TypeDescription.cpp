/*
 * Describes a class or an enumeration as indented lines of text. DescribeClass writes a header and
 * then lets one helper after another append its section to the same list, so their call order is
 * the order of the output. DescribeEnum does the same in a single pass. Sections that have nothing
 * to show still write a line saying so or a count of zero, which keeps the outline the same for
 * each class.
 */
#include "Runner/TypeDescription.h"

#include "Runner/ScriptSyntax.h"
#include "Runner/ValueText.h"

#include "Object/Class.h"
#include "Object/ClassDependencies.h"
#include "Object/Enum.h"
#include "Object/Function.h"
#include "Object/Package.h"
#include "Object/Property.h"

namespace
{
FString Hex(uint64 Value)
{
    // The cast makes the argument fit %llX whatever type uint64 is. A value of 255 gives 0xFF.
    return Printf("0x%llX", static_cast<unsigned long long>(Value));
}

FString DescribeField(const UProperty* Property)
{
    // A float named Speed with flags 5 reads "Speed float 0x5"; parameters and class properties
    // share this form.
    return Property->GetName() + " " + DescribePropertyType(Property) + " " + Hex(Property->GetPropertyFlags());
}

void AddFunctions(const UClass* Class, std::vector<FString>& Lines)
{
    const TArray<UClass::FNativeFunctionLookup>& Table = Class->GetNativeFunctionTable();
    Lines.push_back(Printf("  functions (%d, as registered)", Table.Num()));
    // The native table drives the loop, not the function records, so the lines follow the order of
    // registration.
    for (const UClass::FNativeFunctionLookup& Entry : Table)
    {
        const UFunction* Function = Class->FindFunctionByName(Entry.Name, false);
        if (Function == nullptr)
        {
            // An entry without a record still gets its line, so the number of functions listed
            // agrees with the count in the heading.
            Lines.push_back("    " + Entry.Name.ToString() + " (no function record)");
            continue;
        }
        Lines.push_back("    " + Function->GetName() + " " + Hex(Function->FunctionFlags) + Printf(" block %d", Function->ParmsSize));
        for (const UProperty* Param : Function->GetProperties())
        {
            Lines.push_back("      " + DescribeField(Param));
        }
    }
}

void AddProperties(const UClass* Class, std::vector<FString>& Lines)
{
    // Covers the properties this class declares itself; those of its base are not walked, unlike
    // in CollectFields.
    Lines.push_back(Printf("  properties (%d)", Class->GetProperties().Num()));
    for (const UProperty* Property : Class->GetProperties())
    {
        Lines.push_back("    " + DescribeField(Property));
    }
}

void AddUsedAssets(const UClass* Class, std::vector<FString>& Lines)
{
    const UDynamicClass* Dynamic = Cast<UDynamicClass>(Class);
    if (Dynamic == nullptr)
    {
        Lines.push_back("  used assets: none, not a dynamic class");
        return;
    }
    Lines.push_back(Printf("  used assets (%d)", Dynamic->UsedAssets.Num()));
    for (int32 Index = 0; Index < Dynamic->UsedAssets.Num(); ++Index)
    {
        const UObject* Asset = Dynamic->UsedAssets[Index];
        // Empty slots are written as "none" rather than skipped, so the printed number stays the
        // asset's index in the list.
        Lines.push_back(Printf("    %d ", Index) + (Asset != nullptr ? Asset->GetPathName() : FString("none")));
    }
}

FString DescribeRecord(const FDependencyRecord& Record)
{
    const FDependencyObjectRef& Object = Record.Object;
    // The order is row, package, object, class package, class. The outer follows after "in" when
    // there is one, and both flag sets close the line.
    FString Line = Printf("    %d ", Record.RowIndex) + Object.PackageName.ToString() + " " + Object.ObjectName.ToString() + " " +
                   Object.ClassPackageName.ToString() + " " + Object.ClassName.ToString();
    if (!Object.OuterName.IsNone())
    {
        Line += " in " + Object.OuterName.ToString();
    }
    return Line + " class " + Hex(Record.ClassFlags) + " object " + Hex(Record.DefaultObjectFlags);
}

void AddDependencies(const UClass* Class, std::vector<FString>& Lines)
{
    // Lists are looked up by package, not by class, so two classes in one package show the same
    // dependencies.
    const FString PackagePath = Class->GetOutermost()->GetName();
    TArray<FDependencyRecord> Records;
    if (!GetDependencyList(PackagePath, Records))
    {
        Lines.push_back("  dependencies: none registered under " + PackagePath);
        return;
    }
    Lines.push_back(Printf("  dependencies (%d)", Records.Num()));
    for (const FDependencyRecord& Record : Records)
    {
        Lines.push_back(DescribeRecord(Record));
    }
}

FString DescribeDisplayText(const FText& Text)
{
    FString Line = QuoteString(Text.ToString());
    // Namespace and key are added for localizable text alone; other text ends after the quoted
    // string.
    if (Text.IsLocalizable())
    {
        Line += " " + Text.GetNamespace() + " " + Text.GetKey();
    }
    return Line;
}

const char* CppFormName(UEnum::ECppForm Form)
{
    switch (Form)
    {
    case UEnum::ECppForm::Regular:
        return "regular";
    case UEnum::ECppForm::Namespaced:
        return "namespaced";
    case UEnum::ECppForm::EnumClass:
        return "enum class";
    }
    // Reached when Form holds a value outside the listed ones. With no default label, a compiler
    // can still warn about an enumerator added later.
    return "unknown";
}
} // namespace

std::vector<FString> DescribeClass(UClass* Class)
{
    // The result is dropped: the call is made for its effect, creating the default object if there
    // is none yet, before any class data is read. It is also why Class is not const.
    Class->GetDefaultObject();
    const UClass* Super = Class->GetSuperClass();
    std::vector<FString> Lines{
        "class " + Class->GetName(),
        "  package " + Class->GetOutermost()->GetName(),
        "  path " + Class->GetPathName(),
        "  base " + (Super != nullptr ? Super->GetName() : FString("none")),
        "  class flags " + Hex(Class->ClassFlags),
    };
    AddFunctions(Class, Lines);
    AddProperties(Class, Lines);
    AddUsedAssets(Class, Lines);
    AddDependencies(Class, Lines);
    return Lines;
}

std::vector<FString> DescribeEnum(const UEnum* Enum)
{
    std::vector<FString> Lines{
        "enumeration " + Enum->GetName(),
        "  path " + Enum->GetPathName(),
        FString("  form ") + CppFormName(Enum->GetCppForm()) + (Enum->IsDynamic() ? ", dynamic" : ""),
        Printf("  entries (%d)", Enum->NumEnums()),
    };
    for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
    {
        const int64 Value = Enum->GetValueByIndex(Index);
        // The display text is looked up by value, not by index, so two entries with the same value
        // show the same text beside their own names.
        Lines.push_back(Printf("    %lld ", static_cast<long long>(Value)) + Enum->GetNameByIndex(Index).ToString() + " " +
                        DescribeDisplayText(Enum->GetDisplayNameTextByValue(Value)));
    }
    return Lines;
}
