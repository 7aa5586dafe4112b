#pragma once

#include "Core/Math.h"
#include "Core/Text.h"
#include "Object/Enum.h"
#include "Object/ScriptStruct.h"

// The core value types as reflected structures of "/Script/CoreUObject", and the enumeration of the
// kinds of a format argument.
template <>
UScriptStruct* StaticStruct<FVector>();
template <>
UScriptStruct* StaticStruct<FVector2D>();
template <>
UScriptStruct* StaticStruct<FRotator>();
template <>
UScriptStruct* StaticStruct<FQuat>();
template <>
UScriptStruct* StaticStruct<FTransform>();
template <>
UScriptStruct* StaticStruct<FLinearColor>();
template <>
UScriptStruct* StaticStruct<FColor>();

template <>
UEnum* StaticEnum<EFormatArgumentType::Type>();
