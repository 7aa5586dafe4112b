/*
 * Turns input bytes into a value for a reflected property. Fill branches on the property's type,
 * writes numbers and text through the three pickers, asks the world for objects and classes, and
 * calls itself for array elements and structure fields. Bytes are consumed in a fixed order, so
 * the same input on the same world gives the same values. A property type without a branch keeps
 * its initial value and uses no bytes.
 */
#include "FuzzValues.h"

#include "BookFuzzWorld.h"

#include "Core/Text.h"
#include "Object/Class.h"
#include "Object/Property.h"
#include "Object/ScriptStruct.h"

#include <cstdint>
#include <limits>

namespace
{
// Structures inside arrays inside structures end somewhere.
constexpr int32 MaxDepth = 3;

int32 PickInteger(FFuzzBytes& Bytes)
{
    // The first byte chooses the group and later ones the value: bytes 4 and 31 give group 0, then
    // 31 % 30 - 1 = 0. An exhausted input therefore yields -1, not 0.
    switch (Bytes.Below(4))
    {
    case 0:
        // Slots of a book: the covers, pages, the last slots of the usual 27, one past.
        return static_cast<int32>(Bytes.Below(30)) - 1;
    case 1:
        return Bytes.Pick<int32>({-2, -100, 100, 1000, 5000, 1048576, 1048577, std::numeric_limits<int32>::min(),
                                  std::numeric_limits<int32>::max()});
    case 2:
        return Bytes.Raw<int32>();
    default:
        return static_cast<int32>(Bytes.Byte());
    }
}

float PickFloat(FFuzzBytes& Bytes)
{
    switch (Bytes.Below(3))
    {
    case 0:
        return Bytes.Pick<float>({0.0f, 0.01f, 0.05f, 0.1f, 0.25f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 100.0f});
    case 1:
        return Bytes.Pick<float>({-0.01f, -1.0f, -1000.0f, 1e-30f, 1e30f, std::numeric_limits<float>::quiet_NaN(),
                                  std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()});
    default:
        return Bytes.Raw<float>();
    }
}

FString PickText(FFuzzBytes& Bytes)
{
    // One byte picks among eight texts, each matching 32 of its 256 values.
    return Bytes.Pick<const char*>({"", "None", "PlayQueueForward", "LerpCover", "x", "Page_7", "\xff\xfe", "a b"});
}

void Fill(const UProperty* Property, void* Value, FFuzzBytes& Bytes, const FBookFuzzWorld& World, int32 Depth)
{
    if (Property->IsA<UIntProperty>())
    {
        *static_cast<int32*>(Value) = PickInteger(Bytes);
    }
    else if (Property->IsA<UFloatProperty>())
    {
        *static_cast<float*>(Value) = PickFloat(Bytes);
    }
    else if (Property->IsA<UBoolProperty>())
    {
        UBoolProperty::SetPropertyValue(Value, Bytes.Bool());
    }
    else if (Property->IsA<UByteProperty>() || Property->IsA<UEnumProperty>())
    {
        *static_cast<uint8*>(Value) = Bytes.Byte();
    }
    else if (const auto* ClassProperty = Cast<UClassProperty>(Property))
    {
        // Class properties must be tested before object properties, from which they derive;
        // otherwise this value could receive an object that is not a class.
        UObjectProperty::SetObjectPropertyValue(Value, World.PickClass(ClassProperty->MetaClass, Bytes));
    }
    else if (const auto* ObjectProperty = Cast<UObjectProperty>(Property))
    {
        UObjectProperty::SetObjectPropertyValue(Value, World.PickObject(ObjectProperty->PropertyClass, Bytes));
    }
    else if (Property->IsA<UNameProperty>())
    {
        *static_cast<FName*>(Value) = FName(PickText(Bytes));
    }
    else if (Property->IsA<UStrProperty>())
    {
        *static_cast<FString*>(Value) = PickText(Bytes);
    }
    else if (Property->IsA<UTextProperty>())
    {
        *static_cast<FText*>(Value) = FText::FromString(PickText(Bytes));
    }
    else if (const auto* Array = Cast<UArrayProperty>(Property); Array != nullptr && Depth < MaxDepth)
    {
        const int32 Num = Bytes.Pick<int32>({0, 1, 2, 3, 5, 30});
        // The array needs its new size before element addresses are taken. Elements are filled one
        // level deeper, and at depth 3 plain values are still drawn while nested arrays and
        // structures stay as initialised.
        Array->Resize(Value, Num);
        for (int32 Index = 0; Index < Num; ++Index)
        {
            Fill(Array->Inner, Array->GetElementPtr(Value, Index), Bytes, World, Depth + 1);
        }
    }
    else if (const auto* Struct = Cast<UStructProperty>(Property); Struct != nullptr && Depth < MaxDepth)
    {
        // Walks up the inheritance chain so that inherited fields are drawn too, the structure's
        // own fields coming first.
        for (const UStruct* Level = Struct->Struct; Level != nullptr; Level = Level->GetSuperStruct())
        {
            for (const UProperty* Field : Level->GetProperties())
            {
                Fill(Field, Field->ContainerPtrToValuePtr<void>(Value), Bytes, World, Depth + 1);
            }
        }
    }
}
} // namespace

void FillFuzzValue(const UProperty* Property, void* Value, FFuzzBytes& Bytes, const FBookFuzzWorld& World)
{
    Fill(Property, Value, Bytes, World, 0);
}
