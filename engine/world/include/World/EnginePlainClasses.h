#pragma once

#include "Object/Object.h"

// Engine classes that content and components name by class reference and that carry nothing here.

// The navigation area of an obstacle (a primitive component's AreaClass).
class UNavArea_Obstacle : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();
};

// The cloth simulation a skeletal mesh component names (its ClothingSimulationFactory).
class UClothingSimulationFactoryNv : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();
};
