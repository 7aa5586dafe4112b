/*
 * Keeps the record of which pawns stand inside which sphere and box components, and broadcasts
 * begin and end events when that changes. Moves, begin play and the tick put pawns and components
 * into two queues, and Flush works these off in passes: it first brings the records up to date,
 * then runs the handlers. A pawn counts as a single point, the location of its root component.
 * Scene components cache which members of their attachment tree matter here, so that most moves
 * cost little. Records of destroyed objects are dropped without an end event.
 */
#include "World/WorldOverlaps.h"

#include "CollectedReferences.h"
#include "World/BoxComponent.h"
#include "World/Pawn.h"
#include "World/PrimitiveComponent.h"
#include "World/SphereComponent.h"
#include "World/World.h"
#include "World/WorldLog.h"

namespace
{
// Handlers that keep moving things into and out of overlaps get this many rounds of updates at once;
// the rest waits for the next tick, so such a chain cannot hang the game.
constexpr int32 MaxPassesPerFlush = 16;

// The pawn's root primitive component; none when the pawn or it is not valid.
UPrimitiveComponent* BodyOf(const APawn* Pawn)
{
    UPrimitiveComponent* Body = IsValid(Pawn) ? Cast<UPrimitiveComponent>(Pawn->GetRootComponent()) : nullptr;
    return IsValid(Body) ? Body : nullptr;
}

// BodyOf(Pawn) == Candidate, asked without a cast: the pawn's root is compared first, so that
// a candidate that is no pawn's root is not read at all.
bool IsBodyOf(const UPrimitiveComponent* Candidate, const APawn* Pawn)
{
    return Pawn != nullptr && Pawn->GetRootComponent() == Candidate && !Pawn->IsPendingKill() && IsValid(Candidate);
}

bool HasQueryCollision(const UPrimitiveComponent* Component)
{
    const ECollisionEnabled::Type Mode = Component->GetCollisionEnabled();
    return Mode == ECollisionEnabled::QueryOnly || Mode == ECollisionEnabled::QueryAndPhysics;
}

// Whether the component can overlap pawns as its settings stand now.
bool CanOverlap(const UPrimitiveComponent* Component)
{
    return Component->bGenerateOverlapEvents && HasQueryCollision(Component);
}

// The component's world transform is worked out once: it is most of the cost of a test.
bool ShapeContainsPoint(const UPrimitiveComponent* Component, const FVector& Point)
{
    const USphereComponent* Sphere = Cast<USphereComponent>(Component);
    // A component that is neither sphere nor box contains no point, so it never begins an overlap.
    const UBoxComponent* Box = Sphere == nullptr ? Cast<UBoxComponent>(Component) : nullptr;
    if (Sphere == nullptr && Box == nullptr)
    {
        return false;
    }
    const FTransform Transform = Component->GetComponentTransform();
    const FVector Scale = Transform.GetScale3D();
    if (Sphere != nullptr)
    {
        // As GetScaledSphereRadius: the radius times the smallest axis of the scale.
        const float Radius = Sphere->SphereRadius * FMath::Min(FMath::Abs(Scale.X), FMath::Min(FMath::Abs(Scale.Y), FMath::Abs(Scale.Z)));
        const FVector Offset = Point - Transform.GetLocation();
        const float DistanceSquared = Offset.X * Offset.X + Offset.Y * Offset.Y + Offset.Z * Offset.Z;
        // A point exactly on the surface is inside. The sign of the radius is tested separately
        // because squaring would hide it, and a negative radius would then contain points.
        return Radius >= 0.0f && DistanceSquared <= Radius * Radius;
    }
    // The point is turned into the box's own axes, so a rotated box needs only one comparison per
    // axis. The scale is multiplied into the extent rather than divided out of the point, so a
    // zero scale causes no division.
    const FVector Local = Transform.GetRotation().UnrotateVector(Point - Transform.GetLocation());
    const FVector Extent = Box->BoxExtent * Scale;
    // The extent is measured from the centre and a mirrored scale counts by its size: extent 10
    // under scale -3 reaches 30, so a local 30 is inside and 31 is not.
    return FMath::Abs(Local.X) <= FMath::Abs(Extent.X) && FMath::Abs(Local.Y) <= FMath::Abs(Extent.Y) &&
           FMath::Abs(Local.Z) <= FMath::Abs(Extent.Z);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Requests

void FWorldOverlaps::UpdateComponent(USceneComponent* Component)
{
    // Without a tracked pawn there is nothing to overlap, and the request can be dropped: a pawn
    // that begins play later is tested against the components of all the world's actors.
    if (Pawns.IsEmpty() || !IsValid(Component) || World.IsPendingKill())
    {
        return;
    }
    // Most moves touch nothing and find nothing waiting: that is made out inline, without a call.
    if (Component->OverlapCandidatesGeneration == USceneComponent::TreeGeneration && !TouchesAnyCandidate(Component) &&
        QueuedPawns.IsEmpty() && QueuedComponents.IsEmpty())
    {
        return;
    }
    QueueTree(Component);
    if (!(QueuedPawns.IsEmpty() && QueuedComponents.IsEmpty()))
    {
        Flush();
    }
}

// Starts tracking a pawn with a valid primitive root and queues the actor's components, so both
// directions are covered: what the new pawn stands in, and which pawns already stand in the new
// actor's shapes.
void FWorldOverlaps::OnActorBeganPlay(AActor* Actor)
{
    if (!IsValid(Actor) || Actor->GetOuter() != &World || World.IsPendingKill())
    {
        return;
    }
    APawn* Pawn = Cast<APawn>(Actor);
    if (const UPrimitiveComponent* Body = BodyOf(Pawn); Body != nullptr && FindTrackedPawn(Pawn) == nullptr)
    {
        Pawns.Add({Pawn, Body->GetComponentLocation()});
        // Queued explicitly, because the location just stored equals the current one and Tick
        // would see no move.
        QueuePawn(Pawn);
    }
    if (Pawns.IsEmpty())
    {
        return;
    }
    for (UActorComponent* Component : Actor->GetComponents())
    {
        if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
        {
            QueueComponent(Primitive);
        }
    }
    Flush();
}

void FWorldOverlaps::Tick()
{
    // Must come before the loop, which uses the result of BodyOf without a null test.
    DropDestroyed();
    // A location written straight into a pawn's properties moves it without telling anyone.
    for (const FTrackedPawn& Tracked : Pawns)
    {
        if (BodyOf(Tracked.Pawn)->GetComponentLocation() != Tracked.UpdatedAt)
        {
            QueuePawn(Tracked.Pawn);
        }
    }
    Flush();
}

inline bool FWorldOverlaps::TouchesAnyCandidate(const USceneComponent* Component) const
{
    // FindCandidates fills this field before the array, so null here means that the whole tree has
    // no candidate.
    if (Component->FirstOverlapCandidate == nullptr)
    {
        return false;
    }
    if (Touches(Component->FirstOverlapCandidate))
    {
        return true;
    }
    for (const UPrimitiveComponent* Candidate : Component->MoreOverlapCandidates)
    {
        if (Touches(Candidate))
        {
            return true;
        }
    }
    return false;
}

inline bool FWorldOverlaps::Touches(const UPrimitiveComponent* Candidate) const
{
    return FindPawnOfBody(Candidate) != nullptr || MayChangeOverlaps(Candidate);
}

// A component that can no longer overlap still matters while a record names it: after its
// collision is switched off, the recorded overlaps have to be ended.
inline bool FWorldOverlaps::MayChangeOverlaps(const UPrimitiveComponent* Candidate) const
{
    return CanOverlap(Candidate) || HasAnyOverlap(Candidate);
}

// Moving a component carries along everything attached below it, so the candidates of the whole
// subtree are queued, not just the component itself.
void FWorldOverlaps::QueueTree(USceneComponent* Component)
{
    if (Component->OverlapCandidatesGeneration != USceneComponent::TreeGeneration)
    {
        FindCandidates(Component);
    }
    if (Component->FirstOverlapCandidate != nullptr)
    {
        QueueCandidate(Component->FirstOverlapCandidate);
        for (UPrimitiveComponent* Candidate : Component->MoreOverlapCandidates)
        {
            QueueCandidate(Candidate);
        }
    }
}

void FWorldOverlaps::QueueCandidate(UPrimitiveComponent* Candidate)
{
    // A tracked pawn's root is queued as the pawn, which is then tested against the components of
    // all actors. Any other candidate is queued as a component and tested against the tracked
    // pawns only.
    if (APawn* Pawn = FindPawnOfBody(Candidate))
    {
        QueuePawn(Pawn);
    }
    else if (MayChangeOverlaps(Candidate))
    {
        QueueComponent(Candidate);
    }
}

void FWorldOverlaps::FindCandidates(USceneComponent* Component)
{
    // The buffer is a member and clear keeps its capacity, so repeated collections seldom
    // allocate.
    FoundCandidates.clear();
    CollectCandidates(Component, FoundCandidates);
    Component->FirstOverlapCandidate = FoundCandidates.empty() ? nullptr : FoundCandidates.front();
    Component->MoreOverlapCandidates.Empty();
    for (std::size_t Index = 1; Index < FoundCandidates.size(); ++Index)
    {
        Component->MoreOverlapCandidates.Add(FoundCandidates[Index]);
    }
    // This stamp makes the cache valid. Once TreeGeneration has another value, the next request
    // for the component collects again.
    Component->OverlapCandidatesGeneration = USceneComponent::TreeGeneration;
}

void FWorldOverlaps::CollectCandidates(USceneComponent* Member, std::vector<UPrimitiveComponent*>& Candidates)
{
    // Depth first, as GetSelfAndDescendants lists them.
    if (auto* Primitive = Cast<UPrimitiveComponent>(Member))
    {
        const AActor* Owner = Primitive->GetOwner();
        // An actor's root is kept even without a shape, since it may be the body of a pawn.
        // Whether that pawn is tracked is not asked here, so the cached list stays right when the
        // pawn begins play later.
        if (HasShape(Primitive->GetClass()) || (Owner != nullptr && Owner->GetRootComponent() == Primitive))
        {
            Candidates.push_back(Primitive);
        }
    }
    for (USceneComponent* Child : Member->GetAttachChildren())
    {
        CollectCandidates(Child, Candidates);
    }
}

void FWorldOverlaps::QueuePawn(APawn* Pawn)
{
    // Handlers may move the same pawn several times in a pass; it still gets one update in the
    // next.
    if (!QueuedPawns.Contains(Pawn))
    {
        QueuedPawns.Add(Pawn);
    }
}

void FWorldOverlaps::QueueComponent(UPrimitiveComponent* Component)
{
    if (!QueuedComponents.Contains(Component))
    {
        QueuedComponents.Add(Component);
    }
}

// ---------------------------------------------------------------------------------------------
// Updates

void FWorldOverlaps::Flush()
{
    // Requests made by the handlers of a running pass join the queue and get the next pass.
    if (bFlushing)
    {
        return;
    }
    bFlushing = true;
    // Each round takes what is queued now, and the handlers it runs may fill the queues for the
    // next.
    for (int32 Pass = 0; Pass < MaxPassesPerFlush && !(QueuedPawns.IsEmpty() && QueuedComponents.IsEmpty()); ++Pass)
    {
        // Repeated in every pass, as the handlers of the last one may have destroyed objects.
        // Afterwards each tracked pawn has a valid body, which the location stored below relies
        // on.
        DropDestroyed();
        // The queues are copied and emptied before any handler runs. Otherwise a pawn moved again
        // by a handler would be taken for already queued, and its new position would be missed.
        const TArray<APawn*> PassPawns = QueuedPawns;
        const TArray<UPrimitiveComponent*> PassComponents = QueuedComponents;
        QueuedPawns.Empty();
        QueuedComponents.Empty();

        // Every change of the pass is recorded before any handler runs, so handlers see the overlaps
        // as they now are and their own requests queue behind.
        TArray<FEvent> Events;
        for (APawn* Pawn : PassPawns)
        {
            FTrackedPawn* Tracked = FindTrackedPawn(Pawn);
            // The pawn may have lost its tracking since it was queued.
            if (Tracked == nullptr)
            {
                continue;
            }
            // No copy of the list is needed: no handler runs while the changes are being recorded,
            // so actors neither come nor go. The pointer in Tracked stays good for the same
            // reason.
            for (AActor* Actor : World.GetActors())
            {
                for (UActorComponent* Component : Actor->GetComponents())
                {
                    if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
                    {
                        UpdatePair(Primitive, *Tracked, Events);
                    }
                }
            }
            // Stored before the handlers run, so a location that one of them writes straight into
            // the properties differs from it and is noticed by the next Tick.
            Tracked->UpdatedAt = BodyOf(Pawn)->GetComponentLocation();
        }
        for (UPrimitiveComponent* Component : PassComponents)
        {
            // A pair already tested in the loop above makes no second event, because UpdatePair
            // finds its record up to date.
            for (FTrackedPawn& Tracked : Pawns)
            {
                UpdatePair(Component, Tracked, Events);
            }
        }
        // Ends first: a pawn that steps from one shape into another leaves before it enters.
        for (const bool bBegins : {false, true})
        {
            for (const FEvent& Event : Events)
            {
                if (Event.bBegin == bBegins)
                {
                    Dispatch(Event);
                }
            }
        }
    }
    bFlushing = false;
    // Only the pass limit can leave requests here; without it the loop runs until both queues are
    // empty.
    if (!(QueuedPawns.IsEmpty() && QueuedComponents.IsEmpty()))
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Overlap events kept changing overlaps for %d rounds; the remaining updates wait for the next tick",
                          MaxPassesPerFlush));
    }
}

