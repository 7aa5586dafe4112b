/*
 * Sets up a sample book in its constructor, which can change BookCollision because the base
 * constructor has run before it.
 */
#include "content/BP_BookThick.h"

#include "content/BP_PagePlain.h"
#include "content/ContentClass.h"

#include "World/BoxComponent.h"

ABP_BookThick_C::ABP_BookThick_C(const FObjectInitializer& Initializer) : ABP_MasterBook_C(Initializer)
{
    // BoxExtent holds half sizes: 3 gives a depth of 6.
    BookCollision->BoxExtent.X = 3.0f;
    UClass* Plain = ABP_PagePlain_C::StaticClass();
    Pages = {Plain, Plain, Plain};
}

UClass* ABP_BookThick_C::StaticClass()
{
    return GetContentClass<ABP_BookThick_C, ABP_MasterBook_C>("/Game/Sample/BP_BookThick", "BP_BookThick_C");
}
