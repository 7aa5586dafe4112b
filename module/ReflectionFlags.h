#pragma once

#include "Object/FlagPatterns.h"

// The flag patterns of the module's reflection records, named as the records use them. Each
// stands with its value as the engine shows it (bookplay describe), so that a record can be
// checked against a table of values by reading.

// --- Functions: every one is native and public ---
// Script-callable.
inline constexpr EFunctionFlags FuncCallable = FlagPatterns::Callable;
static_assert(FuncCallable == 0x04020400u);
// Script-callable, with outputs.
inline constexpr EFunctionFlags FuncCallableOut = FlagPatterns::CallableWithOutputs;
static_assert(FuncCallableOut == 0x04420400u);
// Script-callable, with defaults for its parameters.
inline constexpr EFunctionFlags FuncCallableWithDefaults = FuncCallable | FUNC_HasDefaults;
static_assert(FuncCallableWithDefaults == 0x04820400u);
// A script-callable query without side effects.
inline constexpr EFunctionFlags FuncPure = FlagPatterns::Pure | FUNC_HasOutParms;
static_assert(FuncPure == 0x14420400u);
// An engine event that scripts may call as well (the construction script).
inline constexpr EFunctionFlags FuncCallableEvent = FuncCallable | FUNC_Event;
static_assert(FuncCallableEvent == 0x04020C00u);
// An engine event that scripts do not call (begin play).
inline constexpr EFunctionFlags FuncEvent = FUNC_Native | FUNC_Public | FUNC_Event;
static_assert(FuncEvent == 0x00020C00u);
// The target of a component event's binding; not script-callable.
inline constexpr EFunctionFlags FuncBoundEvent = FUNC_Native | FUNC_Public;
static_assert(FuncBoundEvent == 0x00020400u);
// The same, with a constant reference parameter.
inline constexpr EFunctionFlags FuncBoundEventOut = FuncBoundEvent | FUNC_HasOutParms;
static_assert(FuncBoundEventOut == 0x00420400u);

// --- Parameters: the flags their C++ types do not say ---
// A component or widget handed in.
inline constexpr EPropertyFlags ParamInstanced = CPF_InstancedReference;
static_assert(ParamInstanced == 0x200u);
// A structure that holds instanced references.
inline constexpr EPropertyFlags ParamContainsInstanced = CPF_ContainsInstancedReference;
static_assert(ParamContainsInstanced == 0x4000u);

// --- Member properties: every one is public ---
// A component made by the constructor.
inline constexpr EPropertyFlags PropComponent = FlagPatterns::InstancedMember | CPF_NonTransactional | CPF_NativeAccessSpecifierPublic;
static_assert(PropComponent == 0xA20Cu);
// A setting editable per placed instance.
inline constexpr EPropertyFlags PropInstanceEditable = FlagPatterns::Setting | CPF_NativeAccessSpecifierPublic;
static_assert(PropInstanceEditable == 0x8005u);
// Editable only in the class defaults.
inline constexpr EPropertyFlags PropDefaults = PropInstanceEditable | CPF_DisableEditOnInstance;
static_assert(PropDefaults == 0x8105u);
// Editable only in the class defaults, among the advanced settings.
inline constexpr EPropertyFlags PropDefaultsAdvanced = PropDefaults | CPF_AdvancedDisplay;
static_assert(PropDefaultsAdvanced == 0x8905u);
// An instanced reference (a widget) editable only in the class defaults.
inline constexpr EPropertyFlags PropInstancedDefaultsAdvanced = PropDefaultsAdvanced | CPF_ExportObject | CPF_InstancedReference;
static_assert(PropInstancedDefaultsAdvanced == 0x8B0Du);
// A widget of the class's own widget tree, bound to the member of its name.
inline constexpr EPropertyFlags PropNamedWidget = FlagPatterns::InstancedMember | CPF_NativeAccessSpecifierPublic;
static_assert(PropNamedWidget == 0x820Cu);
// An intermediate value of the class's code.
inline constexpr EPropertyFlags PropTemporary = CPF_Transient | CPF_DuplicateTransient | CPF_NativeAccessSpecifierPublic;
static_assert(PropTemporary == 0x8480u);
// An intermediate component reference.
inline constexpr EPropertyFlags PropTemporaryInstanced = PropTemporary | CPF_ExportObject | CPF_InstancedReference;
static_assert(PropTemporaryInstanced == 0x8688u);
// An intermediate structure that holds instanced references.
inline constexpr EPropertyFlags PropTemporaryStructInstanced = PropTemporary | CPF_ContainsInstancedReference;
static_assert(PropTemporaryStructInstanced == 0xC480u);
