#pragma once

#include "Object/Field.h"
#include "Object/Function.h"
#include "Object/ObjectInitializer.h"

#include <type_traits>
#include <unordered_map>

class UClass;

// A class: a struct whose values are objects. Besides its properties it carries its functions (a
// map by name, and the table of native entry routines), the within class, the configuration name,
// the class flags, the constructor entry, the extra-references hook and the default object.
class UClass : public UStruct
{
public:
    using FClassConstructor = void (*)(const FObjectInitializer& Initializer);
    using FAddReferencedObjects = void (*)(UObject* This, FReferenceCollector& Collector);

    struct FNativeFunctionLookup
    {
        FName Name;
        FNativeFuncPtr Pointer;
    };

    using UStruct::UStruct;

    static UClass* StaticClass();
    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

    UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }

    UClass* ClassWithin = nullptr;
    FName ClassConfigName;
    EClassFlags ClassFlags = CLASS_None;
    // Runs the class's C++ constructor in place on the initializer's object.
    FClassConstructor ClassConstructor = nullptr;
    FAddReferencedObjects ClassAddReferencedObjects = nullptr;

    bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != CLASS_None; }
    bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }

    // Built on first request, once; the base class's default object is built before it.
    UObject* GetDefaultObject(bool bCreateIfNeeded = true);
    template <class T>
    T* GetDefaultObject()
    {
        return static_cast<T*>(GetDefaultObject());
    }

    // The function of that name on this class, or on a base when bIncludeSuper. One hash lookup
    // per class of the chain, whatever the number of functions; the name looked up last through the
    // chain of a built class is answered from what was found then.
    UFunction* FindFunctionByName(FName Name, bool bIncludeSuper = true) const
    {
        if (bIncludeSuper && LastLookupGeneration == FunctionsGeneration && LastLookupName == Name)
        {
            return LastLookupFunction;
        }
        return LookUpFunction(Name, bIncludeSuper);
    }
    void AddFunction(UFunction* Function);
    // This class's own functions, in the order they were recorded.
    const TArray<UFunction*>& GetFunctions() const { return Functions; }

    // The table of native entry routines: function name and routine, in alphabetical order of name.
    void AddNativeFunction(FName Name, FNativeFuncPtr Pointer);
    const TArray<FNativeFunctionLookup>& GetNativeFunctionTable() const { return NativeFunctionLookupTable; }

private:
    friend class FObjectRegistry;

    UFunction* LookUpFunction(FName Name, bool bIncludeSuper) const;

    UObject* ClassDefaultObject = nullptr;
    // The N of the next generated name ClassName_N.
    int32 NextNameNumber = 0;
    TArray<UFunction*> Functions;
    std::unordered_map<FName, UFunction*> FunctionMap;
    TArray<FNativeFunctionLookup> NativeFunctionLookupTable;
    // Content looks the same function up on a class over and over (a timer set again at every turn).
    // The answer kept stands while no class gets a function: a base's new one would change it.
    static inline uint32 FunctionsGeneration = 1;
    mutable FName LastLookupName;
    mutable UFunction* LastLookupFunction = nullptr;
    mutable uint32 LastLookupGeneration = 0;
};

// A class registered as a dynamic type (built on request from its package path). It carries the
// class-level data its default object's constructor fills once.
class UDynamicClass : public UClass
{
public:
    using UClass::UClass;

    static UClass* StaticClass();
    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

    // The enumerations, structures and classes the class refers to.
    TArray<UField*> ReferencedConvertedFields;
    // The content assets the class uses, by index; an asset that could not be found stays null.
    TArray<UObject*> UsedAssets;
    // Component templates owned by the class (see AActor::AddComponent).
    TArray<UObject*> ComponentTemplates;
    // Further objects the class owns: those its templates refer to, such as the actor template of a
    // child actor component template, and templates its instances copy, such as a widget tree.
    TArray<UObject*> TemplateSubobjects;
    // Binding objects (such as component delegate bindings) applied to every instance.
    TArray<UObject*> DynamicBindingObjects;
};

// A reference to a class that must be T or derived from T; Get() gives null for any other class.
template <class T>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(UClass* InClass) : Class(InClass) {}

    UClass* Get() const { return Class != nullptr && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
    operator UClass*() const { return Get(); }
    UClass* operator->() const { return Get(); }
    T* GetDefaultObject() const
    {
        UClass* Valid = Get();
        return Valid != nullptr ? static_cast<T*>(Valid->GetDefaultObject()) : nullptr;
    }

    friend bool operator==(const TSubclassOf& A, const TSubclassOf& B) { return A.Class == B.Class; }

private:
    UClass* Class = nullptr;
};

