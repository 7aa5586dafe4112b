#pragma once

#include "Object/Class.h"

// The class objects of the widget layer live in "/Script/UMG" and are compiled in.
template <class T, class Super>
UClass* GetUMGClass(const char* Name, void (*Reflect)(UClass* Class) = nullptr, EClassFlags ExtraFlags = CLASS_None)
{
    return GetNativeClass<T>({.Package = "/Script/UMG",
                              .Name = Name,
                              .SuperClass = &Super::StaticClass,
                              .CreationFlags = CLASS_Native | CLASS_Intrinsic | ExtraFlags,
                              .Reflect = Reflect});
}

inline constexpr EFunctionFlags UMGCallable = FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
