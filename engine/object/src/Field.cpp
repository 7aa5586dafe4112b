#include "Object/Field.h"

#include "Object/GarbageCollection.h"
#include "Object/Property.h"

UField::UField(const FObjectInitializer& Initializer) : UObject(Initializer)
{
    AddToRoot();
}

bool UStruct::IsChildOf(const UStruct* Base) const
{
    for (const UStruct* Struct = this; Struct != nullptr; Struct = Struct->SuperStruct)
    {
        if (Struct == Base)
        {
            return true;
        }
    }
    return false;
}

UProperty* UStruct::FindPropertyByName(FName Name) const
{
    for (const UStruct* Struct = this; Struct != nullptr; Struct = Struct->SuperStruct)
    {
        for (UProperty* Property : Struct->Properties)
        {
            if (Property->GetFName() == Name)
            {
                return Property;
            }
        }
    }
    return nullptr;
}

void UStruct::AssembleReferenceTokenStream()
{
    if (bReferenceTokensAssembled)
    {
        return;
    }
    ReferenceProperties.Empty();
    if (SuperStruct != nullptr)
    {
        SuperStruct->AssembleReferenceTokenStream();
        for (UProperty* Property : SuperStruct->ReferenceProperties)
        {
            ReferenceProperties.Add(Property);
        }
    }
    for (UProperty* Property : Properties)
    {
        if (Property->ContainsObjectReference())
        {
            ReferenceProperties.Add(Property);
        }
    }
    bReferenceTokensAssembled = true;
}

void UStruct::AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector)
{
    AssembleReferenceTokenStream();
    for (UProperty* Property : ReferenceProperties)
    {
        Property->AddReferencedObjects(Property->ContainerPtrToValuePtr<void>(Value), Collector);
    }
}

void UStruct::InitializePropertyValues(void* Value) const
{
    for (UProperty* Property : Properties)
    {
        Property->InitializeValue(Property->ContainerPtrToValuePtr<void>(Value));
    }
}

void UStruct::DestroyPropertyValues(void* Value) const
{
    for (UProperty* Property : Properties)
    {
        Property->DestroyValue(Property->ContainerPtrToValuePtr<void>(Value));
    }
}
