/*
 * Helpers through which the widget layer registers its native classes, structs and enums under one
 * package. A type's StaticClass calls GetUMGClass with its own type, its base, its name and, if it
 * has members to expose, a Reflect callback that fills in the class. The names given here are the
 * ones reflection knows the types by.
 */
#pragma once

#include "Object/Class.h"
#include "Object/Enum.h"
#include "Object/FlagPatterns.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "Object/ScriptStruct.h"

// The types of the widget layer live in "/Script/UMG" and are compiled in.
inline constexpr const char* UMGPackage = "/Script/UMG";

template <class T, class Super>
UClass* GetUMGClass(const char* Name, void (*Reflect)(UClass* Class) = nullptr, EClassFlags ExtraFlags = CLASS_None)
{
    // Each StaticClass call comes through here, so a class that is already built returns before
    // the parameters below are put together.
    if (UClass* Built = FindBuiltNativeClass<T>())
    {
        return Built;
    }
    // The base goes in as a function, not as a class: this code does not call Super::StaticClass
    // itself.
    return GetNativeClass<T>({.Package = UMGPackage,
                              .Name = Name,
                              .SuperClass = &Super::StaticClass,
                              .CreationFlags = CLASS_Native | CLASS_Intrinsic | ExtraFlags,
                              .Reflect = Reflect});
}

template <class T>
UScriptStruct* GetUMGStruct(const char* Name, void (*Reflect)(UScriptStruct* Struct))
{
    return GetNativeStruct<T>({.Package = UMGPackage, .Name = Name, .Reflect = Reflect});
}

// Form says how the names are written ("E::Name" for the enum class and the namespaced forms).
template <class E, std::size_t N>
UEnum* GetUMGEnum(const char* Name, UEnum::ECppForm Form, const FEnumeratorParam (&Enumerators)[N])
{
    // N is deduced from the array, so the count passed below cannot drift from the list of
    // enumerators.
    return GetNativeEnum<E>({.OuterFunc = []() -> UObject* {
                                 UPackage* Package = CreatePackage(UMGPackage);
                                 Package->SetHoldsCompiledInTypes();
                                 return Package;
                             },
                             .Name = Name,
                             .ObjectFlags = RF_Public,
                             .CppForm = Form,
                             .Enumerators = Enumerators,
                             .NumEnumerators = static_cast<int32>(N)});
}
