#pragma once

#include "Object/Flags.h"

// The flag patterns of the book classes' reflection records, named as the records use them.

// --- Functions: every one is native and public ---
// Script-callable.
inline constexpr EFunctionFlags FuncCallable = FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
// Script-callable, with outputs.
inline constexpr EFunctionFlags FuncCallableOut = FuncCallable | FUNC_HasOutParms;
// Script-callable, with defaults for its parameters.
inline constexpr EFunctionFlags FuncCallableWithDefaults = FuncCallable | FUNC_HasDefaults;
// A script-callable query without side effects.
inline constexpr EFunctionFlags FuncPure = FuncCallable | FUNC_BlueprintPure | FUNC_HasOutParms;
// An engine event that scripts may call as well (the construction script).
inline constexpr EFunctionFlags FuncCallableEvent = FuncCallable | FUNC_Event;
// An engine event that scripts do not call (begin play).
inline constexpr EFunctionFlags FuncEvent = FUNC_Native | FUNC_Public | FUNC_Event;
// The target of a component event's binding; not script-callable.
inline constexpr EFunctionFlags FuncBoundEvent = FUNC_Native | FUNC_Public;
// The same, with a constant reference parameter.
inline constexpr EFunctionFlags FuncBoundEventOut = FuncBoundEvent | FUNC_HasOutParms;

// --- Parameters: the flags their C++ types do not say ---
// A component or widget handed in.
inline constexpr EPropertyFlags ParamInstanced = CPF_InstancedReference;
// A structure that holds instanced references.
inline constexpr EPropertyFlags ParamContainsInstanced = CPF_ContainsInstancedReference;

// --- Member properties: every one is public ---
// A component made by the constructor.
inline constexpr EPropertyFlags PropComponent =
    CPF_BlueprintVisible | CPF_ExportObject | CPF_InstancedReference | CPF_NonTransactional | CPF_NativeAccessSpecifierPublic;
// A setting editable per placed instance.
inline constexpr EPropertyFlags PropInstanceEditable = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
// Editable only in the class defaults.
inline constexpr EPropertyFlags PropDefaults = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPublic;
// Editable only in the class defaults, among the advanced settings.
inline constexpr EPropertyFlags PropDefaultsAdvanced = PropDefaults | CPF_AdvancedDisplay;
// An instanced reference (a widget) editable only in the class defaults.
inline constexpr EPropertyFlags PropInstancedDefaultsAdvanced = PropDefaultsAdvanced | CPF_ExportObject | CPF_InstancedReference;
// A widget of the class's own widget tree, bound to the member of its name.
inline constexpr EPropertyFlags PropNamedWidget = CPF_BlueprintVisible | CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic;
// An intermediate value of the class's code.
inline constexpr EPropertyFlags PropTemporary = CPF_Transient | CPF_DuplicateTransient | CPF_NativeAccessSpecifierPublic;
// An intermediate component reference.
inline constexpr EPropertyFlags PropTemporaryInstanced = PropTemporary | CPF_ExportObject | CPF_InstancedReference;
// An intermediate structure that holds instanced references.
inline constexpr EPropertyFlags PropTemporaryStructInstanced = PropTemporary | CPF_ContainsInstancedReference;
