#pragma once

#include "Object/Class.h"
#include "Object/Function.h"
#include "Object/PropertyTypes.h"
#include "Object/ScriptStruct.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>

// Declarative reflection records: one builder chain per class (or structure), in declaration
// order, each line a name, a C++ member and flags. Property types come from the member types;
// parameter kinds from the method signature:
//   by value          input            CPF_Parm
//   T&                output           CPF_Parm | CPF_OutParm
//   const T&          constant ref     CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm
//   non-void return   "ReturnValue"    CPF_Parm | CPF_OutParm | CPF_ReturnParm   (last)
// Flags a type cannot say are added per parameter by name.
//
//   ReflectClass<AMyActor>(Class)
//       .Property<&AMyActor::Count>("Count", CPF_Edit | CPF_BlueprintVisible)
//       .Function<&AMyActor::GetItemFromIndex>("GetItemFromIndex", FUNC_Native | FUNC_Public,
//                                             {"Index", "IsValid?", "Item"})
//           .ParamFlags("Index", CPF_ConstParm);
//
// The entry routine recorded for a method calls it through the object, so a virtual method's
// override in a derived class runs when the function is called by name.

namespace ReflectionPrivate
{
template <class MemberPointer>
struct TMemberPointer;
template <class C, class M>
struct TMemberPointer<M C::*>
{
    using Class = C;
    using Type = M;
};

// A data member pointer of this ABI holds the member's offset.
template <class C, class M>
int32 MemberOffset(M C::*Member)
{
    static_assert(sizeof(Member) == sizeof(std::ptrdiff_t));
    std::ptrdiff_t Offset = 0;
    std::memcpy(&Offset, &Member, sizeof(Offset));
    return static_cast<int32>(Offset);
}

// Parameter blocks: declaration order, natural alignment (the same rule as UFunction::LayOutParameters).
template <class... V>
struct TBlockLayout
{
    static constexpr std::size_t Count = sizeof...(V);
    struct FResult
    {
        std::array<int32, Count> Offsets{};
        int32 Size = 0;
    };
    static constexpr FResult Compute()
    {
        FResult Result;
        const int32 Sizes[Count + 1] = {static_cast<int32>(sizeof(V))..., 0};
        const int32 Alignments[Count + 1] = {static_cast<int32>(alignof(V))..., 1};
        int32 Offset = 0;
        int32 MaxAlignment = 1;
        for (std::size_t Index = 0; Index < Count; ++Index)
        {
            Offset = (Offset + Alignments[Index] - 1) / Alignments[Index] * Alignments[Index];
            Result.Offsets[Index] = Offset;
            Offset += Sizes[Index];
            MaxAlignment = Alignments[Index] > MaxAlignment ? Alignments[Index] : MaxAlignment;
        }
        Result.Size = (Offset + MaxAlignment - 1) / MaxAlignment * MaxAlignment;
        return Result;
    }
    static constexpr FResult Layout = Compute();
};

// How the entry routine hands one parameter to the C++ function.
template <class P>
struct TParamArg
{
    explicit TParamArg(void* Slot) : Value(*static_cast<P*>(Slot)) {}
    P& Get() { return Value; }
    P& Value;
};
template <>
struct TParamArg<bool>
{
    explicit TParamArg(void* Slot) : Value(*static_cast<const uint8*>(Slot) != 0) {}
    bool Get() const { return Value; }
    bool Value;
};
template <class P>
struct TParamArg<P&>
{
    explicit TParamArg(void* Slot) : Value(*static_cast<P*>(Slot)) {}
    P& Get() { return Value; }
    P& Value;
};
template <class P>
struct TParamArg<const P&>
{
    explicit TParamArg(void* Slot) : Value(*static_cast<const P*>(Slot)) {}
    const P& Get() const { return Value; }
    const P& Value;
};
// A bool output works on a true bool and goes back to the caller's byte only if the function
// changed its truth, so an untouched byte keeps whatever non-zero value it held.
template <>
struct TParamArg<bool&>
{
    explicit TParamArg(void* Slot) : Byte(*static_cast<uint8*>(Slot)), Value(Byte != 0) {}
    TParamArg(const TParamArg&) = delete;
    TParamArg& operator=(const TParamArg&) = delete;
    ~TParamArg()
    {
        if (Value != (Byte != 0))
        {
            Byte = Value ? 1 : 0;
        }
    }
    bool& Get() { return Value; }
    uint8& Byte;
    bool Value;
};
// A constant reference to a bool reads the caller's byte without changing it.
template <>
struct TParamArg<const bool&>
{
    explicit TParamArg(void* Slot) : Value(*static_cast<const uint8*>(Slot) != 0) {}
    const bool& Get() const { return Value; }
    bool Value;
};

template <class R>
void WriteReturnValue(void* Slot, R&& Result)
{
    using V = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<V, bool>)
    {
        *static_cast<uint8*>(Slot) = Result ? 1 : 0;
    }
    else
    {
        *static_cast<V*>(Slot) = std::forward<R>(Result);
    }
}

