#pragma once

#include "FuzzBytes.h"

#include "Core/Types.h"

#include "Object/GarbageCollection.h"

#include <memory>
#include <vector>

class FGameViewport;
class UClass;
class UObject;
class UWorld;

// The five kinds of the module's objects the reflected-call fuzz target drives.
enum class EFuzzKind : uint8
{
    Book,
    Page,
    Capture,
    Stacker,
    Panel,
};
inline constexpr int32 NumFuzzKinds = 5;

// A playing world of a few books with their pages, loose pages, capture actors, a stacker and a
// panel in the viewport, with the module and the sample content loaded on a freshly reset engine.
// It keeps every object of the five kinds it has seen (also once destroyed, until a collection
// clears them) and the objects and classes a call's arguments are drawn from.
class FBookFuzzWorld : public FGCRootProvider
{
public:
    FBookFuzzWorld();
    ~FBookFuzzWorld() override;

    UWorld* GetWorld() const { return World; }
    // The objects alive in a world of nothing but the player, once the classes were built.
    int32 GetBaselineObjects() const { return BaselineObjects; }

    // The module's class of the kind; the classes of the kind a spawn picks from (content ones too).
    UClass* BaseClass(EFuzzKind Kind) const;
    const std::vector<UClass*>& ClassesOf(EFuzzKind Kind) const { return KindClasses[static_cast<std::size_t>(Kind)]; }

    // The objects of the kind seen so far: live, pending destruction, or none once collected.
    const std::vector<UObject*>& ObjectsOf(EFuzzKind Kind) const { return Kinds[static_cast<std::size_t>(Kind)]; }
    // For an argument of an object type: one of the known objects of that class (an actor's parts,
    // the player and default objects included), or none.
    UObject* PickObject(UClass* Required, FFuzzBytes& Bytes) const;
    // For an argument of a class type: a known class derived from MetaClass, or none.
    UClass* PickClass(UClass* MetaClass, FFuzzBytes& Bytes) const;

    // Takes in the objects of the five kinds that calls, spawns and ticks have made meanwhile
    // (child books, spawned pages, their capture actors, a book's panel), and the parts of actors.
    void Refresh();

    // Destroys every actor but the player's character, takes every widget off the screen, and
    // collects; the objects left are as many as a world of nothing at all holds.
    void DestroyEverything();

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    void Remember(EFuzzKind Kind, UObject* Object);
    void SpawnStartingObjects();

    UWorld* World = nullptr;
    int32 BaselineObjects = 0;
    std::unique_ptr<FGameViewport> Viewport;
    std::vector<UObject*> Kinds[NumFuzzKinds];
    std::vector<UClass*> KindClasses[NumFuzzKinds];
    // Every class an argument of a class type may name, the module's and others.
    std::vector<UClass*> Classes;
    // Every object an argument of an object type may name.
    std::vector<UObject*> Everything;
};
