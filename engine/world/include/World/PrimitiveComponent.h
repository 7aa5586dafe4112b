#pragma once

#include "Core/Array.h"
#include "World/BodyInstance.h"
#include "World/ComponentOverlapSignatures.h"
#include "World/SceneComponent.h"

class UMaterialInterface;
class UMaterialInstanceDynamic;

// A scene component with collision, physics and materials (abstract). Collision settings live in
// BodyInstance; materials by element in OverrideMaterials. Its overlap events call the functions
// bound to them (FWorldOverlaps says when); the collision setters update overlaps at once.
class UPrimitiveComponent : public USceneComponent
{
public:
    explicit UPrimitiveComponent(const FObjectInitializer& Initializer);

    static UClass* StaticClass();
    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

    // "Custom" keeps the settings as they are; "NoCollision" also switches collision off. Another
    // name is refused with a logged warning.
    void SetCollisionProfileName(FName InCollisionProfileName);
    FName GetCollisionProfileName() const { return BodyInstance.CollisionProfileName; }
    void SetCollisionEnabled(ECollisionEnabled::Type NewType);
    ECollisionEnabled::Type GetCollisionEnabled() const { return BodyInstance.CollisionEnabled; }
    void SetCollisionObjectType(ECollisionChannel Channel);
    ECollisionChannel GetCollisionObjectType() const { return BodyInstance.ObjectType; }
    void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
    ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;
    void SetSimulatePhysics(bool bSimulate);
    bool IsSimulatingPhysics() const { return BodyInstance.bSimulatePhysics; }

    // Element ElementIndex's material: the override, none when the element has none.
    virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;
    // Sets the override of the element, adding empty elements before it as needed. An index below 0 or
    // from MaxScriptArrayNum on is refused with a logged warning.
    virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
    int32 GetNumMaterials() const { return OverrideMaterials.Num(); }
    // A new dynamic instance of SourceMaterial (or, without one, of the element's material), set on
    // the element and returned. Without a source, an element that already has a dynamic instance
    // keeps and returns it; with no material to derive from the result is none.
    UMaterialInstanceDynamic* CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial,
                                                            FName OptionalName);

    // The event of that name, "OnComponentBeginOverlap" or "OnComponentEndOverlap"; none for another
    // name.
    FMulticastScriptDelegate* FindEventDelegate(FName DelegateName);

    // Reflected settings, under the engine's names. What a move asks of a primitive it may concern,
    // the overlap switch and the collision mode (first in BodyInstance), lie together at the start,
    // so that asking reads one cache line of the component; the records keep their own order.
    bool bGenerateOverlapEvents = true;
    bool bMultiBodyOverlap = false;
    bool bApplyImpulseOnDamage = true;
    ECanBeCharacterBase CanCharacterStepUpOn = ECB_Yes;
    bool CastShadow = true;
    bool bVisibleInReflectionCaptures = true;
    bool bVisibleInRayTracing = true;
    FBodyInstance BodyInstance;
    TArray<UMaterialInterface*> OverrideMaterials;
    // The navigation area class (for example NavArea_Obstacle); none by default.
    UClass* AreaClass = nullptr;

    FComponentBeginOverlapSignature OnComponentBeginOverlap;
    FComponentEndOverlapSignature OnComponentEndOverlap;

private:
    static void Reflect(UClass* Class);
};
