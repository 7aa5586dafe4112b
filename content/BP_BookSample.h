#pragma once

#include "book/BP_MasterBook.h"

// A sample book: five plain pages and one with widget faces.
class ABP_BookSample_C : public ABP_MasterBook_C
{
public:
    explicit ABP_BookSample_C(const FObjectInitializer& Initializer);
    static UClass* StaticClass();
};
