/*
 * Runs reflected functions on objects, found by name or given directly, with their arguments in a
 * raw parameter block. CallFunctionByName validates the object, looks the function up and inspects
 * the arguments, then hands over to ProcessEvent, which makes its own checks on the target before
 * invoking. The argument inspection belongs to the by-name path; a direct ProcessEvent call does
 * not repeat it. FParamBlock owns a block whose values live exactly as long as it does, and
 * ProcessEvent uses one when the caller passes no parameters.
 */
#include "ObjectRegistry.h"
#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/ObjectLog.h"

#include <cstring>
#include <new>

namespace
{
bool IsDefaultObjectOrPart(const UObject* Object)
{
    return Object != nullptr && Object->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject);
}

// Judged by flags alone: either one is enough to count the function as unable to change its target
// or arguments.
bool CouldChange(const UFunction* Function)
{
    return !Function->HasAnyFunctionFlags(FUNC_Static | FUNC_BlueprintPure);
}

bool HoldsDefaultObject(const UProperty* Property, const void* Value)
{
    // A class reference names the class, not its default object, so it is ruled out before object
    // references are looked at.
    if (Property->IsA<UClassProperty>())
    {
        return false;
    }
    if (Property->IsA<UObjectProperty>())
    {
        return IsDefaultObjectOrPart(UObjectProperty::GetObjectPropertyValue(Value));
    }
    if (const auto* Array = Cast<UArrayProperty>(Property))
    {
        // Recursion handles arrays of arrays. With three elements and a default object at index 1,
        // the search ends there and index 2 is not read; an empty array yields false.
        for (int32 Index = 0; Index < UArrayProperty::Num(Value); ++Index)
        {
            if (HoldsDefaultObject(Array->Inner, Array->GetElementPtr(Value, Index)))
            {
                return true;
            }
        }
    }
    return false;
}

// Why a call cannot run, or null when it can.
[[gnu::noinline]] bool RefuseCall(const UObject* Object, const UFunction* Function)
{
    // True means refused, with the reason logged. The null test comes first because the later ones
    // dereference Function.
    if (Function == nullptr)
    {
        LogMessage(LogScript, ELogVerbosity::Error, Printf("ProcessEvent on %s: no function given", Object->GetPathName().c_str()));
        return true;
    }
    if (Object->IsPendingKill())
    {
        LogMessage(LogScript, ELogVerbosity::Error,
                   Printf("ProcessEvent: %s is pending destruction; '%s' not called", Object->GetPathName().c_str(),
                          Function->GetName().c_str()));
        return true;
    }
    // Instances of derived classes pass here; ProcessEvent's quick test accepts only the exact
    // class, so their calls come through this function as well.
    if (!Object->IsA(Function->GetOwnerClass()))
    {
        LogMessage(LogScript, ELogVerbosity::Error,
                   Printf("ProcessEvent: '%s' is not a function of %s (class %s); not called", Function->GetPathName().c_str(),
                          Object->GetPathName().c_str(), Object->GetClass()->GetName().c_str()));
        return true;
    }
    // Changed, a default object would also keep alive the world's objects it came to reference.
    if (CouldChangeDefaultObject(Object, Function))
    {
        LogMessage(LogScript, ELogVerbosity::Error,
                   Printf("ProcessEvent: %s is a default object; '%s' could change it and is not called", Object->GetPathName().c_str(),
                          Function->GetName().c_str()));
        return true;
    }
    return false;
}

// The block outlives the nested call, which gets a non-null pointer and so goes on to Invoke
// instead of coming back here. Outputs and the return value are dropped with the block.
[[gnu::noinline]] void ProcessEventWithZeroedBlock(UObject* Object, UFunction* Function)
{
    FParamBlock Block(Function);
    Object->ProcessEvent(Function, Block.GetData());
}
} // namespace

// Parms must follow the function's own parameter layout; outputs and the return value are written
// back into it. Null is accepted.
void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    // The common case, a valid call on an object of exactly the function's class, is decided here.
    const bool bDirect = Function != nullptr && !IsPendingKill() && GetClass() == Function->GetOwnerClass() &&
                         !HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject);
    // RefuseCall turns down a null Function, so the code below may dereference it.
    if (!bDirect && RefuseCall(this, Function))
    {
        return;
    }
    // A function with no parameters and no return value has nothing to store, so its null Parms
    // goes straight to Invoke.
    if (Parms == nullptr && Function->ParmsSize > 0)
    {
        ProcessEventWithZeroedBlock(this, Function);
        return;
    }
    Function->Invoke(this, Parms);
}


