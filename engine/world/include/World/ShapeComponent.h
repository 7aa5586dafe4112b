#pragma once

#include "World/PrimitiveComponent.h"

// A simple collision shape (abstract). Shapes are hidden in game unless told otherwise.
class UShapeComponent : public UPrimitiveComponent
{
public:
    explicit UShapeComponent(const FObjectInitializer& Initializer);

    static UClass* StaticClass();

    FColor ShapeColor = FColor(223, 149, 157, 255);

private:
    static void Reflect(UClass* Class);
};
