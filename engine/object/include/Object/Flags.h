#pragma once

#include "Core/Types.h"

#include <type_traits>

// The flag sets of objects, classes, functions and properties. Each is a plain enumeration so that
// its names read as in the engine (RF_Public, CLASS_Native, FUNC_Native, CPF_Parm); the operators
// below keep combinations typed.

#define ENGINE_FLAG_OPERATORS(Enum)                                                                     \
    constexpr Enum operator|(Enum A, Enum B)                                                          \
    {                                                                                                 \
        return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) |                       \
                                 static_cast<std::underlying_type_t<Enum>>(B));                       \
    }                                                                                                 \
    constexpr Enum operator&(Enum A, Enum B)                                                          \
    {                                                                                                 \
        return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) &                       \
                                 static_cast<std::underlying_type_t<Enum>>(B));                       \
    }                                                                                                 \
    constexpr Enum operator~(Enum A) { return static_cast<Enum>(~static_cast<std::underlying_type_t<Enum>>(A)); } \
    constexpr Enum& operator|=(Enum& A, Enum B) { return A = A | B; }                                 \
    constexpr Enum& operator&=(Enum& A, Enum B) { return A = A & B; }

enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    RF_Public = 1u << 0,
    RF_Transient = 1u << 1,
    RF_ClassDefaultObject = 1u << 2,
    RF_ArchetypeObject = 1u << 3,
    // Changes to the object are recorded for undo (kept as given: nothing here undoes).
    RF_Transactional = 1u << 4,
    // The object came from a package load rather than from code.
    RF_WasLoaded = 1u << 5,
    // Its load has finished (kept as given: nothing here reads it).
    RF_LoadCompleted = 1u << 6,
};
ENGINE_FLAG_OPERATORS(EObjectFlags)

enum EClassFlags : uint32
{
    CLASS_None = 0,
    CLASS_Abstract = 0x00000001u,
    CLASS_MatchedSerializers = 0x00000020u,
    CLASS_Native = 0x00000080u,
    CLASS_EditInlineNew = 0x00001000u,
    CLASS_DefaultToInstanced = 0x00200000u,
    CLASS_HasInstancedReference = 0x00800000u,
    // A class compiled into the program (as opposed to one loaded from content).
    CLASS_Intrinsic = 0x10000000u,
    // Set once the class's reflection is complete.
    CLASS_Constructed = 0x20000000u,
};
ENGINE_FLAG_OPERATORS(EClassFlags)

enum EFunctionFlags : uint32
{
    FUNC_None = 0,
    FUNC_Final = 0x00000001u,
    FUNC_BlueprintEvent = 0x00000002u,
    FUNC_Static = 0x00000004u,
    FUNC_Native = 0x00000400u,
    FUNC_Event = 0x00000800u,
    FUNC_Public = 0x00020000u,
    FUNC_HasOutParms = 0x00400000u,
    FUNC_HasDefaults = 0x00800000u,
    FUNC_BlueprintCallable = 0x04000000u,
    FUNC_BlueprintPure = 0x10000000u,
};
ENGINE_FLAG_OPERATORS(EFunctionFlags)

enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_Edit = 1ull << 0,
    CPF_ConstParm = 1ull << 1,
    // Scripts may read the property, and write it unless it is also CPF_BlueprintReadOnly.
    CPF_BlueprintVisible = 1ull << 2,
    CPF_ExportObject = 1ull << 3,
    CPF_Parm = 1ull << 4,
    CPF_OutParm = 1ull << 5,
    CPF_ReturnParm = 1ull << 6,
    CPF_Transient = 1ull << 7,
    CPF_DisableEditOnInstance = 1ull << 8,
    CPF_InstancedReference = 1ull << 9,
    CPF_DuplicateTransient = 1ull << 10,
    CPF_AdvancedDisplay = 1ull << 11,
    CPF_ReferenceParm = 1ull << 12,
    CPF_NonTransactional = 1ull << 13,
    CPF_ContainsInstancedReference = 1ull << 14,
    CPF_NativeAccessSpecifierPublic = 1ull << 15,
    // Scripts may read the property but not write it: the engine keeps it.
    CPF_BlueprintReadOnly = 1ull << 16,
};
ENGINE_FLAG_OPERATORS(EPropertyFlags)
