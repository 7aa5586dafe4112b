/*
 * Answers how a body responds to a collision channel and describes the body's collision and mass
 * settings to the reflection system. Responses are held as a list of exceptions, keyed by channel
 * name, over one default response. GetResponse and SetResponse both turn the channel into its name
 * and stop at the first entry that matches, so they agree on which entry counts.
 */
#include "World/BodyInstance.h"

#include "EngineReflection.h"

using namespace EngineReflection;

// With a single entry Pawn = Overlap, ECC_Pawn gives Overlap, and ECC_Camera, having no entry,
// gives DefaultCollisionResponse.
ECollisionResponse FCollisionResponse::GetResponse(ECollisionChannel Channel) const
{
    const FName Name = GetCollisionChannelName(Channel);
    for (const FResponseChannel& Entry : ResponseArray)
    {
        if (Entry.Channel == Name)
        {
            return Entry.Response;
        }
    }
    return DefaultCollisionResponse;
}

// Overwrites the channel's entry or adds one, so repeated calls for a channel do not lengthen the
// list.
void FCollisionResponse::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    const FName Name = GetCollisionChannelName(Channel);
    for (FResponseChannel& Entry : ResponseArray)
    {
        if (Entry.Channel == Name)
        {
            Entry.Response = NewResponse;
            return;
        }
    }
    ResponseArray.Add(FResponseChannel{Name, NewResponse});
}

template <>
UScriptStruct* StaticStruct<FResponseChannel>()
{
    return EngineStruct<FResponseChannel>("ResponseChannel", [](UScriptStruct* Struct) {
        ReflectStruct<FResponseChannel>(Struct)
            .Property<&FResponseChannel::Channel>("Channel", Setting)
            .Property<&FResponseChannel::Response>("Response", Setting);
    });
}

template <>
UScriptStruct* StaticStruct<FCollisionResponse>()
{
    // DefaultCollisionResponse is not reflected, only the list of exceptions.
    return EngineStruct<FCollisionResponse>("CollisionResponse", [](UScriptStruct* Struct) {
        ReflectStruct<FCollisionResponse>(Struct).Property<&FCollisionResponse::ResponseArray>("ResponseArray", Setting);
    });
}

template <>
UScriptStruct* StaticStruct<FBodyInstance>()
{
    return EngineStruct<FBodyInstance>("BodyInstance", [](UScriptStruct* Struct) {
        ReflectStruct<FBodyInstance>(Struct)
            .Property<&FBodyInstance::CollisionProfileName>("CollisionProfileName", Setting)
            .Property<&FBodyInstance::CollisionEnabled>("CollisionEnabled", Setting)
            .Property<&FBodyInstance::ObjectType>("ObjectType", Setting)
            .Property<&FBodyInstance::CollisionResponses>("CollisionResponses", Setting)
            .Property<&FBodyInstance::bSimulatePhysics>("bSimulatePhysics", Setting)
            .Property<&FBodyInstance::bOverrideMass>("bOverrideMass", Setting)
            .Property<&FBodyInstance::MassInKgOverride>("MassInKgOverride", Setting);
    });
}
