#pragma once

#include "Object/Class.h"
#include "World/ActorComponent.h"
#include "World/CollisionTypes.h"
#include "World/PrimitiveComponent.h"

#include <initializer_list>

// Small steps the book actors' constructors share.

// The asset at Index of the class's used-asset list; none when the list lacks it or holds another kind.
template <class T>
T* GetUsedAsset(UClass* Class, int32 Index)
{
    const UDynamicClass* Dynamic = Cast<UDynamicClass>(Class);
    if (Dynamic == nullptr || !Dynamic->UsedAssets.IsValidIndex(Index))
    {
        return nullptr;
    }
    return Cast<T>(Dynamic->UsedAssets[Index]);
}

// Appends one response entry per channel, in the order given.
inline void SetResponses(UPrimitiveComponent& Component, std::initializer_list<ECollisionChannel> Channels, ECollisionResponse Response)
{
    for (ECollisionChannel Channel : Channels)
    {
        Component.SetCollisionResponseToChannel(Channel, Response);
    }
}

// Marks components as made by the owner's constructor; a component that is gone is skipped.
inline void MarkNativeCreationMethod(std::initializer_list<UActorComponent*> Components)
{
    for (UActorComponent* Component : Components)
    {
        if (Component != nullptr)
        {
            Component->CreationMethod = EComponentCreationMethod::Native;
        }
    }
}
