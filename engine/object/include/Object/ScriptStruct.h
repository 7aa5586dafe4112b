#pragma once

#include "Object/Field.h"

#include <concepts>
#include <new>

// How values of a C++ structure are made, copied, compared and destroyed.
struct FCppStructOps
{
    int32 Size;
    int32 Alignment;
    void (*Construct)(void* Dest);
    void (*Destruct)(void* Dest);
    void (*Copy)(void* Dest, const void* Source);
    // Null: compared property by property.
    bool (*Identical)(const void* A, const void* B);
};

template <class T>
const FCppStructOps& GetCppStructOps()
{
    static constexpr FCppStructOps Ops{
        static_cast<int32>(sizeof(T)),
        static_cast<int32>(alignof(T)),
        [](void* Dest) { ::new (Dest) T(); },
        [](void* Dest) { static_cast<T*>(Dest)->~T(); },
        [](void* Dest, const void* Source) { *static_cast<T*>(Dest) = *static_cast<const T*>(Source); },
        []() -> bool (*)(const void*, const void*) {
            if constexpr (std::equality_comparable<T>)
            {
                return [](const void* A, const void* B) { return *static_cast<const T*>(A) == *static_cast<const T*>(B); };
            }
            else
            {
                return nullptr;
            }
        }(),
    };
    return Ops;
}

// A reflected structure (Vector, Transform, TimerHandle, HitResult, ...).
class UScriptStruct : public UStruct
{
public:
    using UStruct::UStruct;

    static UClass* StaticClass();

    const FCppStructOps* CppStructOps = nullptr;

    void InitializeStruct(void* Dest) const;
    void DestroyStruct(void* Dest) const;
    void CopyScriptStruct(void* Dest, const void* Source) const;
    bool CompareScriptStruct(const void* A, const void* B) const;
};

// The structure object of a C++ structure. Declared next to each reflected structure as
// `template <> UScriptStruct* StaticStruct<FTimerHandle>();` and defined where it is registered:
//
//   template <> UScriptStruct* StaticStruct<FTimerHandle>()
//   {
//       return GetNativeStruct<FTimerHandle>({.Package = "/Script/Engine", .Name = "TimerHandle",
//           .Reflect = [](UScriptStruct* Struct) { ReflectStruct<FTimerHandle>(Struct).Property(...); }});
//   }
template <class T>
UScriptStruct* StaticStruct();

struct FStructDescription
{
    const char* Package = "";
    const char* Name = "";
    void (*Reflect)(UScriptStruct* Struct) = nullptr;
};

namespace ObjectPrivate
{
template <class T>
inline UScriptStruct* NativeStructCache = nullptr;

UScriptStruct* CreateNativeStruct(UScriptStruct*& Cache, const FStructDescription& Description, const FCppStructOps& Ops);
} // namespace ObjectPrivate

// Built on first request and kept for the life of the program.
template <class T>
UScriptStruct* GetNativeStruct(const FStructDescription& Description)
{
    UScriptStruct*& Cache = ObjectPrivate::NativeStructCache<T>;
    if (Cache != nullptr)
    {
        return Cache;
    }
    return ObjectPrivate::CreateNativeStruct(Cache, Description, GetCppStructOps<T>());
}
