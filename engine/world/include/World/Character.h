#pragma once

#include "World/Pawn.h"

class UCapsuleComponent;

// A walking pawn. Its root is its collision capsule, "CollisionCylinder", on the Pawn channel.
// Every world has one as player 0's character.
class ACharacter : public APawn
{
public:
    explicit ACharacter(const FObjectInitializer& Initializer);

    static UClass* StaticClass();

    UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

private:
    static void Reflect(UClass* Class);

    UCapsuleComponent* CapsuleComponent = nullptr;
};
