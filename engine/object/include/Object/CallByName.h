#pragma once

#include "Object/Function.h"

// Finds the function on the object's class (or a base) and runs it with the caller's parameter
// block, laid out and initialised as the function's records say (an FParamBlock, or null: a zeroed
// block is made for the call). A null or pending object, or an unknown
// function name, is logged (LogScript, Error) and the call refused: returns false.
bool CallFunctionByName(UObject* Object, FName FunctionName, void* Parms);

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
