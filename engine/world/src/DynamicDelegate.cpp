/*
 * Keeps the list of bindings behind a script event, each made of an object, a function name and
 * the function found for it. AddUnique checks a binding before storing it, Remove and Contains
 * look it up through Find, and AddReferencedObjects reports the bound objects to the garbage
 * collector and prunes entries left without one.
 */
#include "World/DynamicDelegate.h"

#include "Object/GarbageCollection.h"
#include "World/WorldLog.h"

bool FMulticastScriptDelegate::AddUnique(UObject* Object, FName FunctionName)
{
    if (!IsValid(Object))
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Cannot bind '%s' to an event: the object is %s", FunctionName.ToString().c_str(),
                          Object == nullptr ? "none" : "pending destruction"));
        return false;
    }
    // A repeated binding counts as success but adds no second entry.
    if (Find(Object, FunctionName) != INDEX_NONE)
    {
        return true;
    }
    UFunction* Function = Object->FindFunction(FunctionName);
    if (Function == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Cannot bind '%s' to an event: %s has no function of that name", FunctionName.ToString().c_str(),
                          Object->GetPathName().c_str()));
        return false;
    }
    // Checked once at binding time, so a function with other parameters never enters the list
    // through here.
    if (!Accepts(Function))
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("Cannot bind '%s' of %s to an event: its parameters are not the event's", FunctionName.ToString().c_str(),
                          Object->GetPathName().c_str()));
        return false;
    }
    Bindings.Add({Object, FunctionName, Function});
    return true;
}

void FMulticastScriptDelegate::Remove(const UObject* Object, FName FunctionName)
{
    const int32 Index = Find(Object, FunctionName);
    if (Index != INDEX_NONE)
    {
        Bindings.RemoveAt(Index);
    }
}

bool FMulticastScriptDelegate::Contains(const UObject* Object, FName FunctionName) const
{
    return Find(Object, FunctionName) != INDEX_NONE;
}

// Entries whose object is pending destruction don't count, so this can be false while the list
// still has entries.
bool FMulticastScriptDelegate::IsBound() const
{
    for (const FBinding& Binding : Bindings)
    {
        if (IsValid(Binding.Object))
        {
            return true;
        }
    }
    return false;
}

void FMulticastScriptDelegate::AddReferencedObjects(FReferenceCollector& Collector)
{
    // Runs backwards so that removing an entry doesn't shift those still to be visited.
    for (int32 Index = Bindings.Num() - 1; Index >= 0; --Index)
    {
        Collector.AddReferencedObject(Bindings[Index].Object);
        if (Bindings[Index].Object == nullptr)
        {
            Bindings.RemoveAt(Index);
        }
    }
}

int32 FMulticastScriptDelegate::Find(const UObject* Object, FName FunctionName) const
{
    for (int32 Index = 0; Index < Bindings.Num(); ++Index)
    {
        if (Bindings[Index].Object == Object && Bindings[Index].FunctionName == FunctionName)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}
