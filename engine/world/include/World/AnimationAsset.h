#pragma once

#include "Object/Object.h"

// Something a skeletal mesh can play (abstract).
class UAnimationAsset : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass();

    // Seconds of play at rate 1; positions run from 0 to this.
    virtual float GetPlayLength() const { return 0.0f; }
};

// An animation of a given length; content sets SequenceLength.
class UAnimSequence : public UAnimationAsset
{
public:
    using UAnimationAsset::UAnimationAsset;
    static UClass* StaticClass();

    float GetPlayLength() const override { return SequenceLength; }

    float SequenceLength = 0.0f;

private:
    static void Reflect(UClass* Class);
};
