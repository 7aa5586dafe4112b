#pragma once

#include "book/BP_MasterPage.h"

// A page that shows the sample page widget on both faces.
class ABP_PageWidgets_C : public ABP_MasterPage_C
{
public:
    explicit ABP_PageWidgets_C(const FObjectInitializer& Initializer);
    static UClass* StaticClass();
};
