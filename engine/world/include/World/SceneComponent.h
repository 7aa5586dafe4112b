#pragma once

#include "Core/Array.h"
#include "Core/Math.h"
#include "World/ActorComponent.h"
#include "World/HitResult.h"

class UPrimitiveComponent;

// A component with a transform relative to the component it is attached to (or to the world when it
// has no parent). World transforms are computed from the chain of parents on request, so they are
// never out of date.
class USceneComponent : public UActorComponent
{
public:
    // A component lies at most this many attachments below the top of its tree. An attachment that
    // would put any component deeper is refused with a warning, so that the walks along a chain
    // (world transforms, visibility, overlaps) stay short and attaching costs little.
    static constexpr int32 MaxAttachmentDepth = 1000;

    explicit USceneComponent(const FObjectInitializer& Initializer);

    static UClass* StaticClass();

    // For constructors: attaches to Parent keeping the relative transform.
    void SetupAttachment(USceneComponent* Parent, FName SocketName = NAME_None);
    // Attaches to Parent; each rule decides its part of the new relative transform. A null or
    // pending Parent, one that would make a cycle or one that would put a component deeper than
    // MaxAttachmentDepth is refused with a logged warning (false). The socket name is stored; there
    // are no sockets, so it places nothing. Welding is not simulated.
    bool K2_AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule LocationRule,
                              EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies);
    // Detaches from the parent, if any; the relative transform becomes the world transform, each
    // rule deciding its part.
    void K2_DetachFromComponent(EDetachmentRule LocationRule, EDetachmentRule RotationRule, EDetachmentRule ScaleRule,
                                bool bCallModify);
    USceneComponent* GetAttachParent() const { return AttachParent; }
    FName GetAttachSocketName() const { return AttachSocketName; }
    const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
    // This component and every component attached below it, depth first.
    void GetSelfAndDescendants(TArray<USceneComponent*>& OutComponents) const;
    // The engine's part: the tree below this component changed here (an attachment, an actor's
    // root), so what was worked out from its shape is worked out again, for it and every component
    // above it; the trees elsewhere keep theirs.
    void NoteTreeChange();
    // The engine's part: components may have been freed and their addresses taken again, so what was
    // worked out from the shape of any tree is worked out again.
    static void ForgetTreeShapes() { ++TreeGeneration; }

    // Inline, as the moves below: scripts that glide call them on every step, and what a caller leaves
    // unused of the transform (the rotation, say) is then never worked out.
    FTransform GetRelativeTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D); }
    void SetRelativeTransform(const FTransform& NewTransform);
    void SetRelativeLocation(const FVector& NewLocation)
    {
        RelativeLocation = NewLocation;
        UpdateOverlaps();
    }
    void SetRelativeRotation(const FRotator& NewRotation);
    void SetRelativeScale3D(const FVector& NewScale);
    // The script form; nothing sweeps, so the hit result is reset to its default.
    void K2_SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

    // Relative transform times the parent's world transform.
    FTransform GetComponentTransform() const;
    FVector GetComponentLocation() const;
    FRotator GetComponentRotation() const;
    FVector GetComponentScale() const;
    FVector K2_GetComponentLocation() const;
    // Sets the relative location that puts the component at NewLocation in the world.
    void SetWorldLocation(const FVector& NewLocation);
    void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);

    // Updates the overlaps of this component and of those attached below it (see FWorldOverlaps). The
    // moves and attachments above do it themselves; a transform written directly into the
    // properties is seen at the next one.
    void UpdateOverlaps();

    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
    bool IsVisible() const { return bVisible; }
    // The first shape a move of this component updates the overlaps of, while what was found for
    // its tree still holds (none otherwise): for asking for its memory ahead of a move.
    const UPrimitiveComponent* GetFirstOverlapCandidate() const
    {
        return OverlapCandidatesGeneration == TreeGeneration ? FirstOverlapCandidate : nullptr;
    }

    // Reflected settings, under the engine's names. Writing them directly places the component at
    // once: nothing is cached (but overlaps wait for the next move; see UpdateOverlaps). The location
    // comes first, with the overlap bookkeeping a move reads right behind it; the records keep their
    // own order.
    FVector RelativeLocation;

private:
    friend class FWorldOverlaps;
    // Counts the times every tree's shape was forgotten at once; what is worked out from a tree's shape
    // is kept while the count stands and its tree does not change.
    static inline uint32 TreeGeneration = 1;
    // The world's overlap bookkeeping of this tree (FWorldOverlaps), valid while OverlapCandidatesGeneration
    // is TreeGeneration: the first candidate beside the component's own fields (most trees have one at
    // most), the rest in the array. A move reads it, the location, the world (UActorComponent) and the
    // validity flag (UObject) in front of them: next to one another, in as few cache lines as may be.
    uint32 OverlapCandidatesGeneration = 0;
    UPrimitiveComponent* FirstOverlapCandidate = nullptr;
    TArray<UPrimitiveComponent*> MoreOverlapCandidates;

public:
    FRotator RelativeRotation;
    FVector RelativeScale3D = FVector::OneVector;
    bool bVisible = true;
    bool bHiddenInGame = false;

protected:
    void OnOwnerDestroyed() override;

private:
    static void Reflect(UClass* Class);

    bool CanAttachTo(const USceneComponent* Parent) const;
    // How many attachments the deepest component below this one lies below it (0 without children).
    int32 GetAttachmentHeight() const;
    void LinkToParent(USceneComponent* Parent, FName SocketName);
    void UnlinkFromParent();

    USceneComponent* AttachParent = nullptr;
    FName AttachSocketName;
    TArray<USceneComponent*> AttachChildren;
};
