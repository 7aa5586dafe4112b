#pragma once

#include "Core/String.h"
#include "Object/Property.h"

#include <string_view>

class FTargetResolver;

// The text forms of values in level scripts, for any reflected property type:
//   bool          true, false
//   int32, byte   -12, 255
//   float         1, 0.25, -3e-05 (printed in the shortest form that reads back to the same float)
//   enumeration   display text, internal name or any number from 0 to 255 (printed as its
//                 display text, or as the number when the value has none)
//   object        none or a target (printed as the object's engine name)
//   class         none, a class path or a class name (printed as the class name)
//   name, string, text   "in double quotes"
//   array         [a,b,c]
//   structure     (field,field,...) in declaration order: a vector (x,y,z), a rotator (p,y,r)
//   transform     (x,y,z;pitch,yaw,roll;sx,sy,sz): location, rotation, scale
//   timer handle  unset, or a target that holds a handle (book.Timer_Cover); a set one prints as
//                 timer:N, N telling the timers apart

// Reads Text as a value of Property's type into Value, an initialised value of that type. On
// failure Value may hold part of the reading and OutError says what was expected and what was given.
bool ReadValueText(const UProperty* Property, std::string_view Text, void* Value, const FTargetResolver& Resolver,
                   FString& OutError);

FString WriteValueText(const UProperty* Property, const void* Value);

// Whole texts only: "12", "-3"; a float also takes "1.5", "2e-3", "inf" and "nan".
bool ReadIntegerText(std::string_view Text, int64 Low, int64 High, int64& OutValue);
bool ReadFloatText(std::string_view Text, float& OutValue);

// The type as a script writer would name it: "int32", "float", "E_Spawn", "Actor reference", ...
FString DescribePropertyType(const UProperty* Property);

// The properties of a structure, those of its bases first.
TArray<UProperty*> CollectFields(const UStruct* Struct);
