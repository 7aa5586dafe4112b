// Reading and writing values in their script text forms, by walking the property types.

#include "Runner/ValueText.h"

#include "Runner/ScriptSyntax.h"
#include "Runner/TargetResolver.h"

#include "Core/Math.h"
#include "Object/Class.h"
#include "Object/CoreStructs.h"
#include "Object/Enum.h"
#include "Object/ScriptStruct.h"
#include "World/TimerHandle.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace
{
FString Expected(std::string_view What, std::string_view Text)
{
    // Empty text is reported as "nothing", since a pair of empty quotes is easily overlooked in a
    // message.
    return FString("expected ") + FString(What) + ", got " + (Text.empty() ? FString("nothing") : Quoted(Text));
}

// ---------------------------------------------------------------------------------------------
// Enumerations

// The enumeration a property holds, if any (an enumeration property, or a byte that names one).
const UEnum* EnumOf(const UProperty* Property)
{
    // A byte property without an enumeration gives null and is then treated as a plain number.
    // Callers therefore ask here before they test for a byte.
    if (const UEnumProperty* EnumProperty = Cast<UEnumProperty>(Property))
    {
        return EnumProperty->GetEnum();
    }
    if (const UByteProperty* ByteProperty = Cast<UByteProperty>(Property))
    {
        return ByteProperty->Enum;
    }
    return nullptr;
}

// True for a whole number as a script writes one: digits with an optional leading minus.
bool LooksLikeInteger(std::string_view Text)
{
    // Checks the form but not the size, so "-5" and "300" both pass. ReadEnumerator can then say
    // that they are out of range instead of calling them unknown names.
    const std::string_view Digits = Text.starts_with('-') ? Text.substr(1) : Text;
    return !Digits.empty() && Digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// By display text first, then by internal name, then by number: any byte, registered or not, as
// the engine passes enumerations as bytes and the "any other value" branches take the rest.
bool ReadEnumerator(const UEnum* Enum, std::string_view Text, int64& OutValue, FString& OutError)
{
    FString Word(Text);
    FString Unquoted;
    if (ReadQuotedString(Text, Unquoted))
    {
        // From here on quoted and bare words are treated alike, so "3" in quotes can still be read
        // as a number.
        Word = Unquoted;
    }
    for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
    {
        const int64 Value = Enum->GetValueByIndex(Index);
        // The match is exact, and the first entry wins if two share a display text.
        if (Enum->GetDisplayNameTextByValue(Value).ToString() == Word)
        {
            OutValue = Value;
            return true;
        }
    }
    // An empty word or one with a quote left in it, such as a badly closed string, is not tried as
    // a name.
    if (!Word.empty() && Word.find('"') == FString::npos)
    {
        const int32 NameIndex = Enum->GetIndexByName(FName(Word));
        if (NameIndex != INDEX_NONE)
        {
            OutValue = Enum->GetValueByIndex(NameIndex);
            return true;
        }
    }
    // Numbers come last, so an enumerator displayed as "2" is found by its text even if its value
    // is 7. A word such as "300" stops here with the range message.
    if (LooksLikeInteger(Word))
    {
        if (!ReadIntegerText(Word, 0, 255, OutValue))
        {
            OutError = Enum->GetName() + " values are bytes: " + Quoted(Word) + " is not from 0 to 255";
            return false;
        }
        return true;
    }
    OutError = Enum->GetName() + " has no enumerator " + Quoted(Word);
    return false;
}

FString WriteEnumerator(const UEnum* Enum, int64 Value)
{
    const FString Display = Enum->GetDisplayNameTextByValue(Value).ToString();
    if (Display.empty())
    {
        // A value without display text is written as its number, which ReadEnumerator takes back.
        return Printf("%lld", static_cast<long long>(Value));
    }
    // Quoted only where the bare text would not read back as one list element.
    const bool bNeedsQuotes = Display.find_first_of(" \t,;()[]\"#") != FString::npos;
    return bNeedsQuotes ? QuoteString(Display) : Display;
}

// ---------------------------------------------------------------------------------------------
// Structures

bool IsTransform(const UStruct* Struct)
{
    return Struct == StaticStruct<FTransform>();
}

// Out must have room for Count floats. The number of parts is checked before anything is stored,
// so a list that is too long cannot run past it, but a bad number leaves the earlier floats
// written.
bool ReadFloatList(std::string_view Text, int32 Count, float* Out)
{
    const std::vector<std::string_view> Parts = SplitTopLevel(Text, ',');
    if (static_cast<int32>(Parts.size()) != Count)
    {
        return false;
    }
    for (int32 Index = 0; Index < Count; ++Index)
    {
        if (!ReadFloatText(Parts[static_cast<std::size_t>(Index)], Out[Index]))
        {
            return false;
        }
    }
    return true;
}

// Splits on ';' first and then on ',' inside each group: "0,0,100;0,90,0;1,1,1" is a location, a
// rotation and a scale. The values gather in local arrays, so Out is untouched on failure.
bool ReadTransform(std::string_view Inside, FTransform& Out)
{
    const std::vector<std::string_view> Groups = SplitTopLevel(Inside, ';');
    float Location[3];
    float Rotation[3];
    float Scale[3];
    // The group count has to be tested first, because the tests after it index Groups.
    if (Groups.size() != 3 || !ReadFloatList(Groups[0], 3, Location) || !ReadFloatList(Groups[1], 3, Rotation) ||
        !ReadFloatList(Groups[2], 3, Scale))
    {
        return false;
    }
    // The constructor takes the rotation first, while the text begins with the location.
    Out = FTransform(FRotator(Rotation[0], Rotation[1], Rotation[2]), FVector(Location[0], Location[1], Location[2]),
                     FVector(Scale[0], Scale[1], Scale[2]));
    return true;
}

// Writes the groups in the order ReadTransform expects. The angles are computed from the transform
// by Rotator(), so they need not be the ones a script once wrote.
FString WriteTransform(const FTransform& Transform)
{
    const FVector Location = Transform.GetLocation();
    const FRotator Rotation = Transform.Rotator();
    const FVector Scale = Transform.GetScale3D();
    return "(" + LexToString(Location.X) + "," + LexToString(Location.Y) + "," + LexToString(Location.Z) + ";" +
           LexToString(Rotation.Pitch) + "," + LexToString(Rotation.Yaw) + "," + LexToString(Rotation.Roll) + ";" +
           LexToString(Scale.X) + "," + LexToString(Scale.Y) + "," + LexToString(Scale.Z) + ")";
}

// A timer handle is made only by setting a timer, so a script takes a set one from where it is
// held (a member, an output) and writes only the unset one.
constexpr std::string_view UnsetHandleText = "unset";
// Shared by WriteTimerHandle, which writes it, and ReadTimerHandle, which recognises and refuses
// it; a change here reaches both.
constexpr std::string_view SetHandlePrefix = "timer:";

bool IsTimerHandle(const UStruct* Struct)
{
    return Struct == StaticStruct<FTimerHandle>();
}

// Accepts "unset" or a target whose handle is copied. That target goes through the resolver like
// any other, so "last.Handle" works as well as a member of an object.
bool ReadTimerHandle(std::string_view Text, FTimerHandle& Out, const FTargetResolver& Resolver, FString& OutError)
{
    if (Text == UnsetHandleText)
    {
        Out = FTimerHandle();
        return true;
    }
    // Caught before the resolver sees it, which would merely report an unknown target and hide the
    // reason.
    if (Text.starts_with(SetHandlePrefix))
    {
        OutError = "a set timer handle cannot be written; name where one is held (book.Timer_Cover)";
        return false;
    }
    FTargetLocation Held;
    FString TargetError;
    if (!Resolver.Resolve(Text, Held, TargetError))
    {
        OutError = "expected unset or a target that holds a TimerHandle: " + TargetError;
        return false;
    }
    // Guards the cast below: Memory may be read as a handle only when the location's type is
    // exactly that structure.
    if (!IsTimerHandle(Held.Type))
    {
        OutError = Quoted(Text) + " is a " + Held.Type->GetName() + ", not a TimerHandle";
        return false;
    }
    Out = *static_cast<const FTimerHandle*>(Held.Memory);
    return true;
}

FString WriteTimerHandle(const FTimerHandle& Handle)
{
    // The serial number tells handles apart in the output; the text does not read back in as a
    // handle.
    return Handle.IsValid() ? FString(SetHandlePrefix) + Printf("%u", Handle.GetSerialNumber())
                            : FString(UnsetHandleText);
}

// The inside of "(...)" or "[...]"; false when Text is not wrapped in that pair.
bool Unwrap(std::string_view Text, char Open, char Close, std::string_view& OutInside)
{
    // The length test keeps a lone bracket from serving as both ends and the length below from
    // wrapping around.
    if (Text.size() < 2 || Text.front() != Open || Text.back() != Close)
    {
        return false;
    }
    OutInside = Text.substr(1, Text.size() - 2);
    return true;
}

// Transforms and timer handles have forms of their own and must be dealt with before the general
// form, which lists every field in the order CollectFields gives.
bool ReadStruct(const UStructProperty* Property, std::string_view Text, void* Value, const FTargetResolver& Resolver,
                FString& OutError)
{
    const UScriptStruct* Struct = Property->Struct;
    std::string_view Inside;
    if (IsTransform(Struct))
    {
        if (!Unwrap(Text, '(', ')', Inside) || !ReadTransform(Inside, *static_cast<FTransform*>(Value)))
        {
            OutError = Expected("a transform (x,y,z;pitch,yaw,roll;sx,sy,sz)", Text);
            return false;
        }
        return true;
    }
    if (IsTimerHandle(Struct))
    {
        return ReadTimerHandle(Text, *static_cast<FTimerHandle*>(Value), Resolver, OutError);
    }
    const TArray<UProperty*> Fields = CollectFields(Struct);
    // Inside stays empty when the text is not wrapped. The flag is kept because a structure
    // without fields would otherwise accept any unwrapped text: no parts, no fields.
    const bool bWrapped = Unwrap(Text, '(', ')', Inside);
    const std::vector<std::string_view> Parts = SplitTopLevel(Inside, ',');
    if (!bWrapped || static_cast<int32>(Parts.size()) != Fields.Num())
    {
        // The message spells out the expected form from the field names. For fields X, Y and Z,
        // "(1,2)" has two parts instead of three and the error shows (X,Y,Z).
        FString Form = "(";
        for (int32 Index = 0; Index < Fields.Num(); ++Index)
        {
            Form += (Index > 0 ? "," : "") + Fields[Index]->GetName();
        }
        OutError = Expected("a " + Struct->GetName() + " " + Form + ")", Text);
        return false;
    }
    // Fields are stored as they are read, so a failure at the third leaves the first two changed.
    for (int32 Index = 0; Index < Fields.Num(); ++Index)
    {
        const UProperty* Field = Fields[Index];
        FString FieldError;
        if (!ReadValueText(Field, Parts[static_cast<std::size_t>(Index)], Field->ContainerPtrToValuePtr<void>(Value),
                           Resolver, FieldError))
        {
            // Each level puts its own name in front, so an error deep in nested structures reads
            // as a path from the outside in.
            OutError = Struct->GetName() + "." + Field->GetName() + ": " + FieldError;
            return false;
        }
    }
    return true;
}

// Uses the same special cases and the same field order as ReadStruct; the two must change
// together.
FString WriteStruct(const UStructProperty* Property, const void* Value)
{
    if (IsTransform(Property->Struct))
    {
        return WriteTransform(*static_cast<const FTransform*>(Value));
    }
    if (IsTimerHandle(Property->Struct))
    {
        return WriteTimerHandle(*static_cast<const FTimerHandle*>(Value));
    }
    FString Result = "(";
    const TArray<UProperty*> Fields = CollectFields(Property->Struct);
    for (int32 Index = 0; Index < Fields.Num(); ++Index)
    {
        Result += (Index > 0 ? "," : "") + WriteValueText(Fields[Index], Fields[Index]->ContainerPtrToValuePtr<void>(Value));
    }
    return Result + ")";
}

// ---------------------------------------------------------------------------------------------
// Arrays

bool ReadArray(const UArrayProperty* Property, std::string_view Text, void* Value, const FTargetResolver& Resolver,
               FString& OutError)
{
    std::string_view Inside;
    if (!Unwrap(Text, '[', ']', Inside))
    {
        OutError = Expected("an array [a,b,...]", Text);
        return false;
    }
    const std::vector<std::string_view> Parts = SplitTopLevel(Inside, ',');
    // The elements have to exist before they can be read in place. "[1,2,3]" sizes the array to 3
    // and "[]" to 0, so earlier content does not survive as extra elements. After a failed element
    // the new size remains.
    Property->Resize(Value, static_cast<int32>(Parts.size()));
    for (std::size_t Index = 0; Index < Parts.size(); ++Index)
    {
        FString ElementError;
        // Elements go through ReadValueText again, so arrays of structures, enumerations or
        // references need no code here.
        if (!ReadValueText(Property->Inner, Parts[Index], Property->GetElementPtr(Value, static_cast<int32>(Index)),
                           Resolver, ElementError))
        {
            OutError = Printf("element %d: ", static_cast<int>(Index)) + ElementError;
            return false;
        }
    }
    return true;
}

FString WriteArray(const UArrayProperty* Property, const void* Value)
{
    FString Result = "[";
    const int32 Count = UArrayProperty::Num(Value);
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Result += (Index > 0 ? "," : "") + WriteValueText(Property->Inner, Property->GetElementPtr(Value, Index));
    }
    return Result + "]";
}

// ---------------------------------------------------------------------------------------------
// References

bool ReadObject(const UObjectProperty* Property, std::string_view Text, void* Value, const FTargetResolver& Resolver,
                FString& OutError)
{
    // Tested before the resolver is asked; since "none" is a reserved word, no script name can be
    // hidden by this.
    if (Text == "none")
    {
        UObjectProperty::SetObjectPropertyValue(Value, nullptr);
        return true;
    }
    UObject* Object = Resolver.ResolveObject(Text, OutError);
    if (Object == nullptr)
    {
        return false;
    }
    // Keeps the property's type promise: code that reads the reference later relies on the object
    // being of PropertyClass or derived from it.
    if (!Object->IsA(Property->PropertyClass))
    {
        OutError = Quoted(Text) + " is a " + Object->GetClass()->GetName() + ", not a " + Property->PropertyClass->GetName();
        return false;
    }
    UObjectProperty::SetObjectPropertyValue(Value, Object);
    return true;
}

// Differs from ReadObject in what it looks up and checks: the text names a class, and that class
// must be MetaClass or derive from it. The class is stored through the object setter, as it is an
// object itself.
bool ReadClass(const UClassProperty* Property, std::string_view Text, void* Value, const FTargetResolver& Resolver,
               FString& OutError)
{
    if (Text == "none")
    {
        UObjectProperty::SetObjectPropertyValue(Value, nullptr);
        return true;
    }
    UClass* Class = Resolver.ResolveClass(Text, OutError);
    if (Class == nullptr)
    {
        return false;
    }
    if (!Class->IsChildOf(Property->MetaClass))
    {
        OutError = "class " + Class->GetName() + " is not derived from " + Property->MetaClass->GetName();
        return false;
    }
    UObjectProperty::SetObjectPropertyValue(Value, Class);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Strings

bool ReadString(std::string_view Text, FString& OutString, FString& OutError)
{
    if (!ReadQuotedString(Text, OutString))
    {
        OutError = Expected("a string in double quotes", Text);
        return false;
    }
    return true;
}
} // namespace

// Picks a reader by the type of the property. Value must point to a constructed value of that
// type, since strings, names and arrays are assigned to and not created. On failure OutError tells
// why, and a structure or array may have been partly written.
bool ReadValueText(const UProperty* Property, std::string_view Text, void* Value, const FTargetResolver& Resolver,
                   FString& OutError)
{
    // Parts from SplitTopLevel come trimmed, but other callers may pass text with blanks, and the
    // readers below compare exactly.
    Text = TrimBlanks(Text);
    if (Cast<UBoolProperty>(Property) != nullptr)
    {
        if (Text != "true" && Text != "false")
        {
            OutError = Expected("true or false", Text);
            return false;
        }
        UBoolProperty::SetPropertyValue(Value, Text == "true");
        return true;
    }
    // Has to come before the number branch, which would take a byte property that names an
    // enumeration as a plain number and refuse its enumerator names.
    if (const UEnum* Enum = EnumOf(Property))
    {
        int64 Enumerator = 0;
        if (!ReadEnumerator(Enum, Text, Enumerator, OutError))
        {
            return false;
        }
        *static_cast<uint8*>(Value) = static_cast<uint8>(Enumerator);
        return true;
    }
    if (Cast<UIntProperty>(Property) != nullptr || Cast<UByteProperty>(Property) != nullptr)
    {
        const bool bByte = Cast<UByteProperty>(Property) != nullptr;
        int64 Number = 0;
        // Read into 64 bits and checked against the range of the target type, so 300 for a byte is
        // refused rather than stored as 44.
        if (!ReadIntegerText(Text, bByte ? 0 : std::numeric_limits<int32>::min(), bByte ? 255 : std::numeric_limits<int32>::max(),
                         Number))
        {
            OutError = Expected(bByte ? "an integer from 0 to 255" : "a 32-bit integer", Text);
            return false;
        }
        if (bByte)
        {
            *static_cast<uint8*>(Value) = static_cast<uint8>(Number);
        }
        else
        {
            *static_cast<int32*>(Value) = static_cast<int32>(Number);
        }
        return true;
    }
    if (Cast<UFloatProperty>(Property) != nullptr)
    {
        // Reading straight into the value is fine here, as ReadFloatText stores nothing unless the
        // whole text is a number.
        if (!ReadFloatText(Text, *static_cast<float*>(Value)))
        {
            OutError = Expected("a float", Text);
            return false;
        }
        return true;
    }
    if (Cast<UStrProperty>(Property) != nullptr)
    {
        return ReadString(Text, *static_cast<FString*>(Value), OutError);
    }
    // Names and texts take the same quoted form as strings and are converted afterwards; a failed
    // read leaves the old value in place.
    if (Cast<UNameProperty>(Property) != nullptr)
    {
        FString String;
        if (!ReadString(Text, String, OutError))
        {
            return false;
        }
        *static_cast<FName*>(Value) = FName(String);
        return true;
    }
    if (Cast<UTextProperty>(Property) != nullptr)
    {
        FString String;
        if (!ReadString(Text, String, OutError))
        {
            return false;
        }
        *static_cast<FText*>(Value) = FText::FromString(String);
        return true;
    }
    // A class property is an object property too, so it must be tested first or a class name would
    // be looked up as an object.
    if (const UClassProperty* ClassProperty = Cast<UClassProperty>(Property))
    {
        return ReadClass(ClassProperty, Text, Value, Resolver, OutError);
    }
    if (const UObjectProperty* ObjectProperty = Cast<UObjectProperty>(Property))
    {
        return ReadObject(ObjectProperty, Text, Value, Resolver, OutError);
    }
    if (const UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Property))
    {
        return ReadArray(ArrayProperty, Text, Value, Resolver, OutError);
    }
    if (const UStructProperty* StructProperty = Cast<UStructProperty>(Property))
    {
        return ReadStruct(StructProperty, Text, Value, Resolver, OutError);
    }
    OutError = "values of type " + Property->GetClass()->GetName() + " cannot be written in a script";
    return false;
}

