/*
 * Builds the plain page's class on request, with ABP_MasterPage_C as its parent.
 */
#include "content/BP_PagePlain.h"

#include "content/ContentClass.h"

UClass* ABP_PagePlain_C::StaticClass()
{
    return GetContentClass<ABP_PagePlain_C, ABP_MasterPage_C>("/Game/Sample/BP_PagePlain", "BP_PagePlain_C");
}
