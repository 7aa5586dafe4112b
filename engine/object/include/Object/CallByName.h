#pragma once

#include "Object/Function.h"

// Finds the function on the object's class (or a base) and runs it with the caller's parameter
// block, laid out and initialised as the function's records say (an FParamBlock, or null: a zeroed
// block is made for the call). A null or pending object, an unknown function name, or a default
// object given to a function that could change it, is logged (LogScript, Error) and the call
// refused: returns false.
bool CallFunctionByName(UObject* Object, FName FunctionName, void* Parms);

// A default object (or a part of one) is what new objects start from and belongs to no world, so it
// takes only calls that cannot change it: static and pure functions. True for any other call on it,
// which ProcessEvent refuses (logged).
bool CouldChangeDefaultObject(const UObject* Object, const UFunction* Function);

// For a call that could change what it is given (a function neither static nor pure): the first
// input holding a default object (or a part of one), alone or in an array; null when none does.
// CallFunctionByName refuses such a call (logged).
const UProperty* FindDefaultObjectArgument(const UFunction* Function, const void* Parms);

// A parameter block for one function: allocated at the function's size and alignment, every
// parameter at its zero value, destroyed with the block.
class FParamBlock
{
public:
    explicit FParamBlock(UFunction* InFunction);
    ~FParamBlock();
    FParamBlock(const FParamBlock&) = delete;
    FParamBlock& operator=(const FParamBlock&) = delete;

    UFunction* GetFunction() const { return Function; }
    void* GetData() { return Data; }

    // The parameter's value; null when the function has no parameter of that name.
    void* FindValue(FName ParamName);

    // Typed access to a parameter that must exist and be of T's size (a bool's byte is uint8).
    template <class T>
    T& Get(FName ParamName)
    {
        return *static_cast<T*>(GetChecked(ParamName, static_cast<int32>(sizeof(T))));
    }

private:
    void* GetChecked(FName ParamName, int32 Size);

    UFunction* Function;
    void* Data;
};
