/*
 * Registers four engine enumerations with reflection, each from a table that pairs a qualified
 * name with its number. EngineEnum takes the table's length from the array type, so adding a row
 * needs no separate count. The numbers are written by hand, so a change to an enum's values must
 * be repeated in its table.
 */
#include "World/EngineTypes.h"

#include "EngineReflection.h"

using namespace EngineReflection;

template <>
UEnum* StaticEnum<EAttachmentRule>()
{
    // Static storage keeps the table in place after the function returns; the parameters passed on
    // hold a pointer to it, not a copy of the rows.
    static constexpr FEnumeratorParam Enumerators[] = {
        {"EAttachmentRule::KeepRelative", 0}, {"EAttachmentRule::KeepWorld", 1}, {"EAttachmentRule::SnapToTarget", 2}};
    return EngineEnum<EAttachmentRule>("EAttachmentRule", UEnum::ECppForm::EnumClass, Enumerators);
}

template <>
UEnum* StaticEnum<EDetachmentRule>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"EDetachmentRule::KeepRelative", 0}, {"EDetachmentRule::KeepWorld", 1}};
    return EngineEnum<EDetachmentRule>("EDetachmentRule", UEnum::ECppForm::EnumClass, Enumerators);
}

template <>
UEnum* StaticEnum<EComponentCreationMethod>()
{
    static constexpr FEnumeratorParam Enumerators[] = {{"EComponentCreationMethod::Native", 0},
                                                       {"EComponentCreationMethod::SimpleConstructionScript", 1},
                                                       {"EComponentCreationMethod::UserConstructionScript", 2},
                                                       {"EComponentCreationMethod::Instance", 3}};
    return EngineEnum<EComponentCreationMethod>("EComponentCreationMethod", UEnum::ECppForm::EnumClass, Enumerators);
}

template <>
UEnum* StaticEnum<ESpawnActorCollisionHandlingMethod>()
{
    // The names carry the enum's own prefix, as the EnumClass form passed below calls for.
    static constexpr FEnumeratorParam Enumerators[] = {
        {"ESpawnActorCollisionHandlingMethod::Undefined", 0},
        {"ESpawnActorCollisionHandlingMethod::AlwaysSpawn", 1},
        {"ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn", 2},
        {"ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding", 3},
        {"ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding", 4}};
    return EngineEnum<ESpawnActorCollisionHandlingMethod>("ESpawnActorCollisionHandlingMethod", UEnum::ECppForm::EnumClass,
                                                          Enumerators);
}
