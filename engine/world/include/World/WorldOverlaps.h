#pragma once

#include "Core/Array.h"
#include "Core/Math.h"

#include <vector>

class AActor;
class APawn;
class FReferenceCollector;
class UClass;
class UPrimitiveComponent;
class USceneComponent;
class UWorld;

// The overlaps of a world's primitive components with its pawns (player 0's character among them),
// and their begin and end events (UPrimitiveComponent::OnComponentBeginOverlap and
// OnComponentEndOverlap of the overlapped component; the pawn's own components get none).
//
// A component overlaps a pawn when
// - both the component's actor and the pawn have begun play in this world, and they are two actors;
// - the component and the pawn's body (its root primitive component) generate overlap events and
//   have query collision (QueryOnly or QueryAndPhysics);
// - the weaker of the two responses, the component's to the body's object type (Pawn for a
//   character) and the body's to the component's object type, is Overlap (Ignore gives nothing,
//   Block a blocking contact, not an overlap);
// - the pawn's location (its body's location: the pawn counts as a point) lies in the component's
//   shape, its surface included: a sphere's scaled radius, a box's scaled extent. Other primitives
//   have no shape that overlaps.
//
// Overlaps are updated at once, for what changed: when a component moves (with everything attached
// below it), when its collision setters run, when an actor begins play, and, for every other
// component, when a pawn moves. An update calls its end events first, then its begin events, each in
// the order it met the components. Updates that handlers ask for (by moving something)
// run after the running update's events, in order. The world's tick also updates a pawn whose
// location was written directly, and what a long chain of such updates left over. A component or
// pawn that is destroyed leaves its overlaps without an end event.
class FWorldOverlaps
{
public:
    explicit FWorldOverlaps(UWorld& InWorld) : World(InWorld) {}
    FWorldOverlaps(const FWorldOverlaps&) = delete;
    FWorldOverlaps& operator=(const FWorldOverlaps&) = delete;

    // Component moved, or its collision changed: updates it and the components attached below it
    // (with every component, when a pawn's body is among them).
    void UpdateComponent(USceneComponent* Component);
    // The world's part: Actor has begun play; a pawn joins the overlap tests.
    void OnActorBeganPlay(AActor* Actor);
    // The world's tick step.
    void Tick();

    bool IsOverlapping(const UPrimitiveComponent* Component, const AActor* Pawn) const;
    // Overlaps in effect, for tests.
    int32 GetNumOverlaps() const { return Overlaps.Num(); }

    void AddReferencedObjects(FReferenceCollector& Collector);

private:
    struct FOverlap
    {
        UPrimitiveComponent* Component = nullptr;
        APawn* Pawn = nullptr;
        UPrimitiveComponent* Body = nullptr;
    };

    struct FTrackedPawn
    {
        APawn* Pawn = nullptr;
        // Where the pawn stood when its overlaps were last updated.
        FVector UpdatedAt;
    };

    struct FEvent
    {
        FOverlap Overlap;
        bool bBegin = false;
    };

    // What Component's move touches among the candidates of its tree: the pawns whose bodies are in
    // it, its primitives that can overlap or overlap now (a move of the others changes nothing). A
    // move asks first whether it touches any (with the candidates known); one that may, queues them.
    inline bool TouchesAnyCandidate(const USceneComponent* Component) const;
    inline bool Touches(const UPrimitiveComponent* Candidate) const;
    // Whether a move of a candidate that is no pawn's body may change overlaps: it can overlap, or
    // overlaps now.
    inline bool MayChangeOverlaps(const UPrimitiveComponent* Candidate) const;
    void QueueTree(USceneComponent* Component);
    void QueueCandidate(UPrimitiveComponent* Candidate);
    // The primitives of Component's tree a move may concern: those with a shape, and those that are
    // their actor's root (a pawn's body is one), in the order GetSelfAndDescendants gives. Found
    // once for a shape of the tree and kept in its top component, so that a move touches no other.
    void FindCandidates(USceneComponent* Component);
    void CollectCandidates(USceneComponent* Member, std::vector<UPrimitiveComponent*>& Candidates);
    void QueuePawn(APawn* Pawn);
    void QueueComponent(UPrimitiveComponent* Component);
    // Works through the queue unless a pass is running already; see the class comment.
    void Flush();
    void UpdatePair(UPrimitiveComponent* Component, FTrackedPawn& Tracked, TArray<FEvent>& Events);
    bool ShouldOverlap(const UPrimitiveComponent* Component, const APawn* Pawn, const UPrimitiveComponent* Body) const;
    // Whether components of the class have a shape that overlaps (a sphere or a box); the answer is
    // kept per class until the next collection.
    bool HasShape(const UClass* Class);
    int32 FindOverlap(const UPrimitiveComponent* Component, const AActor* Pawn) const;
    // Whether the component overlaps any pawn now.
    inline bool HasAnyOverlap(const UPrimitiveComponent* Component) const;
    FTrackedPawn* FindTrackedPawn(const APawn* Pawn);
    // The pawn whose body Component is, if any.
    inline APawn* FindPawnOfBody(const UPrimitiveComponent* Component) const;
    // Drops overlaps and pawns of which something is destroyed.
    void DropDestroyed();
    static void Dispatch(const FEvent& Event);

    UWorld& World;
    TArray<FOverlap> Overlaps;
    TArray<FTrackedPawn> Pawns;
    TArray<APawn*> QueuedPawns;
    TArray<UPrimitiveComponent*> QueuedComponents;
    bool bFlushing = false;
    struct FClassShape
    {
        const UClass* Class;
        bool bHasShape;
    };
    std::vector<FClassShape> ClassShapes;
    std::vector<UPrimitiveComponent*> FoundCandidates;
};