// The counterpart of ReadValueText, with the same order of types where it matters: enumerations
// before bytes. Most results read back in, but set timer handles and references are written for
// the reader's eye.
FString WriteValueText(const UProperty* Property, const void* Value)
{
    if (Cast<UBoolProperty>(Property) != nullptr)
    {
        return UBoolProperty::GetPropertyValue(Value) ? "true" : "false";
    }
    if (const UEnum* Enum = EnumOf(Property))
    {
        return WriteEnumerator(Enum, *static_cast<const uint8*>(Value));
    }
    if (Cast<UIntProperty>(Property) != nullptr)
    {
        return LexToString(*static_cast<const int32*>(Value));
    }
    if (Cast<UByteProperty>(Property) != nullptr)
    {
        return LexToString(*static_cast<const uint8*>(Value));
    }
    if (Cast<UFloatProperty>(Property) != nullptr)
    {
        return LexToString(*static_cast<const float*>(Value));
    }
    if (Cast<UStrProperty>(Property) != nullptr)
    {
        return QuoteString(*static_cast<const FString*>(Value));
    }
    if (Cast<UNameProperty>(Property) != nullptr)
    {
        return QuoteString(static_cast<const FName*>(Value)->ToString());
    }
    if (Cast<UTextProperty>(Property) != nullptr)
    {
        return QuoteString(static_cast<const FText*>(Value)->ToString());
    }
    // Class properties land here as well. The bare name is written, not the path, so it reads back
    // only if the resolver knows the object by that name.
    if (Cast<UObjectProperty>(Property) != nullptr)
    {
        const UObject* Object = UObjectProperty::GetObjectPropertyValue(Value);
        return Object != nullptr ? Object->GetName() : FString("none");
    }
    if (const UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Property))
    {
        return WriteArray(ArrayProperty, Value);
    }
    if (const UStructProperty* StructProperty = Cast<UStructProperty>(Property))
    {
        return WriteStruct(StructProperty, Value);
    }
    // Writing has no way to fail, so a type without a text form shows its kind in angle brackets.
    return "<" + Property->GetClass()->GetName() + ">";
}

