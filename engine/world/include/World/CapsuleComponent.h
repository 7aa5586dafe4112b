/*
 * Describes a capsule shape by half height and radius; the defaults make one 176 tall and 68 wide.
 */
#pragma once

#include "World/ShapeComponent.h"

// The upright capsule of a character.
class UCapsuleComponent : public UShapeComponent
{
public:
    using UShapeComponent::UShapeComponent;

    static UClass* StaticClass();

    float CapsuleHalfHeight = 88.0f;
    float CapsuleRadius = 34.0f;

private:
    static void Reflect(UClass* Class);
};
