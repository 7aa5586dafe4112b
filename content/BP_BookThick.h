#pragma once

#include "book/BP_MasterBook.h"

// A sample book half as thick again as the others (a collision box 6 units deep) with three plain
// pages.
class ABP_BookThick_C : public ABP_MasterBook_C
{
public:
    explicit ABP_BookThick_C(const FObjectInitializer& Initializer);
    static UClass* StaticClass();
};
