// Components added from the component templates of a class.

#include "TemplateSettings.h"
#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "World/Actor.h"
#include "World/SceneComponent.h"
#include "World/WorldLog.h"

namespace
{
// The template of that name among the component templates of Class and its bases, nearest first.
const UActorComponent* FindComponentTemplate(const UClass* Class, FName TemplateName)
{
    // A template in a derived class hides one of the same name in a base. Native classes carry no
    // template list here and are passed over without ending the walk.
    for (; Class != nullptr; Class = Class->GetSuperClass())
    {
        const UDynamicClass* Dynamic = Cast<UDynamicClass>(Class);
        if (Dynamic == nullptr)
        {
            continue;
        }
        for (UObject* Template : Dynamic->ComponentTemplates)
        {
            if (Template != nullptr && Template->GetFName() == TemplateName)
            {
                // The first name match ends the search, even when the cast gives null because the
                // object is no actor component.
                return Cast<UActorComponent>(Template);
            }
        }
    }
    return nullptr;
}
} // namespace

UActorComponent* AActor::AddComponent(FName TemplateName, bool bManualAttachment, const FTransform& RelativeTransform,
                                      const UObject* ComponentTemplateContext)
{
    if (IsPendingKill())
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("AddComponent: %s is destroyed; no component added", GetPathName().c_str()));
        return nullptr;
    }
    // The context object supplies only its class for the lookup; the new component still belongs
    // to this actor.
    const UClass* ContextClass = ComponentTemplateContext != nullptr ? ComponentTemplateContext->GetClass() : GetClass();
    const UActorComponent* Template = FindComponentTemplate(ContextClass, TemplateName);
    if (Template == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("AddComponent: %s has no component template named %s; no component added", ContextClass->GetName().c_str(),
                          TemplateName.ToString().c_str()));
        return nullptr;
    }
    // Created with the template's own class, so a derived component type is kept although the
    // pointer is to the base.
    UActorComponent* Component = NewObject<UActorComponent>(this, Template->GetClass());
    if (Component == nullptr)
    {
        return nullptr;
    }
    CopyTemplateSettings(*Component, *Template);
    Component->CreationMethod = EComponentCreationMethod::UserConstructionScript;
    if (USceneComponent* SceneComponent = Cast<USceneComponent>(Component))
    {
        SceneComponent->SetRelativeTransform(RelativeTransform);
        // Without a root component, or with manual attachment, the component stays unattached and
        // is still registered.
        if (!bManualAttachment && RootComponent != nullptr)
        {
            // KeepRelative leaves the transform set just above unchanged, so it now counts as an
            // offset from the root.
            SceneComponent->K2_AttachToComponent(RootComponent, NAME_None, EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative,
                                                 EAttachmentRule::KeepRelative, false);
        }
    }
    // Registration comes last, once settings, creation method, transform and attachment are all in
    // place.
    Component->RegisterComponent();
    return Component;
}
