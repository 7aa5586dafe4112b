#pragma once

#include "Core/Math.h"
#include "World/Actor.h"

class USceneComponent;

// Actors of the component template tests: a host class whose class data holds component templates,
// as the class data of a content class holds them, and the child actors its child actor template
// names.

// Records what its construction script and begin play saw.
class ATemplateChild_C : public AActor
{
public:
    explicit ATemplateChild_C(const FObjectInitializer& Initializer);
    static UClass* StaticClass();

    virtual void UserConstructionScript();
    virtual void ReceiveBeginPlay();

    USceneComponent* Root = nullptr;
    // A setting an actor template can give.
    int32 Setting = 0;
    int32 SettingSeenByConstruction = -1;
    FVector LocationSeenByConstruction;
    int32 ConstructionRuns = 0;
    int32 BeginPlayRuns = 0;
};

// Another class of child, derived from the first.
class ATemplateOtherChild_C : public ATemplateChild_C
{
public:
    using ATemplateChild_C::ATemplateChild_C;
    static UClass* StaticClass();
};

// Its class data holds two component templates: "BoxTemplate", a box of extent (1, 2, 3) shown in
// game, standing at (7, 7, 7) scaled 2; and "ChildTemplate", a child actor component holding an
// ATemplateChild_C, with an actor template whose Setting is 7.
class ATemplateHost_C : public AActor
{
public:
    explicit ATemplateHost_C(const FObjectInitializer& Initializer);
    static UClass* StaticClass();

    USceneComponent* Root = nullptr;

    static constexpr int32 TemplateSetting = 7;
};

// Derived from the host; its class data holds no template of its own.
class ATemplateHostChild_C : public ATemplateHost_C
{
public:
    using ATemplateHost_C::ATemplateHost_C;
    static UClass* StaticClass();
};
