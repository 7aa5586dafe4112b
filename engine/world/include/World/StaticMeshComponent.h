/*
 * Gives a primitive component one mesh asset, null until set.
 */
#pragma once

#include "World/PrimitiveComponent.h"

class UStaticMesh;

class UStaticMeshComponent : public UPrimitiveComponent
{
public:
    using UPrimitiveComponent::UPrimitiveComponent;

    static UClass* StaticClass();

    bool SetStaticMesh(UStaticMesh* NewMesh);
    UStaticMesh* GetStaticMesh() const { return StaticMesh; }

    /* A direct write bypasses SetStaticMesh, yet GetStaticMesh returns it at once. */
    UStaticMesh* StaticMesh = nullptr;

private:
    static void Reflect(UClass* Class);
};
