#pragma once

#include "Core/Array.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "Core/Text.h"
#include "Object/Field.h"

class UEnum;
class UScriptStruct;

// A reflected member or parameter: where its value lives in a container (an object, a structure or
// a parameter block) and how a value of its type is made, copied, compared and destroyed. Code that
// walks values generically (reference token streams, parameter blocks, the runner) reads the
// property class (IsA / Cast) and its links: the Inner of an array, the Struct of a structure, the
// Enum of an enumeration, the PropertyClass / MetaClass of references.
class UProperty : public UField
{
public:
    using UField::UField;

    static UClass* StaticClass();

    int32 GetOffset() const { return Offset; }
    int32 GetElementSize() const { return ElementSize; }
    int32 GetMinAlignment() const { return Alignment; }
    int32 GetArrayDim() const { return ArrayDim; }
    EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
    bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != CPF_None; }
    bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }
    void SetPropertyFlags(EPropertyFlags Flags) { PropertyFlags |= Flags; }
    // Visible to scripts and not read-only: what a script may write.
    bool IsScriptWritable() const { return HasAnyPropertyFlags(CPF_BlueprintVisible) && !HasAnyPropertyFlags(CPF_BlueprintReadOnly); }

    // Set by whoever records the property.
    void SetLayout(int32 InOffset, int32 InElementSize, int32 InAlignment)
    {
        Offset = InOffset;
        ElementSize = InElementSize;
        Alignment = InAlignment;
    }
    void SetOffset(int32 InOffset) { Offset = InOffset; }

    template <class T>
    T* ContainerPtrToValuePtr(void* Container) const
    {
        return reinterpret_cast<T*>(static_cast<uint8*>(Container) + Offset);
    }
    template <class T>
    const T* ContainerPtrToValuePtr(const void* Container) const
    {
        return reinterpret_cast<const T*>(static_cast<const uint8*>(Container) + Offset);
    }

    // Value operations on raw memory of ElementSize bytes. InitializeValue constructs the zero value
    // (false, 0, none, empty); DestroyValue ends it.
    virtual void InitializeValue(void* Dest) const;
    virtual void DestroyValue(void* Dest) const;
    virtual void CopyValue(void* Dest, const void* Source) const;
    virtual bool Identical(const void* A, const void* B) const;

private:
    int32 Offset = 0;
    int32 ElementSize = 0;
    int32 Alignment = 1;
    int32 ArrayDim = 1;
    EPropertyFlags PropertyFlags = CPF_None;
};

// A property whose values are a plain C++ type handled through its own operations.
template <class T>
class TPropertyOf : public UProperty
{
public:
    using UProperty::UProperty;
    using ValueType = T;

    static const T& GetPropertyValue(const void* Value) { return *static_cast<const T*>(Value); }
    static void SetPropertyValue(void* Value, const T& NewValue) { *static_cast<T*>(Value) = NewValue; }
    const T& GetPropertyValue_InContainer(const void* Container) const { return *ContainerPtrToValuePtr<T>(Container); }
    void SetPropertyValue_InContainer(void* Container, const T& NewValue) const { *ContainerPtrToValuePtr<T>(Container) = NewValue; }

    void InitializeValue(void* Dest) const override { ::new (Dest) T(); }
    void DestroyValue(void* Dest) const override { static_cast<T*>(Dest)->~T(); }
    void CopyValue(void* Dest, const void* Source) const override { *static_cast<T*>(Dest) = *static_cast<const T*>(Source); }
    bool Identical(const void* A, const void* B) const override
    {
        if constexpr (std::is_same_v<T, FText>)
        {
            return static_cast<const T*>(A)->IdenticalTo(*static_cast<const T*>(B));
        }
        else
        {
            return *static_cast<const T*>(A) == *static_cast<const T*>(B);
        }
    }
};

class UIntProperty : public TPropertyOf<int32>
{
public:
    using TPropertyOf::TPropertyOf;
    static UClass* StaticClass();
};

class UFloatProperty : public TPropertyOf<float>
{
public:
    using TPropertyOf::TPropertyOf;
    static UClass* StaticClass();
};

// An unsigned byte; Enum names the engine enumeration it holds, if any.
class UByteProperty : public TPropertyOf<uint8>
{
public:
    using TPropertyOf::TPropertyOf;
    static UClass* StaticClass();

    UEnum* Enum = nullptr;
};

class UNameProperty : public TPropertyOf<FName>
{
public:
    using TPropertyOf::TPropertyOf;
    static UClass* StaticClass();
};

