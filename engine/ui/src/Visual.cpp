/*
 * Registers the abstract base of widgets, which exposes no reflected members.
 */
#include "UI/Visual.h"

#include "UMGClass.h"

UClass* UVisual::StaticClass()
{
    return GetUMGClass<UVisual, UObject>("Visual", nullptr, CLASS_Abstract);
}