// Compares the present state of one pair with its record. Only a difference changes the record and
// adds an event, so a pawn moving about inside a shape raises nothing, and testing a pair twice
// does no harm.
void FWorldOverlaps::UpdatePair(UPrimitiveComponent* Component, FTrackedPawn& Tracked, TArray<FEvent>& Events)
{
    UPrimitiveComponent* Body = BodyOf(Tracked.Pawn);
    const bool bOverlapsNow = ShouldOverlap(Component, Tracked.Pawn, Body);
    const int32 Index = FindOverlap(Component, Tracked.Pawn);
    if (bOverlapsNow && Index == INDEX_NONE)
    {
        const FOverlap Overlap{Component, Tracked.Pawn, Body};
        Overlaps.Add(Overlap);
        Events.Add({Overlap, true});
    }
    else if (!bOverlapsNow && Index != INDEX_NONE)
    {
        // Copied out before the record is removed. The end event therefore names the body recorded
        // at the beginning, even if the pawn has another root by now.
        Events.Add({Overlaps[Index], false});
        Overlaps.RemoveAt(Index);
    }
}

// Remembers the answer per class, since a tree often holds many components of few classes.
// AddReferencedObjects empties this memory, so a remembered class pointer is not used after a
// collection.
bool FWorldOverlaps::HasShape(const UClass* Class)
{
    for (const FClassShape& Known : ClassShapes)
    {
        if (Known.Class == Class)
        {
            return Known.bHasShape;
        }
    }
    const bool bHasShape = Class->IsChildOf(USphereComponent::StaticClass()) || Class->IsChildOf(UBoxComponent::StaticClass());
    ClassShapes.push_back({Class, bHasShape});
    return bHasShape;
}

