/*
 * Writes onto a class object what the class refers to, uses and owns as templates. The actor
 * variant first runs the steps common to all classes, then adds the optional scene component
 * template and delegate bindings. Entries are appended without clearing or checking for
 * duplicates, so filling the same class twice would list its types twice.
 */
#include "module/ClassData.h"

#include "Object/Class.h"
#include "Object/Enum.h"
#include "Object/ObjectGlobals.h"
#include "World/ComponentDelegateBinding.h"
#include "World/SceneComponent.h"

namespace
{
void AddReferencedTypes(UDynamicClass* Class, const FClassReferenceData& Data)
{
    for (const char* Path : Data.ReferencedEnumerations)
    {
        Class->ReferencedConvertedFields.Add(LoadObject<UEnum>(Path));
    }
    for (UClass* (*Getter)() : Data.ReferencedClasses)
    {
        // The getter may build the referenced class here, on its first request.
        Class->ReferencedConvertedFields.Add(Getter());
    }
}

void AddDefaultSceneRootTemplate(UDynamicClass* Class)
{
    // The class is the template's outer, and RF_ArchetypeObject marks the component as a pattern
    // for others rather than a live one.
    USceneComponent* Template = NewObject<USceneComponent>(Class, USceneComponent::StaticClass(), FName("DefaultSceneRoot_GEN_VARIABLE"),
                                                           RF_Public | RF_ArchetypeObject);
    Template->bCanEverAffectNavigation = false;
    Class->ComponentTemplates.Add(Template);
}

void AddComponentDelegateBinding(UDynamicClass* Class, std::span<const FComponentDelegateBindingRecord> Records)
{
    UComponentDelegateBinding* Binding = NewObject<UComponentDelegateBinding>(Class, FName("ComponentDelegateBinding_1"));
    for (const FComponentDelegateBindingRecord& Record : Records)
    {
        Binding->ComponentDelegateBindings.Add({FName(Record.ComponentName), FName(Record.DelegateName), FName(Record.FunctionName)});
    }
    Class->DynamicBindingObjects.Add(Binding);
}
} // namespace

void FillClassReferenceData(UDynamicClass* Class, const FClassReferenceData& Data)
{
    ENGINE_CHECK(Class != nullptr);
    Class->AssembleReferenceTokenStream();
    AddReferencedTypes(Class, Data);
    FillUsedAssetsFromProvider(Class, Data.UsedAssetProvider);
}

void FillActorClassData(UDynamicClass* Class, const FActorClassData& Data)
{
    FillClassReferenceData(Class, {Data.ReferencedEnumerations, Data.ReferencedClasses, Data.UsedAssetProvider});
    if (Data.bDefaultSceneRootTemplate)
    {
        AddDefaultSceneRootTemplate(Class);
    }
    // Checked here because AddComponentDelegateBinding creates its object even for an empty list.
    if (!Data.DelegateBindings.empty())
    {
        AddComponentDelegateBinding(Class, Data.DelegateBindings);
    }
}