// Low and High are both allowed. OutValue changes only on success.
bool ReadIntegerText(std::string_view Text, int64 Low, int64 High, int64& OutValue)
{
    int64 Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // from_chars stops at the first character it cannot use and still reports success, so "12x" is
    // caught by comparing End with the end of the text. It takes neither leading blanks nor a '+',
    // and reports numbers too large for 64 bits as an error.
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size() || Value < Low || Value > High)
    {
        return false;
    }
    OutValue = Value;
    return true;
}

// Accepts what from_chars does, which includes "1e3", "inf" and "nan" and does not depend on the
// locale. A suffix as in "1.5f" is refused because End stops before it.
bool ReadFloatText(std::string_view Text, float& OutValue)
{
    float Value = 0.0f;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size())
    {
        return false;
    }
    OutValue = Value;
    return true;
}

// Names a type for messages and descriptions. As in the readers, enumerations come before bytes
// and classes before objects, because the later test would match them too.
FString DescribePropertyType(const UProperty* Property)
{
    if (const UEnum* Enum = EnumOf(Property))
    {
        return Enum->GetName();
    }
    if (Cast<UBoolProperty>(Property) != nullptr)
    {
        return "bool";
    }
    if (Cast<UIntProperty>(Property) != nullptr)
    {
        return "int32";
    }
    if (Cast<UByteProperty>(Property) != nullptr)
    {
        return "byte";
    }
    if (Cast<UFloatProperty>(Property) != nullptr)
    {
        return "float";
    }
    if (Cast<UStrProperty>(Property) != nullptr)
    {
        return "string";
    }
    if (Cast<UNameProperty>(Property) != nullptr)
    {
        return "name";
    }
    if (Cast<UTextProperty>(Property) != nullptr)
    {
        return "text";
    }
    if (const UClassProperty* ClassProperty = Cast<UClassProperty>(Property))
    {
        return "class of " + ClassProperty->MetaClass->GetName();
    }
    if (const UObjectProperty* ObjectProperty = Cast<UObjectProperty>(Property))
    {
        return ObjectProperty->PropertyClass->GetName() + " reference";
    }
    if (const UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Property))
    {
        // Recurses into the element type, so an array of integers gives "array of int32".
        return "array of " + DescribePropertyType(ArrayProperty->Inner);
    }
    if (const UStructProperty* StructProperty = Cast<UStructProperty>(Property))
    {
        return StructProperty->Struct->GetName();
    }
    return Property->GetClass()->GetName();
}

// Gathers fields from the base down: if B derives from A, A's fields come first. ReadStruct and
// WriteStruct both take their order from here, so changing it changes the text form of every
// derived structure.
TArray<UProperty*> CollectFields(const UStruct* Struct)
{
    TArray<UProperty*> Fields;
    // Ends the recursion, as the topmost structure has no super.
    if (Struct == nullptr)
    {
        return Fields;
    }
    Fields = CollectFields(Struct->GetSuperStruct());
    for (UProperty* Field : Struct->GetProperties())
    {
        Fields.Add(Field);
    }
    return Fields;
}
