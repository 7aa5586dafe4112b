#pragma once

#include "Object/Class.h"
#include "Object/FlagPatterns.h"

// How the sample content declares its classes: a dynamic class in the package of its path (a
// content class is never compiled into the engine, and is built again after a test reset).
//
//   UClass* UMyWidget_C::StaticClass()
//   {
//       return GetContentClass<UMyWidget_C, UUserWidget>("/Game/Sample/MyWidget", "MyWidget_C",
//                                                       [](UClass* Class) { ReflectClass<UMyWidget_C>(Class)...; });
//   }
template <class T, class Super>
UClass* GetContentClass(const char* PackagePath, const char* ClassName, void (*Reflect)(UClass* Class) = nullptr)
{
    return GetDynamicClass<T>({.Package = PackagePath, .Name = ClassName, .SuperClass = &Super::StaticClass, .Reflect = Reflect});
}
