#pragma once

#include "Object/Class.h"
#include "Object/Object.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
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

    // Unlinks, destructs and frees the objects (no destructor may look at another of them).
    void Destroy(const std::vector<UObject*>& Doomed);

    const std::vector<UObject*>& AllObjects() const { return Objects; }
    // Objects that may be garbage collection roots (rooted once, default objects, packages), by
    // index: the collector looks at these without touching every object.
    const std::vector<uint8>& RootCandidates() const { return RootCandidateFlags; }
    void NoteRootCandidate(const UObject* Object) { RootCandidateFlags[static_cast<std::size_t>(Object->InternalIndex)] = 1; }
    static int32 IndexOf(const UObject* Object) { return Object->InternalIndex; }
    void ResetNameCounters() { NameCounters.clear(); }

    static void SetDefaultObject(UClass* Class, UObject* DefaultObject) { Class->ClassDefaultObject = DefaultObject; }
    static UObject* PeekDefaultObject(const UClass* Class) { return Class->ClassDefaultObject; }

private:
    FObjectRegistry() = default;

    struct FKey
    {
        const UObject* Outer;
        int32 Name;
        friend bool operator==(const FKey&, const FKey&) = default;
    };
    struct FKeyHash
    {
        std::size_t operator()(const FKey& Key) const noexcept
        {
            return std::hash<const void*>()(Key.Outer) ^ (std::hash<int32>()(Key.Name) * 0x9E3779B97F4A7C15ull);
        }
    };

    static FKey KeyOf(const UObject* Object) { return {Object->OuterPrivate, Object->NamePrivate.GetComparisonIndex()}; }

    std::vector<UObject*> Objects;
    std::vector<uint8> RootCandidateFlags;
    std::unordered_map<FKey, UObject*, FKeyHash> NameMap;
    // By class object; an entry goes with its class.
    std::unordered_map<const UObject*, int32> NameCounters;
};
