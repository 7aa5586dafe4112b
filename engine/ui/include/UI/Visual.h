#pragma once

#include "Object/Object.h"

// What widgets and the slots that hold them have in common: they make up what the user sees.
class UVisual : public UObject
{
public:
    using UObject::UObject;

    static UClass* StaticClass();
};
