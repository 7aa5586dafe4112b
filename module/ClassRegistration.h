#pragma once

#include "Object/Class.h"
#include "Object/DeferredRegistration.h"
#include "Object/Flags.h"

// The start-up registration of the module's classes.

// Every class of the module is compiled into the program; once built, an actor class is native,
// with matched serializers and instanced references, and a widget class is besides made inline
// where it is used and instanced by default.
inline constexpr EClassFlags ModuleClassCreationFlags = CLASS_Intrinsic;
inline constexpr EClassFlags ActorClassConstructionFlags = CLASS_Native | CLASS_MatchedSerializers | CLASS_HasInstancedReference;
inline constexpr EClassFlags WidgetClassConstructionFlags = ActorClassConstructionFlags | CLASS_EditInlineNew | CLASS_DefaultToInstanced;

// Where a class of the module lives: its package and its object there.
struct FModuleClassPaths
{
    const char* PackagePath;
    const char* ObjectName;
    const char* ObjectPath;
};

// The class getter of a class of the module: its class object, built on the first request.
template <class T, class Super>
UClass* GetModuleClass(const FModuleClassPaths& Paths, void (*Reflect)(UClass* Class), EClassFlags ConstructionFlags)
{
    return GetDynamicClass<T>({.Package = Paths.PackagePath,
                               .Name = Paths.ObjectName,
                               .SuperClass = &Super::StaticClass,
                               .CreationFlags = ModuleClassCreationFlags,
                               .ConstructionFlags = ConstructionFlags,
                               .ConfigName = "Engine",
                               .Reflect = Reflect});
}

template <class T, class Super>
UClass* GetModuleActorClass(const FModuleClassPaths& Paths, void (*Reflect)(UClass* Class))
{
    return GetModuleClass<T, Super>(Paths, Reflect, ActorClassConstructionFlags);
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
extern const FDeferredClassRegistration PanelClassRegistration;

// Records the class's package in the table of dynamic packages and hands the engine its deferred
// registration; builds nothing.
void RegisterModuleClass(const FDeferredClassRegistration& Registration);
// The book's actor classes, in the module's order.
void RegisterBookClasses();
