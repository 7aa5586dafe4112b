/*
 * Runs the listed class getters to build the content classes, then has the assets made; the
 * package names come from the same getters.
 */
#include "content/SampleContent.h"

#include "content/SampleAssets.h"
#include "content/SampleClasses.h"

#include "Object/Class.h"
#include "Object/Package.h"

void LoadSampleContent()
{
    for (const FSampleClassGetter StaticClass : GetSampleClasses())
    {
        // The result is dropped: the call is made to build the class.
        StaticClass();
    }
    CreateSampleAssets();
}

TArray<FString> GetSampleClassPackages()
{
    TArray<FString> Packages;
    for (const FSampleClassGetter StaticClass : GetSampleClasses())
    {
        Packages.Add(StaticClass()->GetOutermost()->GetName());
    }
    return Packages;
}
