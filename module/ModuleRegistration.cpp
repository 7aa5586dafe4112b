// The module's start-up registration. Everything is recorded during static initialisation, in this
// translation unit so that the order below is the order the engine sees; nothing is built here.

#include "module/ClassRegistration.h"
#include "module/EnumerationOperations.h"

#include "Object/ModuleManager.h"

namespace
{
FStaticallyLinkedModuleRegistrant<FDefaultModuleImpl> ModuleRegistrant("NativizedAssets");

const bool TypesRegistered = [] {
    RegisterBookClasses();
    RegisterBookEnumerations();
    return true;
}();
} // namespace
