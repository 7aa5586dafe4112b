#pragma once

#include "Core/Math.h"
#include "Object/ScriptStruct.h"

// What a sweeping move ran into. Moves here never sweep, so a move hands back the default result.
struct FHitResult
{
    bool bBlockingHit = false;
    // Fraction of the move done before the hit.
    float Time = 1.0f;
    FVector Location;
    FVector ImpactPoint;
    FVector Normal;

    friend bool operator==(const FHitResult&, const FHitResult&) = default;
};

template <>
UScriptStruct* StaticStruct<FHitResult>();
