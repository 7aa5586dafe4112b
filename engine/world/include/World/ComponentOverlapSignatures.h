#pragma once

#include "World/DynamicDelegate.h"
#include "World/HitResult.h"

class AActor;
class UPrimitiveComponent;

// A primitive component's overlap events, with the parameters of the functions bound to them.

// OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult.
class FComponentBeginOverlapSignature
    : public TDynamicMulticastDelegate<UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&>
{
public:
    FComponentBeginOverlapSignature();
};

// OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex.
class FComponentEndOverlapSignature : public TDynamicMulticastDelegate<UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32>
{
public:
    FComponentEndOverlapSignature();
};
