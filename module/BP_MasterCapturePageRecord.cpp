// BP_MasterCapturePage_C as the engine sees it: its class object, its reflection record, its class
// data and its start-up registration.

#include "module/ClassData.h"
#include "module/ClassRegistration.h"
#include "module/DependencyLists.h"
#include "module/ReflectionFlags.h"

#include "book/BP_MasterCapturePage.h"
#include "book/BP_MasterPage.h"

#include "Object/ReflectionBuilder.h"
#include "UI/UserWidget.h"
#include "UI/WidgetComponent.h"
#include "World/MaterialInstanceDynamic.h"
#include "World/MaterialInterface.h"
#include "World/SceneCaptureComponent2D.h"
#include "World/TextureRenderTarget2D.h"

namespace
{
// The third string is the package path, a dot and the object name, so a rename has to change the
// three together. StaticClass passes the first two on to GetDynamicClass, while the registration
// at the end carries all three. Being constexpr, they can feed that constant-initialised
// registration.
constexpr FModuleClassPaths Paths{"/Game/Velloquint/BP_MasterCapturePage", "BP_MasterCapturePage_C",
                                  "/Game/Velloquint/BP_MasterCapturePage.BP_MasterCapturePage_C"};

// Not called directly here: StaticClass passes its address to GetModuleActorClass, which hands it
// on as the Reflect field of the class description. The chain ties each C++ member to a name given
// as a string, so renaming a member in C++ leaves the reflected name as it was until the string is
// changed too.
void ReflectCapturePage(UClass* Class)
{
    using ACapture = ABP_MasterCapturePage_C;
    // ParamFlags names a parameter but no function, so it has to stand right behind the function
    // it qualifies: CreateCapture and SetWidgets both have a WidgetFront, and the place in the
    // chain is what tells them apart. The name lists are bare strings as well, tied to their
    // parameters by position.
    ReflectClass<ACapture>(Class)
        // Functions, in the order of the class's function table.
        .Function<&ACapture::RecapturePage>("RecapturePage", FuncCallable)
        .Function<&ACapture::SetTextures>("SetTextures", FuncCallable, {"MaskTexture"})
        .Function<&ACapture::SetRenderTextureSettings>("SetRenderTextureSettings", FuncCallable,
                                                       {"TextureResolution", "MipMapSettings", "TextureGroup", "Format"})
        .Function<&ACapture::StartWidgetCapture>("StartWidgetCapture", FuncCallable)
        .Function<&ACapture::CreateCapture>("CreateCapture", FuncCallable, {"ParentPage", "WidgetFront", "WidgetBack"})
        .ParamFlags("WidgetFront", ParamInstanced)
        .ParamFlags("WidgetBack", ParamInstanced)
        .Function<&ACapture::StopWidgetCapture>("StopWidgetCapture", FuncCallable)
        .Function<&ACapture::CreateDynamicMaterial>("CreateDynamicMaterial", FuncCallable)
        .Function<&ACapture::CreateRenderTarget2D>("CreateRenderTarget2D", FuncCallable)
        .Function<&ACapture::SetWidgets>("SetWidgets", FuncCallable, {"WidgetFront", "WidgetBack"})
        .ParamFlags("WidgetFront", ParamInstanced)
        .ParamFlags("WidgetBack", ParamInstanced)
        .Function<&ACapture::SetCaptureTextures>("SetCaptureTextures", FuncCallable, {"PageTexture"})
        // Components.
        .Property<&ACapture::DefaultSceneRoot>("DefaultSceneRoot", PropComponent)
        .Property<&ACapture::CapturePage>("CapturePage", PropComponent)
        .Property<&ACapture::PageWidgetIndex0>("PageWidgetIndex0", PropComponent)
        .Property<&ACapture::PageWidgetIndex1>("PageWidgetIndex1", PropComponent)
        // Settings and state.
        .Property<&ACapture::PageRenderTarget>("PageRenderTarget", PropDefaults)
        .Property<&ACapture::ParentPage>("ParentPage", PropDefaults)
        .Property<&ACapture::TextureResolution>("TextureResolution", PropDefaults)
        .Property<&ACapture::MipMapSettings>("MipMapSettings", PropDefaults)
        .Property<&ACapture::TextureGroupSetting>("TextureGroupSetting", PropDefaults)
        .Property<&ACapture::Format>("Format", PropDefaults)
        .Property<&ACapture::DynamicMaterial>("DynamicMaterial", PropDefaults)
        .Property<&ACapture::PageTexture>("PageTexture", PropDefaults)
        .Property<&ACapture::Timer_CaptureWidget>("Timer_CaptureWidget", PropDefaults)
        .Property<&ACapture::WidgetCaptureTimer>("WidgetCaptureTimer", PropDefaults)
        // The arguments of the last calls.
        .Property<&ACapture::K2Node_CustomEvent_ParentPage>("K2Node_CustomEvent_ParentPage", PropTemporary)
        .Property<&ACapture::K2Node_CustomEvent_WidgetFront>("K2Node_CustomEvent_WidgetFront", PropTemporaryInstanced)
        .Property<&ACapture::K2Node_CustomEvent_WidgetBack>("K2Node_CustomEvent_WidgetBack", PropTemporaryInstanced)
        .Property<&ACapture::K2Node_CustomEvent_TextureResolution>("K2Node_CustomEvent_TextureResolution", PropTemporary)
        .Property<&ACapture::K2Node_CustomEvent_MipMapSettings>("K2Node_CustomEvent_MipMapSettings", PropTemporary)
        .Property<&ACapture::K2Node_CustomEvent_TextureGroup>("K2Node_CustomEvent_TextureGroup", PropTemporary)
        .Property<&ACapture::K2Node_CustomEvent_Format>("K2Node_CustomEvent_Format", PropTemporary)
        .Property<&ACapture::K2Node_CustomEvent_MaskTexture>("K2Node_CustomEvent_MaskTexture", PropTemporary);
}

// The enumeration the capture actor refers to, by object path, then the class.
constexpr const char* ReferencedEnumerations[] = {
    "/Game/Velloquint/Data/E_WidgetPageResolution.E_WidgetPageResolution",
};
// Holds getters rather than class objects, so initialising the array builds no class;
// AddReferencedTypes calls them later. This matters because the reference is mutual: the page's
// own array names this class's getter in turn.
UClass* (*const ReferencedClasses[])() = {&ABP_MasterPage_C::StaticClass};
} // namespace

