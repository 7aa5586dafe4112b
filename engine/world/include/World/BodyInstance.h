#pragma once

#include "Core/Array.h"
#include "Core/Name.h"
#include "Object/ScriptStruct.h"
#include "World/CollisionTypes.h"

// One entry of a response array: the channel by name and how the body answers it.
struct FResponseChannel
{
    FName Channel;
    ECollisionResponse Response = DefaultCollisionResponse;

    friend bool operator==(const FResponseChannel&, const FResponseChannel&) = default;
};

// A body's answers by channel: the entries of ResponseArray, in the order they were set; a channel
// without an entry answers DefaultCollisionResponse.
struct FCollisionResponse
{
    TArray<FResponseChannel> ResponseArray;

    ECollisionResponse GetResponse(ECollisionChannel Channel) const;
    // Changes the channel's entry, or appends one.
    void SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);

    friend bool operator==(const FCollisionResponse&, const FCollisionResponse&) = default;
};

// The collision and physics settings of a primitive component. The collision mode comes first: a
// move asks it of every primitive it may concern, and finds it beside the component's overlap switch
// (see UPrimitiveComponent). The records keep their own order.
struct FBodyInstance
{
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldDynamic;
    bool bSimulatePhysics = false;
    bool bOverrideMass = false;
    float MassInKgOverride = 100.0f;
    FName CollisionProfileName;
    FCollisionResponse CollisionResponses;

    friend bool operator==(const FBodyInstance&, const FBodyInstance&) = default;
};

template <>
UScriptStruct* StaticStruct<FResponseChannel>();
template <>
UScriptStruct* StaticStruct<FCollisionResponse>();
template <>
UScriptStruct* StaticStruct<FBodyInstance>();
