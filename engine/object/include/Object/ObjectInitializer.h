#pragma once

#include "Object/Object.h"

// What an object's constructor receives: the memory it is built in and where it belongs.
class FObjectInitializer
{
public:
    FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
        : Obj(InObj), Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags)
    {
    }

    // The object under construction; null when the initializer carries none.
    UObject* GetObj() const { return Obj; }
    UClass* GetClass() const { return Class; }
    UObject* GetOuter() const { return Outer; }
    FName GetName() const { return Name; }
    EObjectFlags GetFlags() const { return Flags; }

    bool IsDefaultObject() const { return (Flags & RF_ClassDefaultObject) != RF_NoFlags; }
    // True while the default object of exactly Class is built, not that of a class derived from it:
    // the moment a class fills its class-level data.
    bool IsClassDefaultObjectOf(const UClass* OfClass) const { return IsDefaultObject() && Class == OfClass; }

    template <class T>
    T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false) const
    {
        return static_cast<T*>(CreateDefaultSubobject(SubobjectName, T::StaticClass(), bTransient));
    }
    // A subobject of the object under construction (null when there is none).
    UObject* CreateDefaultSubobject(FName SubobjectName, UClass* SubobjectClass, bool bTransient = false) const;

private:
    UObject* Obj;
    UClass* Class;
    UObject* Outer;
    FName Name;
    EObjectFlags Flags;
};
