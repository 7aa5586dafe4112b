#pragma once

#include "Core/Types.h"
#include "Object/Enum.h"

// Small engine enumerations shared by actors, components and the gameplay library.

// How a part (location, rotation or scale) of an attached component's relative transform is chosen.
enum class EAttachmentRule : uint8
{
    // The relative part is kept as it is.
    KeepRelative,
    // The relative part becomes what keeps the world part unchanged under the new parent.
    KeepWorld,
    // The relative part is reset: location zero, no rotation, scale one.
    SnapToTarget,
};

// How a part of a detached component's transform is chosen.
enum class EDetachmentRule : uint8
{
    // The former relative part becomes the world part.
    KeepRelative,
    // The world part is kept.
    KeepWorld,
};

// Who made a component.
enum class EComponentCreationMethod : uint8
{
    // The owner's C++ constructor.
    Native,
    SimpleConstructionScript,
    UserConstructionScript,
    Instance,
};

// What a spawn does about overlapping geometry. Stored only: every spawn succeeds.
enum class ESpawnActorCollisionHandlingMethod : uint8
{
    Undefined,
    AlwaysSpawn,
    AdjustIfPossibleButAlwaysSpawn,
    AdjustIfPossibleButDontSpawnIfColliding,
    DontSpawnIfColliding,
};

template <>
UEnum* StaticEnum<EAttachmentRule>();
template <>
UEnum* StaticEnum<EDetachmentRule>();
template <>
UEnum* StaticEnum<EComponentCreationMethod>();
template <>
UEnum* StaticEnum<ESpawnActorCollisionHandlingMethod>();
