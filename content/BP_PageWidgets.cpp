/*
 * Assigns one widget class to both faces of a page in its constructor and builds the page's own
 * class on request.
 */
#include "content/BP_PageWidgets.h"

#include "content/ContentClass.h"
#include "content/Widget_SamplePage.h"

ABP_PageWidgets_C::ABP_PageWidgets_C(const FObjectInitializer& Initializer) : ABP_MasterPage_C(Initializer)
{
    Widget_Front = UWidget_SamplePage_C::StaticClass();
    Widget_Back = UWidget_SamplePage_C::StaticClass();
}

UClass* ABP_PageWidgets_C::StaticClass()
{
    return GetContentClass<ABP_PageWidgets_C, ABP_MasterPage_C>("/Game/Sample/BP_PageWidgets", "BP_PageWidgets_C");
}
