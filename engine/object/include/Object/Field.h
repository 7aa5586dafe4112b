#pragma once

#include "Core/Array.h"
#include "Object/Object.h"
#include "Object/ReferenceTokenStream.h"

class UProperty;

// The base of every reflected type and member record. Type objects are always reachable.
class UField : public UObject
{
public:
    explicit UField(const FObjectInitializer& Initializer);

    static UClass* StaticClass();
};

// A type with properties in declaration order: the base of structures, classes and functions.
class UStruct : public UField
{
public:
    using UField::UField;

    static UClass* StaticClass();

    UStruct* GetSuperStruct() const { return SuperStruct; }
    void SetSuperStruct(UStruct* Super) { SuperStruct = Super; }
    // True for this struct and the structs derived from it. In the header: every cast asks it.
    bool IsChildOf(const UStruct* Base) const
    {
        for (const UStruct* Struct = this; Struct != nullptr; Struct = Struct->SuperStruct)
        {
            if (Struct == Base)
            {
                return true;
            }
        }
        return false;
    }

    // This struct's own properties, in declaration order (those of the base are not included).
    const TArray<UProperty*>& GetProperties() const { return Properties; }
    // The property of that name here or in a base.
    UProperty* FindPropertyByName(FName Name) const;
    void AddProperty(UProperty* Property) { Properties.Add(Property); }

    // Size and alignment of a value (an instance, a structure, a parameter block).
    int32 GetPropertiesSize() const { return PropertiesSize; }
    int32 GetMinAlignment() const { return MinAlignment; }
    void SetPropertiesSize(int32 Size, int32 Alignment)
    {
        PropertiesSize = Size;
        MinAlignment = Alignment;
    }

    // Builds the places, here and in the bases, that hold object references: the layout the garbage
    // collector walks. Done on first need when nobody asked for it earlier.
    void AssembleReferenceTokenStream();
    const FReferenceTokenStream& GetReferenceTokenStream()
    {
        if (!bReferenceTokensAssembled)
        {
            AssembleReferenceTokenStream();
        }
        return ReferenceTokens;
    }
    // Reports the object references of a value of this struct (through reflected properties).
    void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector);

    // Constructs every property of a raw value at its zero/default state, and destroys them.
    void InitializePropertyValues(void* Value) const;
    void DestroyPropertyValues(void* Value) const;

private:
    UStruct* SuperStruct = nullptr;
    TArray<UProperty*> Properties;
    FReferenceTokenStream ReferenceTokens;
    int32 PropertiesSize = 0;
    int32 MinAlignment = 1;
    bool bReferenceTokensAssembled = false;
};
