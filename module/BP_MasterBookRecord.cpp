// BP_MasterBook_C as the engine sees it: its class object, its reflection record, its class data
// and its start-up registration.

#include "module/ClassData.h"
#include "module/ClassRegistration.h"
#include "module/DependencyLists.h"
#include "module/ReflectionFlags.h"

#include "book/BP_MasterBook.h"
#include "book/BP_MasterPage.h"
#include "debug_overlay/Widget_Book_Debug.h"

#include "Object/ReflectionBuilder.h"
#include "UI/UserWidget.h"
#include "World/AnimationAsset.h"
#include "World/ArrowComponent.h"
#include "World/BoxComponent.h"
#include "World/MaterialInstance.h"
#include "World/Meshes.h"
#include "World/SkeletalMeshComponent.h"
#include "World/SphereComponent.h"
#include "World/StaticMeshComponent.h"

namespace
{
// The three strings must agree: the object path is the package path, a dot and the class name,
// here "/Game/Velloquint/BP_MasterBook" and "BP_MasterBook_C". StaticClass and the registration at
// the end share this record, so the class is made and registered under the same names. It is
// constexpr because the constinit registration is built from it and needs a value known to the
// compiler. The enumeration paths further down are separate strings and do not follow a change
// made here.
constexpr FModuleClassPaths Paths{"/Game/Velloquint/BP_MasterBook", "BP_MasterBook_C", "/Game/Velloquint/BP_MasterBook.BP_MasterBook_C"};

// Describes the book to the engine in one chain of builder calls; StaticClass passes its address
// on, and nothing in this record calls it directly. Each entry pairs a pointer to a C++ member
// with the name the engine knows it by. The two may differ: the member GetPageAddedToQueue is
// registered as "GetPageAddedToQueue?", since a question mark cannot stand in a C++ name. Renaming
// a member without its entry fails to compile, but a changed string compiles and only shows when
// something looks the old name up.
void ReflectBook(UClass* Class)
{
    using ABook = ABP_MasterBook_C;
    // ParamFlags belongs to the Function entry before it, so the two must move together. The
    // begin-overlap handler, for example, lists six parameter names and is followed by three
    // ParamFlags calls, for OverlappedComponent, OtherComp and SweepResult; the end-overlap
    // handler lists four and has two. The name lists follow the parameters' order. Some strings
    // here are repeated elsewhere and have to match letter for letter: the two handler names and
    // the component name "SpawnRadius" appear again in DelegateBindings, and the queue and cover
    // timers look up their functions by name.
    ReflectClass<ABook>(Class)
        // Functions, in the order of the class's function table.
        .Function<&ABook::ResetStart>("ResetStart", FuncCallable)
        .Function<&ABook::ResetEnd>("ResetEnd", FuncCallable)
        .Function<&ABook::RemovePages>("RemovePages", FuncCallable)
        // The trigger sphere's overlaps reach these two through the class's delegate binding.
        .Function<&ABook::BndEvt__Sphere_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature>(
            "BndEvt__Sphere_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature", FuncBoundEvent,
            {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex"})
        .ParamFlags("OverlappedComponent", ParamInstanced)
        .ParamFlags("OtherComp", ParamInstanced)
        .Function<&ABook::BndEvt__Sphere_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature>(
            "BndEvt__Sphere_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature", FuncBoundEventOut,
            {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult"})
        .ParamFlags("OverlappedComponent", ParamInstanced)
        .ParamFlags("OtherComp", ParamInstanced)
        .ParamFlags("SweepResult", ParamContainsInstanced)
        .Function<&ABook::ReceiveBeginPlay>("ReceiveBeginPlay", FuncEvent)
        .Function<&ABook::SpawnPages>("SpawnPages", FuncCallable)
        .Function<&ABook::UserConstructionScript>("UserConstructionScript", FuncCallableEvent)
        .Function<&ABook::AddPageToBook>("AddPageToBook", FuncCallableOut, {"AddPageMethod?", "Page", "IsPagePickedUp?", "SpecificIndex?"})
        .Function<&ABook::GoToNextPage>("GoToNextPage", FuncCallable)
        .Function<&ABook::GoToPreviousPage>("GoToPreviousPage", FuncCallable)
        .Function<&ABook::PickUpBook>("PickUpBook", FuncCallable, {"SceneComponent"})
        .ParamFlags("SceneComponent", ParamInstanced)
        .Function<&ABook::FindFreePageSlot>("FindFreePageSlot", FuncPure, {"FoundFreeSlot?", "Index"})
        .Function<&ABook::FindNextIndex>("FindNextIndex", FuncPure, {"CurrentIndexFound", "CurrentIndex"})
        .Function<&ABook::FindPreviousIndex>("FindPreviousIndex", FuncPure, {"PreviousIndexFound", "CurrentIndex"})
        .Function<&ABook::SetPageQueueAdded>("SetPageQueueAdded", FuncCallable, {"Index", "AddToQueue"})
        .Function<&ABook::AddToForwardQueue>("AddToForwardQueue", FuncCallable, {"Index"})
        .ParamFlags("Index", CPF_ConstParm)
        .Function<&ABook::AddToBackwardQueue>("AddToBackwardQueue", FuncCallable, {"Index"})
        .ParamFlags("Index", CPF_ConstParm)
        // The queue timers find these two by name.
        .Function<&ABook::PlayQueueForward>("PlayQueueForward", FuncCallable)
        .Function<&ABook::PlayQueueBackwards>("PlayQueueBackwards", FuncCallable)
        .Function<&ABook::ClearQueueForwards>("ClearQueueForwards", FuncCallable)
        .Function<&ABook::ClearQueueBackwards>("ClearQueueBackwards", FuncCallable)
        .Function<&ABook::GetPageAddedToQueue>("GetPageAddedToQueue?", FuncPure, {"Index", "HasBeenAddedToQueue"})
        .Function<&ABook::WidgetDebugUpdate>("WidgetDebugUpdate", FuncCallable)
        .Function<&ABook::FindLastValidPage>("FindLastValidPage?", FuncPure, {"Found?", "Index"})
        .Function<&ABook::FindNumberOfTurnPages>("FindNumberOfTurnPages?", FuncPure, {"StartedTurnedPages", "NotStartedTurnedPages"})
        .Function<&ABook::StackPageOrder>("StackPageOrder", FuncCallable, {"CurrentIndex", "Lerp?"})
        .Function<&ABook::SetPageStartedTurn>("SetPageStartedTurn", FuncCallable, {"Index", "StartedTurn?"})
        .Function<&ABook::GetPageStartTurn>("GetPageStartTurn?", FuncPure, {"Index", "HasBeenTurned"})
        .Function<&ABook::AddWidgetDebug>("AddWidgetDebug", FuncCallable)
        .Function<&ABook::TurnFrontCover>("TurnFrontCover", FuncCallable, {"TurnDirection"})
        .Function<&ABook::TurnBackCover>("TurnBackCover", FuncCallable, {"TurnDirection"})
        .Function<&ABook::CoverTransition>("CoverTransition", FuncCallable, {"CurrentIndex", "Direction"})
        // The cover timer finds it by name.
        .Function<&ABook::LerpCover>("LerpCover", FuncCallable)
        .Function<&ABook::SetCoverLerpSettings>("SetCoverLerpSettings", FuncCallable,
                                                {"CoverClock", "CoverFromPosition", "MaxLerpTo", "CoverTimerUpdate"})
        .Function<&ABook::DropBook>("DropBook", FuncCallableWithDefaults, {"Transform"})
        .Function<&ABook::GoToPageInstantly>("GoToPageInstantly", FuncCallable, {"GoTo", "SpesificIndex"})
        .Function<&ABook::TurnToPage>("TurnToPage", FuncCallable, {"GoTo", "SpesificIndex"})
        .Function<&ABook::RemoveWidgetDebug>("RemoveWidgetDebug", FuncCallable)
        .Function<&ABook::SetBookSize>("SetBookSize", FuncCallable)
        .Function<&ABook::SetBookPhysics>("SetBookPhysics", FuncCallable)
        .Function<&ABook::SetBookVisibility>("SetBookVisibility", FuncCallable, {"BookVisibility", "IndexOnVisible"})
        .Function<&ABook::GetPageFromIndex>("GetPageFromIndex", FuncPure, {"Index", "IsValid?", "Page"})
        .Function<&ABook::GetPageWidget>("GetPageWidget", FuncCallableOut, {"Index", "Side", "Success?", "Widget"})
        .ParamFlags("Widget", ParamInstanced)
        .Function<&ABook::CapturePageWidget>("CapturePageWidget", FuncCallableOut, {"Index", "Success?"})
        .Function<&ABook::IsCurrentPage>("IsCurrentPage", FuncCallableOut, {"PageSide", "CheckIfThisPage", "Success?", "PageIndex"})
        .Function<&ABook::FindPageClassIndex>("FindPageClassIndex", FuncCallableOut, {"Page", "PageFound?", "Index"})
        // Components.
        .Property<&ABook::PagesFake>("PagesFake", PropComponent)
        .Property<&ABook::SpawnRadius>("SpawnRadius", PropComponent)
        .Property<&ABook::Scene>("Scene", PropComponent)
        .Property<&ABook::BookCollision>("BookCollision", PropComponent)
        .Property<&ABook::BottomSideDownArrow>("BottomSideDownArrow", PropComponent)
        .Property<&ABook::FrontPageUpArrow>("FrontPageUpArrow", PropComponent)
        .Property<&ABook::PagesSceneComponent>("PagesSceneComponent", PropComponent)
        .Property<&ABook::CoverSkeletonMesh>("CoverSkeletonMesh", PropComponent)
        // Settings and state.
        .Property<&ABook::PageArray>("PageArray", PropDefaultsAdvanced)
        .Property<&ABook::PageQueueAdded>("PageQueueAdded", PropDefaultsAdvanced)
        .Property<&ABook::TurnQueueForward>("TurnQueueForward", PropDefaultsAdvanced)
        .Property<&ABook::TurnQueueBackwards>("TurnQueueBackwards", PropDefaultsAdvanced)
        .Property<&ABook::Timer_QueueForward>("Timer_QueueForward", PropDefaultsAdvanced)
        .Property<&ABook::Timer_QueueBackward>("Timer_QueueBackward", PropDefaultsAdvanced)
        .Property<&ABook::Widget_Book_Debug>("Widget_Book_Debug", PropInstancedDefaultsAdvanced)
        .Property<&ABook::QueueTimerLoop>("QueueTimerLoop", PropDefaultsAdvanced)
        .Property<&ABook::TotalAmountOfPages>("TotalAmountOfPages", PropDefaultsAdvanced)
        .Property<&ABook::PageStartedTurn>("PageStartedTurn", PropDefaultsAdvanced)
        .Property<&ABook::QueueClock>("QueueClock", PropDefaultsAdvanced)
        .Property<&ABook::QueueDelay>("QueueDelay", PropDefaultsAdvanced)
        .Property<&ABook::BookPageLimit>("BookPageLimit", PropDefaultsAdvanced)
        .Property<&ABook::DebugPrintToScreen>("DebugPrintToScreen", PropInstanceEditable)
        .Property<&ABook::DebugPrintToLog>("DebugPrintToLog", PropInstanceEditable)
        .Property<&ABook::ShowDebugWidget>("ShowDebugWidget", PropInstanceEditable)
        .Property<&ABook::Pages>("Pages", PropInstanceEditable)
        .Property<&ABook::CoverClock>("CoverClock", PropDefaultsAdvanced)
        .Property<&ABook::CoverFromPosition>("CoverFromPosition", PropDefaultsAdvanced)
        .Property<&ABook::CoverToPosition>("CoverToPosition", PropDefaultsAdvanced)
        .Property<&ABook::Timer_Cover>("Timer_Cover", PropDefaultsAdvanced)
        .Property<&ABook::BookPickedUp>("BookPickedUp?", PropDefaultsAdvanced)
        .Property<&ABook::BookSize>("BookSize", PropInstanceEditable)
        .Property<&ABook::BookRandomSize>("BookRandomSize?", PropInstanceEditable)
        .Property<&ABook::BookRandomSizeMin>("BookRandomSizeMin", PropInstanceEditable)
        .Property<&ABook::BookRandomSizeMax>("BookRandomSizeMax", PropInstanceEditable)
        .Property<&ABook::BookPhysics>("BookPhysics", PropInstanceEditable)
        .Property<&ABook::CoverMaterial>("CoverMaterial", PropInstanceEditable)
        .Property<&ABook::BookVisible>("BookVisible?", PropDefaultsAdvanced)
        .Property<&ABook::PagesSpawnState>("PagesSpawnState", PropInstanceEditable)
        .Property<&ABook::PagesSpawnRadius>("PagesSpawnRadius", PropInstanceEditable)
        .Property<&ABook::SpawnRadiusOn>("SpawnRadiusOn?", PropDefaultsAdvanced)
        .Property<&ABook::CanPickUpBook>("CanPickUpBook?", PropDefaultsAdvanced)
        .Property<&ABook::FakePagesMaterial>("FakePagesMaterial", PropInstanceEditable)
        // Intermediate values of the event and loop code.
        .Property<&ABook::Temp_int_Array_Index_Variable>("Temp_int_Array_Index_Variable", PropTemporary)
        .Property<&ABook::Temp_int_Loop_Counter_Variable>("Temp_int_Loop_Counter_Variable", PropTemporary)
        .Property<&ABook::Temp_bool_IsClosed_Variable>("Temp_bool_IsClosed_Variable", PropTemporary)
        .Property<&ABook::Temp_bool_Has_Been_Initd_Variable>("Temp_bool_Has_Been_Initd_Variable", PropTemporary)
        .Property<&ABook::Temp_int_Loop_Counter_Variable_1>("Temp_int_Loop_Counter_Variable_1", PropTemporary)
        .Property<&ABook::Temp_bool_IsClosed_Variable_1>("Temp_bool_IsClosed_Variable_1", PropTemporary)
        .Property<&ABook::Temp_bool_Has_Been_Initd_Variable_1>("Temp_bool_Has_Been_Initd_Variable_1", PropTemporary)
        .Property<&ABook::Temp_int_Array_Index_Variable_1>("Temp_int_Array_Index_Variable_1", PropTemporary)
        .Property<&ABook::CallFunc_Array_Get_Item>("CallFunc_Array_Get_Item", PropTemporary)
        .Property<&ABook::CallFunc_FinishSpawningActor_ReturnValue>("CallFunc_FinishSpawningActor_ReturnValue", PropTemporary)
        .Property<&ABook::K2Node_ComponentBoundEvent_OverlappedComponent_1>("K2Node_ComponentBoundEvent_OverlappedComponent_1",
                                                                            PropTemporaryInstanced)
        .Property<&ABook::K2Node_ComponentBoundEvent_OtherActor_1>("K2Node_ComponentBoundEvent_OtherActor_1", PropTemporary)
        .Property<&ABook::K2Node_ComponentBoundEvent_OtherComp_1>("K2Node_ComponentBoundEvent_OtherComp_1", PropTemporaryInstanced)
        .Property<&ABook::K2Node_ComponentBoundEvent_OtherBodyIndex_1>("K2Node_ComponentBoundEvent_OtherBodyIndex_1", PropTemporary)
        .Property<&ABook::K2Node_ComponentBoundEvent_bFromSweep>("K2Node_ComponentBoundEvent_bFromSweep", PropTemporary)
        .Property<&ABook::K2Node_ComponentBoundEvent_SweepResult>("K2Node_ComponentBoundEvent_SweepResult", PropTemporaryStructInstanced)
        .Property<&ABook::K2Node_ComponentBoundEvent_OverlappedComponent>("K2Node_ComponentBoundEvent_OverlappedComponent",
                                                                          PropTemporaryInstanced)
        .Property<&ABook::K2Node_ComponentBoundEvent_OtherActor>("K2Node_ComponentBoundEvent_OtherActor", PropTemporary)
        .Property<&ABook::K2Node_ComponentBoundEvent_OtherComp>("K2Node_ComponentBoundEvent_OtherComp", PropTemporaryInstanced)
        .Property<&ABook::K2Node_ComponentBoundEvent_OtherBodyIndex>("K2Node_ComponentBoundEvent_OtherBodyIndex", PropTemporary)
        .Property<&ABook::CallFunc_Array_Get_Item_1>("CallFunc_Array_Get_Item_1", PropTemporary)
        .Property<&ABook::K2Node_SwitchEnum_CmpSuccess>("K2Node_SwitchEnum_CmpSuccess", PropTemporary);
}

// The enumerations the book refers to, by object path, then the classes.
constexpr const char* ReferencedEnumerations[] = {
    "/Game/Velloquint/Data/E_Spawn.E_Spawn",
    "/Game/Velloquint/Data/E_PageSide.E_PageSide",
    "/Game/Velloquint/Data/E_BookPhysics.E_BookPhysics",
    "/Game/Velloquint/Data/E_GoToSelection.E_GoToSelection",
    "/Game/Velloquint/Data/E_TurnDirection.E_TurnDirection",
    "/Game/Velloquint/Data/E_AddPage.E_AddPage",
};
// Holds the addresses of the StaticClass functions rather than class objects, so the table is
// filled without building a class, and a class is only asked for when an entry is called. That
// keeps the table free of any order in which source files are initialized, and lets classes refer
// to one another without one having to exist first. The enumerations above are given by path
// instead, as text to be looked up. A further class the book refers to is added here as
// &Type::StaticClass, with its header included above.
UClass* (*const ReferencedClasses[])() = {&ABP_MasterPage_C::StaticClass, &UWidget_Book_Debug_C::StaticClass};

// The trigger sphere's overlaps, bound by name on every instance.
constexpr FComponentDelegateBindingRecord DelegateBindings[] = {
    {"SpawnRadius", "OnComponentEndOverlap",
     "BndEvt__Sphere_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature"},
    {"SpawnRadius", "OnComponentBeginOverlap",
     "BndEvt__Sphere_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature"},
};
} // namespace

// The one way to the book's class object, used from several places: the registration below holds
// its address, and the stacker's record both lists it among its referenced classes and calls it
// while making its book template. The request may therefore come from the stacker before anything
// has asked for the book by itself, so nothing here should rely on the book's own registration
// having been handled first.
UClass* ABP_MasterBook_C::StaticClass()
{
    // The template arguments name the C++ type and its parent class, AActor; the call arguments
    // supply the names and the function that adds the reflected members. ReflectBook is passed,
    // not called, which leaves it to the helper when the members are added. A change of the book's
    // base class has to be made here as well, as the parent is spelled out.
    return GetModuleActorClass<ABP_MasterBook_C, AActor>(Paths, &ReflectBook);
}

// Supplies what the reflection chain does not: the enumerations, classes and assets the book
// refers to, and the bindings of its trigger sphere. Unlike the stacker, the book adds no
// component template of its own after the common step, so the one call is the whole of it. The
// work is done on the class object passed in, and no book instance is touched here.
void ABP_MasterBook_C::FillClassData(UDynamicClass* Class)
{
    // Fields are set by name, and those left out keep their defaults: the book says nothing of
    // bDefaultSceneRootTemplate, which the stacker sets to false, but gives DelegateBindings,
    // which the stacker leaves out. C++ wants the names in the order of their declaration, so a
    // new one cannot be put just anywhere. The three tables passed here are constants that live as
    // long as the program, so they stay valid after the call returns. In DelegateBindings each row
    // reads component, delegate, handler: an end of overlap on "SpawnRadius" goes to the handler
    // whose name holds ComponentEndOverlapSignature.
    FillActorClassData(Class, {.ReferencedEnumerations = ReferencedEnumerations,
                               .ReferencedClasses = ReferencedClasses,
                               .UsedAssetProvider = BookDependencies.UsedAssets,
                               .DelegateBindings = DelegateBindings});
}

// Ties the book's paths to its StaticClass for start-up. With constinit the value is fixed before
// any start-up code runs, so a reader of it in another source file cannot find it half made; if
// MakeClassRegistration or its arguments stopped being constant expressions, the build would fail
// instead of falling back to initialization at run time. Only the function's address is stored, so
// the class, with its reflection and data, is not built by this line but when StaticClass is
// called.
constinit const FDeferredClassRegistration BookClassRegistration = MakeClassRegistration(Paths, &ABP_MasterBook_C::StaticClass);
