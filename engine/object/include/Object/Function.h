#pragma once

#include "Object/Field.h"
#include "Object/Property.h"

class UFunction;

namespace ObjectPrivate
{
// Reflected calls in progress; garbage collection runs only when there are none.
inline int32 ReflectedCallDepth = 0;

// Counts one call for as long as it lives, also when an allocation that failed unwinds through it.
struct FReflectedCallScope
{
    FReflectedCallScope() { ++ReflectedCallDepth; }
    ~FReflectedCallScope() { --ReflectedCallDepth; }
    FReflectedCallScope(const FReflectedCallScope&) = delete;
    FReflectedCallScope& operator=(const FReflectedCallScope&) = delete;
};
} // namespace ObjectPrivate

// A call in progress: the function, the object it runs on and the caller's parameter block. The
// entry routine takes the parameters from the block in declaration order, outputs and references by
// their address in it.
struct FFrame
{
    FFrame(UObject* InObject, UFunction* InNode, void* InLocals)
        : Node(InNode), Object(InObject), Locals(static_cast<uint8*>(InLocals))
    {
    }

    UFunction* Node;
    UObject* Object;
    uint8* Locals;
};

// The native entry routine of a reflected function: reads the parameters from the frame and calls
// the C++ function on the object.
using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack);

// A reflected function: its parameter records are its properties, in declaration order, the return
// value last under the name "ReturnValue". Its outer is its class.
class UFunction : public UStruct
{
public:
    using UStruct::UStruct;

    static UClass* StaticClass();

    EFunctionFlags FunctionFlags = FUNC_None;
    // Parameters and return value.
    int32 NumParms = 0;
    // Size of the parameter block, parameters at their natural alignment in declaration order.
    int32 ParmsSize = 0;
    // Offset of the return value in the block, INDEX_NONE without one.
    int32 ReturnValueOffset = INDEX_NONE;

    bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != FUNC_None; }
    bool HasAllFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) == Flags; }

    // The class the function was recorded on (its outer).
    UClass* GetOwnerClass() const { return OwnerClass; }
    void SetOwnerClass(UClass* Class) { OwnerClass = Class; }
    UProperty* GetReturnProperty() const;
    UProperty* GetParam(int32 Index) const { return GetProperties()[Index]; }
    UProperty* FindParam(FName Name) const;

    FNativeFuncPtr GetNativeFunc() const { return Func; }
    void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }

    // Places the parameters in declaration order at their natural alignment and sets NumParms,
    // ParmsSize and ReturnValueOffset.
    void LayOutParameters();

    // Runs the entry routine on the object with the caller's block, unchecked: for callers that
    // made ProcessEvent's checks themselves (a timer makes them once, when it is set, and tests the
    // object before each call).
    void Invoke(UObject* Object, void* Parms)
    {
        const ObjectPrivate::FReflectedCallScope Scope;
        FFrame Stack(Object, this, Parms);
        Func(Object, Stack);
    }

private:
    FNativeFuncPtr Func = nullptr;
    UClass* OwnerClass = nullptr;
};
