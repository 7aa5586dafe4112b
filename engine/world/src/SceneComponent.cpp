/*
 * Arranges scene components in attachment trees and works out their world transforms, overlaps and
 * visibility. Only the transform relative to the parent is stored, and the world transform is
 * computed on request by climbing to the root. Each link is held on both sides, in the child's
 * AttachParent and the parent's AttachChildren, so changes go through LinkToParent and
 * UnlinkFromParent. CanAttachTo comes before any linking and keeps trees free of cycles and within
 * MaxAttachmentDepth, which the recursive walks rely on to end. Functions that move a component
 * store the new relative parts first and then call UpdateOverlaps.
 */
#include "World/SceneComponent.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "World/World.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

namespace
{
// One part of the relative transform an attachment rule chooses: the present relative part, the
// part that keeps the world part, or the reset part.
template <class T>
T ChooseAttachedPart(EAttachmentRule Rule, const T& Relative, const T& KeepingWorld, const T& Snapped)
{
    switch (Rule)
    {
    case EAttachmentRule::KeepRelative:
        return Relative;
    case EAttachmentRule::KeepWorld:
        return KeepingWorld;
    case EAttachmentRule::SnapToTarget:
        return Snapped;
    }
    // Reached just when Rule holds a value that is none of the enumerators; it is then treated as
    // KeepRelative.
    return Relative;
}

// Any rule but KeepWorld leaves the relative numbers alone. Once the parent is gone, those same
// numbers count as world values.
template <class T>
T ChooseDetachedPart(EDetachmentRule Rule, const T& Relative, const T& World)
{
    return Rule == EDetachmentRule::KeepWorld ? World : Relative;
}
} // namespace

USceneComponent::USceneComponent(const FObjectInitializer& Initializer) : UActorComponent(Initializer)
{
}

// ---------------------------------------------------------------------------------------------
// Attachment

void USceneComponent::SetupAttachment(USceneComponent* Parent, FName SocketName)
{
    // The check comes before the unlinking, so a refused attachment leaves the component with its
    // old parent.
    if (!CanAttachTo(Parent))
    {
        return;
    }
    UnlinkFromParent();
    // The relative transform is kept as it is and from now on read against the new parent. Unlike
    // K2_AttachToComponent, no overlap update follows.
    LinkToParent(Parent, SocketName);
}

// Attaches to Parent with a separate rule for location, rotation and scale, and returns false with
// nothing changed when the attachment is refused. The last parameter has no effect.
bool USceneComponent::K2_AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule LocationRule,
                                           EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool)
{
    if (!CanAttachTo(Parent))
    {
        return false;
    }
    // The world transform is read while the old parent is still linked, then expressed relative to
    // the new one. For a component at world X 100 and a new parent at X 30, neither rotated nor
    // scaled, KeepWorld gives a relative X of 70 and SnapToTarget gives 0.
    const FTransform KeepingWorld = GetComponentTransform().GetRelativeTransform(Parent->GetComponentTransform());
    const FVector Location = ChooseAttachedPart(LocationRule, RelativeLocation, KeepingWorld.GetLocation(), FVector::ZeroVector);
    const FRotator Rotation = ChooseAttachedPart(RotationRule, RelativeRotation, KeepingWorld.Rotator(), FRotator::ZeroRotator);
    const FVector Scale = ChooseAttachedPart(ScaleRule, RelativeScale3D, KeepingWorld.GetScale3D(), FVector::OneVector);
    UnlinkFromParent();
    LinkToParent(Parent, SocketName);
    RelativeLocation = Location;
    RelativeRotation = Rotation;
    RelativeScale3D = Scale;
    // Runs after both the link and the relative parts are in place; earlier, the overlaps would be
    // worked out from a half-changed transform.
    UpdateOverlaps();
    return true;
}

void USceneComponent::K2_DetachFromComponent(EDetachmentRule LocationRule, EDetachmentRule RotationRule,
                                             EDetachmentRule ScaleRule, bool)
{
    if (AttachParent == nullptr)
    {
        return;
    }
    // Must be taken before UnlinkFromParent, because afterwards the parent no longer counts
    // towards the world transform. With a parent at X 30 and a relative X of 70, KeepWorld stores
    // 100, while KeepRelative leaves 70 and so moves the component to world X 70.
    const FTransform World = GetComponentTransform();
    RelativeLocation = ChooseDetachedPart(LocationRule, RelativeLocation, World.GetLocation());
    RelativeRotation = ChooseDetachedPart(RotationRule, RelativeRotation, World.Rotator());
    RelativeScale3D = ChooseDetachedPart(ScaleRule, RelativeScale3D, World.GetScale3D());
    UnlinkFromParent();
    UpdateOverlaps();
}

// Lists the tree depth first, with a parent ahead of its children. The results are appended, so
// whatever OutComponents already held stays in it.
void USceneComponent::GetSelfAndDescendants(TArray<USceneComponent*>& OutComponents) const
{
    OutComponents.Add(const_cast<USceneComponent*>(this));
    for (USceneComponent* Child : AttachChildren)
    {
        Child->GetSelfAndDescendants(OutComponents);
    }
}

