/*
 * Flattens a property into tokens that say where object references lie inside a value. Structs
 * dissolve into their members' tokens, arrays of objects get one token, and other arrays get a
 * header followed by the tokens of one element. Properties without references add nothing.
 */
#include "Object/ReferenceTokenStream.h"

#include "Object/Property.h"
#include "Object/ScriptStruct.h"

void FReferenceTokenStream::EmitProperty(const UProperty& Property, int32 BaseOffset)
{
    // Offsets add up through nested structs: a member at 8 in a struct at 16 gets 24.
    const int32 Offset = BaseOffset + Property.GetOffset();
    if (Property.IsA<UObjectProperty>())
    {
        Tokens.push_back({.Kind = FReferenceToken::EKind::Object, .Offset = Offset});
    }
    else if (const UArrayProperty* Array = Cast<UArrayProperty>(&Property))
    {
        if (Array->Inner->IsA<UObjectProperty>())
        {
            Tokens.push_back({.Kind = FReferenceToken::EKind::ObjectArray, .Offset = Offset});
            return;
        }
        // Element tokens start from 0 because they are relative to each element, not to the
        // container.
        FReferenceTokenStream Element;
        Element.EmitProperty(*Array->Inner, 0);
        if (!Element.IsEmpty())
        {
            // The count covers nested tokens too: if the element is itself an array of structs
            // with two object members, it is 3.
            Tokens.push_back({.Kind = FReferenceToken::EKind::Array,
                              .Offset = Offset,
                              .ElementSize = Array->Inner->GetElementSize(),
                              .NumElementTokens = static_cast<int32>(Element.Tokens.size())});
            Append(Element);
        }
    }
    else if (const UStructProperty* Struct = Cast<UStructProperty>(&Property))
    {
        for (const UStruct* Current = Struct->Struct; Current != nullptr; Current = Current->GetSuperStruct())
        {
            for (const UProperty* Member : Current->GetProperties())
            {
                EmitProperty(*Member, Offset);
            }
        }
    }
}

void FReferenceTokenStream::Append(const FReferenceTokenStream& Other)
{
    Tokens.insert(Tokens.end(), Other.Tokens.begin(), Other.Tokens.end());
}
