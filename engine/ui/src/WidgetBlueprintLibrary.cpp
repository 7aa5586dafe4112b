/*
 * Lets scripts create a user widget from a class chosen at run time. Create checks the class, then
 * the world, and hands back a widget that has already been initialized, or null.
 */
#include "UI/WidgetBlueprintLibrary.h"

#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "Object/ReflectionBuilder.h"
#include "UI/UILog.h"
#include "UI/UserWidget.h"
#include "UMGClass.h"
#include "World/BlueprintFunctionLibrary.h"
#include "World/World.h"

UUserWidget* UWidgetBlueprintLibrary::Create(UObject* WorldContextObject, UClass* WidgetType, UObject* /*OwningPlayer*/)
{
    // No class gives null silently, while a wrong class or a missing world also logs a warning.
    if (WidgetType == nullptr)
    {
        return nullptr;
    }
    // NewObject below returns the object as a UUserWidget, so other classes must be turned away
    // first.
    if (!WidgetType->IsChildOf(UUserWidget::StaticClass()))
    {
        LogMessage(LogUMG, ELogVerbosity::Warning,
                   Printf("WidgetBlueprintLibrary::Create: %s is not a user widget class", WidgetType->GetPathName().c_str()));
        return nullptr;
    }
    UWorld* World = GetWorldFromContextObject(WorldContextObject);
    if (!IsValid(World))
    {
        LogMessage(LogUMG, ELogVerbosity::Warning,
                   Printf("WidgetBlueprintLibrary::Create: there is no world to create a %s in", WidgetType->GetName().c_str()));
        return nullptr;
    }
    // The world becomes the widget's outer; the owning player plays no part.
    UUserWidget* Widget = NewObject<UUserWidget>(World, WidgetType);
    if (Widget != nullptr)
    {
        // Initialize provides the widget tree, so the caller can add the widget to a viewport or
        // panel right away.
        Widget->Initialize();
    }
    return Widget;
}

namespace
{
void ReflectWidgetBlueprintLibrary(UClass* Class)
{
    ReflectClass<UWidgetBlueprintLibrary>(Class).Function<&UWidgetBlueprintLibrary::Create>(
        "Create", FlagPatterns::Callable | FUNC_Final, {"WorldContextObject", "WidgetType", "OwningPlayer"});
}
} // namespace

UClass* UWidgetBlueprintLibrary::StaticClass()
{
    return GetUMGClass<UWidgetBlueprintLibrary, UBlueprintFunctionLibrary>("WidgetBlueprintLibrary", &ReflectWidgetBlueprintLibrary);
}