bool FWorldOverlaps::ShouldOverlap(const UPrimitiveComponent* Component, const APawn* Pawn, const UPrimitiveComponent* Body) const
{
    if (!IsValid(Component) || Body == nullptr)
    {
        return false;
    }
    const AActor* Owner = Component->GetOwner();
    // A pawn does not overlap its own components. Owners from other worlds, or ones that have not
    // begun play, are left out too; the latter are queued by OnActorBeganPlay.
    if (!IsValid(Owner) || Owner == Pawn || Owner->GetOuter() != &World || !Owner->HasActorBegunPlay())
    {
        return false;
    }
    if (!CanOverlap(Component) || !CanOverlap(Body))
    {
        return false;
    }
    // The weaker of the two responses decides. In Unreal's order of ignore, overlap, block, a
    // blocking shape and an overlapping body give overlap, one side ignoring gives ignore, and two
    // blocking sides give block, which is no overlap here.
    const ECollisionResponse Response = FMath::Min(Component->GetCollisionResponseToChannel(Body->GetCollisionObjectType()),
                                                   Body->GetCollisionResponseToChannel(Component->GetCollisionObjectType()));
    // The shape test stands last because it needs the world transform, which the cheaper tests
    // before it often spare. Only the body's location is tested, not its size.
    return Response == ECR_Overlap && ShapeContainsPoint(Component, Body->GetComponentLocation());
}

