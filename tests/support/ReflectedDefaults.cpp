/*
 * Checks an object's reflected properties against a table of expected values. For each row the
 * property is looked up by name on the object's class, its value is located inside the object, and
 * the type held in the row's variant selects the comparison. A property of the wrong kind is
 * reported before its value is read as that kind. Failures are GoogleTest failures, so nothing is
 * returned to the caller.
 */
#include "ReflectedDefaults.h"

#include "Object/Class.h"
#include "Object/Enum.h"
#include "Object/Property.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace
{
// Whether Value is the property's zero value, as the property itself compares.
bool IsZero(const UProperty& Property, const void* Value)
{
    // Elements of max_align_t give the buffer the alignment a property value may need. The extra
    // element makes up for the division rounding down: where max_align_t takes 16 bytes, a size of
    // 20 gives 2 elements, and a size of 4 gives 1 instead of 0.
    std::vector<std::max_align_t> Storage(static_cast<std::size_t>(Property.GetElementSize()) / sizeof(std::max_align_t) + 1);
    // Identical needs a constructed value on both sides, so the buffer is initialised first. The
    // vector frees only raw bytes, so DestroyValue must release whatever the value itself owns.
    Property.InitializeValue(Storage.data());
    const bool bZero = Property.Identical(Value, Storage.data());
    Property.DestroyValue(Storage.data());
    return bZero;
}

const UEnum* EnumOf(const UProperty& Property)
{
    // An enumeration can sit in an enum property or in a byte property that names one. A plain
    // byte or any other type gives null, which ExpectRow reports as a failure.
    if (const UEnumProperty* EnumProperty = Cast<UEnumProperty>(&Property))
    {
        return EnumProperty->GetEnum();
    }
    const UByteProperty* ByteProperty = Cast<UByteProperty>(&Property);
    return ByteProperty != nullptr ? ByteProperty->Enum : nullptr;
}

template <class TProperty, class T>
void ExpectPlainValue(const UProperty& Property, const void* Value, T Expected)
{
    // ASSERT_NE returns from this function on a mismatch, so the memory is not read as a type it
    // does not hold.
    ASSERT_NE(Cast<TProperty>(&Property), nullptr) << "of another type";
    EXPECT_EQ(TProperty::GetPropertyValue(Value), Expected);
}

void ExpectRow(const UObject& Object, const FDefaultRow& Row)
{
    const UProperty* Property = Object.GetClass()->FindPropertyByName(FName(Row.Property));
    ASSERT_NE(Property, nullptr) << "no such reflected property";
    const void* Value = Property->ContainerPtrToValuePtr<void>(&Object);
    std::visit(
        [&](const auto& Expected) {
            using T = std::decay_t<decltype(Expected)>;
            // if constexpr drops the other branches for each alternative, so a branch may use
            // members such as Expected.Count that only its own type has.
            if constexpr (std::is_same_v<T, bool>)
            {
                ExpectPlainValue<UBoolProperty>(*Property, Value, Expected);
            }
            else if constexpr (std::is_same_v<T, int32>)
            {
                ExpectPlainValue<UIntProperty>(*Property, Value, Expected);
            }
            else if constexpr (std::is_same_v<T, uint8>)
            {
                ExpectPlainValue<UByteProperty>(*Property, Value, Expected);
            }
            else if constexpr (std::is_same_v<T, float>)
            {
                ExpectPlainValue<UFloatProperty>(*Property, Value, Expected);
            }
            else if constexpr (std::is_same_v<T, Enumerator>)
            {
                const UEnum* Enum = EnumOf(*Property);
                ASSERT_NE(Enum, nullptr) << "not an enumeration";
                // The value is read as a single byte and compared by display text, so a failure
                // shows the two texts.
                EXPECT_EQ(Enum->GetDisplayNameTextByValue(*static_cast<const uint8*>(Value)).ToString(), Expected.DisplayText);
            }
            else if constexpr (std::is_same_v<T, ObjectAt>)
            {
                ASSERT_NE(Cast<UObjectProperty>(Property), nullptr) << "not an object reference";
                const UObject* Held = UObjectProperty::GetObjectPropertyValue(Value);
                // A null reference has to stop here, before GetPathName is called on it.
                ASSERT_NE(Held, nullptr);
                EXPECT_EQ(Held->GetPathName(), Expected.PathName);
            }
            else if constexpr (std::is_same_v<T, Zero>)
            {
                EXPECT_TRUE(IsZero(*Property, Value));
            }
            else if constexpr (std::is_same_v<T, ZeroEntries>)
            {
                const UArrayProperty* Array = Cast<UArrayProperty>(Property);
                ASSERT_NE(Array, nullptr) << "not an array";
                // A differing length ends the check, which keeps the loop from reading past the
                // array's end. With a Count of 0 the loop does not run and an empty array passes.
                ASSERT_EQ(UArrayProperty::Num(Value), Expected.Count);
                for (int32 Index = 0; Index < Expected.Count; ++Index)
                {
                    EXPECT_TRUE(IsZero(*Array->Inner, Array->GetElementPtr(Value, Index))) << "element " << Index;
                }
            }
        },
        Row.Value);
}
} // namespace

void ExpectReflectedDefaults(const UObject* Object, std::initializer_list<FDefaultRow> Rows)
{
    ASSERT_NE(Object, nullptr);
    for (const FDefaultRow& Row : Rows)
    {
        // Adds the property's name to every failure raised during this pass, including those
        // inside ExpectRow, whose own messages do not carry it.
        SCOPED_TRACE(Row.Property);
        // Each row in a call of its own: a row whose property is missing stops only that row.
        ExpectRow(*Object, Row);
    }
}
