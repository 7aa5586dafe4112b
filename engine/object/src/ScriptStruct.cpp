/*
 * Runs script struct values through the C++ operations registered for their type, and creates the
 * reflected struct objects themselves. CreateNativeStruct attaches the operations and size first,
 * then publishes the struct, then records its members.
 */
#include "Object/ScriptStruct.h"

#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "Object/Property.h"

void UScriptStruct::InitializeStruct(void* Dest) const
{
    CppStructOps->Construct(Dest);
}

void UScriptStruct::DestroyStruct(void* Dest) const
{
    CppStructOps->Destruct(Dest);
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Source) const
{
    CppStructOps->Copy(Dest, Source);
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B) const
{
    // A type's own comparison wins; otherwise members are compared one by one up the super
    // structs, so padding and unreflected members don't count, and a struct with no properties
    // equals any other value of its type.
    if (CppStructOps->Identical != nullptr)
    {
        return CppStructOps->Identical(A, B);
    }
    for (const UStruct* Current = this; Current != nullptr; Current = Current->GetSuperStruct())
    {
        for (UProperty* Property : Current->GetProperties())
        {
            if (!Property->Identical(Property->ContainerPtrToValuePtr<void>(A), Property->ContainerPtrToValuePtr<void>(B)))
            {
                return false;
            }
        }
    }
    return true;
}

UScriptStruct* ObjectPrivate::CreateNativeStruct(UScriptStruct*& Cache, const FStructDescription& Description, const FCppStructOps& Ops)
{
    UPackage* Package = CreatePackage(Description.Package);
    Package->SetHoldsCompiledInTypes();
    UScriptStruct* Struct = NewObject<UScriptStruct>(Package, FName(Description.Name), RF_Public | RF_Transient);
    ENGINE_CHECK(Struct != nullptr);
    // Only the address is kept, so Ops must outlive the struct.
    Struct->CppStructOps = &Ops;
    Struct->SetPropertiesSize(Ops.Size, Ops.Alignment);
    // Published before its members are recorded: a member may name a class whose records name this structure.
    Cache = Struct;
    if (Description.Reflect != nullptr)
    {
        Description.Reflect(Struct);
    }
    return Struct;
}