// The parameter's place in the caller's block, from the layout of the C++ signature (the records
// were checked against it when the function was recorded).
template <class Layout, std::size_t Index>
void* ParamSlot(FFrame& Stack)
{
    return Stack.Locals + Layout::Layout.Offsets[Index];
}

// Where a parameter read from the caller's code is kept for the call: a bool as its byte.
template <class P>
using TCodeLocal = std::conditional_t<std::is_same_v<std::remove_cvref_t<P>, bool>, uint8, std::remove_cvref_t<P>>;

// Evaluates the caller's next expression into the parameter's local. An output or a reference goes
// by the caller's variable when the expression was one, by the local otherwise.
template <class P>
void* ReadParamFromCode(FFrame& Stack, TCodeLocal<P>& Local)
{
    Local = *static_cast<const TCodeLocal<P>*>(Stack.Step());
    if constexpr (std::is_lvalue_reference_v<P>)
    {
        if (Stack.MostRecentPropertyAddress != nullptr)
        {
            return Stack.MostRecentPropertyAddress;
        }
    }
    return &Local;
}

template <class P>
constexpr EPropertyFlags ParamKindFlags()
{
    static_assert(!std::is_rvalue_reference_v<P>, "reflected parameters are values or lvalue references");
    if constexpr (std::is_lvalue_reference_v<P>)
    {
        if constexpr (std::is_const_v<std::remove_reference_t<P>>)
        {
            return CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm;
        }
        else
        {
            return CPF_Parm | CPF_OutParm;
        }
    }
    else
    {
        return CPF_Parm;
    }
}

template <class C, class R, bool bInStatic, class... A>
struct TFunctionTraitsBase
{
    using Class = C;
    using Return = R;
    using Args = std::tuple<A...>;
    static constexpr std::size_t NumArgs = sizeof...(A);
    static constexpr bool bStatic = bInStatic;
    static constexpr bool bHasReturn = !std::is_void_v<R>;
    static_assert(!std::is_reference_v<R>, "reflected functions return values");

    // The parameter block of the function: its parameters, then the return value.
    using Layout = std::conditional_t<bHasReturn, TBlockLayout<std::remove_cvref_t<A>..., std::remove_cv_t<R>>,
                                      TBlockLayout<std::remove_cvref_t<A>...>>;

    template <auto Method>
    static void Invoke(UObject* Context, FFrame& Stack)
    {
        Invoke<Method>(Context, Stack, std::index_sequence_for<A...>());
    }

    template <auto Method, std::size_t... Index>
    static void Invoke(UObject* Context, FFrame& Stack, std::index_sequence<Index...>)
    {
        if (Stack.Code == nullptr)
        {
            Call<Method>(Context, Stack, ParamSlot<Layout, Index>(Stack)...);
            return;
        }
        // Braced initialisation evaluates the caller's expressions in declaration order.
        [[maybe_unused]] std::tuple<TCodeLocal<A>...> Locals;
        void* const Slots[] = {ReadParamFromCode<A>(Stack, std::get<Index>(Locals))..., nullptr};
        Stack.FinishParameters();
        Call<Method>(Context, Stack, Slots[Index]...);
    }

