#include "module/ClassRegistration.h"

void RegisterBookClasses()
{
    for (const FDeferredClassRegistration* Registration :
         {&StackerClassRegistration, &BookClassRegistration, &CapturePageClassRegistration, &PageClassRegistration})
    {
        RegisterDynamicPackage(Registration->PackagePath, Registration->ObjectName);
        RegisterDeferredClass(*Registration);
    }
}
