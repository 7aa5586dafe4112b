#pragma once

#include "Object/Object.h"

// The base of the engine's script function libraries: classes of static reflected functions. A script
// calls them by name on the library's default object.
class UBlueprintFunctionLibrary : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();
};