// Tells whether this component may be attached to Parent, logging a warning for each reason to
// refuse. It changes nothing, so callers can test it before they touch the present links.
bool USceneComponent::CanAttachTo(const USceneComponent* Parent) const
{
    if (!IsValid(Parent))
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Cannot attach %s: the parent is %s", GetPathName().c_str(), Parent == nullptr ? "none" : "pending destruction"));
        return false;
    }
    // Counts the components from Parent up to its root, Parent included. With two ancestors above
    // Parent the count is 3; if this component has one level of children, its height is 1 and the
    // deepest child would lie at depth 4.
    int32 ParentDepth = 0;
    // The walk begins at Parent itself, so attaching a component to itself is caught as a cycle as
    // well.
    for (const USceneComponent* Ancestor = Parent; Ancestor != nullptr; Ancestor = Ancestor->AttachParent, ++ParentDepth)
    {
        if (Ancestor == this)
        {
            LogMessage(LogEngine, ELogVerbosity::Warning,
                       Printf("Cannot attach %s to %s: the attachment would form a cycle", GetPathName().c_str(),
                              Parent->GetPathName().c_str()));
            return false;
        }
    }
    // The parent's own depth is ParentDepth - 1; this component would lie one below it.
    if (ParentDepth + GetAttachmentHeight() > MaxAttachmentDepth)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Cannot attach %s to %s: a component would lie more than %d attachments deep", GetPathName().c_str(),
                          Parent->GetPathName().c_str(), MaxAttachmentDepth));
        return false;
    }
    return true;
}

// Gives the number of levels below this component: 0 without children, 2 when a child has a child
// of its own.
int32 USceneComponent::GetAttachmentHeight() const
{
    // Trees are never deeper than MaxAttachmentDepth, so the recursion is bounded.
    int32 Height = 0;
    for (const USceneComponent* Child : AttachChildren)
    {
        Height = FMath::Max(Height, Child->GetAttachmentHeight() + 1);
    }
    return Height;
}

// Sets both sides of the link. The caller must have passed CanAttachTo and unlinked the old
// parent; otherwise this component would stay in the old parent's list as well.
void USceneComponent::LinkToParent(USceneComponent* Parent, FName SocketName)
{
    AttachParent = Parent;
    AttachSocketName = SocketName;
    Parent->AttachChildren.Add(this);
    // Starts at the parent, because the trees seen from there and above have gained members, while
    // the tree below this component is the same as before.
    Parent->NoteTreeChange();
}

// Clears both sides of the link and does nothing without a parent. The relative transform is not
// converted, so callers that want to keep the world position must do that first.
void USceneComponent::UnlinkFromParent()
{
    if (AttachParent == nullptr)
    {
        return;
    }
    AttachParent->NoteTreeChange();
    const int32 Index = AttachParent->AttachChildren.Find(this);
    // The entry can be absent: OnOwnerDestroyed empties the parent's list without clearing the
    // children's AttachParent.
    if (Index != INDEX_NONE)
    {
        AttachParent->AttachChildren.RemoveAt(Index);
    }
    AttachParent = nullptr;
    AttachSocketName = NAME_None;
}

void USceneComponent::NoteTreeChange()
{
    // Trees are never deeper than MaxAttachmentDepth, so the walk is short.
    for (USceneComponent* Above = this; Above != nullptr; Above = Above->AttachParent)
    {
        // This component and all its ancestors are reset, since a change to one branch changes the
        // set of descendants of each of them.
        Above->OverlapCandidatesGeneration = 0;
    }
}

void USceneComponent::OnOwnerDestroyed()
{
    // Children of other actors stay in the world where they stand; the owner detaches them first.
    UnlinkFromParent();
    // Drops just this side of the links; the children's own AttachParent is not cleared here.
    AttachChildren.Empty();
    // UnlinkFromParent has already reset the ancestors and cleared AttachParent, so this call
    // reaches this component alone.
    NoteTreeChange();
    UActorComponent::OnOwnerDestroyed();
}

// ---------------------------------------------------------------------------------------------
// Transforms

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
    RelativeLocation = NewTransform.GetLocation();
    RelativeRotation = NewTransform.Rotator();
    RelativeScale3D = NewTransform.GetScale3D();
    UpdateOverlaps();
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation)
{
    RelativeRotation = NewRotation;
    UpdateOverlaps();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale)
{
    RelativeScale3D = NewScale;
    UpdateOverlaps();
}

// Moves straight to the new location. The two unnamed flags are ignored, and the hit result is
// reset to its default so the caller does not read an old hit from it.
void USceneComponent::K2_SetRelativeLocation(FVector NewLocation, bool, FHitResult& SweepHitResult, bool)
{
    SetRelativeLocation(NewLocation);
    SweepHitResult = FHitResult();
}

FTransform USceneComponent::GetComponentTransform() const
{
    const FTransform Relative = GetRelativeTransform();
    // The relative transform stands on the left because it is applied first and the parent's after
    // it. A relative X of 5 under an unrotated, unscaled parent at X 10 gives 15. The recursion
    // ends at the root, whose relative transform is its world transform.
    return AttachParent != nullptr ? Relative * AttachParent->GetComponentTransform() : Relative;
}

