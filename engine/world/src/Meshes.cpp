/*
 * Registers the skeletal and static mesh classes with reflection, both directly under UObject.
 */
#include "World/Meshes.h"

#include "EngineReflection.h"

using namespace EngineReflection;

UClass* USkeletalMesh::StaticClass()
{
    return EngineClass<USkeletalMesh, UObject>("SkeletalMesh");
}

UClass* UStaticMesh::StaticClass()
{
    return EngineClass<UStaticMesh, UObject>("StaticMesh");
}
