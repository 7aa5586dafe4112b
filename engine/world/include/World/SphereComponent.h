#pragma once

#include "World/ShapeComponent.h"

class USphereComponent : public UShapeComponent
{
public:
    using UShapeComponent::UShapeComponent;

    static UClass* StaticClass();

    // With bUpdateOverlaps the overlaps follow at once, else at the next move.
    void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps);
    float GetUnscaledSphereRadius() const { return SphereRadius; }
    // The radius times the smallest axis of the component's world scale.
    float GetScaledSphereRadius() const;

    float SphereRadius = 32.0f;

private:
    static void Reflect(UClass* Class);
};
