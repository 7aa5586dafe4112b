#pragma once

#include "Object/Flags.h"

// The flag patterns that reflection records of every layer share, so that a pattern is written
// once: the engine's own classes and structures, and the classes of whatever builds on it.
namespace FlagPatterns
{
// A native function that scripts may call.
inline constexpr EFunctionFlags Callable = FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
// The same, with outputs.
inline constexpr EFunctionFlags CallableWithOutputs = Callable | FUNC_HasOutParms;
// A callable query without side effects.
inline constexpr EFunctionFlags Pure = Callable | FUNC_BlueprintPure;

// A setting scripts and editors read and write.
inline constexpr EPropertyFlags Setting = CPF_Edit | CPF_BlueprintVisible;
// State scripts read and may not write; the engine keeps it consistent.
inline constexpr EPropertyFlags State = CPF_BlueprintVisible | CPF_BlueprintReadOnly;
// A reference, visible to scripts, to an object its owner made for itself (a component, a widget
// of its own tree).
inline constexpr EPropertyFlags InstancedMember = CPF_BlueprintVisible | CPF_ExportObject | CPF_InstancedReference;
} // namespace FlagPatterns
