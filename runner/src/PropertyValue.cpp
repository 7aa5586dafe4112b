/*
 * Holds one property value in its own heap memory, built and destroyed through the property
 * itself, until it is copied into a container.
 */
#include "Runner/PropertyValue.h"

#include <cstddef>
#include <new>

namespace
{
std::align_val_t AlignmentOf(const UProperty* Property)
{
    const int32 Alignment = Property->GetMinAlignment();
    return std::align_val_t(static_cast<std::size_t>(Alignment > 0 ? Alignment : 1));
}
} // namespace

FPropertyValue::FPropertyValue(const UProperty* InProperty) : Property(InProperty)
{
    const int32 Size = Property->GetElementSize();
    Data = ::operator new(static_cast<std::size_t>(Size > 0 ? Size : 1), AlignmentOf(Property));
    Property->InitializeValue(Data);
}

FPropertyValue::~FPropertyValue()
{
    // The value goes before its memory, and the delete must be given the same alignment as the
    // allocation.
    Property->DestroyValue(Data);
    ::operator delete(Data, AlignmentOf(Property));
}

void FPropertyValue::CopyIntoContainer(void* Container) const
{
    Property->CopyValue(Property->ContainerPtrToValuePtr<void>(Container), Data);
}
