#pragma once

// What the world layer's reflection records share: the engine's packages, the shared flag patterns and the
// way an engine class or enumeration is made known.

#include "Object/Class.h"
#include "Object/Enum.h"
#include "Object/FlagPatterns.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "Object/ReflectionBuilder.h"

namespace EngineReflection
{
inline constexpr const char* EnginePackage = "/Script/Engine";

using namespace FlagPatterns;

inline UObject* CompiledInPackage(const char* PackagePath)
{
    UPackage* Package = CreatePackage(PackagePath);
    Package->SetHoldsCompiledInTypes();
    return Package;
}

inline UObject* EngineEnumPackage()
{
    return CompiledInPackage(EnginePackage);
}

// The class object of an engine class compiled into the program.
template <class T, class Super>
UClass* EngineClass(const char* Name, void (*Reflect)(UClass*) = nullptr, EClassFlags Flags = CLASS_None,
                    const char* Package = EnginePackage, UClass::FAddReferencedObjects Hook = nullptr)
{
    if (UClass* Built = FindBuiltNativeClass<T>())
    {
        return Built;
    }
    return GetNativeClass<T>({.Package = Package,
                              .Name = Name,
                              .SuperClass = &Super::StaticClass,
                              .CreationFlags = CLASS_Native | CLASS_Intrinsic | Flags,
                              .AddReferencedObjects = Hook,
                              .Reflect = Reflect});
}

// An engine enumeration; Form says how its names are written ("E::Name" for the enum class and the
// namespaced forms).
template <class E, std::size_t N>
UEnum* EngineEnum(const char* Name, UEnum::ECppForm Form, const FEnumeratorParam (&Enumerators)[N])
{
    return GetNativeEnum<E>({.OuterFunc = &EngineEnumPackage,
                             .Name = Name,
                             .ObjectFlags = RF_Public,
                             .CppForm = Form,
                             .Enumerators = Enumerators,
                             .NumEnumerators = static_cast<int32>(N)});
}

// An engine structure of "/Script/Engine".
template <class T>
UScriptStruct* EngineStruct(const char* Name, void (*Reflect)(UScriptStruct*) = nullptr)
{
    return GetNativeStruct<T>({.Package = EnginePackage, .Name = Name, .Reflect = Reflect});
}
} // namespace EngineReflection