void FWorldOverlaps::Dispatch(const FEvent& Event)
{
    const FOverlap& Overlap = Event.Overlap;
    // An earlier handler of the pass may have destroyed it.
    if (!IsValid(Overlap.Component))
    {
        return;
    }
    if (Event.bBegin)
    {
        Overlap.Component->OnComponentBeginOverlap.Broadcast(Overlap.Component, Overlap.Pawn, Overlap.Body, 0, false, FHitResult());
    }
    else
    {
        Overlap.Component->OnComponentEndOverlap.Broadcast(Overlap.Component, Overlap.Pawn, Overlap.Body, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Records

bool FWorldOverlaps::IsOverlapping(const UPrimitiveComponent* Component, const AActor* Pawn) const
{
    const int32 Index = FindOverlap(Component, Pawn);
    // A record can outlive its objects until the next DropDestroyed, so all three are checked
    // before the answer is yes.
    return Index != INDEX_NONE && IsValid(Overlaps[Index].Component) && IsValid(Overlaps[Index].Pawn) &&
           IsValid(Overlaps[Index].Body);
}

int32 FWorldOverlaps::FindOverlap(const UPrimitiveComponent* Component, const AActor* Pawn) const
{
    for (int32 Index = 0; Index < Overlaps.Num(); ++Index)
    {
        if (Overlaps[Index].Component == Component && Overlaps[Index].Pawn == Pawn)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

inline bool FWorldOverlaps::HasAnyOverlap(const UPrimitiveComponent* Component) const
{
    for (const FOverlap& Overlap : Overlaps)
    {
        if (Overlap.Component == Component)
        {
            return true;
        }
    }
    return false;
}

// The result points into the Pawns array and holds only until a pawn is added or removed.
FWorldOverlaps::FTrackedPawn* FWorldOverlaps::FindTrackedPawn(const APawn* Pawn)
{
    for (FTrackedPawn& Tracked : Pawns)
    {
        if (Tracked.Pawn == Pawn)
        {
            return &Tracked;
        }
    }
    return nullptr;
}

inline APawn* FWorldOverlaps::FindPawnOfBody(const UPrimitiveComponent* Component) const
{
    for (const FTrackedPawn& Tracked : Pawns)
    {
        if (IsBodyOf(Component, Tracked.Pawn))
        {
            return Tracked.Pawn;
        }
    }
    return nullptr;
}

void FWorldOverlaps::DropDestroyed()
{
    // Runs backwards, so a removal shifts only entries that have already been checked.
    for (int32 Index = Overlaps.Num() - 1; Index >= 0; --Index)
    {
        const FOverlap& Overlap = Overlaps[Index];
        if (!IsValid(Overlap.Component) || !IsValid(Overlap.Pawn) || !IsValid(Overlap.Body))
        {
            Overlaps.RemoveAt(Index);
        }
    }
    for (int32 Index = Pawns.Num() - 1; Index >= 0; --Index)
    {
        // This also ends the tracking of a live pawn whose root is no longer a valid primitive
        // component.
        if (BodyOf(Pawns[Index].Pawn) == nullptr)
        {
            Pawns.RemoveAt(Index);
        }
    }
}

void FWorldOverlaps::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (FOverlap& Overlap : Overlaps)
    {
        // Passed by reference, as the collector sets pointers to null when their objects are
        // pending destruction. The DropDestroyed call below removes such entries before other code
        // can meet them.
        Collector.AddReferencedObject(Overlap.Component);
        Collector.AddReferencedObject(Overlap.Pawn);
        Collector.AddReferencedObject(Overlap.Body);
    }
    for (FTrackedPawn& Tracked : Pawns)
    {
        Collector.AddReferencedObject(Tracked.Pawn);
    }
    // What the collector cleared was pending destruction.
    DropDestroyed();
    // Classes and components may be freed by the collection, and their addresses taken again.
    ClassShapes.clear();
    USceneComponent::ForgetTreeShapes();
    // Requests left by the pass limit stay queued between ticks, so the queues can hold objects
    // during a collection and must be reported and cleaned as well.
    ReportAndDropCleared(Collector, QueuedPawns);
    ReportAndDropCleared(Collector, QueuedComponents);
}
