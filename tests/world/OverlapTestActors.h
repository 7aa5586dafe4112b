#pragma once

#include "Core/String.h"
#include "World/Actor.h"
#include "World/HitResult.h"

#include <functional>
#include <vector>

class UBoxComponent;
class UPrimitiveComponent;
class USceneCaptureComponent2D;
class USphereComponent;

// Actors of the overlap, binding and capture tests. The probes are dynamic classes, as content's
// are, so that they carry class data.

// A trigger: the sphere "Sphere" (its root, radius 100) and, 500 units along X from it, the box
// "Box" (extent 50), both query-only, on WorldDynamic, overlapping the Pawn channel. Its class data
// binds the begin and end overlap events of both shapes to HandleBeginOverlap and HandleEndOverlap,
// which log "+Sphere", "-Box", ... (space-separated) and keep each call's parameters.
class AOverlapProbe : public AActor
{
public:
    explicit AOverlapProbe(const FObjectInitializer& Initializer);
    static UClass* StaticClass();

    virtual void HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                    int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    virtual void HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                  int32 OtherBodyIndex);
    // Takes the wrong parameters for either event.
    virtual void HandleWithWrongParameters(UPrimitiveComponent* OverlappedComponent, int32 OtherBodyIndex);

    struct FCall
    {
        bool bBegin = false;
        UPrimitiveComponent* OverlappedComponent = nullptr;
        AActor* OtherActor = nullptr;
        UPrimitiveComponent* OtherComp = nullptr;
        int32 OtherBodyIndex = -1;
        bool bFromSweep = true;
        FHitResult SweepResult;
    };

    USphereComponent* Sphere = nullptr;
    UBoxComponent* Box = nullptr;
    // Not a component: a binding that names it is refused.
    AActor* NotAComponent = nullptr;
    FString Log;
    std::vector<FCall> Calls;
    // Runs inside every handler call, after it is logged.
    std::function<void(AOverlapProbe&, const FCall&)> OnCall;

private:
    void Record(const FCall& Call);
};

// Derived in content without bindings of its own: it has its base's.
class AOverlapProbeChild : public AOverlapProbe
{
public:
    using AOverlapProbe::AOverlapProbe;
    static UClass* StaticClass();
};

// Its class data holds bad bindings: a property the class lacks, a property that holds no component,
// an event the sphere lacks, a function the class lacks and a function with the wrong parameters;
// and it repeats one of its base's bindings, which stays bound once.
class ABadBindingProbe : public AOverlapProbe
{
public:
    explicit ABadBindingProbe(const FObjectInitializer& Initializer);
    static UClass* StaticClass();
};
