/*
 * Registers FHitResult as an engine structure and reflects five of its fields, from the blocking
 * flag to the normal, all with the State flag pattern.
 */
#include "World/HitResult.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"

using namespace EngineReflection;

template <>
UScriptStruct* StaticStruct<FHitResult>()
{
    return EngineStruct<FHitResult>("HitResult", [](UScriptStruct* Struct) {
        ReflectStruct<FHitResult>(Struct)
            .Property<&FHitResult::bBlockingHit>("bBlockingHit", State)
            .Property<&FHitResult::Time>("Time", State)
            .Property<&FHitResult::Location>("Location", State)
            .Property<&FHitResult::ImpactPoint>("ImpactPoint", State)
            .Property<&FHitResult::Normal>("Normal", State);
    });
}
