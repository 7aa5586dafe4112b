#include "module/ClassRegistration.h"

void RegisterBookClasses()
{
    for (const FDeferredClassRegistration* Registration : {&BookClassRegistration, &PageClassRegistration})
    {
        RegisterDynamicPackage(Registration->PackagePath, Registration->ObjectName);
        RegisterDeferredClass(*Registration);
    }
}
