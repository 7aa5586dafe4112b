#pragma once

#include "Core/Array.h"
#include "Core/Assert.h"
#include "Core/Name.h"
#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/Function.h"
#include "Object/Property.h"
#include "Object/ScriptStruct.h"

#include <type_traits>

class FReferenceCollector;

// An event of an engine object that scripts bind to by function name. Broadcast calls the reflected
// function of every bound object, in the order they were bound, through ProcessEvent with a new
// parameter block of the event's parameters. A binding removed during a broadcast is not called;
// one made during it waits for the next. A function is accepted when its parameters are the
// event's, in order and by type; their names are the function's own.
//
// The delegate keeps its bound objects alive while its owner reports it to the garbage collector
// (AddReferencedObjects); a bound object pending destruction is skipped, and dropped at the next
// collection.
class FMulticastScriptDelegate
{
public:
    FMulticastScriptDelegate(const FMulticastScriptDelegate&) = delete;
    FMulticastScriptDelegate& operator=(const FMulticastScriptDelegate&) = delete;

    // Binds Object's reflected function FunctionName; the function is found here, once. Refused with a
    // logged warning (false) for an object that is not valid, a function it lacks, or one whose
    // parameters are not the event's. A pair already bound stays bound once (true).
    bool AddUnique(UObject* Object, FName FunctionName);
    void Remove(const UObject* Object, FName FunctionName);
    void Clear() { Bindings.Empty(); }
    bool Contains(const UObject* Object, FName FunctionName) const;
    // True when some bound object is valid.
    bool IsBound() const;

    void AddReferencedObjects(FReferenceCollector& Collector);

protected:
    struct FBinding
    {
        UObject* Object = nullptr;
        FName FunctionName;
        UFunction* Function = nullptr;
    };

    using FAcceptsFunction = bool (*)(const UFunction* Function);
    explicit FMulticastScriptDelegate(FAcceptsFunction InAccepts) : Accepts(InAccepts) {}
    ~FMulticastScriptDelegate() = default;

    // The bindings to call, copied: a called function may bind or unbind.
    TArray<FBinding> GetBindingsToCall() const { return Bindings; }

private:
    int32 Find(const UObject* Object, FName FunctionName) const;

    FAcceptsFunction Accepts;
    TArray<FBinding> Bindings;
};

namespace DelegatePrivate
{
// Whether a parameter record holds a C++ value of type V: bool, int32, an object pointer (the record's
// class must accept every object of V's class) or a registered structure.
template <class V>
bool ParamHolds(const UProperty* Param)
{
    if constexpr (std::is_same_v<V, bool>)
    {
        return Param->IsA<UBoolProperty>();
    }
    else if constexpr (std::is_same_v<V, int32>)
    {
        return Param->IsA<UIntProperty>();
    }
    else if constexpr (std::is_pointer_v<V>)
    {
        const UObjectProperty* ObjectParam = Cast<UObjectProperty>(Param);
        return ObjectParam != nullptr && !Param->IsA<UClassProperty>() && ObjectParam->PropertyClass != nullptr &&
               std::remove_pointer_t<V>::StaticClass()->IsChildOf(ObjectParam->PropertyClass);
    }
    else
    {
        const UStructProperty* StructParam = Cast<UStructProperty>(Param);
        return StructParam != nullptr && StructParam->Struct == StaticStruct<V>();
    }
}

template <class V>
void WriteParam(void* Block, const UProperty* Param, const V& Value)
{
    if constexpr (std::is_same_v<V, bool>)
    {
        UBoolProperty::SetPropertyValue(Param->ContainerPtrToValuePtr<uint8>(Block), Value);
    }
    else if constexpr (std::is_same_v<V, int32>)
    {
        *Param->ContainerPtrToValuePtr<int32>(Block) = Value;
    }
    else if constexpr (std::is_pointer_v<V>)
    {
        UObjectProperty::SetObjectPropertyValue(Param->ContainerPtrToValuePtr<void>(Block), Value);
    }
    else
    {
        static_cast<const UStructProperty*>(Param)->Struct->CopyScriptStruct(Param->ContainerPtrToValuePtr<void>(Block), &Value);
    }
}
} // namespace DelegatePrivate

// A script event with the parameters Params (values, or constant references to structures).
//
//   class FMyEventSignature : public TDynamicMulticastDelegate<AActor*, int32>
//   {
//   public:
//       FMyEventSignature();
//   };
//   OnMyEvent.AddUnique(Listener, FName("HandleMyEvent"));
//   OnMyEvent.Broadcast(Actor, 3);
//
// An event type derives from it with a constructor defined where the classes of its parameters are
// complete (checking a function needs them), so that the event's owner need not include them.
template <class... Params>
class TDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
    void Broadcast(Params... Args) const
    {
        for (const FBinding& Binding : GetBindingsToCall())
        {
            // An earlier call may have destroyed or unbound it.
            if (!IsValid(Binding.Object) || !Contains(Binding.Object, Binding.FunctionName))
            {
                continue;
            }
            FParamBlock Block(Binding.Function);
            int32 Index = 0;
            (DelegatePrivate::WriteParam<std::remove_cvref_t<Params>>(Block.GetData(), Binding.Function->GetParam(Index++), Args),
             ...);
            Binding.Object->ProcessEvent(Binding.Function, Block.GetData());
        }
    }

protected:
    TDynamicMulticastDelegate() : FMulticastScriptDelegate(&AcceptsFunction) {}
    ~TDynamicMulticastDelegate() = default;

private:
    static bool AcceptsFunction(const UFunction* Function)
    {
        if (Function->GetProperties().Num() != static_cast<int32>(sizeof...(Params)))
        {
            return false;
        }
        int32 Index = 0;
        return (DelegatePrivate::ParamHolds<std::remove_cvref_t<Params>>(Function->GetParam(Index++)) && ...);
    }
};
