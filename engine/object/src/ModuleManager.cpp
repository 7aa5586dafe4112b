/*
 * Maps module names to their initializers and to the modules made from them. Registration only
 * stores the initializer; LoadModule creates and starts the module on the first request, and later
 * requests get the same instance. Unloading destroys the instances but keeps the entries, so a
 * module can be loaded again.
 */
#include "Object/ModuleManager.h"

#include "Object/ObjectLog.h"

FModuleManager& FModuleManager::Get()
{
    // Never destroyed: modules register during static initialisation, from any translation unit.
    static FModuleManager* Manager = new FModuleManager();
    return *Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName ModuleName, FInitializeModuleFunc Initializer)
{
    Modules[ModuleName].Initializer = std::move(Initializer);
}

bool FModuleManager::IsModuleRegistered(FName ModuleName) const
{
    return Modules.contains(ModuleName);
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
    const auto Found = Modules.find(ModuleName);
    if (Found == Modules.end())
    {
        LogMessage(LogObject, ELogVerbosity::Error, Printf("LoadModule: no module named %s", ModuleName.ToString().c_str()));
        return nullptr;
    }
    FModuleInfo& Info = Found->second;
    if (Info.Module == nullptr)
    {
        Info.Module = Info.Initializer();
        // The module is already stored when its startup runs, so a lookup of it made during
        // startup finds it instead of creating a second one.
        Info.Module->StartupModule();
    }
    return Info.Module.get();
}

bool FModuleManager::IsModuleLoaded(FName ModuleName) const
{
    return GetModule(ModuleName) != nullptr;
}

// Null both for an unknown name and for a module that is registered but not loaded.
IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
    const auto Found = Modules.find(ModuleName);
    return Found != Modules.end() ? Found->second.Module.get() : nullptr;
}

void FModuleManager::UnloadModules()
{
    for (auto& Entry : Modules)
    {
        if (Entry.second.Module != nullptr)
        {
            Entry.second.Module->PreUnloadCallback();
            Entry.second.Module->ShutdownModule();
            Entry.second.Module.reset();
        }
    }
}
