#pragma once

#include "Core/Name.h"
#include "Core/Types.h"
#include "Object/Enum.h"

// Collision modes, channels and responses.

namespace ECollisionEnabled
{
enum Type : uint8
{
    NoCollision,
    QueryOnly,
    PhysicsOnly,
    QueryAndPhysics,
};
}

enum ECollisionChannel : uint8
{
    ECC_WorldStatic,
    ECC_WorldDynamic,
    ECC_Pawn,
    ECC_Visibility,
    ECC_Camera,
    ECC_PhysicsBody,
    ECC_Vehicle,
    ECC_Destructible,
};

enum ECollisionResponse : uint8
{
    ECR_Ignore,
    ECR_Overlap,
    ECR_Block,
};

// Whether a character may step up onto a component.
enum ECanBeCharacterBase : uint8
{
    ECB_No,
    ECB_Yes,
    ECB_Owner,
};

// Every channel answers Block unless a component's response array says otherwise.
inline constexpr ECollisionResponse DefaultCollisionResponse = ECR_Block;

// "WorldStatic", "Pawn", ... as response arrays and profiles name the channels.
FName GetCollisionChannelName(ECollisionChannel Channel);
// The channel of that name (compared without regard to case); false for a name of no channel.
bool FindCollisionChannel(FName ChannelName, ECollisionChannel& OutChannel);

template <>
UEnum* StaticEnum<ECollisionEnabled::Type>();
template <>
UEnum* StaticEnum<ECollisionChannel>();
template <>
UEnum* StaticEnum<ECollisionResponse>();
template <>
UEnum* StaticEnum<ECanBeCharacterBase>();
