#pragma once

#include "Core/Math.h"
#include "Core/Text.h"
#include "Object/Class.h"
#include "Object/Enum.h"
#include "Object/ObjectInitializer.h"
#include "Object/ScriptStruct.h"

// Small reflected types the object tests run against, in "/Script/ObjectTests".

enum class ETestChoice : uint8
{
    First,
    Second,
    Third,
    E_MAX,
};
template <>
UEnum* StaticEnum<ETestChoice>();

// A structure that holds an object reference, for the garbage collector.
struct FTestHolder
{
    UObject* Target = nullptr;
    int32 Weight = 0;
    friend bool operator==(const FTestHolder&, const FTestHolder&) = default;
};
template <>
UScriptStruct* StaticStruct<FTestHolder>();

// Every parameter type the reflection supports, by value and as outputs, plus constant references.
class UCallTarget : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();

    virtual void TakeInputs(bool bFlag, int32 Count, float Scale, uint8 Byte, ETestChoice Choice, UObject* Object,
                            TSubclassOf<UObject> Class, TArray<int32> Numbers, FVector Point, FText Label, FString Text,
                            FName Name, FTestHolder Holder);
    virtual void FillOutputs(bool& bFlag, int32& Count, float& Scale, uint8& Byte, ETestChoice& Choice, UObject*& Object,
                             TSubclassOf<UObject>& Class, TArray<int32>& Numbers, FVector& Point, FText& Label,
                             FString& Text, FName& Name);
    virtual void ReadConstants(const FTransform& Transform, UObject* const& Object, const bool& bFlag, const TArray<int32>& Numbers);
    virtual bool Negate(bool bFlag);
    virtual int32 Add(int32 A, int32 B);
    // Leaves its output alone.
    virtual void KeepOutput(bool& bUntouched);

    int32 Calls = 0;
    bool LastFlag = false;
    int32 LastCount = 0;
    float LastScale = 0.0f;
    uint8 LastByte = 0;
    ETestChoice LastChoice = ETestChoice::First;
    UObject* LastObject = nullptr;
    UClass* LastClass = nullptr;
    TArray<int32> LastNumbers;
    FVector LastPoint;
    FText LastLabel;
    FString LastText;
    FName LastName;
    FTestHolder LastHolder;
    FTransform LastTransform;
};

// A class derived "in content": overrides Add.
class UCallTargetDerived : public UCallTarget
{
public:
    using UCallTarget::UCallTarget;
    static UClass* StaticClass();

    int32 Add(int32 A, int32 B) override;
};

// References in every place the garbage collector looks: a property, an array, a structure, an
// array of structures, and a pointer reported only by the class's extra-references hook.
class UGraphNode : public UObject
{
public:
    explicit UGraphNode(const FObjectInitializer& Initializer) : UObject(Initializer) { ++LiveCount; }
    ~UGraphNode() override;
    static UClass* StaticClass();
    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

    UObject* Ref = nullptr;
    TArray<UObject*> Refs;
    FTestHolder Holder;
    TArray<FTestHolder> Holders;
    UObject* Hidden = nullptr;

    static inline int32 LiveCount = 0;
};

// A node with a reference of its own besides the ones of its base.
class UDerivedGraphNode : public UGraphNode
{
public:
    using UGraphNode::UGraphNode;
    static UClass* StaticClass();

    UObject* OwnRef = nullptr;
    // A reference a copy of the node does not take.
    UObject* Cache = nullptr;
};

// Counts constructions, of its default object and of the class data that only its own default
// object may fill.
class UCountedObject : public UObject
{
public:
    explicit UCountedObject(const FObjectInitializer& Initializer);
    static UClass* StaticClass();

    UObject* Part = nullptr;

    static inline int32 DefaultObjectConstructions = 0;
    static inline int32 ClassDataFills = 0;
};

class UCountedObjectDerived : public UCountedObject
{
public:
    using UCountedObject::UCountedObject;
    static UClass* StaticClass();
};

// A dynamic class registered at static initialisation under "/Game/Tests/DeferredThing".
class UDeferredThing : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();

    int32 Value = 0;
};
inline constexpr const char* DeferredThingPath = "/Game/Tests/DeferredThing.DeferredThing_C";
inline constexpr const char* DeferredThingPackage = "/Game/Tests/DeferredThing";
