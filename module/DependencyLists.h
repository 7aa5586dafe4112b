#pragma once

#include "Object/ClassDependencies.h"

// Each class's two dependency-list providers. The used-asset provider gives one record per asset
// the class takes by position from its used-asset list, in that order; the dependency-list
// provider gives those records first, then the class's further records. Every request builds the
// list anew from the dependency table.
struct FClassDependencyProviders
{
    const char* PackagePath;
    FDependencyListProvider UsedAssets;
    FDependencyListProvider Dependencies;
};

extern const FClassDependencyProviders StackerDependencies;
extern const FClassDependencyProviders BookDependencies;
extern const FClassDependencyProviders CapturePageDependencies;
extern const FClassDependencyProviders PageDependencies;
extern const FClassDependencyProviders PanelDependencies;

// Hands the engine the class's dependency-list provider under its package path.
void RegisterDependencyList(const FClassDependencyProviders& Providers);
