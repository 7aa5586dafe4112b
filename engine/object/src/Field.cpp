/*
 * Implements the parts shared by reflected types: lookup of properties along the base chain, the
 * list of places that hold object references, and setting up or destroying property values.
 */
#include "Object/Field.h"

#include "Object/GarbageCollection.h"
#include "Object/Property.h"

UField::UField(const FObjectInitializer& Initializer) : UObject(Initializer)
{
    // Rooted objects start the mark pass, so garbage collection keeps fields that nothing refers
    // to.
    AddToRoot();
}

UProperty* UStruct::FindPropertyByName(FName Name) const
{
    // The struct's own properties come first and hide those of the same name in a base.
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
    ReferenceTokens = FReferenceTokenStream();
    if (SuperStruct != nullptr)
    {
        // The base's tokens keep their offsets, since its members lie in the same object.
        ReferenceTokens.Append(SuperStruct->GetReferenceTokenStream());
    }
    for (const UProperty* Property : Properties)
    {
        ReferenceTokens.EmitProperty(*Property, 0);
    }
    bReferenceTokensAssembled = true;
}

void UStruct::AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector)
{
    Collector.AddReferencedObjectsInValue(GetReferenceTokenStream(), Value);
}

void UStruct::InitializePropertyValues(void* Value) const
{
    // Covers this struct's own properties; those of a base are not visited.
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
