#pragma once

#include "World/MaterialInterface.h"

// A material that takes its parent's values and overrides some (abstract).
class UMaterialInstance : public UMaterialInterface
{
public:
    using UMaterialInterface::UMaterialInterface;
    static UClass* StaticClass();

    UMaterialInterface* GetParentMaterial() const override { return Parent; }

    UMaterialInterface* Parent = nullptr;

private:
    static void Reflect(UClass* Class);
};

// An instance made in the editor: a content asset.
class UMaterialInstanceConstant : public UMaterialInstance
{
public:
    using UMaterialInstance::UMaterialInstance;
    static UClass* StaticClass();
};
