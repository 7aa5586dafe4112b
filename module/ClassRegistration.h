#pragma once

#include "Object/Class.h"
#include "Object/DeferredRegistration.h"
#include "Object/Flags.h"

// The start-up registration of the module's classes.

// Every actor class of the module: compiled into the program; once built, native, with matched
// serializers and instanced references.
inline constexpr EClassFlags ActorClassCreationFlags = CLASS_Intrinsic;
inline constexpr EClassFlags ActorClassConstructionFlags = CLASS_Native | CLASS_MatchedSerializers | CLASS_HasInstancedReference;

// Where a class of the module lives: its package and its object there.
struct FModuleClassPaths
{
    const char* PackagePath;
    const char* ObjectName;
    const char* ObjectPath;
};

// The class getter of an actor class of the module: its class object, built on the first request.
template <class T, class Super>
UClass* GetModuleActorClass(const FModuleClassPaths& Paths, void (*Reflect)(UClass* Class))
{
    return GetDynamicClass<T>({.Package = Paths.PackagePath,
                               .Name = Paths.ObjectName,
                               .SuperClass = &Super::StaticClass,
                               .CreationFlags = ActorClassCreationFlags,
                               .ConstructionFlags = ActorClassConstructionFlags,
                               .ConfigName = "Engine",
                               .Reflect = Reflect});
}

// The getter builds the class whole, so it serves as the construct operation too.
constexpr FDeferredClassRegistration MakeClassRegistration(const FModuleClassPaths& Paths, UClass* (*Getter)())
{
    return {.ConstructFn = Getter,
            .GetterFn = Getter,
            .ObjectName = Paths.ObjectName,
            .PackagePath = Paths.PackagePath,
            .bDynamic = true,
            .ObjectPath = Paths.ObjectPath};
}

// Each class's deferred registration (module/<Class>Record.cpp).
extern const FDeferredClassRegistration StackerClassRegistration;
extern const FDeferredClassRegistration BookClassRegistration;
extern const FDeferredClassRegistration CapturePageClassRegistration;
extern const FDeferredClassRegistration PageClassRegistration;

// Records each class's package in the table of dynamic packages and hands the engine its deferred
// registration, in the module's order; builds nothing.
void RegisterBookClasses();
