#pragma once

#include "Core/Name.h"
#include "Core/String.h"
#include "Core/Types.h"
#include "Object/Flags.h"

#include <type_traits>

class FObjectInitializer;
class FReferenceCollector;
class UClass;
class UFunction;
class UPackage;

// The base of every engine object. Objects are created only by the engine (NewObject and its
// relatives) and owned by the object registry; they are freed by garbage collection.
//
// Every class derived from UObject declares `static UClass* StaticClass();` and a constructor
// taking `const FObjectInitializer&` that it passes to its base (see Object/Class.h).
class UObject
{
public:
    explicit UObject(const FObjectInitializer& Initializer);
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    static UClass* StaticClass();

    // The extra-references hook of the class: reports references the garbage collector cannot
    // see through reflected properties. A class's hook is inherited unless it names its own.
    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

    FName GetFName() const { return NamePrivate; }
    FString GetName() const { return NamePrivate.ToString(); }
    UObject* GetOuter() const { return OuterPrivate; }
    UClass* GetClass() const { return ClassPrivate; }
    // "/Package/Path.Object", with ':' before the first object below one that sits directly in
    // its package: "/Package/Path.Outer:Sub".
    FString GetPathName() const;
    UPackage* GetOutermost() const;
    // True when Outer is this object's outer, its outer's outer, and so on.
    bool IsIn(const UObject* Outer) const;
    // The nearest outer of that class (this object's outer, its outer's outer, ...); none when there is none.
    UObject* GetTypedOuter(const UClass* Class) const;
    template <class T>
    T* GetTypedOuter() const
    {
        return static_cast<T*>(GetTypedOuter(T::StaticClass()));
    }

    EObjectFlags GetFlags() const { return ObjectFlags; }
    bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != RF_NoFlags; }
    bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) == Flags; }
    void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
    void ClearFlags(EObjectFlags Flags) { ObjectFlags &= ~Flags; }
    // A class default object, an archetype, or an object inside one of them.
    bool IsTemplate() const;

    // A rooted object and everything it references survive garbage collection.
    void AddToRoot();
    void RemoveFromRoot() { bRooted = false; }
    bool IsRooted() const { return bRooted; }

    // The object stays addressable until the next garbage collection, which clears every
    // reflected reference to it and frees it.
    void MarkPendingKill() { bPendingKill = true; }
    bool IsPendingKill() const { return bPendingKill; }

    bool IsA(const UClass* SomeBase) const;
    template <class T>
    bool IsA() const
    {
        return IsA(T::StaticClass());
    }

    // The reflected function of that name on the object's class or one of its bases.
    UFunction* FindFunction(FName Name) const;

    // Runs a reflected function on this object with a parameter block laid out as the function's
    // parameter records say (null for a function without parameters). Misuse is logged and the
    // call refused. Not virtual: a class changes what a call does through the function's own virtual
    // operation, which the entry routine calls.
    void ProcessEvent(UFunction* Function, void* Parms);

    // A subobject of this object, named Name. Meant for constructors that build their parts.
    template <class T>
    T* CreateDefaultSubobject(FName Name, bool bTransient = false)
    {
        return static_cast<T*>(CreateDefaultSubobject(Name, T::StaticClass(), bTransient));
    }
    UObject* CreateDefaultSubobject(FName Name, UClass* Class, bool bTransient = false);

private:
    friend class FObjectRegistry;
    friend class FGarbageCollector;

    UClass* ClassPrivate = nullptr;
    UObject* OuterPrivate = nullptr;
    FName NamePrivate;
    EObjectFlags ObjectFlags = RF_NoFlags;
    int32 InternalIndex = -1;
    bool bRooted = false;
    bool bPendingKill = false;
};

// Set and not pending destruction.
inline bool IsValid(const UObject* Object)
{
    return Object != nullptr && !Object->IsPendingKill();
}

template <class T>
T* Cast(UObject* Object)
{
    static_assert(std::is_base_of_v<UObject, T>);
    return Object != nullptr && Object->IsA<T>() ? static_cast<T*>(Object) : nullptr;
}

template <class T>
const T* Cast(const UObject* Object)
{
    static_assert(std::is_base_of_v<UObject, T>);
    return Object != nullptr && Object->IsA<T>() ? static_cast<const T*>(Object) : nullptr;
}