    // Runs the method on the object (a static one without it).
    template <auto Method, class... Arg>
    static R RunOn(UObject* Context, Arg&&... Args)
    {
        if constexpr (bStatic)
        {
            static_cast<void>(Context);
            return Method(std::forward<Arg>(Args)...);
        }
        else
        {
            return (static_cast<C*>(Context)->*Method)(std::forward<Arg>(Args)...);
        }
    }

    // Runs the method on the parameters at their places; a return value goes to the block.
    template <auto Method, class... Slot>
    static void Call(UObject* Context, FFrame& Stack, Slot... Slots)
    {
        std::tuple<TParamArg<A>...> Holders{Slots...};
        auto Run = [Context](auto&... Holder) -> R { return RunOn<Method>(Context, Holder.Get()...); };
        if constexpr (bHasReturn)
        {
            R Result = std::apply(Run, Holders);
            ENGINE_CHECK(Stack.Locals != nullptr);
            WriteReturnValue(ParamSlot<Layout, NumArgs>(Stack), std::move(Result));
        }
        else
        {
            std::apply(Run, Holders);
        }
    }
};

template <class F>
struct TFunctionTraits;
template <class C, class R, class... A>
struct TFunctionTraits<R (C::*)(A...)> : TFunctionTraitsBase<C, R, false, A...>
{
};
template <class C, class R, class... A>
struct TFunctionTraits<R (C::*)(A...) const> : TFunctionTraitsBase<C, R, false, A...>
{
};
template <class R, class... A>
struct TFunctionTraits<R (*)(A...)> : TFunctionTraitsBase<void, R, true, A...>
{
};

template <auto Method>
void NativeEntry(UObject* Context, FFrame& Stack)
{
    TFunctionTraits<decltype(Method)>::template Invoke<Method>(Context, Stack);
}

template <auto Method>
void ParameterlessEntry(UObject* Context)
{
    TFunctionTraits<decltype(Method)>::template RunOn<Method>(Context);
}

// Setters that write 1 into a bool of a container; the engine finds the bool's place from them.
template <auto Member>
void SetMemberBool(void* Container)
{
    static_cast<uint8*>(Container)[MemberOffset(Member)] = 1;
}
template <class Layout, std::size_t Index>
void SetParamBool(void* Block)
{
    static_cast<uint8*>(Block)[Layout::Layout.Offsets[Index]] = 1;
}

// Non-template halves of the builders.
void RecordBoolSetter(UProperty* Property, UBoolProperty::FSetterFunc Setter, int32 ContainerSize);
UFunction* BeginFunction(UClass* Class, const char* Name, EFunctionFlags Flags, FNativeFuncPtr Entry, int32 NumNames,
                         std::size_t NumParams);
void FinishFunction(UFunction* Function, const int32* ExpectedOffsets, int32 ExpectedParmsSize);
void AddParamFlags(UFunction* Function, const char* ParamName, EPropertyFlags Flags);
void AddStructProperty(UStruct* Struct, UProperty* Property);

// Records properties of T (members, possibly of a base of T) on a struct or class.
template <class T, class Derived>
class TPropertyRecorder
{
public:
    template <auto Member>
    Derived& Property(const char* Name, EPropertyFlags Flags)
    {
        using Traits = TMemberPointer<decltype(Member)>;
        static_assert(std::is_base_of_v<typename Traits::Class, T>, "the member belongs to the reflected type");
        using V = typename Traits::Type;
        UProperty* Recorded = NewPropertyFor<V>(Owner, FName(Name), MemberOffset(Member), Flags);
        if constexpr (std::is_same_v<V, bool>)
        {
            RecordBoolSetter(Recorded, &SetMemberBool<Member>, static_cast<int32>(sizeof(T)));
        }
        AddStructProperty(Owner, Recorded);
        return static_cast<Derived&>(*this);
    }

protected:
    explicit TPropertyRecorder(UStruct* InOwner) : Owner(InOwner) {}
    UStruct* Owner;
};
} // namespace ReflectionPrivate

