#pragma once

#include "Object/Object.h"

// Mesh assets: content creates them at their paths; components refer to them.

class USkeletalMesh : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();
};

class UStaticMesh : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();
};
