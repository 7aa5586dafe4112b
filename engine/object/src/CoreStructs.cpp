// The core value types as reflected structures, and the core enumeration they use.

#include "Object/CoreStructs.h"

#include "Object/FlagPatterns.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "Object/ReflectionBuilder.h"

namespace
{
// Shared by the structures and the enumeration below, so they all end up in one package.
const char* const CorePackage = "/Script/CoreUObject";
// The flags given to each property below; a change here reaches all the structures at once.
constexpr EPropertyFlags Member = FlagPatterns::Setting;
} // namespace

// The member pointer ties a property to the C++ member, so renaming the member breaks the build
// here. The string is separate: it is the name that FindPropertyByName compares, and changing it
// breaks lookups without any compile error.
template <>
UScriptStruct* StaticStruct<FVector>()
{
    return GetNativeStruct<FVector>({.Package = CorePackage, .Name = "Vector", .Reflect = [](UScriptStruct* Struct) {
        ReflectStruct<FVector>(Struct)
            .Property<&FVector::X>("X", Member)
            .Property<&FVector::Y>("Y", Member)
            .Property<&FVector::Z>("Z", Member);
    }});
}

// The reflected name leaves out the F of the C++ type, as it does for the other structures here.
template <>
UScriptStruct* StaticStruct<FVector2D>()
{
    return GetNativeStruct<FVector2D>({.Package = CorePackage, .Name = "Vector2D", .Reflect = [](UScriptStruct* Struct) {
        ReflectStruct<FVector2D>(Struct).Property<&FVector2D::X>("X", Member).Property<&FVector2D::Y>("Y", Member);
    }});
}

template <>
UScriptStruct* StaticStruct<FRotator>()
{
    // The callback captures nothing: it gets the structure as its argument and otherwise uses only
    // constants of this namespace. It can therefore run at any time after this function has
    // returned.
    return GetNativeStruct<FRotator>({.Package = CorePackage, .Name = "Rotator", .Reflect = [](UScriptStruct* Struct) {
        // Each string must be paired with its own member by hand. Swapping two of them would still
        // compile and would bind a name to the wrong angle.
        ReflectStruct<FRotator>(Struct)
            .Property<&FRotator::Pitch>("Pitch", Member)
            .Property<&FRotator::Yaw>("Yaw", Member)
            .Property<&FRotator::Roll>("Roll", Member);
    }});
}

// These names overlap with those of Vector, which does no harm: a property is looked up in one
// structure and its bases, and no base is given here.
template <>
UScriptStruct* StaticStruct<FQuat>()
{
    return GetNativeStruct<FQuat>({.Package = CorePackage, .Name = "Quat", .Reflect = [](UScriptStruct* Struct) {
        ReflectStruct<FQuat>(Struct)
            .Property<&FQuat::X>("X", Member)
            .Property<&FQuat::Y>("Y", Member)
            .Property<&FQuat::Z>("Z", Member)
            .Property<&FQuat::W>("W", Member);
    }});
}

template <>
UScriptStruct* StaticStruct<FTransform>()
{
    return GetNativeStruct<FTransform>({.Package = CorePackage, .Name = "Transform", .Reflect = [](UScriptStruct* Struct) {
        // Just these three names can be found on the structure itself. What lies inside a part is
        // not listed here and has to be reached through that part's property.
        ReflectStruct<FTransform>(Struct)
            .Property<&FTransform::Rotation>("Rotation", Member)
            .Property<&FTransform::Translation>("Translation", Member)
            .Property<&FTransform::Scale3D>("Scale3D", Member);
    }});
}

// Has the same four property names as Color. The structure name tells the two apart within the
// package, and each property is bound to the member of its own C++ type.
template <>
UScriptStruct* StaticStruct<FLinearColor>()
{
    return GetNativeStruct<FLinearColor>({.Package = CorePackage, .Name = "LinearColor", .Reflect = [](UScriptStruct* Struct) {
        ReflectStruct<FLinearColor>(Struct)
            .Property<&FLinearColor::R>("R", Member)
            .Property<&FLinearColor::G>("G", Member)
            .Property<&FLinearColor::B>("B", Member)
            .Property<&FLinearColor::A>("A", Member);
    }});
}

template <>
UScriptStruct* StaticStruct<FColor>()
{
    // The template argument and the Name must be changed together when this is copied for a new
    // type, since nothing checks that the text fits the type.
    return GetNativeStruct<FColor>({.Package = CorePackage, .Name = "Color", .Reflect = [](UScriptStruct* Struct) {
        ReflectStruct<FColor>(Struct)
            .Property<&FColor::R>("R", Member)
            .Property<&FColor::G>("G", Member)
            .Property<&FColor::B>("B", Member)
            .Property<&FColor::A>("A", Member);
    }});
}

template <>
UEnum* StaticEnum<EFormatArgumentType::Type>()
{
    // The names carry the enumeration's prefix because the form below is Namespaced:
    // GetIndexByName turns a bare Int into EFormatArgumentType::Int before comparing. The array is
    // static, so a pointer to it stays valid after this function returns.
    static constexpr FEnumeratorParam Enumerators[] = {
        {"EFormatArgumentType::Int", EFormatArgumentType::Int},       {"EFormatArgumentType::UInt", EFormatArgumentType::UInt},
        {"EFormatArgumentType::Float", EFormatArgumentType::Float},   {"EFormatArgumentType::Double", EFormatArgumentType::Double},
        {"EFormatArgumentType::Text", EFormatArgumentType::Text},     {"EFormatArgumentType::Gender", EFormatArgumentType::Gender},
    };
    // ConstructEnum calls such a function just before it makes the enumeration, so the package
    // need not exist earlier.
    return GetNativeEnum<EFormatArgumentType::Type>({.OuterFunc = []() -> UObject* {
                                                         UPackage* Package = CreatePackage(CorePackage);
                                                         // Without this mark DestroyAllButCompiledInTypes
                                                         // would destroy the enumeration with its package,
                                                         // unless something else had marked it.
                                                         Package->SetHoldsCompiledInTypes();
                                                         return Package;
                                                     },
                                                     .Name = "EFormatArgumentType",
                                                     .ObjectFlags = RF_Public | RF_Transient,
                                                     .CppForm = UEnum::ECppForm::Namespaced,
                                                     .Enumerators = Enumerators,
                                                     .NumEnumerators = static_cast<int32>(std::size(Enumerators))});
}
