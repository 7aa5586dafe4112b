// Every class of the sample content. A new one adds its line here.

#include "content/SampleClasses.h"

#include "content/BP_BookSample.h"
#include "content/BP_BookThick.h"
#include "content/BP_PagePlain.h"
#include "content/BP_PageWidgets.h"
#include "content/Widget_Book_PageInfo.h"
#include "content/Widget_Book_QueIndex.h"
#include "content/Widget_SamplePage.h"

namespace
{
// A class stands before those whose constructors ask for it: the page widget before
// ABP_PageWidgets_C, and both page classes before the books.
constexpr FSampleClassGetter SampleClasses[] = {
    &UWidget_Book_PageInfo_C::StaticClass,
    &UWidget_Book_QueIndex_C::StaticClass,
    &UWidget_SamplePage_C::StaticClass,
    &ABP_PagePlain_C::StaticClass,
    &ABP_PageWidgets_C::StaticClass,
    &ABP_BookSample_C::StaticClass,
    &ABP_BookThick_C::StaticClass,
};
} // namespace

std::span<const FSampleClassGetter> GetSampleClasses()
{
    // The span refers to a static array, so it stays valid for the whole program.
    return SampleClasses;
}
