// BP_BookStacker_C as the engine sees it: its class object, its reflection record, its class data
// and its start-up registration.

#include "module/ClassData.h"
#include "module/ClassRegistration.h"
#include "module/DependencyLists.h"
#include "module/ReflectionFlags.h"

#include "book/BP_BookStacker.h"
#include "book/BP_MasterBook.h"

#include "Object/ObjectGlobals.h"
#include "Object/ReflectionBuilder.h"
#include "World/ChildActorComponent.h"
#include "World/SceneComponent.h"

namespace
{
// Package path, class name and object path, the last being the first two joined by a dot.
// StaticClass and the start-up registration both read this one record, so a rename has to change
// all its strings together.
constexpr FModuleClassPaths Paths{"/Game/Velloquint/BP_BookStacker", "BP_BookStacker_C",
                                  "/Game/Velloquint/BP_BookStacker.BP_BookStacker_C"};

// Handed to GetModuleActorClass as a function pointer. The compiler checks the member pointers,
// but not the strings beside them, which are the engine's names and may hold characters C++ does
// not allow, such as "Loop?" for the member Loop.
void ReflectStacker(UClass* Class)
{
    using AStacker = ABP_BookStacker_C;
    ReflectClass<AStacker>(Class)
        // Functions, in the order of the class's function table.
        .Function<&AStacker::SpawnBooks>("SpawnBooks", FuncCallable)
        .Function<&AStacker::UserConstructionScript>("UserConstructionScript", FuncCallableEvent)
        // Component.
        .Property<&AStacker::DefaultSceneRoot>("DefaultSceneRoot", PropComponent)
        // Settings and state.
        .Property<&AStacker::BooksToStack>("BooksToStack", PropInstanceEditable)
        .Property<&AStacker::CurrentIndex>("CurrentIndex", PropDefaultsAdvanced)
        .Property<&AStacker::RowLength>("RowLength", PropDefaults)
        .Property<&AStacker::YRotation>("YRotation", PropInstanceEditable)
        .Property<&AStacker::Loop>("Loop?", PropInstanceEditable)
        .Property<&AStacker::LoopLength>("LoopLength", PropInstanceEditable)
        .Property<&AStacker::RandomizeBooks>("RandomizeBooks?", PropInstanceEditable)
        .Property<&AStacker::BookSize>("BookSize", PropInstanceEditable)
        .Property<&AStacker::BookRandomSize>("BookRandomSize?", PropInstanceEditable)
        .Property<&AStacker::BookRandomSizeMin>("BookRandomSizeMin", PropInstanceEditable)
        .Property<&AStacker::BookRandomSizeMax>("BookRandomSizeMax", PropInstanceEditable)
        .Property<&AStacker::ExtraSpacing>("ExtraSpacing", PropInstanceEditable)
        // Intermediate values of SpawnBooks.
        .Property<&AStacker::Temp_int_Loop_Counter_Variable>("Temp_int_Loop_Counter_Variable", PropTemporary)
        .Property<&AStacker::Temp_int_Loop_Bound_Variable>("Temp_int_Loop_Bound_Variable", PropTemporary)
        .Property<&AStacker::Temp_int_Next_Index_Variable>("Temp_int_Next_Index_Variable", PropTemporary)
        .Property<&AStacker::Temp_bool_Randomize_Books_Variable>("Temp_bool_Randomize_Books_Variable", PropTemporary)
        .Property<&AStacker::Temp_bool_Loop_Variable>("Temp_bool_Loop_Variable", PropTemporary)
        .Property<&AStacker::CallFunc_Array_Get_Item>("CallFunc_Array_Get_Item", PropTemporary)
        .Property<&AStacker::CallFunc_Array_Get_Item_1>("CallFunc_Array_Get_Item_1", PropTemporary)
        .Property<&AStacker::K2Node_DynamicCast_AsBP_Master_Book>("K2Node_DynamicCast_AsBP_Master_Book", PropTemporary)
        .Property<&AStacker::K2Node_DynamicCast_bSuccess>("K2Node_DynamicCast_bSuccess", PropTemporary)
        .Property<&AStacker::CallFunc_GetScaledBoxExtent_ReturnValue>("CallFunc_GetScaledBoxExtent_ReturnValue", PropTemporary);
}

// The class the stacker refers to; it uses no assets.
UClass* (*const ReferencedClasses[])() = {&ABP_MasterBook_C::StaticClass};

constexpr const char* BookActorTemplateName = "NODE_AddChildActorComponent-0_MasterBook_C_CAT";

// The template every book of a row is added from: a child actor component holding a book, with an
// actor template of the book's class; both kept with the class.
void AddBookComponentTemplate(UDynamicClass* Class)
{
    // The class is the outer of this template and of the book template below, and
    // RF_ArchetypeObject marks both as templates rather than objects of a level.
    UChildActorComponent* Template =
        NewObject<UChildActorComponent>(Class, FName(ABP_BookStacker_C::BookComponentTemplateName),
                                        RF_Public | RF_Transactional | RF_ArchetypeObject | RF_WasLoaded);
    Template->bCanEverAffectNavigation = false;
    // Asked for once and used twice, so that the component's child class and the actor template's
    // class cannot differ. It calls into the book's own record, whichever of the two classes is
    // asked for first.
    UClass* BookClass = ABP_MasterBook_C::StaticClass();
    Template->ChildActorClass = BookClass;
    // AActor is only the C++ type of the pointer; the class passed as the second argument makes
    // the new object a book.
    AActor* BookTemplate = NewObject<AActor>(Class, BookClass, FName(BookActorTemplateName), RF_Public | RF_ArchetypeObject);
    Template->ChildActorTemplate = BookTemplate;
    // The component and its actor go into separate lists of the class. Each call adds another
    // pair, so this function is meant to run once for a class.
    Class->ComponentTemplates.Add(Template);
    Class->TemplateSubobjects.Add(BookTemplate);
}
} // namespace

UClass* ABP_BookStacker_C::StaticClass()
{
    return GetModuleActorClass<ABP_BookStacker_C, AActor>(Paths, &ReflectStacker);
}

void ABP_BookStacker_C::FillClassData(UDynamicClass* Class)
{
    // The stacker names no delegate bindings, so that field keeps its default, while the
    // enumerations are given as explicitly empty. The initializers must stay in the order in which
    // the fields are declared.
    FillActorClassData(Class, {.ReferencedEnumerations = {},
                               .ReferencedClasses = ReferencedClasses,
                               .UsedAssetProvider = StackerDependencies.UsedAssets,
                               .bDefaultSceneRootTemplate = false});
    // The row's template is not part of the common class data, so it is added by a step of its
    // own.
    AddBookComponentTemplate(Class);
}

// Holds the address of StaticClass, not its result: setting up this constant builds no class.
// constinit makes the compiler reject any change that would need code to run at start-up to
// initialize it.
constinit const FDeferredClassRegistration StackerClassRegistration = MakeClassRegistration(Paths, &ABP_BookStacker_C::StaticClass);
