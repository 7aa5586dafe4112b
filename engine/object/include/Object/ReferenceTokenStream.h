#pragma once

#include "Core/Types.h"

#include <vector>

class UProperty;

// One place in a value that holds object references.
struct FReferenceToken
{
    enum class EKind : uint8
    {
        // An object pointer.
        Object,
        // A TArray of object pointers.
        ObjectArray,
        // A TArray of ElementSize-byte elements that hold references; the NumElementTokens tokens
        // that follow give the places in one element, from its start.
        Array,
    };

    EKind Kind = EKind::Object;
    int32 Offset = 0;
    int32 ElementSize = 0;
    int32 NumElementTokens = 0;
};

// The reference layout of a struct, a class or a parameter block: a flat list of the places that
// hold object references, structures held by value flattened into their container's list. Built once
// from the property records, so the garbage collector walks offsets instead of property objects.
class FReferenceTokenStream
{
public:
    // Adds the places of a property whose container starts BaseOffset bytes into the value.
    void EmitProperty(const UProperty& Property, int32 BaseOffset);
    void Append(const FReferenceTokenStream& Other);

    const FReferenceToken* begin() const { return Tokens.data(); }
    const FReferenceToken* end() const { return Tokens.data() + Tokens.size(); }
    bool IsEmpty() const { return Tokens.empty(); }

private:
    std::vector<FReferenceToken> Tokens;
};