class UStrProperty : public TPropertyOf<FString>
{
public:
    using TPropertyOf::TPropertyOf;
    static UClass* StaticClass();
};

class UTextProperty : public TPropertyOf<FText>
{
public:
    using TPropertyOf::TPropertyOf;
    static UClass* StaticClass();
};

// A bool stored as a whole byte: 0 is false, any other value true; writes store 0 or 1.
class UBoolProperty : public UProperty
{
public:
    using UProperty::UProperty;
    static UClass* StaticClass();

    // Writes 1 into the bool inside a container; recorded with the property by its owner.
    using FSetterFunc = void (*)(void* Container);

    static bool GetPropertyValue(const void* Value) { return *static_cast<const uint8*>(Value) != 0; }
    static void SetPropertyValue(void* Value, bool bNewValue) { *static_cast<uint8*>(Value) = bNewValue ? 1 : 0; }
    bool GetPropertyValue_InContainer(const void* Container) const { return GetPropertyValue(ContainerPtrToValuePtr<uint8>(Container)); }
    void SetPropertyValue_InContainer(void* Container, bool bNewValue) const { SetPropertyValue(ContainerPtrToValuePtr<uint8>(Container), bNewValue); }

    void SetSetter(FSetterFunc InSetter, int32 InContainerSize)
    {
        Setter = InSetter;
        ContainerSize = InContainerSize;
    }
    FSetterFunc GetSetter() const { return Setter; }
    // Size of the object or block that holds the bool; the bool itself is one native byte.
    int32 GetContainerSize() const { return ContainerSize; }

    bool Identical(const void* A, const void* B) const override { return GetPropertyValue(A) == GetPropertyValue(B); }

private:
    FSetterFunc Setter = nullptr;
    int32 ContainerSize = 0;
};

// An enumeration stored in its underlying type: UnderlyingType is the inner byte property.
class UEnumProperty : public UProperty
{
public:
    using UProperty::UProperty;
    static UClass* StaticClass();

    UEnum* GetEnum() const { return Enum; }
    UByteProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
    void SetEnum(UEnum* InEnum, UByteProperty* InUnderlying)
    {
        Enum = InEnum;
        UnderlyingProp = InUnderlying;
    }

private:
    UEnum* Enum = nullptr;
    UByteProperty* UnderlyingProp = nullptr;
};

// A reference to an object of PropertyClass (or of a class derived from it).
class UObjectProperty : public UProperty
{
public:
    using UProperty::UProperty;
    static UClass* StaticClass();

    UClass* PropertyClass = nullptr;

    static UObject* GetObjectPropertyValue(const void* Value) { return *static_cast<UObject* const*>(Value); }
    static void SetObjectPropertyValue(void* Value, UObject* NewValue) { *static_cast<UObject**>(Value) = NewValue; }
};

// A reference to a class: MetaClass or a class derived from it (PropertyClass is the class of
// class objects).
class UClassProperty : public UObjectProperty
{
public:
    using UObjectProperty::UObjectProperty;
    static UClass* StaticClass();

    UClass* MetaClass = nullptr;
};

// A dynamic array (TArray) of Inner's type. Inner has the array's name, no flags and offset 0.
class UArrayProperty : public UProperty
{
public:
    using UProperty::UProperty;
    static UClass* StaticClass();

    UProperty* Inner = nullptr;
    // How the storage handles elements of Inner's C++ type.
    const FScriptArrayElementOps* ElementOps = nullptr;

    static int32 Num(const void* Value) { return static_cast<const FScriptArray*>(Value)->Num(); }
    void* GetElementPtr(void* Value, int32 Index) const;
    const void* GetElementPtr(const void* Value, int32 Index) const;
    // New elements are Inner's zero value; NewNum must not be negative.
    void Resize(void* Value, int32 NewNum) const;

    void InitializeValue(void* Dest) const override;
    void DestroyValue(void* Dest) const override;
    void CopyValue(void* Dest, const void* Source) const override;
    bool Identical(const void* A, const void* B) const override;
};

// A value of a registered structure.
class UStructProperty : public UProperty
{
public:
    using UProperty::UProperty;
    static UClass* StaticClass();

    UScriptStruct* Struct = nullptr;

    void InitializeValue(void* Dest) const override;
    void DestroyValue(void* Dest) const override;
    void CopyValue(void* Dest, const void* Source) const override;
    bool Identical(const void* A, const void* B) const override;
};
