#pragma once

#include "World/Actor.h"

// An actor a player or the game controls.
class APawn : public AActor
{
public:
    using AActor::AActor;
    static UClass* StaticClass();
};
