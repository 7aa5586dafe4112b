// The class objects of the object layer's own types, in "/Script/CoreUObject".

#include "Object/Class.h"
#include "Object/Enum.h"
#include "Object/Function.h"
#include "Object/Package.h"
#include "Object/Property.h"
#include "Object/ScriptStruct.h"

namespace
{
// The shared getter behind the StaticClass functions below, other than UObject's, which has no
// base to name. Super must be the C++ base of T, as the reflected chain is taken from it alone.
template <class T, class Super>
UClass* CoreClass(const char* Name, UClass::FAddReferencedObjects Hook = nullptr)
{
    if (UClass* Built = FindBuiltNativeClass<T>())
    {
        return Built;
    }
    // The base is given as a function and is called only after this class is in its cache. That
    // lets UClass and UObject, which need each other, both be created. No Reflect is given, so the
    // second stage settles just the hook and the flags.
    return GetNativeClass<T>({.Package = "/Script/CoreUObject",
                              .Name = Name,
                              .SuperClass = &Super::StaticClass,
                              .CreationFlags = CLASS_Native | CLASS_Intrinsic,
                              .AddReferencedObjects = Hook});
}
} // namespace

// The root of the chain: with no SuperClass, linking stops here with a null base. With no
// WithinClass either, the class gets itself, read from the cache.
UClass* UObject::StaticClass()
{
    return GetNativeClass<UObject>({.Package = "/Script/CoreUObject",
                                    .Name = "Object",
                                    .CreationFlags = CLASS_Native | CLASS_Intrinsic,
                                    .AddReferencedObjects = &UObject::AddReferencedObjects});
}

// With no hook named, the class takes over its base's when its reflection is built.
UClass* UPackage::StaticClass() { return CoreClass<UPackage, UObject>("Package"); }
UClass* UField::StaticClass() { return CoreClass<UField, UObject>("Field"); }
UClass* UStruct::StaticClass() { return CoreClass<UStruct, UField>("Struct"); }
// Needs its own hook because the default object and the within class are not described by any
// reflected property here.
UClass* UClass::StaticClass() { return CoreClass<UClass, UStruct>("Class", &UClass::AddReferencedObjects); }
UClass* UDynamicClass::StaticClass() { return CoreClass<UDynamicClass, UClass>("DynamicClass", &UDynamicClass::AddReferencedObjects); }
UClass* UScriptStruct::StaticClass() { return CoreClass<UScriptStruct, UStruct>("ScriptStruct"); }
UClass* UFunction::StaticClass() { return CoreClass<UFunction, UStruct>("Function"); }
UClass* UEnum::StaticClass() { return CoreClass<UEnum, UField>("Enum"); }

UClass* UProperty::StaticClass() { return CoreClass<UProperty, UField>("Property"); }
UClass* UBoolProperty::StaticClass() { return CoreClass<UBoolProperty, UProperty>("BoolProperty"); }
UClass* UIntProperty::StaticClass() { return CoreClass<UIntProperty, UProperty>("IntProperty"); }
UClass* UFloatProperty::StaticClass() { return CoreClass<UFloatProperty, UProperty>("FloatProperty"); }
UClass* UByteProperty::StaticClass() { return CoreClass<UByteProperty, UProperty>("ByteProperty"); }
UClass* UEnumProperty::StaticClass() { return CoreClass<UEnumProperty, UProperty>("EnumProperty"); }
UClass* UNameProperty::StaticClass() { return CoreClass<UNameProperty, UProperty>("NameProperty"); }
UClass* UStrProperty::StaticClass() { return CoreClass<UStrProperty, UProperty>("StrProperty"); }
UClass* UTextProperty::StaticClass() { return CoreClass<UTextProperty, UProperty>("TextProperty"); }
UClass* UObjectProperty::StaticClass() { return CoreClass<UObjectProperty, UProperty>("ObjectProperty"); }
// Derives from UObjectProperty, so asking for this class creates that one as well.
UClass* UClassProperty::StaticClass() { return CoreClass<UClassProperty, UObjectProperty>("ClassProperty"); }
UClass* UArrayProperty::StaticClass() { return CoreClass<UArrayProperty, UProperty>("ArrayProperty"); }
UClass* UStructProperty::StaticClass() { return CoreClass<UStructProperty, UProperty>("StructProperty"); }
