/*
 * Copies property values between two objects of one class, going from that class up through its
 * bases.
 */
#include "TemplateSettings.h"

#include "Core/Assert.h"
#include "Object/Class.h"
#include "Object/Property.h"

void CopyTemplateSettings(UObject& Object, const UObject& Template)
{
    // The classes must be identical, not merely related: the properties found through Template's
    // class are also used to locate values inside Object.
    ENGINE_CHECK(Object.GetClass() == Template.GetClass());
    constexpr EPropertyFlags Instanced = CPF_InstancedReference | CPF_ContainsInstancedReference;
    for (const UStruct* Struct = Template.GetClass(); Struct != nullptr; Struct = Struct->GetSuperStruct())
    {
        for (const UProperty* Property : Struct->GetProperties())
        {
            if (Property->HasAnyPropertyFlags(CPF_Edit) && !Property->HasAnyPropertyFlags(Instanced))
            {
                Property->CopyValue(Property->ContainerPtrToValuePtr<void>(&Object), Property->ContainerPtrToValuePtr<void>(&Template));
            }
        }
    }
}
