#pragma once

#include "Object/Property.h"

// A value of one property's type held apart from any container: a script's value is read into one
// of these first, so that a line that fails part-way leaves its target untouched.
class FPropertyValue
{
public:
    explicit FPropertyValue(const UProperty* InProperty);
    ~FPropertyValue();
    FPropertyValue(const FPropertyValue&) = delete;
    FPropertyValue& operator=(const FPropertyValue&) = delete;

    const UProperty* GetProperty() const { return Property; }
    void* GetData() { return Data; }
    const void* GetData() const { return Data; }

    // Copies the value into the property's place inside Container.
    void CopyIntoContainer(void* Container) const;

private:
    const UProperty* Property;
    void* Data;
};
