#pragma once

#include "Core/Assert.h"
#include "Object/Field.h"
#include "Object/Property.h"

class UFunction;

namespace ObjectPrivate
{
// Reflected calls in progress; garbage collection runs only when there are none.
inline int32 ReflectedCallDepth = 0;
} // namespace ObjectPrivate

// Counts reflected calls in progress for as long as it lives, also when an allocation that failed
// unwinds through it. A caller that makes many calls in a row, and runs nothing else between them,
// may count them all with one.
struct FReflectedCallScope
{
    FReflectedCallScope() { ++ObjectPrivate::ReflectedCallDepth; }
    ~FReflectedCallScope() { --ObjectPrivate::ReflectedCallDepth; }
    FReflectedCallScope(const FReflectedCallScope&) = delete;
    FReflectedCallScope& operator=(const FReflectedCallScope&) = delete;
};

// One expression of a calling script's code, as a native function's entry routine reads it for a
// parameter: a variable of the caller or a literal, each holding a value of the parameter's type.
// A variable's address is reported to the routine, so that an output or a reference reaches the
// caller's variable; a literal is only read. The expressions of one call end with the end of the
// parameter list.
struct FScriptExpression
{
    enum class EKind : uint8
    {
        Variable,
        Literal,
        EndOfParameters,
    };
    EKind Kind = EKind::EndOfParameters;
    void* Value = nullptr;
};

// A call in progress: the function, the object it runs on and the caller's parameter block. The
// entry routine takes the parameters in declaration order: from the caller's code when the frame
// has any (a call from a script), otherwise from the block, outputs and references by their address
// in it. A return value goes to the block in both cases.
struct FFrame
{
    FFrame(UObject* InObject, UFunction* InNode, void* InLocals, const FScriptExpression* InCode = nullptr)
        : Node(InNode), Object(InObject), Locals(static_cast<uint8*>(InLocals)), Code(InCode)
    {
    }

    UFunction* Node;
    UObject* Object;
    uint8* Locals;
    // The caller's next expression; null for a call with a parameter block.
    const FScriptExpression* Code;
    // The caller's variable that the last Step read; null after a literal.
    void* MostRecentPropertyAddress = nullptr;

    // Reads the next expression: returns where its value lies and moves on.
    const void* Step()
    {
        ENGINE_CHECK(Code != nullptr && Code->Kind != FScriptExpression::EKind::EndOfParameters);
        const FScriptExpression& Expression = *Code++;
        MostRecentPropertyAddress = Expression.Kind == FScriptExpression::EKind::Variable ? Expression.Value : nullptr;
        return Expression.Value;
    }

    // Moves past the end of the parameter list, when the frame has code.
    void FinishParameters()
    {
        if (Code != nullptr)
        {
            ENGINE_CHECK(Code->Kind == FScriptExpression::EKind::EndOfParameters);
            ++Code;
        }
    }
};

// The native entry routine of a reflected function: reads the parameters from the frame and calls
// the C++ function on the object.
using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack);
// The entry routine of a native function without parameters or return value, which needs no frame:
// for callers that make many such calls (timers), inside an FReflectedCallScope of their own.
using FParameterlessFuncPtr = void (*)(UObject* Context);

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
    // Null but for a function without parameters or return value.
    FParameterlessFuncPtr GetParameterlessFunc() const { return ParameterlessFunc; }
    void SetParameterlessFunc(FParameterlessFuncPtr InFunc) { ParameterlessFunc = InFunc; }

    // Places the parameters in declaration order at their natural alignment and sets NumParms,
    // ParmsSize and ReturnValueOffset.
    void LayOutParameters();

    // Runs the entry routine on the object with the caller's block, unchecked: for callers that
    // made ProcessEvent's checks themselves (a timer makes them once, when it is set, and tests the
    // object before each call).
    void Invoke(UObject* Object, void* Parms)
    {
        FFrame Stack(Object, this, Parms);
        Invoke(Object, Stack);
    }
    // The same with a frame of the caller's making (a call from a script's code).
    void Invoke(UObject* Object, FFrame& Stack)
    {
        const FReflectedCallScope Scope;
        Func(Object, Stack);
    }

private:
    FNativeFuncPtr Func = nullptr;
    FParameterlessFuncPtr ParameterlessFunc = nullptr;
    UClass* OwnerClass = nullptr;
};
