/*
 * Gives the sample book its page classes in the constructor, so that an instance starts with the
 * same six entries in the same order, the widget page last.
 */
#include "content/BP_BookSample.h"

#include "content/BP_PagePlain.h"
#include "content/BP_PageWidgets.h"
#include "content/ContentClass.h"

ABP_BookSample_C::ABP_BookSample_C(const FObjectInitializer& Initializer) : ABP_MasterBook_C(Initializer)
{
    UClass* Plain = ABP_PagePlain_C::StaticClass();
    Pages = {Plain, Plain, Plain, Plain, Plain, ABP_PageWidgets_C::StaticClass()};
}

UClass* ABP_BookSample_C::StaticClass()
{
    return GetContentClass<ABP_BookSample_C, ABP_MasterBook_C>("/Game/Sample/BP_BookSample", "BP_BookSample_C");
}
