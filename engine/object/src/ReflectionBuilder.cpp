#include "Object/ReflectionBuilder.h"

#include "Object/ObjectGlobals.h"

#include <vector>

UProperty* ReflectionPrivate::NewPropertyObject(UClass* PropertyClass, UObject* Outer, FName Name)
{
    UProperty* Property = static_cast<UProperty*>(StaticConstructObject(PropertyClass, Outer, Name, RF_Public | RF_Transient));
    // Two records of one name in one type is a mistake in the records.
    ENGINE_CHECK(Property != nullptr);
    return Property;
}

UByteProperty* ReflectionPrivate::NewUnderlyingProperty(UEnumProperty* Owner)
{
    UByteProperty* Underlying = NewTypedProperty<UByteProperty>(Owner, FName("UnderlyingType"));
    Underlying->SetLayout(0, 1, 1);
    return Underlying;
}

void ReflectionPrivate::RecordBoolSetter(UProperty* Property, UBoolProperty::FSetterFunc Setter, int32 ContainerSize)
{
    UBoolProperty* Bool = static_cast<UBoolProperty*>(Property);
    Bool->SetSetter(Setter, ContainerSize);
    // The bool's place is the one byte the setter writes in an empty container.
    std::vector<uint8> Probe(static_cast<std::size_t>(ContainerSize), 0);
    Setter(Probe.data());
    int32 Written = INDEX_NONE;
    for (int32 Index = 0; Index < ContainerSize; ++Index)
    {
        if (Probe[static_cast<std::size_t>(Index)] != 0)
        {
            ENGINE_CHECK(Written == INDEX_NONE && Probe[static_cast<std::size_t>(Index)] == 1);
            Written = Index;
        }
    }
    // Members: the member's offset. Parameters: the place the block layout gives, checked when the
    // function is laid out.
    ENGINE_CHECK(Written != INDEX_NONE);
    Bool->SetOffset(Written);
}

UFunction* ReflectionPrivate::BeginFunction(UClass* Class, const char* Name, EFunctionFlags Flags, FNativeFuncPtr Entry,
                                            int32 NumNames, std::size_t NumParams)
{
    ENGINE_CHECK(static_cast<std::size_t>(NumNames) == NumParams);
    UFunction* Function = static_cast<UFunction*>(StaticConstructObject(UFunction::StaticClass(), Class, FName(Name), RF_Public | RF_Transient));
    ENGINE_CHECK(Function != nullptr);
    Function->SetOwnerClass(Class);
    Function->FunctionFlags = Flags;
    Function->SetNativeFunc(Entry);
    Class->AddFunction(Function);
    Class->AddNativeFunction(Function->GetFName(), Entry);
    return Function;
}

void ReflectionPrivate::FinishFunction(UFunction* Function, const int32* ExpectedOffsets, int32 ExpectedParmsSize)
{
    std::vector<int32> SetterOffsets;
    for (UProperty* Param : Function->GetProperties())
    {
        SetterOffsets.push_back(Param->GetOffset());
    }
    Function->LayOutParameters();
    // The entry routine reads the block as the C++ signature lays it out; the records must agree,
    // and so must the places the bool setters write.
    ENGINE_CHECK(Function->ParmsSize == ExpectedParmsSize);
    int32 Index = 0;
    for (UProperty* Param : Function->GetProperties())
    {
        ENGINE_CHECK(Param->GetOffset() == ExpectedOffsets[Index]);
        ENGINE_CHECK(!Param->IsA<UBoolProperty>() || SetterOffsets[static_cast<std::size_t>(Index)] == Param->GetOffset());
        ++Index;
    }
}

void ReflectionPrivate::AddParamFlags(UFunction* Function, const char* ParamName, EPropertyFlags Flags)
{
    ENGINE_CHECK(Function != nullptr);
    UProperty* Param = Function->FindParam(FName(ParamName));
    ENGINE_CHECK(Param != nullptr);
    Param->SetPropertyFlags(Flags);
}

void ReflectionPrivate::AddStructProperty(UStruct* Struct, UProperty* Property)
{
    Struct->AddProperty(Property);
}