// Serves ordinary callers and, through the registration below, the engine as both getter and
// construct operation.
UClass* ABP_MasterCapturePage_C::StaticClass()
{
    return GetModuleActorClass<ABP_MasterCapturePage_C, AActor>(Paths, &ReflectCapturePage);
}

// Appends two referenced types to the class, the enumeration first and then the page class.
// DelegateBindings is not named, so it keeps its empty default and no delegate binding object is
// created. The template flag has to be cleared explicitly because its default is true; the
// reflected DefaultSceneRoot property does not depend on it.
void ABP_MasterCapturePage_C::FillClassData(UDynamicClass* Class)
{
    // Unlike the book and the page, the class holds no component template.
    FillActorClassData(Class, {.ReferencedEnumerations = ReferencedEnumerations,
                               .ReferencedClasses = ReferencedClasses,
                               .UsedAssetProvider = CapturePageDependencies.UsedAssets,
                               .bDefaultSceneRootTemplate = false});
}

// constinit makes the compiler reject an initialiser that would have to run at start-up, so the
// record is complete before any dynamic initialisation, whichever source file that belongs to.
// Storing the getter's address does not call it. The extern declaration in
// module/ClassRegistration.h gives this const object external linkage, which RegisterBookClasses
// needs to take its address.
constinit const FDeferredClassRegistration CapturePageClassRegistration =
    MakeClassRegistration(Paths, &ABP_MasterCapturePage_C::StaticClass);
