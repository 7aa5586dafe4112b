/*
 * Translates between collision channels and their names, and registers the collision enums with
 * the reflection system. The names are the short ones that collision responses are keyed by
 * ("Pawn"), not the enumerator names ("ECC_Pawn"). One table serves both directions, so a name
 * that FindCollisionChannel finds is the one GetCollisionChannelName gives back.
 */
#include "World/CollisionTypes.h"

#include "EngineReflection.h"

using namespace EngineReflection;

namespace
{
// Indexed by channel value.
const FName& ChannelName(int32 Channel)
{
    static const FName Names[] = {FName("WorldStatic"), FName("WorldDynamic"), FName("Pawn"),    FName("Visibility"),
                                  FName("Camera"),      FName("PhysicsBody"),  FName("Vehicle"), FName("Destructible")};
    // A missing or surplus name fails to compile: ECC_Destructible is 7, so there must be eight.
    static_assert(sizeof(Names) / sizeof(Names[0]) == ECC_Destructible + 1);
    return Names[Channel];
}
} // namespace

FName GetCollisionChannelName(ECollisionChannel Channel)
{
    // ChannelName does not check its index, so values past the last channel are stopped here.
    return Channel <= ECC_Destructible ? ChannelName(Channel) : NAME_None;
}

bool FindCollisionChannel(FName ChannelName, ECollisionChannel& OutChannel)
{
    for (int32 Channel = ECC_WorldStatic; Channel <= ECC_Destructible; ++Channel)
    {
        // The leading :: is needed because the parameter ChannelName hides the function.
        if (::ChannelName(Channel) == ChannelName)
        {
            OutChannel = static_cast<ECollisionChannel>(Channel);
            return true;
        }
    }
    // OutChannel is left as the caller had it.
    return false;
}

template <>
UEnum* StaticEnum<ECollisionEnabled::Type>()
{
    // Enumerators of a namespaced enum carry the enum's name in front; those of the regular enums
    // below do not.
    static constexpr FEnumeratorParam Enumerators[] = {{"ECollisionEnabled::NoCollision", 0},
                                                       {"ECollisionEnabled::QueryOnly", 1},
                                                       {"ECollisionEnabled::PhysicsOnly", 2},
                                                       {"ECollisionEnabled::QueryAndPhysics", 3}};
    return EngineEnum<ECollisionEnabled::Type>("ECollisionEnabled", UEnum::ECppForm::Namespaced, Enumerators);
}

template <>
UEnum* StaticEnum<ECollisionChannel>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"ECC_WorldStatic", 0}, {"ECC_WorldDynamic", 1}, {"ECC_Pawn", 2},
                                                       {"ECC_Visibility", 3},  {"ECC_Camera", 4},       {"ECC_PhysicsBody", 5},
                                                       {"ECC_Vehicle", 6},     {"ECC_Destructible", 7}};
    return EngineEnum<ECollisionChannel>("ECollisionChannel", UEnum::ECppForm::Regular, Enumerators);
}

template <>
UEnum* StaticEnum<ECollisionResponse>()
{
    // The values rise with strength, so the weaker of two responses is the smaller: Block (2)
    // against Overlap (1) gives Overlap.
    static constexpr FEnumeratorParam Enumerators[] = {{"ECR_Ignore", 0}, {"ECR_Overlap", 1}, {"ECR_Block", 2}};
    return EngineEnum<ECollisionResponse>("ECollisionResponse", UEnum::ECppForm::Regular, Enumerators);
}

template <>
UEnum* StaticEnum<ECanBeCharacterBase>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"ECB_No", 0}, {"ECB_Yes", 1}, {"ECB_Owner", 2}};
    return EngineEnum<ECanBeCharacterBase>("ECanBeCharacterBase", UEnum::ECppForm::Regular, Enumerators);
}
