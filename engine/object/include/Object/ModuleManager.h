#pragma once

#include "Core/Name.h"
#include "Object/DeferredRegistration.h"

#include <functional>
#include <memory>
#include <unordered_map>

// A loaded module of the program.
class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;

    virtual void StartupModule() {}
    virtual void ShutdownModule() {}
    virtual void PreUnloadCallback() {}
    virtual void PostLoadCallback() {}
    virtual bool SupportsDynamicReloading() { return true; }
    virtual bool SupportsAutomaticShutdown() { return true; }
    virtual bool IsGameModule() const { return false; }
};

// A module that adds no behaviour of its own.
class FDefaultModuleImpl : public IModuleInterface
{
};

class FModuleManager
{
public:
    using FInitializeModuleFunc = std::function<std::unique_ptr<IModuleInterface>()>;

    static FModuleManager& Get();

    // Statically linked modules register their name and initializer during static initialisation.
    void RegisterStaticallyLinkedModule(FName ModuleName, FInitializeModuleFunc Initializer);
    bool IsModuleRegistered(FName ModuleName) const;

    // Creates the module object through its initializer and starts it, once; an unknown name is
    // logged and gives null.
    IModuleInterface* LoadModule(FName ModuleName);
    bool IsModuleLoaded(FName ModuleName) const;
    IModuleInterface* GetModule(FName ModuleName) const;
    // Shuts every loaded module down and forgets it; registrations stay.
    void UnloadModules();

private:
    struct FModuleInfo
    {
        FInitializeModuleFunc Initializer;
        std::unique_ptr<IModuleInterface> Module;
    };
    std::unordered_map<FName, FModuleInfo> Modules;
};

// Registers ModuleClass under a name at static initialisation; its initializer is bound to this
// registrant and creates one ModuleClass object when the module is loaded.
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
    explicit FStaticallyLinkedModuleRegistrant(const char* ModuleName)
    {
        FModuleManager::Get().RegisterStaticallyLinkedModule(FName(ModuleName), [this] { return InitializeModule(); });
        ObjectPrivate::RecordStartupRegistration(EStartupRegistration::Module, ModuleName);
    }
    FStaticallyLinkedModuleRegistrant(const FStaticallyLinkedModuleRegistrant&) = delete;
    FStaticallyLinkedModuleRegistrant& operator=(const FStaticallyLinkedModuleRegistrant&) = delete;

    std::unique_ptr<IModuleInterface> InitializeModule() { return std::make_unique<ModuleClass>(); }
};
