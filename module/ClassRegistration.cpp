/*
 * Announces the four book actor classes to the engine, recording each package before its class;
 * the panel class is not among them.
 */
#include "module/ClassRegistration.h"

void RegisterModuleClass(const FDeferredClassRegistration& Registration)
{
    RegisterDynamicPackage(Registration.PackagePath, Registration.ObjectName);
    RegisterDeferredClass(Registration);
}

void RegisterBookClasses()
{
    for (const FDeferredClassRegistration* Registration :
         {&StackerClassRegistration, &BookClassRegistration, &CapturePageClassRegistration, &PageClassRegistration})
    {
        RegisterModuleClass(*Registration);
    }
}
