/*
 * Turns a C++ type into a runtime property object, with the choice made at compile time.
 * NewPropertyFor tests the type against the traits above it, makes the matching property through
 * NewTypedProperty, fills in the links that kind needs, then sets layout and flags in one shared
 * tail. An array goes through the same function again for its element. The result is not yet in
 * its owner's list; the builders add it afterwards with AddStructProperty.
 */
#pragma once

#include "Core/Array.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "Core/Text.h"
#include "Object/Class.h"
#include "Object/CoreStructs.h"
#include "Object/Enum.h"
#include "Object/Property.h"
#include "Object/ScriptStruct.h"

#include <type_traits>

// The property recorded for a C++ type: bool, int32, float, uint8, an enum class of one byte (an
// enumeration property over a byte named UnderlyingType), a plain one-byte enum (a byte property
// naming its enumeration), FName, FString, FText, UClass* and TSubclassOf<T> (class references),
// T* for an object class T, TArray<X> of any of these, and registered structures.

namespace ReflectionPrivate
{
template <class T>
struct TIsArray : std::false_type
{
};
template <class T>
struct TIsArray<TArray<T>> : std::true_type
{
    using Element = T;
};

template <class T>
struct TIsSubclassOf : std::false_type
{
};
template <class T>
struct TIsSubclassOf<TSubclassOf<T>> : std::true_type
{
    using Base = T;
};

// The defaulted bool keeps std::underlying_type_t away from types that are not enums, for which it
// is ill-formed. An enum class does not convert implicitly to its underlying type and a plain enum
// does, which tells the two apart.
template <class T, bool = std::is_enum_v<T>>
struct TIsScopedEnum : std::false_type
{
};
template <class T>
struct TIsScopedEnum<T, true> : std::bool_constant<!std::is_convertible_v<T, std::underlying_type_t<T>>>
{
};

// Makes the property object of the right class; its layout and links are set by NewPropertyFor.
UProperty* NewPropertyObject(UClass* PropertyClass, UObject* Outer, FName Name);
UByteProperty* NewUnderlyingProperty(UEnumProperty* Owner);

// The cast relies on NewPropertyObject making an object of the class it is passed.
template <class P>
P* NewTypedProperty(UObject* Outer, FName Name)
{
    return static_cast<P*>(NewPropertyObject(P::StaticClass(), Outer, Name));
}

// Branch order matters. A scoped enum also satisfies std::is_enum_v, and UClass* is also a
// pointer, so their branches must stay ahead of the general ones; otherwise an enum class would
// become a byte property and a class reference would lose its MetaClass.
template <class V>
UProperty* NewPropertyFor(UObject* Outer, FName Name, int32 Offset, EPropertyFlags Flags)
{
    UProperty* Property = nullptr;
    if constexpr (std::is_same_v<V, bool>)
    {
        Property = NewTypedProperty<UBoolProperty>(Outer, Name);
    }
    else if constexpr (std::is_same_v<V, int32>)
    {
        Property = NewTypedProperty<UIntProperty>(Outer, Name);
    }
    else if constexpr (std::is_same_v<V, float>)
    {
        Property = NewTypedProperty<UFloatProperty>(Outer, Name);
    }
    else if constexpr (std::is_same_v<V, uint8>)
    {
        Property = NewTypedProperty<UByteProperty>(Outer, Name);
    }
    else if constexpr (TIsScopedEnum<V>::value)
    {
        static_assert(sizeof(V) == 1, "reflected enumerations are stored in one byte");
        UEnumProperty* EnumProperty = NewTypedProperty<UEnumProperty>(Outer, Name);
        EnumProperty->SetEnum(StaticEnum<V>(), NewUnderlyingProperty(EnumProperty));
        Property = EnumProperty;
    }
    else if constexpr (std::is_enum_v<V>)
    {
        static_assert(sizeof(V) == 1, "reflected enumerations are stored in one byte");
        UByteProperty* ByteProperty = NewTypedProperty<UByteProperty>(Outer, Name);
        ByteProperty->Enum = StaticEnum<V>();
        Property = ByteProperty;
    }
    else if constexpr (std::is_same_v<V, FName>)
    {
        Property = NewTypedProperty<UNameProperty>(Outer, Name);
    }
    else if constexpr (std::is_same_v<V, FString>)
    {
        Property = NewTypedProperty<UStrProperty>(Outer, Name);
    }
    else if constexpr (std::is_same_v<V, FText>)
    {
        Property = NewTypedProperty<UTextProperty>(Outer, Name);
    }
    else if constexpr (TIsSubclassOf<V>::value || std::is_same_v<V, UClass*>)
    {
        static_assert(sizeof(V) == sizeof(UClass*));
        UClassProperty* ClassProperty = NewTypedProperty<UClassProperty>(Outer, Name);
        // The value points to a class object, hence UClass here; MetaClass records the base named
        // by TSubclassOf, or UObject when a raw UClass* names none.
        ClassProperty->PropertyClass = UClass::StaticClass();
        if constexpr (TIsSubclassOf<V>::value)
        {
            ClassProperty->MetaClass = TIsSubclassOf<V>::Base::StaticClass();
        }
        else
        {
            ClassProperty->MetaClass = UObject::StaticClass();
        }
        Property = ClassProperty;
    }
    else if constexpr (std::is_pointer_v<V>)
    {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<V>>;
        static_assert(std::is_base_of_v<UObject, Pointee>, "reflected pointers refer to objects");
        UObjectProperty* ObjectProperty = NewTypedProperty<UObjectProperty>(Outer, Name);
        ObjectProperty->PropertyClass = Pointee::StaticClass();
        Property = ObjectProperty;
    }
    else if constexpr (TIsArray<V>::value)
    {
        UArrayProperty* ArrayProperty = NewTypedProperty<UArrayProperty>(Outer, Name);
        // An element starts at its own address, so the inner offset is 0, and the caller's flags
        // stay on the array alone. TArray<TArray<int32>> recurses twice and ends at UIntProperty.
        ArrayProperty->Inner = NewPropertyFor<typename TIsArray<V>::Element>(ArrayProperty, Name, 0, CPF_None);
        ArrayProperty->ElementOps = &V::Ops();
        Property = ArrayProperty;
    }
    else
    {
        // An unsupported scalar such as double stops here at compile time.
        static_assert(std::is_class_v<V>, "no property type for this C++ type");
        UStructProperty* StructProperty = NewTypedProperty<UStructProperty>(Outer, Name);
        StructProperty->Struct = StaticStruct<V>();
        Property = StructProperty;
    }
    // A float member at offset 8 gets 8, 4, 4. The class builder passes offset 0 for parameters.
    Property->SetLayout(Offset, static_cast<int32>(sizeof(V)), static_cast<int32>(alignof(V)));
    Property->SetPropertyFlags(Flags);
    return Property;
}
} // namespace ReflectionPrivate