// How a class is made known to the engine. A native class caches its class object for the life of
// the program; a dynamic class is looked up in its package on every request and can be rebuilt
// after a test reset.
//
//   UClass* AMyActor::StaticClass()
//   {
//       return GetNativeClass<AMyActor>({.Package = "/Script/Engine", .Name = "MyActor",
//                                        .SuperClass = &AActor::StaticClass, .Reflect = &ReflectMyActor});
//   }
//
// Reflect records the properties and functions (Object/ReflectionBuilder.h). It runs once the class
// object exists, so records may name classes that refer back to this one.
struct FClassDescription
{
    const char* Package = "";
    const char* Name = "";
    UClass* (*SuperClass)() = nullptr;
    // Null: Object.
    UClass* (*WithinClass)() = nullptr;
    // Given when the class object is created.
    EClassFlags CreationFlags = CLASS_None;
    // Added when its reflection is built (CLASS_Constructed is added in any case).
    EClassFlags ConstructionFlags = CLASS_None;
    const char* ConfigName = "";
    // Null: the base class's hook.
    UClass::FAddReferencedObjects AddReferencedObjects = nullptr;
    void (*Reflect)(UClass* Class) = nullptr;
};

namespace ObjectPrivate
{
struct FClassLayout
{
    int32 Size;
    int32 Alignment;
    UClass::FClassConstructor Constructor;
    // UClass itself: its class object is its own class.
    bool bClassOfClasses;
};

template <class T>
void ConstructInPlace(const FObjectInitializer& Initializer)
{
    if (Initializer.GetObj() != nullptr)
    {
        ::new (static_cast<void*>(Initializer.GetObj())) T(Initializer);
    }
}

template <class T>
constexpr FClassLayout ClassLayoutOf()
{
    static_assert(std::is_base_of_v<UObject, T>);
    if constexpr (std::is_abstract_v<T>)
    {
        return {static_cast<int32>(sizeof(T)), static_cast<int32>(alignof(T)), nullptr, false};
    }
    else
    {
        static_assert(std::is_constructible_v<T, const FObjectInitializer&>,
                      "a reflected class is constructed from a const FObjectInitializer&");
        return {static_cast<int32>(sizeof(T)), static_cast<int32>(alignof(T)), &ConstructInPlace<T>, std::is_same_v<T, UClass>};
    }
}

template <class T>
inline UClass* NativeClassCache = nullptr;

// Counts the times every type but the compiled-in ones was destroyed (an engine reset): a class
// object found for a dynamic class stands until then.
inline uint32 DynamicTypesGeneration = 1;
template <class T>
inline UClass* DynamicClassCache = nullptr;
template <class T>
inline uint32 DynamicClassCacheGeneration = 0;

UClass* GetNativeClass(UClass*& Cache, const FClassDescription& Description, const FClassLayout& Layout);
UClass* GetDynamicClass(const FClassDescription& Description, const FClassLayout& Layout);
} // namespace ObjectPrivate

// The class object of native class T once it is built, none before. Class getters that make their
// description ask it first: a getter runs in every cast, and the description is only needed once.
template <class T>
UClass* FindBuiltNativeClass()
{
    UClass* Cache = ObjectPrivate::NativeClassCache<T>;
    return Cache != nullptr && Cache->HasAnyClassFlags(CLASS_Constructed) ? Cache : nullptr;
}

template <class T>
UClass* GetNativeClass(const FClassDescription& Description)
{
    if (UClass* Built = FindBuiltNativeClass<T>())
    {
        return Built;
    }
    return ObjectPrivate::GetNativeClass(ObjectPrivate::NativeClassCache<T>, Description, ObjectPrivate::ClassLayoutOf<T>());
}

// The class getter of a dynamic class: finds the class object in its package, or creates it (as a
// UDynamicClass) and builds its reflection. The class found is kept, so that a getter called in a
// loop looks nothing up by name.
template <class T>
UClass* GetDynamicClass(const FClassDescription& Description)
{
    if (ObjectPrivate::DynamicClassCacheGeneration<T> == ObjectPrivate::DynamicTypesGeneration)
    {
        return ObjectPrivate::DynamicClassCache<T>;
    }
    UClass* Class = ObjectPrivate::GetDynamicClass(Description, ObjectPrivate::ClassLayoutOf<T>());
    ObjectPrivate::DynamicClassCache<T> = Class;
    ObjectPrivate::DynamicClassCacheGeneration<T> = ObjectPrivate::DynamicTypesGeneration;
    return Class;
}