FVector USceneComponent::GetComponentLocation() const
{
    return GetComponentTransform().GetLocation();
}

FRotator USceneComponent::GetComponentRotation() const
{
    // Without a parent the stored angles are returned as they were set, so a yaw of 270 does not
    // come back as an equal angle such as -90 after a trip through a quaternion.
    return AttachParent != nullptr ? GetComponentTransform().Rotator() : RelativeRotation;
}

FVector USceneComponent::GetComponentScale() const
{
    return GetComponentTransform().GetScale3D();
}

FVector USceneComponent::K2_GetComponentLocation() const
{
    return GetComponentLocation();
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
    // Undoes the parent's scale and rotation as well as its location. Under an unrotated parent at
    // X 10 with scale 2, a world X of 30 becomes a relative X of 10.
    RelativeLocation = AttachParent != nullptr ? AttachParent->GetComponentTransform().InverseTransformPosition(NewLocation)
                                               : NewLocation;
    UpdateOverlaps();
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    if (AttachParent == nullptr)
    {
        RelativeLocation = NewLocation;
        RelativeRotation = NewRotation;
    }
    else
    {
        const FTransform ParentWorld = AttachParent->GetComponentTransform();
        RelativeLocation = ParentWorld.InverseTransformPosition(NewLocation);
        // World rotation is the parent's times the relative one, so the parent's inverse goes on
        // the left. For a parent yaw of 90 and a wanted yaw of 120, the relative yaw is 30.
        RelativeRotation = (ParentWorld.GetRotation().Inverse() * NewRotation.Quaternion()).Rotator();
    }
    UpdateOverlaps();
}

void USceneComponent::UpdateOverlaps()
{
    // A component that is not in a world has no overlaps to update, so setters can also be used
    // before it joins one.
    if (UWorld* World = GetWorld())
    {
        World->GetOverlaps().UpdateComponent(this);
    }
}

// ---------------------------------------------------------------------------------------------
// Visibility

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    bVisible = bNewVisibility;
    if (bPropagateToChildren)
    {
        // Passing true on carries the value down the whole tree and overwrites the flag each
        // descendant had. Without propagation the children's flags are left alone.
        for (USceneComponent* Child : AttachChildren)
        {
            Child->SetVisibility(bNewVisibility, true);
        }
    }
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
    bHiddenInGame = bNewHidden;
    if (bPropagateToChildren)
    {
        // Spreads in the same way as SetVisibility, but on the separate bHiddenInGame flag.
        for (USceneComponent* Child : AttachChildren)
        {
            Child->SetHiddenInGame(bNewHidden, true);
        }
    }
}

// ---------------------------------------------------------------------------------------------

UClass* USceneComponent::StaticClass()
{
    return EngineClass<USceneComponent, UActorComponent>("SceneComponent", &Reflect);
}

void USceneComponent::Reflect(UClass* Class)
{
    // The attachment fields are registered as State and the transform and visibility fields as
    // Setting. The name lists also name the bool parameters that the C++ definitions leave unnamed
    // and ignore, so that scripts still see the full signature.
    ReflectClass<USceneComponent>(Class)
        .Property<&USceneComponent::AttachParent>("AttachParent", State)
        .Property<&USceneComponent::AttachSocketName>("AttachSocketName", State)
        .Property<&USceneComponent::AttachChildren>("AttachChildren", State)
        .Property<&USceneComponent::RelativeLocation>("RelativeLocation", Setting)
        .Property<&USceneComponent::RelativeRotation>("RelativeRotation", Setting)
        .Property<&USceneComponent::RelativeScale3D>("RelativeScale3D", Setting)
        .Property<&USceneComponent::bVisible>("bVisible", Setting)
        .Property<&USceneComponent::bHiddenInGame>("bHiddenInGame", Setting)
        .Function<&USceneComponent::K2_AttachToComponent>(
            "K2_AttachToComponent", Callable,
            {"Parent", "SocketName", "LocationRule", "RotationRule", "ScaleRule", "bWeldSimulatedBodies"})
        .Function<&USceneComponent::K2_DetachFromComponent>("K2_DetachFromComponent", Callable,
                                                            {"LocationRule", "RotationRule", "ScaleRule", "bCallModify"})
        .Function<&USceneComponent::GetAttachParent>("GetAttachParent", Pure)
        .Function<&USceneComponent::GetRelativeTransform>("GetRelativeTransform", Pure)
        .Function<&USceneComponent::K2_GetComponentLocation>("K2_GetComponentLocation", Pure)
        .Function<&USceneComponent::K2_SetRelativeLocation>("K2_SetRelativeLocation", CallableWithOutputs,
                                                            {"NewLocation", "bSweep", "SweepHitResult", "bTeleport"})
        .Function<&USceneComponent::SetVisibility>("SetVisibility", Callable, {"bNewVisibility", "bPropagateToChildren"})
        .Function<&USceneComponent::SetHiddenInGame>("SetHiddenInGame", Callable, {"NewHidden", "bPropagateToChildren"});
}
