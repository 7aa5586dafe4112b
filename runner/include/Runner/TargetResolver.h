#pragma once

#include "Core/String.h"
#include "Object/CallByName.h"
#include "Object/GarbageCollection.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class UClass;
class UEnum;
class UObject;
class UProperty;
class UStruct;

// Where a target's properties live: an object, a structure inside one, or the outputs of the last
// call.
struct FTargetLocation
{
    // The class, structure or function whose properties are laid out at Memory.
    UStruct* Type = nullptr;
    void* Memory = nullptr;
    // Set when the target is an object.
    UObject* Object = nullptr;
    // Only output parameters are visible (the outputs of the last call).
    bool bOutputsOnly = false;
    // False for a structure inside a property that scripts may not write.
    bool bWritable = true;
};

// True for a parameter the function writes: an output or the return value (a constant reference
// is an input).
bool IsOutputParam(const UProperty* Param);

// The property of that name at a location (only outputs among the outputs of the last call); null
// with a message naming Target otherwise.
const UProperty* FindTargetProperty(const FTargetLocation& Location, std::string_view Target, std::string_view Name,
                                    FString& OutError);

// As FindTargetProperty, for writing: a property that scripts may read but not write (one that is
// not visible to them, is read-only, or lies in one that is) is refused with a message too.
const UProperty* FindWritableProperty(const FTargetLocation& Location, std::string_view Target, std::string_view Name,
                                      FString& OutError);

// What a TARGET of a level script names. Its head is a script name (given by spawn), `last` (the
// outputs of the last call), `player` (player 0's character), an object path ("/Game/...Object"),
// or an engine object name; each ".Property" or "[Index]" after it steps into an object, structure
// or array element: `book.PageArray[3].PageSkeletonMesh`, `player.RootComponent`.
//
// Script names and the last outputs hold their objects for the garbage collector; a reference to a
// destroyed object is cleared by the collection that frees it.
class FTargetResolver : public FGCRootProvider
{
public:
    FTargetResolver();
    ~FTargetResolver() override;

    // Refused (with a message) for a name that is taken, reserved or not a plain word.
    bool AddScriptName(const FString& Name, UObject* Object, FString& OutError);
    bool IsValidScriptName(std::string_view Name, FString& OutError) const;
    UObject* FindScriptName(std::string_view Name) const;

    // Finds an object by its engine name for a target's head; none when there is none.
    using FEngineNameFinder = std::function<UObject*(FName Name)>;
    void SetEngineNameFinder(FEngineNameFinder Finder) { EngineNameFinder = std::move(Finder); }
    // Finds player 0's character for the head `player`; none once it is gone.
    using FPlayerFinder = std::function<UObject*()>;
    void SetPlayerFinder(FPlayerFinder Finder) { PlayerFinder = std::move(Finder); }

    // The parameters of the last call that had outputs.
    void SetLastOutputs(std::unique_ptr<FParamBlock> Block);

    bool Resolve(std::string_view Target, FTargetLocation& OutLocation, FString& OutError) const;
    // The object a target names; null with a message when it names none or something else.
    UObject* ResolveObject(std::string_view Target, FString& OutError) const;

    // A class by object path ("/Game/Sample/Widget_SamplePage.Widget_SamplePage_C", built on first
    // request when it is a registered dynamic class) or by name: a registered dynamic class, or a
    // class already built in one of the class packages ("Actor"). Null with a message otherwise.
    UClass* ResolveClass(std::string_view Text, FString& OutError) const;
    // An enumeration the same way ("/Game/Velloquint/Data/E_Spawn.E_Spawn", "E_Spawn", "ECollisionEnabled").
    UEnum* ResolveEnum(std::string_view Text, FString& OutError) const;
    // Packages searched for class names, besides the engine's own.
    void AddClassPackage(const FString& PackagePath);

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    bool ResolveHead(std::string_view Head, FTargetLocation& OutLocation, FString& OutError) const;
    // A type of TypeClass by path, by the name it was registered under (RegisteredPath, when it
    // was), or by name in the class packages; What names the kind in messages.
    UObject* ResolveType(std::string_view Text, UClass* TypeClass, const char* RegisteredPath, const char* What, FString& OutError) const;

    std::map<FString, UObject*, std::less<>> ScriptNames;
    FEngineNameFinder EngineNameFinder;
    FPlayerFinder PlayerFinder;
    std::unique_ptr<FParamBlock> LastOutputs;
    std::vector<FString> ClassPackages;
};