bool CouldChangeDefaultObject(const UObject* Object, const UFunction* Function)
{
    return IsDefaultObjectOrPart(Object) && CouldChange(Function);
}

// Returns the first offending parameter, so the caller can name it in its message, or null when
// there is none.
const UProperty* FindDefaultObjectArgument(const UFunction* Function, const void* Parms)
{
    if (Parms == nullptr || !CouldChange(Function))
    {
        return nullptr;
    }
    for (const UProperty* Param : Function->GetProperties())
    {
        // Inputs are by-value parameters and constant references. A const T& carries both
        // CPF_OutParm and CPF_ReferenceParm and is inspected; a plain T& has only CPF_OutParm and
        // is skipped, as is the return value.
        const bool bInput = !Param->HasAnyPropertyFlags(CPF_ReturnParm) &&
                            (!Param->HasAnyPropertyFlags(CPF_OutParm) || Param->HasAnyPropertyFlags(CPF_ReferenceParm));
        if (bInput && HoldsDefaultObject(Param, Param->ContainerPtrToValuePtr<void>(Parms)))
        {
            return Param;
        }
    }
    return nullptr;
}

// True means the call was handed to ProcessEvent, which reports a refusal of its own only in the
// log.
bool CallFunctionByName(UObject* Object, FName FunctionName, void* Parms)
{
    if (!IsValid(Object))
    {
        LogMessage(LogScript, ELogVerbosity::Error,
                   Printf("Cannot call '%s': the object is %s", FunctionName.ToString().c_str(),
                          Object == nullptr ? "null" : ("pending destruction (" + Object->GetPathName() + ")").c_str()));
        return false;
    }
    UFunction* Function = Object->FindFunction(FunctionName);
    if (Function == nullptr)
    {
        LogMessage(LogScript, ELogVerbosity::Error,
                   Printf("Cannot call '%s' on %s: class %s has no function of that name", FunctionName.ToString().c_str(),
                          Object->GetPathName().c_str(), Object->GetClass()->GetName().c_str()));
        return false;
    }
    // Given to a function that could change it, a default object would be changed as a target would.
    if (const UProperty* Param = FindDefaultObjectArgument(Function, Parms))
    {
        LogMessage(LogScript, ELogVerbosity::Error,
                   Printf("Cannot call '%s' on %s: its parameter '%s' holds a default object, which only static and pure functions are given",
                          FunctionName.ToString().c_str(), Object->GetPathName().c_str(), Param->GetName().c_str()));
        return false;
    }
    Object->ProcessEvent(Function, Parms);
    return true;
}

FParamBlock::FParamBlock(UFunction* InFunction) : Function(InFunction)
{
    // The allocation below uses one fixed alignment, so a function needing a stricter one cannot
    // be served.
    ENGINE_CHECK(Function != nullptr && Function->GetMinAlignment() <= static_cast<int32>(FObjectRegistry::ObjectAlignment));
    // At least one byte is allocated, so there is always a byte to point at even when ParmsSize is
    // 0.
    const std::size_t Size = static_cast<std::size_t>(Function->ParmsSize > 0 ? Function->ParmsSize : 1);
    Data = ::operator new(Size, std::align_val_t(FObjectRegistry::ObjectAlignment));
    // Zeroing must precede initialisation, or it would wipe the values just set up.
    std::memset(Data, 0, Size);
    Function->InitializePropertyValues(Data);
}

FParamBlock::~FParamBlock()
{
    // Values are destroyed while their memory still exists; the delete must name the same
    // alignment as the new.
    Function->DestroyPropertyValues(Data);
    ::operator delete(Data, std::align_val_t(FObjectRegistry::ObjectAlignment));
}

// The pointer leads into the block and dies with it; an unknown name gives null.
void* FParamBlock::FindValue(FName ParamName)
{
    UProperty* Param = Function->FindParam(ParamName);
    return Param != nullptr ? Param->ContainerPtrToValuePtr<void>(Data) : nullptr;
}

void* FParamBlock::GetChecked(FName ParamName, int32 Size)
{
    UProperty* Param = Function->FindParam(ParamName);
    // Only the size is compared, so an int32 and a float, both 4 bytes, are not told apart.
    ENGINE_CHECK(Param != nullptr && Param->GetElementSize() == Size);
    return Param->ContainerPtrToValuePtr<void>(Data);
}
