#pragma once

#include "World/ShapeComponent.h"

class UBoxComponent : public UShapeComponent
{
public:
    using UShapeComponent::UShapeComponent;

    static UClass* StaticClass();

    // With bUpdateOverlaps the overlaps follow at once, else at the next move.
    void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps);
    FVector GetUnscaledBoxExtent() const { return BoxExtent; }
    // The extent times the component's world scale.
    FVector GetScaledBoxExtent() const;

    // Half the size of the box along each axis.
    FVector BoxExtent = FVector(32.0f, 32.0f, 32.0f);

private:
    static void Reflect(UClass* Class);
};
