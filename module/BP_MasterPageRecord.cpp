// BP_MasterPage_C as the engine sees it: its class object, its reflection record, its class data
// and its start-up registration.

#include "module/ClassData.h"
#include "module/ClassRegistration.h"
#include "module/DependencyLists.h"
#include "module/ReflectionFlags.h"

#include "book/BP_MasterBook.h"
#include "book/BP_MasterCapturePage.h"
#include "book/BP_MasterPage.h"

#include "Object/ReflectionBuilder.h"
#include "UI/UserWidget.h"
#include "World/ArrowComponent.h"
#include "World/BoxComponent.h"
#include "World/MaterialInstance.h"
#include "World/MaterialInstanceDynamic.h"
#include "World/Meshes.h"
#include "World/SkeletalMeshComponent.h"

namespace
{
// Same scheme as the other class records: package path, object name, then both joined by a dot.
// The unnamed namespace lets each record file reuse the names Paths, ReferencedEnumerations and
// ReferencedClasses without a clash at link time.
constexpr FModuleClassPaths Paths{"/Game/Velloquint/BP_MasterPage", "BP_MasterPage_C", "/Game/Velloquint/BP_MasterPage.BP_MasterPage_C"};

// Passed by address from StaticClass as the reflection callback for this class. A new function or
// property of the page gets its entry in this record by being added to the chain, with the flags
// that fit its use.
void ReflectPage(UClass* Class)
{
    using APage = ABP_MasterPage_C;
    // Parameter names are matched by position, so SetOrder's list must keep the sequence Order,
    // SpreadValue, Lerp. The flags differ from neighbour to neighbour: Widget_Front and
    // Widget_Back are editable per instance, while BackWidgetReference and FrontWidgetReference
    // take the instanced form of the flags used for the surrounding state, so a property cannot
    // simply copy the line above it.
    ReflectClass<APage>(Class)
        // Functions, in the order of the class's function table.
        .Function<&APage::ReceiveBeginPlay>("ReceiveBeginPlay", FuncEvent)
        .Function<&APage::ReCaptureWidget>("ReCaptureWidget", FuncCallable)
        .Function<&APage::UserConstructionScript>("UserConstructionScript", FuncCallableEvent)
        .Function<&APage::TurnPageForward>("TurnPageForward", FuncCallable)
        .Function<&APage::PageAddedToBook>("PageAddedToBook", FuncCallable, {"BookReference", "PageIndex", "OrderNumber"})
        .Function<&APage::TurnPageBackwards>("TurnPageBackwards", FuncCallable)
        .Function<&APage::LerpPage>("LerpPage", FuncCallable)
        .Function<&APage::SetOrder>("SetOrder", FuncCallable, {"Order", "SpreadValue", "Lerp"})
        .Function<&APage::CreatePageDynamicMaterial>("CreatePageDynamicMaterial", FuncCallable)
        .Function<&APage::DebugSetPageColorTint>("DebugSetPageColorTint", FuncCallable)
        .Function<&APage::PickUpPage>("PickUpPage", FuncCallable, {"Book"})
        .Function<&APage::CreateWidgets>("CreateWidgets", FuncCallable)
        .Function<&APage::DestroyPage>("DestroyPage", FuncCallable)
        // Components.
        .Property<&APage::PageBottomSideArrow>("PageBottomSideArrow", PropComponent)
        .Property<&APage::Root>("Root", PropComponent)
        .Property<&APage::PageCollision>("PageCollision", PropComponent)
        .Property<&APage::PageSkeletonMesh>("PageSkeletonMesh", PropComponent)
        .Property<&APage::PageFrontSideArrow>("PageFrontSideArrow", PropComponent)
        // Settings and state.
        .Property<&APage::PageIndex>("PageIndex", PropDefaultsAdvanced)
        .Property<&APage::BookReference>("BookReference", PropDefaultsAdvanced)
        .Property<&APage::PagePosition>("PagePosition", PropDefaultsAdvanced)
        .Property<&APage::LerpTimer>("LerpTimer", PropDefaultsAdvanced)
        .Property<&APage::LerpCounter>("LerpCounter", PropDefaultsAdvanced)
        .Property<&APage::OrderNumber>("OrderNumber", PropDefaultsAdvanced)
        .Property<&APage::Widget_Front>("Widget_Front", PropInstanceEditable)
        .Property<&APage::Widget_Back>("Widget_Back", PropInstanceEditable)
        .Property<&APage::CapturePageReference>("CapturePageReference", PropDefaultsAdvanced)
        .Property<&APage::WidgetResolution>("WidgetResolution", PropInstanceEditable)
        .Property<&APage::WidgetMipMapSetting>("WidgetMipMapSetting", PropInstanceEditable)
        .Property<&APage::WidgetTextureGroup>("WidgetTextureGroup", PropInstanceEditable)
        .Property<&APage::WidgetFormat>("WidgetFormat", PropInstanceEditable)
        .Property<&APage::PageDynamicMaterial>("PageDynamicMaterial", PropDefaultsAdvanced)
        .Property<&APage::Debug_RandomColorTint>("Debug_RandomColorTint", PropDefaultsAdvanced)
        .Property<&APage::PageMaterial>("PageMaterial", PropInstanceEditable)
        .Property<&APage::BackWidgetReference>("BackWidgetReference", PropInstancedDefaultsAdvanced)
        .Property<&APage::FrontWidgetReference>("FrontWidgetReference", PropInstancedDefaultsAdvanced)
        .Property<&APage::PagePickUpMethod>("PagePickUpMethod", PropInstanceEditable)
        .Property<&APage::PageSpecificIndex>("PageSpecificIndex", PropInstanceEditable)
        .Property<&APage::LockedToBook>("LockedToBook", PropInstanceEditable);
}

// The enumerations the page refers to, by object path, then the classes.
constexpr const char* ReferencedEnumerations[] = {
    "/Game/Velloquint/Data/E_WidgetPageResolution.E_WidgetPageResolution",
    "/Game/Velloquint/Data/E_AddPage.E_AddPage",
};
// Array order is kept: FillClassData appends the two enumerations, then the capture page, then the
// book, four entries in all. The capture page's array names this class's getter in return, so
// holding getters instead of class objects spares both files from needing the other's class during
// initialisation.
UClass* (*const ReferencedClasses[])() = {&ABP_MasterCapturePage_C::StaticClass, &ABP_MasterBook_C::StaticClass};
} // namespace

// Its address also goes into PageClassRegistration, and into the capture page's list of referenced
// classes.
UClass* ABP_MasterPage_C::StaticClass()
{
    // Passes no flags of its own: GetModuleActorClass adds the construction flags shared by the
    // module's actor classes, and AActor provides the superclass through its getter.
    return GetModuleActorClass<ABP_MasterPage_C, AActor>(Paths, &ReflectPage);
}

// Hands over the page's references and used assets; the class receives them by appending, so this
// belongs to a single fill of the class object.
void ABP_MasterPage_C::FillClassData(UDynamicClass* Class)
{
    // The three values initialise the first three members of FActorClassData by position, so they
    // depend on its declaration order. The remaining members keep their defaults:
    // bDefaultSceneRootTemplate is true, so the scene component template is created, and
    // DelegateBindings is empty, so no binding object is.
    FillActorClassData(Class, {ReferencedEnumerations, ReferencedClasses, PageDependencies.UsedAssets});
}

// Constant-initialised, so RegisterBookClasses can read it at any point of start-up. It holds
// pointers to the strings in Paths and to the getter, and creating it builds no class.
constinit const FDeferredClassRegistration PageClassRegistration = MakeClassRegistration(Paths, &ABP_MasterPage_C::StaticClass);
