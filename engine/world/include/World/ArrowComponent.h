#pragma once

#include "World/PrimitiveComponent.h"

// An arrow that shows a direction in the editor.
class UArrowComponent : public UPrimitiveComponent
{
public:
    using UPrimitiveComponent::UPrimitiveComponent;

    static UClass* StaticClass();

    FColor ArrowColor = FColor(255, 0, 0, 255);
    float ArrowSize = 1.0f;

private:
    static void Reflect(UClass* Class);
};
