#pragma once

#include "book/BP_MasterPage.h"

// A plain textured page: no widget on either face.
class ABP_PagePlain_C : public ABP_MasterPage_C
{
public:
    using ABP_MasterPage_C::ABP_MasterPage_C;
    static UClass* StaticClass();
};
