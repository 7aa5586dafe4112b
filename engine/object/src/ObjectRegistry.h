#pragma once

#include "ObjectNameMap.h"
#include "Object/Class.h"
#include "Object/Object.h"

#include <cstddef>
#include <vector>

// The owner of every object: allocation, names inside outers, the per-class name counters and
// destruction. One instance for the program (never destroyed, so nothing depends on the order in
// which statics go away at exit).
class FObjectRegistry
{
public:
    // Objects are allocated at this alignment; no reflected type needs more.
    static constexpr std::size_t ObjectAlignment = 16;

    static FObjectRegistry& Get();

    // Builds an object of Class in place. No checks beyond the engine's own invariants: callers
    // have validated the request. bEnsureDefaultObject builds the class default object first.
    UObject* Construct(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, bool bEnsureDefaultObject);
    // Allocates and constructs a class object (UClass or UDynamicClass) outside any package; its
    // outer is set later with MoveIntoOuter. MetaClass null: the class is its own class.
    UClass* ConstructClassObject(UClass* MetaClass, FName Name, bool bDynamic);
    void MoveIntoOuter(UObject* Object, UObject* NewOuter);

    // Called by UObject's constructor.
    void Register(UObject* Object);

    UObject* FindFast(const UObject* Outer, FName Name) const;
    FName MakeUniqueName(UClass* Class, const UObject* Outer);

    // Unlinks, destructs and frees the objects (no destructor may look at another of them). The
    // objects that stay keep their order.
    void Destroy(const std::vector<UObject*>& Doomed);

    const std::vector<UObject*>& AllObjects() const { return Objects; }
    // Objects that may be garbage collection roots (rooted once, default objects, packages), by
    // index: the collector looks at these without touching every object.
    const std::vector<uint8>& RootCandidates() const { return RootCandidateFlags; }
    void NoteRootCandidate(const UObject* Object) { RootCandidateFlags[static_cast<std::size_t>(Object->InternalIndex)] = 1; }
    static int32 IndexOf(const UObject* Object) { return Object->InternalIndex; }
    void ResetNameCounters();

    static void SetDefaultObject(UClass* Class, UObject* DefaultObject) { Class->ClassDefaultObject = DefaultObject; }
    static UObject* PeekDefaultObject(const UClass* Class) { return Class->ClassDefaultObject; }

private:
    FObjectRegistry() = default;

    std::vector<UObject*> Objects;
    std::vector<uint8> RootCandidateFlags;
    FObjectNameMap NameMap;
};
