// The module's start-up registration. Everything is recorded during static initialisation, in this
// translation unit so that the order below is the order the engine sees; nothing is built here but
// the dependency table.

#include "module/ClassRegistration.h"
#include "module/DependencyLists.h"
#include "module/DependencyTable.h"
#include "module/EnumerationOperations.h"

#include "Object/ModuleManager.h"

namespace
{
const bool ActorDependencyListsRegistered = [] {
    for (const FClassDependencyProviders* Providers : {&StackerDependencies, &BookDependencies, &CapturePageDependencies, &PageDependencies})
    {
        RegisterDependencyList(*Providers);
    }
    return true;
}();

FStaticallyLinkedModuleRegistrant<FDefaultModuleImpl> ModuleRegistrant("NativizedAssets");

const bool TypesRegistered = [] {
    BuildDependencyTable();
    RegisterDependencyList(PanelDependencies);
    RegisterBookClasses();
    RegisterBookEnumerations();
    RegisterModuleClass(PanelClassRegistration);
    return true;
}();
} // namespace
