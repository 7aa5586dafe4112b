/*
 * Finds a function's parameters and lays them out in one block of memory. The layout must be made
 * after the last parameter is added, since sizes and offsets are stored and not updated later.
 */
#include "Object/Function.h"

#include "Object/Class.h"

UProperty* UFunction::GetReturnProperty() const
{
    const TArray<UProperty*>& Params = GetProperties();
    // The return value is recognised only in last place.
    return !Params.IsEmpty() && Params.Last()->HasAnyPropertyFlags(CPF_ReturnParm) ? Params.Last() : nullptr;
}

UProperty* UFunction::FindParam(FName Name) const
{
    for (UProperty* Param : GetProperties())
    {
        if (Param->GetFName() == Name)
        {
            return Param;
        }
    }
    return nullptr;
}

void UFunction::LayOutParameters()
{
    int32 Offset = 0;
    int32 MaxAlignment = 1;
    for (UProperty* Param : GetProperties())
    {
        const int32 Alignment = Param->GetMinAlignment();
        // Rounds up to the alignment: offset 5 with alignment 4 becomes 8.
        Offset = (Offset + Alignment - 1) / Alignment * Alignment;
        Param->SetOffset(Offset);
        Offset += Param->GetElementSize();
        MaxAlignment = Alignment > MaxAlignment ? Alignment : MaxAlignment;
    }
    NumParms = GetProperties().Num();
    // Rounded to the strictest alignment, so 9 bytes with alignment 4 take 12.
    ParmsSize = (Offset + MaxAlignment - 1) / MaxAlignment * MaxAlignment;
    SetPropertiesSize(ParmsSize, MaxAlignment);
    UProperty* Return = GetReturnProperty();
    ReturnValueOffset = Return != nullptr ? Return->GetOffset() : INDEX_NONE;
}
