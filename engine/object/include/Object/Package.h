#pragma once

#include "Object/Object.h"

// The outermost object: a package named by its path, holding assets and types.
class UPackage : public UObject
{
public:
    using UObject::UObject;

    static UClass* StaticClass();

    // A package of the types compiled into the program ("/Script/..."): kept by test resets.
    bool HoldsCompiledInTypes() const { return bCompiledInTypes; }
    void SetHoldsCompiledInTypes() { bCompiledInTypes = true; }

private:
    bool bCompiledInTypes = false;
};