template <class T>
class TClassBuilder : public ReflectionPrivate::TPropertyRecorder<T, TClassBuilder<T>>
{
public:
    explicit TClassBuilder(UClass* InClass) : ReflectionPrivate::TPropertyRecorder<T, TClassBuilder<T>>(InClass), Class(InClass) {}

    // ParamNames name the parameters in order; the return value is "ReturnValue".
    template <auto Method>
    TClassBuilder& Function(const char* Name, EFunctionFlags Flags, std::initializer_list<const char*> ParamNames = {})
    {
        using Traits = ReflectionPrivate::TFunctionTraits<decltype(Method)>;
        static_assert(Traits::bStatic || std::is_base_of_v<typename Traits::Class, T>, "the method belongs to the class");
        UFunction* Function = ReflectionPrivate::BeginFunction(
            Class, Name, Flags | (Traits::bStatic ? FUNC_Static : FUNC_None), &ReflectionPrivate::NativeEntry<Method>,
            static_cast<int32>(ParamNames.size()), Traits::NumArgs);
        if constexpr (Traits::NumArgs == 0 && !Traits::bHasReturn)
        {
            Function->SetParameterlessFunc(&ReflectionPrivate::ParameterlessEntry<Method>);
        }
        AddParameters<Traits>(Function, ParamNames.begin(), std::make_index_sequence<Traits::NumArgs>());
        ReflectionPrivate::FinishFunction(Function, Traits::Layout::Layout.Offsets.data(), Traits::Layout::Layout.Size);
        LastFunction = Function;
        return *this;
    }

    // Adds flags to a parameter of the function recorded last.
    TClassBuilder& ParamFlags(const char* ParamName, EPropertyFlags Flags)
    {
        ReflectionPrivate::AddParamFlags(LastFunction, ParamName, Flags);
        return *this;
    }

private:
    template <class Traits, std::size_t... Index>
    void AddParameters(UFunction* Function, const char* const* Names, std::index_sequence<Index...>)
    {
        (AddParameter<Traits, Index, std::tuple_element_t<Index, typename Traits::Args>>(Function, Names[Index]), ...);
        if constexpr (Traits::bHasReturn)
        {
            AddParameter<Traits, Traits::NumArgs, typename Traits::Return>(Function, "ReturnValue",
                                                                           CPF_Parm | CPF_OutParm | CPF_ReturnParm);
        }
    }

    template <class Traits, std::size_t Index, class P>
    void AddParameter(UFunction* Function, const char* Name,
                      EPropertyFlags Flags = ReflectionPrivate::ParamKindFlags<P>())
    {
        using V = std::remove_cvref_t<P>;
        UProperty* Param = ReflectionPrivate::NewPropertyFor<V>(Function, FName(Name), 0, Flags);
        if constexpr (std::is_same_v<V, bool>)
        {
            ReflectionPrivate::RecordBoolSetter(Param, &ReflectionPrivate::SetParamBool<typename Traits::Layout, Index>,
                                                Traits::Layout::Layout.Size);
        }
        ReflectionPrivate::AddStructProperty(Function, Param);
    }

    UClass* Class;
    UFunction* LastFunction = nullptr;
};

template <class T>
class TStructBuilder : public ReflectionPrivate::TPropertyRecorder<T, TStructBuilder<T>>
{
public:
    explicit TStructBuilder(UScriptStruct* Struct) : ReflectionPrivate::TPropertyRecorder<T, TStructBuilder<T>>(Struct) {}
};

template <class T>
TClassBuilder<T> ReflectClass(UClass* Class)
{
    return TClassBuilder<T>(Class);
}

template <class T>
TStructBuilder<T> ReflectStruct(UScriptStruct* Struct)
{
    return TStructBuilder<T>(Struct);
}
