// The book and page classes as the engine sees them: class objects, registrations, class data,
// function and property records, checked against the tables they are written from.

#include "BookTestClasses.h"
#include "BookWorldFixture.h"
#include "ReflectedDefaults.h"

#include "book/BP_BookStacker.h"
#include "book/E_AddPage.h"
#include "book/E_BookPhysics.h"
#include "book/E_PageSide.h"
#include "book/E_Spawn.h"
#include "book/E_WidgetPageResolution.h"
#include "debug_overlay/Widget_Book_Debug.h"

#include "Object/DeferredRegistration.h"
#include "Object/Enum.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "UI/UserWidget.h"
#include "UI/WidgetComponent.h"
#include "World/ChildActorComponent.h"
#include "World/ComponentDelegateBinding.h"
#include "World/MaterialInstanceDynamic.h"
#include "World/MaterialInterface.h"
#include "World/SceneCaptureComponent2D.h"
#include "World/SceneComponent.h"
#include "World/Texture.h"
#include "World/TextureRenderTarget2D.h"

#include <string>
#include <vector>

namespace
{
// Adds nothing to the book world fixture; it gives the record tests their own suite name along
// with the world and the spawn helpers.
class ClassRecordTest : public FBookWorldTest
{
};

// --- Class objects and registrations ---

struct FClassCase
{
    // Held as a function pointer and not as a class, because the tables below are built at program
    // start, before a test has set up the engine. The class is requested only when a test calls
    // the pointer.
    UClass* (*StaticClass)();
    const char* PackagePath;
    const char* ObjectName;
    // The package path, a dot and the object name, spelled out in full so that the lookup by path
    // is checked against a literal and not against a string joined by the test.
    const char* ObjectPath;
};

// The order of the rows matters: the registration test copies them into its expected list and
// compares by position. A new actor class has to be inserted where its registration falls, not
// simply added at the end.
const FClassCase Classes[] = {
    {&ABP_BookStacker_C::StaticClass, "/Game/Velloquint/BP_BookStacker", "BP_BookStacker_C",
     "/Game/Velloquint/BP_BookStacker.BP_BookStacker_C"},
    {&ABP_MasterBook_C::StaticClass, "/Game/Velloquint/BP_MasterBook", "BP_MasterBook_C", "/Game/Velloquint/BP_MasterBook.BP_MasterBook_C"},
    {&ABP_MasterCapturePage_C::StaticClass, "/Game/Velloquint/BP_MasterCapturePage", "BP_MasterCapturePage_C",
     "/Game/Velloquint/BP_MasterCapturePage.BP_MasterCapturePage_C"},
    {&ABP_MasterPage_C::StaticClass, "/Game/Velloquint/BP_MasterPage", "BP_MasterPage_C", "/Game/Velloquint/BP_MasterPage.BP_MasterPage_C"},
};

// Registered after the enumerations.
const FClassCase PanelClass{&UWidget_Book_Debug_C::StaticClass, "/Game/Velloquint/Debug/Widget_Book_Debug", "Widget_Book_Debug_C",
                            "/Game/Velloquint/Debug/Widget_Book_Debug.Widget_Book_Debug_C"};

// Checks the identity of each actor class: where it is found, what it derives from and which flags
// it carries. Nothing here depends on the order of the rows.
TEST_F(ClassRecordTest, ClassesAreDynamicActorClassesFoundByPath)
{
    for (const FClassCase& Case : Classes)
    {
        SCOPED_TRACE(Case.ObjectName);
        UClass* Class = Case.StaticClass();
        // Found by path and obtained through the getter, the class has to be one and the same
        // object; a second object under the same path would fail here.
        EXPECT_EQ(FindObjectByPath(Case.ObjectPath), Class);
        EXPECT_EQ(Case.StaticClass(), Class) << "a second request builds nothing";
        // This is the class of the class object, not its parent: it must be the dynamic kind,
        // since the class data tests below read UsedAssets and similar lists that they reach
        // through a cast to UDynamicClass.
        EXPECT_EQ(Class->GetClass(), UDynamicClass::StaticClass());
        EXPECT_EQ(Class->GetPathName(), Case.ObjectPath);
        EXPECT_EQ(Class->GetOutermost()->GetName(), Case.PackagePath);
        EXPECT_EQ(Class->GetSuperClass(), AActor::StaticClass());
        EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
        EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
        // The whole flag word is compared, so an extra flag fails the test just as a missing one
        // does.
        EXPECT_EQ(static_cast<uint32>(Class->ClassFlags), 0x10000000u | 0x8000A0u | 0x20000000u);
        // The function pointer is compared with the parent's, so a dynamic class with a reference
        // collector of its own would fail.
        EXPECT_EQ(Class->ClassAddReferencedObjects, AActor::StaticClass()->ClassAddReferencedObjects);
        // The default object lives in the class's package under the class name with a prefix: for
        // BP_MasterPage_C the path is /Game/Velloquint/BP_MasterPage.Default__BP_MasterPage_C.
        EXPECT_EQ(FindObjectByPath(FString(Case.PackagePath) + ".Default__" + Case.ObjectName), Class->GetDefaultObject());
    }
}

TEST_F(ClassRecordTest, ActorClassesAreRegisteredBeforeTheEnumerationsAndThePanelAfter)
{
    // Path and name are joined with a space, so that one string comparison covers both and a
    // failure prints the pair.
    std::vector<std::string> Packages;
    for (const FDynamicPackageEntry& Entry : GetDynamicPackages())
    {
        Packages.push_back(std::string(Entry.PackagePath) + " " + Entry.ObjectName);
    }
    // Guards the fixed positions 0 to 4 read below. Only the four actor classes, the first
    // enumeration and the last entry are pinned, so enumerations can be added between them without
    // changing this test.
    ASSERT_GE(Packages.size(), 5u);
    EXPECT_EQ(Packages[0], "/Game/Velloquint/BP_BookStacker BP_BookStacker_C");
    EXPECT_EQ(Packages[1], "/Game/Velloquint/BP_MasterBook BP_MasterBook_C");
    EXPECT_EQ(Packages[2], "/Game/Velloquint/BP_MasterCapturePage BP_MasterCapturePage_C");
    EXPECT_EQ(Packages[3], "/Game/Velloquint/BP_MasterPage BP_MasterPage_C");
    EXPECT_EQ(Packages[4], "/Game/Velloquint/Data/E_AddPage E_AddPage");
    EXPECT_EQ(Packages.back(), "/Game/Velloquint/Debug/Widget_Book_Debug Widget_Book_Debug_C");

    // The class registrations hold no enumerations, so the panel follows directly after the four
    // actor classes: it is expected at position 4 here, while in the package list it is only known
    // to be the last.
    std::vector<FClassCase> Expected(std::begin(Classes), std::end(Classes));
    Expected.push_back(PanelClass);
    const std::vector<FDeferredClassRegistration>& Registrations = GetDeferredClassRegistrations();
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(Registrations.size(), Expected.size());
    for (std::size_t Index = 0; Index < Registrations.size(); ++Index)
    {
        const FDeferredClassRegistration& Registration = Registrations[Index];
        const FClassCase& Case = Expected[Index];
        // These are C strings, so the text is compared; EXPECT_EQ would compare the addresses of
        // two separate literals.
        EXPECT_STREQ(Registration.PackagePath, Case.PackagePath);
        EXPECT_STREQ(Registration.ObjectName, Case.ObjectName);
        EXPECT_STREQ(Registration.ObjectPath, Case.ObjectPath);
        EXPECT_TRUE(Registration.bDynamic);
        // Both functions have to hand back the class that StaticClass returns. For the construct
        // function this also means that calling it on a class already built must not make a second
        // one.
        EXPECT_EQ(Registration.GetterFn(), Case.StaticClass());
        EXPECT_EQ(Registration.ConstructFn(), Case.StaticClass());
    }
}

// --- Class data ---

std::vector<std::string> PathsOf(const TArray<UObject*>& Objects)
{
    std::vector<std::string> Paths;
    for (const UObject* Object : Objects)
    {
        // A missing object becomes the word none and keeps its position. The comparison then shows
        // which entry is absent instead of stopping on a null pointer.
        Paths.push_back(Object != nullptr ? Object->GetPathName() : "none");
    }
    return Paths;
}

// A second overload is needed because TArray<UField*> does not convert to TArray<UObject*>, even
// though a UField is a UObject.
std::vector<std::string> PathsOf(const TArray<UField*>& Fields)
{
    std::vector<std::string> Paths;
    for (const UField* Field : Fields)
    {
        Paths.push_back(Field != nullptr ? Field->GetPathName() : "none");
    }
    return Paths;
}

// Returns the class with its default object already made. The tests of class data go through this
// helper so that they do not depend on whether an earlier step happened to create that object.
UDynamicClass* DynamicClassOf(UClass* (*StaticClass)())
{
    UDynamicClass* Class = Cast<UDynamicClass>(StaticClass());
    // The result is dropped on purpose; only the creation matters. For a derived class this also
    // runs the base constructor, which is how the tests below check that the base class's data
    // does not grow.
    Class->GetDefaultObject();
    return Class;
}

// Covers the four kinds of data the book class carries. The lists are compared whole and in order,
// because an asset is addressed by its position: the panel tests, for example, replace entry 1 to
// change the queue entries.
TEST_F(ClassRecordTest, BookClassDataListsItsTypesAssetsTemplateAndBindings)
{
    UDynamicClass* Class = DynamicClassOf(&ABP_MasterBook_C::StaticClass);
    // Six enumerations come first, then the page class and the panel class. The book and the page
    // name each other in these lists, so the two classes refer to each other in a circle.
    EXPECT_EQ(PathsOf(Class->ReferencedConvertedFields), (std::vector<std::string>{
                                                             "/Game/Velloquint/Data/E_Spawn.E_Spawn",
                                                             "/Game/Velloquint/Data/E_PageSide.E_PageSide",
                                                             "/Game/Velloquint/Data/E_BookPhysics.E_BookPhysics",
                                                             "/Game/Velloquint/Data/E_GoToSelection.E_GoToSelection",
                                                             "/Game/Velloquint/Data/E_TurnDirection.E_TurnDirection",
                                                             "/Game/Velloquint/Data/E_AddPage.E_AddPage",
                                                             "/Game/Velloquint/BP_MasterPage.BP_MasterPage_C",
                                                             "/Game/Velloquint/Debug/Widget_Book_Debug.Widget_Book_Debug_C",
                                                         }));
    EXPECT_EQ(PathsOf(Class->UsedAssets), (std::vector<std::string>{
                                              "/Game/Velloquint/Mesh/SkeletonMesh/SK_Cover.SK_Cover",
                                              "/Game/Velloquint/Materials/M_Book_Cover.M_Book_Cover",
                                              "/Game/Velloquint/Mesh/StaticMesh/SM_PagesFake.SM_PagesFake",
                                              "/Game/Velloquint/Materials/MI_Book_Pages_Fake.MI_Book_Pages_Fake",
                                              "/Game/Velloquint/Mesh/Animation/Anim_Page_Folding.Anim_Page_Folding",
                                              "/Game/Velloquint/Mesh/Animation/Anim_Cover_Play.Anim_Cover_Play",
                                          }));

    // One row for each binding: component, its delegate, the function to call. The end overlap
    // comes before the begin overlap. The function names say Sphere while the component is called
    // SpawnRadius, so the component name cannot be derived from the function name.
    const std::string Bindings[][3] = {
        {"SpawnRadius", "OnComponentEndOverlap", "BndEvt__Sphere_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature"},
        {"SpawnRadius", "OnComponentBeginOverlap", "BndEvt__Sphere_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature"},
    };
    // Stops the test when there is not exactly one binding object, since the next line reads
    // element 0.
    ASSERT_EQ(Class->DynamicBindingObjects.Num(), 1);
    const UComponentDelegateBinding* BindingObject = Cast<UComponentDelegateBinding>(Class->DynamicBindingObjects[0]);
    ASSERT_NE(BindingObject, nullptr);
    EXPECT_EQ(BindingObject->GetName(), "ComponentDelegateBinding_1");
    // The binding object belongs to the class and not to a book, so there is one for the class
    // however many books are spawned.
    EXPECT_EQ(BindingObject->GetOuter(), Class);
    // Equal counts keep Bindings[Index] inside the table in the loop below.
    ASSERT_EQ(BindingObject->ComponentDelegateBindings.Num(), static_cast<int32>(std::size(Bindings)));
    for (int32 Index = 0; Index < BindingObject->ComponentDelegateBindings.Num(); ++Index)
    {
        const FComponentDelegateBindingEntry& Binding = BindingObject->ComponentDelegateBindings[Index];
        EXPECT_EQ(Binding.ComponentName.ToString(), Bindings[Index][0]);
        EXPECT_EQ(Binding.DelegateName.ToString(), Bindings[Index][1]);
        // The function is stored by name only, so this spelling has to agree with the entry in the
        // book's function table; the two long names appear in both places.
        EXPECT_EQ(Binding.FunctionName.ToString(), Bindings[Index][2]);
    }
}

TEST_F(ClassRecordTest, PageClassDataListsItsTypesAndAssets)
{
    // The scene root template that the page class also holds is checked in the test that covers
    // the book and the page together.
    UDynamicClass* Class = DynamicClassOf(&ABP_MasterPage_C::StaticClass);
    EXPECT_EQ(PathsOf(Class->ReferencedConvertedFields), (std::vector<std::string>{
                                                             "/Game/Velloquint/Data/E_WidgetPageResolution.E_WidgetPageResolution",
                                                             "/Game/Velloquint/Data/E_AddPage.E_AddPage",
                                                             "/Game/Velloquint/BP_MasterCapturePage.BP_MasterCapturePage_C",
                                                             "/Game/Velloquint/BP_MasterBook.BP_MasterBook_C",
                                                         }));
    EXPECT_EQ(PathsOf(Class->UsedAssets), (std::vector<std::string>{
                                              "/Game/Velloquint/Mesh/SkeletonMesh/SK_Page.SK_Page",
                                              "/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page",
                                          }));
}

// The word only in the name stands for the empty lists: the capture class has one asset, but
// neither a component template nor a delegate binding.
TEST_F(ClassRecordTest, CaptureClassDataListsItsTypesAndAssetOnly)
{
    UDynamicClass* Class = DynamicClassOf(&ABP_MasterCapturePage_C::StaticClass);
    EXPECT_EQ(PathsOf(Class->ReferencedConvertedFields), (std::vector<std::string>{
                                                             "/Game/Velloquint/Data/E_WidgetPageResolution.E_WidgetPageResolution",
                                                             "/Game/Velloquint/BP_MasterPage.BP_MasterPage_C",
                                                         }));
    EXPECT_EQ(PathsOf(Class->UsedAssets), (std::vector<std::string>{"/Game/Velloquint/Materials/M_Book_Page.M_Book_Page"}));
    EXPECT_TRUE(Class->ComponentTemplates.IsEmpty());
    EXPECT_TRUE(Class->DynamicBindingObjects.IsEmpty());
    // The page class is checked here as well, which leaves the book as the only class of the four
    // with bindings.
    EXPECT_TRUE(Cast<UDynamicClass>(ABP_MasterPage_C::StaticClass())->DynamicBindingObjects.IsEmpty());
    // A class derived from it takes nothing of its own.
    const UDynamicClass* Derived = DynamicClassOf(&ARecaptureProbe_C::StaticClass);
    // The probe derives from the capture class, so making its default object runs the capture
    // constructor too. Its own lists must still be empty: the data belongs to the exact class and
    // is not copied down.
    EXPECT_TRUE(Derived->UsedAssets.IsEmpty());
    EXPECT_TRUE(Derived->ReferencedConvertedFields.IsEmpty());
    // Spawning runs the constructor once more. If each instance added the asset again, the count
    // below would be 2 and not 1.
    World->SpawnActor<ABP_MasterCapturePage_C>();
    EXPECT_EQ(Class->UsedAssets.Num(), 1) << "instances add nothing";
}

// The stacker differs from the other classes in that its template is a child actor component,
// which brings a second template with it: the book actor the component is to create.
TEST_F(ClassRecordTest, StackerClassDataHoldsTheBookTemplateAndNoAsset)
{
    UDynamicClass* Class = DynamicClassOf(&ABP_BookStacker_C::StaticClass);
    EXPECT_EQ(PathsOf(Class->ReferencedConvertedFields), (std::vector<std::string>{"/Game/Velloquint/BP_MasterBook.BP_MasterBook_C"}));
    EXPECT_TRUE(Class->UsedAssets.IsEmpty());
    EXPECT_TRUE(Class->DynamicBindingObjects.IsEmpty());
    // Stops before element 0 is read below if the template is missing or there is more than one.
    ASSERT_EQ(Class->ComponentTemplates.Num(), 1);
    const UChildActorComponent* Template = Cast<UChildActorComponent>(Class->ComponentTemplates[0]);
    ASSERT_NE(Template, nullptr);
    EXPECT_EQ(Template->GetName(), "NODE_AddChildActorComponent-0");
    EXPECT_EQ(Template->GetOuter(), Class);
    // An exact comparison, so the template must carry these four flags and no others.
    EXPECT_EQ(Template->GetFlags(), RF_Public | RF_Transactional | RF_ArchetypeObject | RF_WasLoaded);
    EXPECT_FALSE(Template->bCanEverAffectNavigation);
    // The component names the class to spawn, and the template actor checked below must be of that
    // same class.
    EXPECT_EQ(Template->ChildActorClass.Get(), ABP_MasterBook_C::StaticClass());
    AActor* BookTemplate = Template->ChildActorTemplate;
    ASSERT_NE(BookTemplate, nullptr);
    EXPECT_EQ(BookTemplate->GetName(), "NODE_AddChildActorComponent-0_MasterBook_C_CAT");
    EXPECT_EQ(BookTemplate->GetClass(), ABP_MasterBook_C::StaticClass());
    // The book template belongs to the class, next to the component, and not to the component that
    // points to it.
    EXPECT_EQ(BookTemplate->GetOuter(), Class);
    EXPECT_TRUE(BookTemplate->IsTemplate());
    // The actor is reached through the component, but the class also has to list it as a
    // subobject. The expected path is taken from the object itself, so this checks membership and
    // not the spelling.
    EXPECT_EQ(PathsOf(Class->TemplateSubobjects), (std::vector<std::string>{BookTemplate->GetPathName()}));

    // Stackers, and the default object of a class derived from the stacker, add nothing.
    SpawnWith<ABP_BookStacker_C>(ABP_BookStacker_C::StaticClass(),
                                 [](ABP_BookStacker_C& Stacker) { Stacker.BooksToStack = {ABP_MasterBook_C::StaticClass()}; });
    // Creating the derived default object runs the stacker constructor for another class. The
    // lists of the derived class have to stay empty and those of the stacker must keep one entry
    // each.
    const UDynamicClass* Derived = DynamicClassOf(&ADerivedStacker_C::StaticClass);
    EXPECT_TRUE(Derived->ComponentTemplates.IsEmpty());
    EXPECT_TRUE(Derived->TemplateSubobjects.IsEmpty());
    EXPECT_TRUE(Derived->ReferencedConvertedFields.IsEmpty());
    // These counts are read after both a spawned stacker and a derived default object, so either
    // of them adding a second entry would turn a 1 into a 2.
    EXPECT_EQ(Class->ComponentTemplates.Num(), 1);
    EXPECT_EQ(Class->TemplateSubobjects.Num(), 1);
    EXPECT_EQ(Class->ReferencedConvertedFields.Num(), 1);
    // A template is an actor object that was never spawned, so the world's actor list must not
    // contain it.
    EXPECT_FALSE(World->GetActors().Contains(BookTemplate)) << "the template stands in no world";
}

// Checks two rules together for the book and the page: the data is filled once, whatever is
// constructed afterwards, and a derived class gets none of it.
TEST_F(ClassRecordTest, ClassDataIsFilledOnceAndOnlyForExactlyItsClass)
{
    // These two classes share a loop because each has a single scene component template with the
    // same name.
    for (UClass* (*StaticClass)() : {&ABP_MasterBook_C::StaticClass, &ABP_MasterPage_C::StaticClass})
    {
        UDynamicClass* Class = DynamicClassOf(StaticClass);
        SCOPED_TRACE(Class->GetName());
        // The counts are remembered and not written out, since the book has six assets and the
        // page two; the loop only asks that they stay the same.
        const int32 Assets = Class->UsedAssets.Num();
        const int32 Types = Class->ReferencedConvertedFields.Num();
        EXPECT_EQ(Class->ComponentTemplates.Num(), 1);
        // Goes on to the next class instead of ending the test, so a wrong book record does not
        // hide the result for the page. Without the check, the read of element 0 could be out of
        // range.
        if (Class->ComponentTemplates.Num() != 1)
        {
            continue;
        }
        const UObject* Template = Class->ComponentTemplates[0];
        EXPECT_EQ(Template->GetFName(), FName("DefaultSceneRoot_GEN_VARIABLE"));
        EXPECT_EQ(Template->GetClass(), USceneComponent::StaticClass());
        // Like the stacker's template, this one belongs to the class object, so spawned actors
        // share it as a pattern and do not own it.
        EXPECT_EQ(Template->GetOuter(), Class);
        EXPECT_FALSE(static_cast<const USceneComponent*>(Template)->bCanEverAffectNavigation);

        // Instances, and default objects of derived classes, add nothing.
        SpawnBook();
        // Both a book and a page are spawned in each round, so the class under test is also
        // checked against instances of the other one.
        SpawnPage();
        // Derived default objects are the harder case: the base constructor runs with a different
        // class, and a fill that did not compare the class exactly would add the data again here.
        DynamicClassOf(&ADerivedBook_C::StaticClass);
        DynamicClassOf(&ARecordingPage_C::StaticClass);
        EXPECT_EQ(Class->UsedAssets.Num(), Assets);
        EXPECT_EQ(Class->ReferencedConvertedFields.Num(), Types);
        EXPECT_EQ(Class->ComponentTemplates.Num(), 1);
    }
    // The other half of the rule: the derived classes themselves hold no assets, types or
    // templates.
    for (UClass* (*StaticClass)() : {&ADerivedBook_C::StaticClass, &ARecordingPage_C::StaticClass})
    {
        const UDynamicClass* Derived = DynamicClassOf(StaticClass);
        EXPECT_TRUE(Derived->UsedAssets.IsEmpty());
        EXPECT_TRUE(Derived->ReferencedConvertedFields.IsEmpty());
        EXPECT_TRUE(Derived->ComponentTemplates.IsEmpty());
    }
}

// Complements the test above. The derived classes have empty asset lists, so their objects can
// only get these materials from the base class's list; looking in the list of the object's own
// class would find nothing.
TEST_F(ClassRecordTest, DerivedClassesTakeTheBaseClassAssets)
{
    const ABP_MasterBook_C* Book = SpawnBook(ADerivedBook_C::StaticClass());
    const ABP_MasterPage_C* Page = SpawnPage(ARecordingPage_C::StaticClass());
    EXPECT_EQ(Book->CoverMaterial->GetName(), "M_Book_Cover");
    EXPECT_EQ(Book->FakePagesMaterial->GetName(), "MI_Book_Pages_Fake");
    EXPECT_EQ(Page->PageMaterial->GetName(), "MI_Book_Page");
}

// --- Defaults ---

TEST_F(ClassRecordTest, FreshBookHasItsDefaults)
{
    // As the constructor leaves it: four empty slots until a construction script sizes them. The
    // components are checked with the component tree.
    ExpectReflectedDefaults(
        ConstructBook(),
        {
            {"PageArray", ZeroEntries{4}},
            {"PageQueueAdded", Zero{}},
            {"TurnQueueForward", Zero{}},
            {"TurnQueueBackwards", Zero{}},
            {"Timer_QueueForward", Zero{}},
            {"Timer_QueueBackward", Zero{}},
            {"Widget_Book_Debug", Zero{}},
            {"QueueTimerLoop", 0.01f},
            {"TotalAmountOfPages", 0},
            {"PageStartedTurn", Zero{}},
            {"QueueClock", 0.0f},
            {"QueueDelay", 0.25f},
            {"BookPageLimit", 27},
            {"DebugPrintToScreen", false},
            {"DebugPrintToLog", false},
            {"ShowDebugWidget", false},
            {"Pages", Zero{}},
            {"CoverClock", 0.0f},
            {"CoverFromPosition", 0.0f},
            {"CoverToPosition", 1.0f},
            {"Timer_Cover", Zero{}},
            {"BookPickedUp?", false},
            {"BookSize", 1.0f},
            {"BookRandomSize?", false},
            {"BookRandomSizeMin", 0.8f},
            {"BookRandomSizeMax", 1.2f},
            {"BookPhysics", Enumerator{"Both"}},
            {"CoverMaterial", ObjectAt{"/Game/Velloquint/Materials/M_Book_Cover.M_Book_Cover"}},
            {"BookVisible?", true},
            {"PagesSpawnState", Enumerator{"SpawnOnPickUp"}},
            {"PagesSpawnRadius", 250.0f},
            {"SpawnRadiusOn?", false},
            {"CanPickUpBook?", true},
            {"FakePagesMaterial", ObjectAt{"/Game/Velloquint/Materials/MI_Book_Pages_Fake.MI_Book_Pages_Fake"}},
            {"Temp_int_Array_Index_Variable", 0},
            {"Temp_int_Loop_Counter_Variable", 0},
            {"Temp_bool_IsClosed_Variable", false},
            {"Temp_bool_Has_Been_Initd_Variable", false},
            {"Temp_int_Loop_Counter_Variable_1", 0},
            {"Temp_bool_IsClosed_Variable_1", false},
            {"Temp_bool_Has_Been_Initd_Variable_1", false},
            {"Temp_int_Array_Index_Variable_1", 0},
            {"CallFunc_Array_Get_Item", Zero{}},
            {"CallFunc_FinishSpawningActor_ReturnValue", Zero{}},
            {"K2Node_ComponentBoundEvent_OverlappedComponent_1", Zero{}},
            {"K2Node_ComponentBoundEvent_OtherActor_1", Zero{}},
            {"K2Node_ComponentBoundEvent_OtherComp_1", Zero{}},
            {"K2Node_ComponentBoundEvent_OtherBodyIndex_1", 0},
            {"K2Node_ComponentBoundEvent_bFromSweep", false},
            {"K2Node_ComponentBoundEvent_SweepResult", Zero{}},
            {"K2Node_ComponentBoundEvent_OverlappedComponent", Zero{}},
            {"K2Node_ComponentBoundEvent_OtherActor", Zero{}},
            {"K2Node_ComponentBoundEvent_OtherComp", Zero{}},
            {"K2Node_ComponentBoundEvent_OtherBodyIndex", 0},
            {"CallFunc_Array_Get_Item_1", Zero{}},
            {"K2Node_SwitchEnum_CmpSuccess", false},
        });
}

TEST_F(ClassRecordTest, FreshPageHasItsDefaults)
{
    // A page is spawned before it is checked, whereas the book test above takes an object straight
    // from ConstructBook. PageIndex starts at 999, outside the 27 slots a book has by default, so
    // an unplaced page cannot be mistaken for one in slot 0. The three texture settings are
    // compared as bytes because they are recorded as byte properties, while the resolution is
    // compared by enumerator name.
    ExpectReflectedDefaults(SpawnPage(),
                            {
                                {"PageIndex", 999},
                                {"BookReference", Zero{}},
                                {"PagePosition", Zero{}},
                                {"LerpTimer", Zero{}},
                                {"LerpCounter", 0.0f},
                                {"OrderNumber", 0},
                                {"Widget_Front", Zero{}},
                                {"Widget_Back", Zero{}},
                                {"CapturePageReference", Zero{}},
                                {"WidgetResolution", Enumerator{"1024x1024"}},
                                {"WidgetMipMapSetting", uint8{TMGS_FromTextureGroup}},
                                {"WidgetTextureGroup", uint8{TEXTUREGROUP_UI}},
                                {"WidgetFormat", uint8{RTF_RGBA8}},
                                {"PageDynamicMaterial", Zero{}},
                                {"Debug_RandomColorTint", false},
                                {"PageMaterial", ObjectAt{"/Game/Velloquint/Materials/MI_Book_Page.MI_Book_Page"}},
                                {"BackWidgetReference", Zero{}},
                                {"FrontWidgetReference", Zero{}},
                                {"PagePickUpMethod", Enumerator{"FindFreeSlot"}},
                                {"PageSpecificIndex", 0},
                                {"LockedToBook", Zero{}},
                            });
}

// --- Function records ---

constexpr EPropertyFlags In = CPF_Parm;
// A value parameter declared const; the two queue functions use it for their index.
constexpr EPropertyFlags ConstIn = CPF_Parm | CPF_ConstParm;
// Results travel through parameters like this one, since none of the recorded functions has a
// return property. A function such as FindFreePageSlot has two: whether a slot was found, and its
// index.
constexpr EPropertyFlags Out = CPF_Parm | CPF_OutParm;
// A const reference is an input, yet its record carries the out and reference flags as well; the
// const flag is what sets it apart from a real output.
constexpr EPropertyFlags ConstRef = CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm;
// For pointers to components and widgets. Pointers to actors, such as OtherActor or ParentPage,
// use plain In.
constexpr EPropertyFlags InInstanced = CPF_Parm | CPF_InstancedReference;

// The same spelling is needed in the function table and in the parameter lookups further down, so
// it is kept in one place for them.
constexpr const char* BeginOverlapName = "BndEvt__Sphere_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature";

// One expected record, its name and its flags. It serves for function parameters here and again
// for the properties of a class further down.
struct FParamCase
{
    const char* Name;
    EPropertyFlags Flags;
};

struct FFunctionCase
{
    const char* Name;
    // The flag word as stored, compared as a whole; a change to one specifier of a function shows
    // up as a different number here.
    uint32 Flags;
    // In declaration order with the outputs included, so the size is the full parameter count. An
    // empty list means the function takes nothing and gives nothing back.
    std::vector<FParamCase> Params;
};

// In the order of each class's function table.
const std::vector<FFunctionCase> BookFunctions = {
    {"ResetStart", 0x4020400, {}},
    {"ResetEnd", 0x4020400, {}},
    {"RemovePages", 0x4020400, {}},
    {"BndEvt__Sphere_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature",
     0x20400,
     {{"OverlappedComponent", InInstanced}, {"OtherActor", In}, {"OtherComp", InInstanced}, {"OtherBodyIndex", In}}},
    {BeginOverlapName,
     0x420400,
     {{"OverlappedComponent", InInstanced},
      {"OtherActor", In},
      {"OtherComp", InInstanced},
      {"OtherBodyIndex", In},
      {"bFromSweep", In},
      {"SweepResult", ConstRef | CPF_ContainsInstancedReference}}},
    {"ReceiveBeginPlay", 0x20C00, {}},
    {"SpawnPages", 0x4020400, {}},
    {"UserConstructionScript", 0x4020C00, {}},
    {"AddPageToBook", 0x4420400, {{"AddPageMethod?", In}, {"Page", ConstRef}, {"IsPagePickedUp?", In}, {"SpecificIndex?", In}}},
    {"GoToNextPage", 0x4020400, {}},
    {"GoToPreviousPage", 0x4020400, {}},
    {"PickUpBook", 0x4020400, {{"SceneComponent", InInstanced}}},
    {"FindFreePageSlot", 0x14420400, {{"FoundFreeSlot?", Out}, {"Index", Out}}},
    {"FindNextIndex", 0x14420400, {{"CurrentIndexFound", Out}, {"CurrentIndex", Out}}},
    {"FindPreviousIndex", 0x14420400, {{"PreviousIndexFound", Out}, {"CurrentIndex", Out}}},
    {"SetPageQueueAdded", 0x4020400, {{"Index", In}, {"AddToQueue", In}}},
    {"AddToForwardQueue", 0x4020400, {{"Index", ConstIn}}},
    {"AddToBackwardQueue", 0x4020400, {{"Index", ConstIn}}},
    {"PlayQueueForward", 0x4020400, {}},
    {"PlayQueueBackwards", 0x4020400, {}},
    {"ClearQueueForwards", 0x4020400, {}},
    {"ClearQueueBackwards", 0x4020400, {}},
    {"GetPageAddedToQueue?", 0x14420400, {{"Index", In}, {"HasBeenAddedToQueue", Out}}},
    {"WidgetDebugUpdate", 0x4020400, {}},
    {"FindLastValidPage?", 0x14420400, {{"Found?", Out}, {"Index", Out}}},
    {"FindNumberOfTurnPages?", 0x14420400, {{"StartedTurnedPages", Out}, {"NotStartedTurnedPages", Out}}},
    {"StackPageOrder", 0x4020400, {{"CurrentIndex", In}, {"Lerp?", In}}},
    {"SetPageStartedTurn", 0x4020400, {{"Index", In}, {"StartedTurn?", In}}},
    {"GetPageStartTurn?", 0x14420400, {{"Index", In}, {"HasBeenTurned", Out}}},
    {"AddWidgetDebug", 0x4020400, {}},
    {"TurnFrontCover", 0x4020400, {{"TurnDirection", In}}},
    {"TurnBackCover", 0x4020400, {{"TurnDirection", In}}},
    {"CoverTransition", 0x4020400, {{"CurrentIndex", In}, {"Direction", In}}},
    {"LerpCover", 0x4020400, {}},
    {"SetCoverLerpSettings", 0x4020400, {{"CoverClock", In}, {"CoverFromPosition", In}, {"MaxLerpTo", In}, {"CoverTimerUpdate", In}}},
    {"DropBook", 0x4820400, {{"Transform", In}}},
    {"GoToPageInstantly", 0x4020400, {{"GoTo", In}, {"SpesificIndex", In}}},
    {"TurnToPage", 0x4020400, {{"GoTo", In}, {"SpesificIndex", In}}},
    {"RemoveWidgetDebug", 0x4020400, {}},
    {"SetBookSize", 0x4020400, {}},
    {"SetBookPhysics", 0x4020400, {}},
    {"SetBookVisibility", 0x4020400, {{"BookVisibility", In}, {"IndexOnVisible", In}}},
    {"GetPageFromIndex", 0x14420400, {{"Index", In}, {"IsValid?", Out}, {"Page", Out}}},
    {"GetPageWidget", 0x4420400, {{"Index", In}, {"Side", In}, {"Success?", Out}, {"Widget", Out | CPF_InstancedReference}}},
    {"CapturePageWidget", 0x4420400, {{"Index", In}, {"Success?", Out}}},
    {"IsCurrentPage", 0x4420400, {{"PageSide", In}, {"CheckIfThisPage", In}, {"Success?", Out}, {"PageIndex", Out}}},
    {"FindPageClassIndex", 0x4420400, {{"Page", In}, {"PageFound?", Out}, {"Index", Out}}},
};

// The position of each entry is checked as well as its content, so a new function has to be
// inserted where the class's own table has it.
const std::vector<FFunctionCase> PageFunctions = {
    {"ReceiveBeginPlay", 0x20C00, {}},
    {"ReCaptureWidget", 0x4020400, {}},
    {"UserConstructionScript", 0x4020C00, {}},
    {"TurnPageForward", 0x4020400, {}},
    {"PageAddedToBook", 0x4020400, {{"BookReference", In}, {"PageIndex", In}, {"OrderNumber", In}}},
    {"TurnPageBackwards", 0x4020400, {}},
    {"LerpPage", 0x4020400, {}},
    {"SetOrder", 0x4020400, {{"Order", In}, {"SpreadValue", In}, {"Lerp", In}}},
    {"CreatePageDynamicMaterial", 0x4020400, {}},
    {"DebugSetPageColorTint", 0x4020400, {}},
    {"PickUpPage", 0x4020400, {{"Book", In}}},
    {"CreateWidgets", 0x4020400, {}},
    {"DestroyPage", 0x4020400, {}},
};

// The capture class has no UserConstructionScript entry, unlike the other three. In CreateCapture
// the page is a plain input while the two widgets are instanced references.
const std::vector<FFunctionCase> CaptureFunctions = {
    {"RecapturePage", 0x4020400, {}},
    {"SetTextures", 0x4020400, {{"MaskTexture", In}}},
    {"SetRenderTextureSettings", 0x4020400, {{"TextureResolution", In}, {"MipMapSettings", In}, {"TextureGroup", In}, {"Format", In}}},
    {"StartWidgetCapture", 0x4020400, {}},
    {"CreateCapture", 0x4020400, {{"ParentPage", In}, {"WidgetFront", InInstanced}, {"WidgetBack", InInstanced}}},
    {"StopWidgetCapture", 0x4020400, {}},
    {"CreateDynamicMaterial", 0x4020400, {}},
    {"CreateRenderTarget2D", 0x4020400, {}},
    {"SetWidgets", 0x4020400, {{"WidgetFront", InInstanced}, {"WidgetBack", InInstanced}}},
    {"SetCaptureTextures", 0x4020400, {{"PageTexture", In}}},
};

// Neither function has parameters, so for the stacker the parameter loop does not run and the
// checks rest on name, order, flags and a count of 0.
const std::vector<FFunctionCase> StackerFunctions = {
    {"SpawnBooks", 0x4020400, {}},
    {"UserConstructionScript", 0x4020C00, {}},
};

// Compares a class's function records with one table, in two passes: first each record in
// declaration order, then the separate native lookup table, which is sorted by name.
void ExpectFunctions(UClass* Class, const std::vector<FFunctionCase>& Functions)
{
    // The loop indexes the class's list with positions from the table, so unequal counts have to
    // end the helper here. ASSERT leaves only this helper, which is why it returns void.
    ASSERT_EQ(Class->GetFunctions().Num(), static_cast<int32>(Functions.size()));
    for (std::size_t Index = 0; Index < Functions.size(); ++Index)
    {
        const FFunctionCase& Case = Functions[Index];
        SCOPED_TRACE(Case.Name);
        // Looked up by name first and compared by position afterwards. A function that exists but
        // stands in the wrong place therefore fails only the table order check, and its flags and
        // parameters are still examined.
        UFunction* Function = Class->FindFunctionByName(FName(Case.Name));
        EXPECT_NE(Function, nullptr);
        // A missing function has been reported by the line above; skipping it lets the rest of the
        // table be checked.
        if (Function == nullptr)
        {
            continue;
        }
        // FName comparison ignores case, so the lookup would also succeed for a name that differs
        // only in capitals. Comparing the text catches that.
        EXPECT_EQ(Function->GetName(), Case.Name) << "registered exactly as spelled";
        EXPECT_EQ(Class->GetFunctions()[static_cast<int32>(Index)], Function) << "table order";
        EXPECT_EQ(static_cast<uint32>(Function->FunctionFlags), Case.Flags);
        EXPECT_EQ(Function->GetOuter(), Class);
        // A super function would mean the record is tied to an inherited one. Even events such as
        // ReceiveBeginPlay are expected to stand alone.
        EXPECT_EQ(Function->GetSuperStruct(), nullptr);
        EXPECT_TRUE(Function->HasAllFlags(RF_Public | RF_Transient));
        EXPECT_EQ(Function->GetReturnProperty(), nullptr);
        EXPECT_EQ(Function->NumParms, static_cast<int32>(Case.Params.size()));
        // With a different count the loop below could ask for a parameter that does not exist, so
        // the mismatch is reported once and the parameters are skipped.
        if (Function->NumParms != static_cast<int32>(Case.Params.size()))
        {
            continue;
        }
        for (std::size_t Param = 0; Param < Case.Params.size(); ++Param)
        {
            const UProperty* Record = Function->GetParam(static_cast<int32>(Param));
            EXPECT_EQ(Record->GetName(), Case.Params[Param].Name);
            // The whole set of flags is compared. A const reference recorded as a plain output,
            // for example, differs in two flags and fails here with the parameter's name.
            EXPECT_EQ(Record->GetPropertyFlags(), Case.Params[Param].Flags) << Case.Params[Param].Name;
        }
    }
    // The native table is in alphabetical order of name.
    const TArray<UClass::FNativeFunctionLookup>& Table = Class->GetNativeFunctionTable();
    // The native table must cover the same number of functions as the declaration table; only its
    // order differs.
    ASSERT_EQ(Table.Num(), static_cast<int32>(Functions.size()));
    for (int32 Index = 1; Index < Table.Num(); ++Index)
    {
        // Comparing neighbours is enough to prove the whole order, and the strict comparison also
        // rules out the same name twice. ResetEnd has to come before ResetStart here, although the
        // declaration table has them the other way round.
        EXPECT_LT(Table[Index - 1].Name.ToString(), Table[Index].Name.ToString());
    }
}

TEST_F(ClassRecordTest, BookFunctionsAreRecordedWithTheirFlagsAndParameters)
{
    ExpectFunctions(ABP_MasterBook_C::StaticClass(), BookFunctions);
}

TEST_F(ClassRecordTest, PageFunctionsAreRecordedWithTheirFlagsAndParameters)
{
    ExpectFunctions(ABP_MasterPage_C::StaticClass(), PageFunctions);
}

TEST_F(ClassRecordTest, CaptureFunctionsAreRecordedWithTheirFlagsAndParameters)
{
    ExpectFunctions(ABP_MasterCapturePage_C::StaticClass(), CaptureFunctions);
}

TEST_F(ClassRecordTest, StackerFunctionsAreRecordedWithTheirFlags)
{
    ExpectFunctions(ABP_BookStacker_C::StaticClass(), StackerFunctions);
}

// The tables above check names and flags only. This test checks what a parameter refers to,
// picking parameters so that each kind of record is seen: enumeration, object, class, struct,
// bool, integer and byte.
TEST_F(ClassRecordTest, ParameterTypesNameTheirClassesAndEnumerations)
{
    UClass* Book = ABP_MasterBook_C::StaticClass();
    // Finds a parameter by the names of its function and itself, so these checks do not depend on
    // positions in the tables.
    const auto ParamOf = [](UClass* Class, const char* Function, const char* Param) {
        return Class->FindFunctionByName(FName(Function))->FindParam(FName(Param));
    };
    // Cast yields null for a record of another kind, so the ASSERT below checks the kind of the
    // parameter and also protects the reads that follow.
    const UEnumProperty* Method = Cast<UEnumProperty>(ParamOf(Book, "AddPageToBook", "AddPageMethod?"));
    ASSERT_NE(Method, nullptr);
    EXPECT_EQ(Method->GetEnum(), StaticEnum<E_AddPage>());
    // An enumeration parameter holds a second record for the number it is stored as. The parameter
    // flags belong to the outer record only, so the inner one must have none.
    EXPECT_EQ(Method->GetUnderlyingProperty()->GetName(), "UnderlyingType");
    EXPECT_EQ(Method->GetUnderlyingProperty()->GetPropertyFlags(), CPF_None);
    const UObjectProperty* Page = Cast<UObjectProperty>(ParamOf(Book, "AddPageToBook", "Page"));
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->PropertyClass, ABP_MasterPage_C::StaticClass());
    // This parameter shares the name Page with the one above but takes a class and not a page
    // object. UObject as its meta class means that the record does not limit it to page classes.
    const UClassProperty* PageClass = Cast<UClassProperty>(ParamOf(Book, "FindPageClassIndex", "Page"));
    ASSERT_NE(PageClass, nullptr);
    EXPECT_EQ(PageClass->MetaClass, UObject::StaticClass());
    const UEnumProperty* Side = Cast<UEnumProperty>(ParamOf(Book, "IsCurrentPage", "PageSide"));
    ASSERT_NE(Side, nullptr);
    EXPECT_EQ(Side->GetEnum(), StaticEnum<E_PageSide>());
    const UObjectProperty* Holder = Cast<UObjectProperty>(ParamOf(Book, "PickUpBook", "SceneComponent"));
    ASSERT_NE(Holder, nullptr);
    // Compared by class name, which needs no exact class object from the test; the checks against
    // StaticClass elsewhere compare the object itself.
    EXPECT_EQ(Holder->PropertyClass->GetName(), "SceneComponent");
    const UStructProperty* DropAt = Cast<UStructProperty>(ParamOf(Book, "DropBook", "Transform"));
    ASSERT_NE(DropAt, nullptr);
    EXPECT_EQ(DropAt->Struct->GetName(), "Transform");
    const UEnumProperty* WidgetSide = Cast<UEnumProperty>(ParamOf(Book, "GetPageWidget", "Side"));
    ASSERT_NE(WidgetSide, nullptr);
    EXPECT_EQ(WidgetSide->GetEnum(), StaticEnum<E_PageSide>());
    const UObjectProperty* FaceWidget = Cast<UObjectProperty>(ParamOf(Book, "GetPageWidget", "Widget"));
    ASSERT_NE(FaceWidget, nullptr);
    // The record names the general widget base class, so a page face can return a widget of any
    // class derived from it.
    EXPECT_EQ(FaceWidget->PropertyClass, UUserWidget::StaticClass());
    EXPECT_TRUE(ParamOf(Book, "SetBookVisibility", "BookVisibility")->IsA<UBoolProperty>());
    const UObjectProperty* BookParam = Cast<UObjectProperty>(ParamOf(ABP_MasterPage_C::StaticClass(), "PickUpPage", "Book"));
    ASSERT_NE(BookParam, nullptr);
    EXPECT_EQ(BookParam->PropertyClass, Book);

    // The overlap events' parameters, which the sphere's events are checked against when bound.
    const char* const OverlapClasses[][2] = {
        {"OverlappedComponent", "PrimitiveComponent"}, {"OtherActor", "Actor"}, {"OtherComp", "PrimitiveComponent"}};
    // The two overlap functions share their first four parameters, so one loop covers both; the
    // two extra parameters of the begin overlap are checked after it.
    for (const char* Function : {"BndEvt__Sphere_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature",
                                 "BndEvt__Sphere_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature"})
    {
        for (const auto& [Name, ClassName] : OverlapClasses)
        {
            const UObjectProperty* Param = Cast<UObjectProperty>(ParamOf(Book, Function, Name));
            EXPECT_NE(Param, nullptr) << Name;
            // An ASSERT would end the test at the first wrong parameter. Reporting and moving on
            // shows the state of all of them in one run.
            if (Param == nullptr)
            {
                continue;
            }
            EXPECT_EQ(Param->PropertyClass->GetName(), ClassName) << Name;
        }
        EXPECT_TRUE(ParamOf(Book, Function, "OtherBodyIndex")->IsA<UIntProperty>());
    }
    // Only the begin overlap has a sweep result, so this lookup must not be moved into the loop
    // above.
    const UStructProperty* Sweep = Cast<UStructProperty>(ParamOf(Book, BeginOverlapName, "SweepResult"));
    ASSERT_NE(Sweep, nullptr);
    EXPECT_EQ(Sweep->Struct->GetName(), "HitResult");
    EXPECT_TRUE(ParamOf(Book, BeginOverlapName, "bFromSweep")->IsA<UBoolProperty>());

    UClass* Capture = ABP_MasterCapturePage_C::StaticClass();
    const UEnumProperty* Resolution = Cast<UEnumProperty>(ParamOf(Capture, "SetRenderTextureSettings", "TextureResolution"));
    ASSERT_NE(Resolution, nullptr);
    EXPECT_EQ(Resolution->GetEnum(), StaticEnum<E_WidgetPageResolution>());
    // The engine's own enumerations are recorded as byte properties that point to an enumeration,
    // while the content's enumerations use an enumeration property. Casting one kind to the other
    // gives null, so the two need separate checks.
    const std::pair<const char*, UEnum*> EngineEnums[] = {{"MipMapSettings", StaticEnum<TextureMipGenSettings>()},
                                                          {"TextureGroup", StaticEnum<TextureGroup>()},
                                                          {"Format", StaticEnum<ETextureRenderTargetFormat>()}};
    for (const auto& [Name, Enum] : EngineEnums)
    {
        const UByteProperty* Param = Cast<UByteProperty>(ParamOf(Capture, "SetRenderTextureSettings", Name));
        EXPECT_NE(Param, nullptr) << Name;
        if (Param == nullptr)
        {
            continue;
        }
        // Compares the enumeration object, so a byte parameter without an enumeration would fail
        // as well as one with the wrong enumeration.
        EXPECT_EQ(Param->Enum, Enum) << Name;
    }
    EXPECT_EQ(Cast<UObjectProperty>(ParamOf(Capture, "CreateCapture", "ParentPage"))->PropertyClass, ABP_MasterPage_C::StaticClass());
    EXPECT_EQ(Cast<UObjectProperty>(ParamOf(Capture, "SetWidgets", "WidgetBack"))->PropertyClass, UUserWidget::StaticClass());
    EXPECT_EQ(Cast<UObjectProperty>(ParamOf(Capture, "SetTextures", "MaskTexture"))->PropertyClass, UTexture2D::StaticClass());
}

// Calls by name go through the function record of the base class, yet have to end in the virtual
// function of the actual object. The derived test classes note each call, which makes that
// visible.
TEST_F(ClassRecordTest, CallByNameRunsTheOverrideOfAClassDerivedInContent)
{
    ADerivedBook_C* Book = static_cast<ADerivedBook_C*>(SpawnBook(ADerivedBook_C::StaticClass()));
    ASSERT_TRUE(FReflectedCall(Book, "WidgetDebugUpdate").Run());
    // The count comes from the derived class, so a value of 1 shows both that its override ran and
    // that it ran once.
    EXPECT_EQ(Book->PanelRefreshes, 1);

    ARecordingPage_C* Page = static_cast<ARecordingPage_C*>(SpawnPage(ARecordingPage_C::StaticClass()));
    FReflectedCall Call(Page, "SetOrder");
    // The parameters are written by name into the call's storage. The bool is written as a byte so
    // that a value other than 0 or 1 can be passed.
    Call.Set<int32>("Order", -2).Set<float>("SpreadValue", 0.25f).Set<uint8>("Lerp", 2);
    ASSERT_TRUE(Call.Run());
    // Exactly one call has to be noted before its arguments are read from element 0.
    ASSERT_EQ(Page->SetOrderCalls.size(), 1u);
    EXPECT_EQ(Page->SetOrderCalls[0].Order, -2);
    // 0.25 has an exact float representation, so testing for equality is sound here.
    EXPECT_EQ(Page->SetOrderCalls[0].SpreadValue, 0.25f);
    EXPECT_TRUE(Page->SetOrderCalls[0].bLerp) << "a bool byte of 2 arrives as true";
}

// --- Property records ---

constexpr EPropertyFlags Public = CPF_NativeAccessSpecifierPublic;
// For component pointers. The flags mark the value as an object that belongs to its owner, and
// there is no edit flag on the pointer itself.
constexpr EPropertyFlags Component = CPF_BlueprintVisible | CPF_ExportObject | CPF_InstancedReference | CPF_NonTransactional | Public;
// Can be edited on a placed actor as well as in the class defaults, which is what separates it
// from the next two patterns.
constexpr EPropertyFlags Instance = CPF_Edit | CPF_BlueprintVisible | Public;
// Can be edited in the class defaults but not on a placed actor, and is shown among the advanced
// settings.
constexpr EPropertyFlags Defaults = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnInstance | CPF_AdvancedDisplay | Public;
// The same pattern for a property that points to a widget: the panel of a book, or the two widget
// references of a page.
constexpr EPropertyFlags InstancedDefaults = Defaults | CPF_ExportObject | CPF_InstancedReference;
// Working values that are neither saved nor copied when the object is duplicated, so code must not
// expect them to survive either.
constexpr EPropertyFlags Temporary = CPF_Transient | CPF_DuplicateTransient | Public;
constexpr EPropertyFlags TemporaryInstanced = Temporary | CPF_ExportObject | CPF_InstancedReference;
// For a struct that holds instanced references inside it. The struct is not such a reference
// itself, so it does not get the two flags of the pattern above.
constexpr EPropertyFlags TemporaryStruct = Temporary | CPF_ContainsInstancedReference;

// In declaration order.
const std::vector<FParamCase> BookProperties = {
    {"PagesFake", Component},
    {"SpawnRadius", Component},
    {"Scene", Component},
    {"BookCollision", Component},
    {"BottomSideDownArrow", Component},
    {"FrontPageUpArrow", Component},
    {"PagesSceneComponent", Component},
    {"CoverSkeletonMesh", Component},
    {"PageArray", Defaults},
    {"PageQueueAdded", Defaults},
    {"TurnQueueForward", Defaults},
    {"TurnQueueBackwards", Defaults},
    {"Timer_QueueForward", Defaults},
    {"Timer_QueueBackward", Defaults},
    {"Widget_Book_Debug", InstancedDefaults},
    {"QueueTimerLoop", Defaults},
    {"TotalAmountOfPages", Defaults},
    {"PageStartedTurn", Defaults},
    {"QueueClock", Defaults},
    {"QueueDelay", Defaults},
    {"BookPageLimit", Defaults},
    {"DebugPrintToScreen", Instance},
    {"DebugPrintToLog", Instance},
    {"ShowDebugWidget", Instance},
    {"Pages", Instance},
    {"CoverClock", Defaults},
    {"CoverFromPosition", Defaults},
    {"CoverToPosition", Defaults},
    {"Timer_Cover", Defaults},
    {"BookPickedUp?", Defaults},
    {"BookSize", Instance},
    {"BookRandomSize?", Instance},
    {"BookRandomSizeMin", Instance},
    {"BookRandomSizeMax", Instance},
    {"BookPhysics", Instance},
    {"CoverMaterial", Instance},
    {"BookVisible?", Defaults},
    {"PagesSpawnState", Instance},
    {"PagesSpawnRadius", Instance},
    {"SpawnRadiusOn?", Defaults},
    {"CanPickUpBook?", Defaults},
    {"FakePagesMaterial", Instance},
    {"Temp_int_Array_Index_Variable", Temporary},
    {"Temp_int_Loop_Counter_Variable", Temporary},
    {"Temp_bool_IsClosed_Variable", Temporary},
    {"Temp_bool_Has_Been_Initd_Variable", Temporary},
    {"Temp_int_Loop_Counter_Variable_1", Temporary},
    {"Temp_bool_IsClosed_Variable_1", Temporary},
    {"Temp_bool_Has_Been_Initd_Variable_1", Temporary},
    {"Temp_int_Array_Index_Variable_1", Temporary},
    {"CallFunc_Array_Get_Item", Temporary},
    {"CallFunc_FinishSpawningActor_ReturnValue", Temporary},
    {"K2Node_ComponentBoundEvent_OverlappedComponent_1", TemporaryInstanced},
    {"K2Node_ComponentBoundEvent_OtherActor_1", Temporary},
    {"K2Node_ComponentBoundEvent_OtherComp_1", TemporaryInstanced},
    {"K2Node_ComponentBoundEvent_OtherBodyIndex_1", Temporary},
    {"K2Node_ComponentBoundEvent_bFromSweep", Temporary},
    {"K2Node_ComponentBoundEvent_SweepResult", TemporaryStruct},
    {"K2Node_ComponentBoundEvent_OverlappedComponent", TemporaryInstanced},
    {"K2Node_ComponentBoundEvent_OtherActor", Temporary},
    {"K2Node_ComponentBoundEvent_OtherComp", TemporaryInstanced},
    {"K2Node_ComponentBoundEvent_OtherBodyIndex", Temporary},
    {"CallFunc_Array_Get_Item_1", Temporary},
    {"K2Node_SwitchEnum_CmpSuccess", Temporary},
};

// The five components come first, as in the other tables. Widget_Front and Widget_Back can be
// edited on a placed page, while FrontWidgetReference and BackWidgetReference are instanced and
// cannot.
const std::vector<FParamCase> PageProperties = {
    {"PageBottomSideArrow", Component},
    {"Root", Component},
    {"PageCollision", Component},
    {"PageSkeletonMesh", Component},
    {"PageFrontSideArrow", Component},
    {"PageIndex", Defaults},
    {"BookReference", Defaults},
    {"PagePosition", Defaults},
    {"LerpTimer", Defaults},
    {"LerpCounter", Defaults},
    {"OrderNumber", Defaults},
    {"Widget_Front", Instance},
    {"Widget_Back", Instance},
    {"CapturePageReference", Defaults},
    {"WidgetResolution", Instance},
    {"WidgetMipMapSetting", Instance},
    {"WidgetTextureGroup", Instance},
    {"WidgetFormat", Instance},
    {"PageDynamicMaterial", Defaults},
    {"Debug_RandomColorTint", Defaults},
    {"PageMaterial", Instance},
    {"BackWidgetReference", InstancedDefaults},
    {"FrontWidgetReference", InstancedDefaults},
    {"PagePickUpMethod", Instance},
    {"PageSpecificIndex", Instance},
    {"LockedToBook", Instance},
};

// Equals Defaults without the advanced display flag. The two are easy to confuse, and the exact
// comparison in ExpectProperties tells them apart.
constexpr EPropertyFlags DefaultsOnly = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnInstance | Public;

// The entries with the K2Node_CustomEvent prefix match parameters of three functions in the
// capture table: CreateCapture, SetRenderTextureSettings and SetTextures. They follow the same
// split as those parameters: widgets are instanced, the page and the texture are not.
const std::vector<FParamCase> CaptureProperties = {
    {"DefaultSceneRoot", Component},
    {"CapturePage", Component},
    {"PageWidgetIndex0", Component},
    {"PageWidgetIndex1", Component},
    {"PageRenderTarget", DefaultsOnly},
    {"ParentPage", DefaultsOnly},
    {"TextureResolution", DefaultsOnly},
    {"MipMapSettings", DefaultsOnly},
    {"TextureGroupSetting", DefaultsOnly},
    {"Format", DefaultsOnly},
    {"DynamicMaterial", DefaultsOnly},
    {"PageTexture", DefaultsOnly},
    {"Timer_CaptureWidget", DefaultsOnly},
    {"WidgetCaptureTimer", DefaultsOnly},
    {"K2Node_CustomEvent_ParentPage", Temporary},
    {"K2Node_CustomEvent_WidgetFront", TemporaryInstanced},
    {"K2Node_CustomEvent_WidgetBack", TemporaryInstanced},
    {"K2Node_CustomEvent_TextureResolution", Temporary},
    {"K2Node_CustomEvent_MipMapSettings", Temporary},
    {"K2Node_CustomEvent_TextureGroup", Temporary},
    {"K2Node_CustomEvent_Format", Temporary},
    {"K2Node_CustomEvent_MaskTexture", Temporary},
};

// CurrentIndex and RowLength stand next to each other but follow different patterns: the first has
// the advanced display flag, the second does not.
const std::vector<FParamCase> StackerProperties = {
    {"DefaultSceneRoot", Component},
    {"BooksToStack", Instance},
    {"CurrentIndex", Defaults},
    {"RowLength", DefaultsOnly},
    {"YRotation", Instance},
    {"Loop?", Instance},
    {"LoopLength", Instance},
    {"RandomizeBooks?", Instance},
    {"BookSize", Instance},
    {"BookRandomSize?", Instance},
    {"BookRandomSizeMin", Instance},
    {"BookRandomSizeMax", Instance},
    {"ExtraSpacing", Instance},
    {"Temp_int_Loop_Counter_Variable", Temporary},
    {"Temp_int_Loop_Bound_Variable", Temporary},
    {"Temp_int_Next_Index_Variable", Temporary},
    {"Temp_bool_Randomize_Books_Variable", Temporary},
    {"Temp_bool_Loop_Variable", Temporary},
    {"CallFunc_Array_Get_Item", Temporary},
    {"CallFunc_Array_Get_Item_1", Temporary},
    {"K2Node_DynamicCast_AsBP_Master_Book", Temporary},
    {"K2Node_DynamicCast_bSuccess", Temporary},
    {"CallFunc_GetScaledBoxExtent_ReturnValue", Temporary},
};

// Compares a class's own property records with one table by position. No lookup by name is needed,
// since both lists are in declaration order.
void ExpectProperties(UClass* Class, const std::vector<FParamCase>& Properties)
{
    const TArray<UProperty*>& Records = Class->GetProperties();
    // Ends the helper on unequal counts, because the loop uses one index for both lists.
    ASSERT_EQ(Records.Num(), static_cast<int32>(Properties.size()));
    for (std::size_t Index = 0; Index < Properties.size(); ++Index)
    {
        const UProperty* Record = Records[static_cast<int32>(Index)];
        SCOPED_TRACE(Properties[Index].Name);
        EXPECT_EQ(Record->GetName(), Properties[Index].Name);
        // The match is exact: a component recorded with an edit flag, for example, would fail
        // although all the flags listed for it are present.
        EXPECT_EQ(Record->GetPropertyFlags(), Properties[Index].Flags);
        // A TArray counts as one property with a dimension of 1 as well; a larger number would
        // mean a fixed-size C array.
        EXPECT_EQ(Record->GetArrayDim(), 1);
        EXPECT_TRUE(Record->HasAllFlags(RF_Public | RF_Transient));
        if (const UArrayProperty* Array = Cast<UArrayProperty>(Record))
        {
            // The flags of an array property belong to the array's record. The record that
            // describes its elements has to carry none, even where the array itself can be edited.
            EXPECT_EQ(Array->Inner->GetPropertyFlags(), CPF_None);
        }
    }
}

TEST_F(ClassRecordTest, BookPropertiesAreRecordedInOrderWithTheirFlagPatterns)
{
    ExpectProperties(ABP_MasterBook_C::StaticClass(), BookProperties);
}

TEST_F(ClassRecordTest, PagePropertiesAreRecordedInOrderWithTheirFlagPatterns)
{
    ExpectProperties(ABP_MasterPage_C::StaticClass(), PageProperties);
}

TEST_F(ClassRecordTest, CapturePropertiesAreRecordedInOrderWithTheirFlagPatterns)
{
    ExpectProperties(ABP_MasterCapturePage_C::StaticClass(), CaptureProperties);
}

// Goes beyond the table and checks a few types too, as the general type test further down covers
// the book, page and capture classes only.
TEST_F(ClassRecordTest, StackerPropertiesAreRecordedInOrderWithTheirFlagPatterns)
{
    ExpectProperties(ABP_BookStacker_C::StaticClass(), StackerProperties);
    UClass* Stacker = ABP_BookStacker_C::StaticClass();
    const UArrayProperty* Books = Cast<UArrayProperty>(Stacker->FindPropertyByName(FName("BooksToStack")));
    ASSERT_NE(Books, nullptr);
    // The kind of the element record has to be certain here, because the next line uses a
    // static_cast, which checks nothing.
    ASSERT_TRUE(Books->Inner->IsA<UClassProperty>());
    EXPECT_EQ(static_cast<const UClassProperty*>(Books->Inner)->MetaClass, UObject::StaticClass()) << "any class is accepted";
    // The list above takes any class, so the stacker has to cast what it spawned; the variable for
    // the result of that cast is typed as a book.
    EXPECT_EQ(Cast<UObjectProperty>(Stacker->FindPropertyByName(FName("K2Node_DynamicCast_AsBP_Master_Book")))->PropertyClass,
              ABP_MasterBook_C::StaticClass());
    EXPECT_EQ(Cast<UStructProperty>(Stacker->FindPropertyByName(FName("CallFunc_GetScaledBoxExtent_ReturnValue")))->Struct->GetName(),
              "Vector");
}

// The counterpart for properties of the parameter type test: names and flags are covered by the
// tables, and here each record has to point to the right class, struct or enumeration.
TEST_F(ClassRecordTest, PropertyTypesNameTheirElementsClassesAndEnumerations)
{
    UClass* Book = ABP_MasterBook_C::StaticClass();
    UClass* Page = ABP_MasterPage_C::StaticClass();
    // Finds a property by name on the given class, so the checks stay valid when the declaration
    // order changes.
    const auto Property = [](UClass* Class, const char* Name) { return Class->FindPropertyByName(FName(Name)); };

    const UArrayProperty* Slots = Cast<UArrayProperty>(Property(Book, "PageArray"));
    ASSERT_NE(Slots, nullptr);
    ASSERT_TRUE(Slots->Inner->IsA<UObjectProperty>());
    EXPECT_EQ(static_cast<const UObjectProperty*>(Slots->Inner)->PropertyClass, Page);
    // PageArray and Pages are easy to mix up: the first holds page objects and names the page
    // class, the second holds classes and, with UObject as its meta class, is not limited to page
    // classes.
    const UArrayProperty* PageClasses = Cast<UArrayProperty>(Property(Book, "Pages"));
    ASSERT_NE(PageClasses, nullptr);
    ASSERT_TRUE(PageClasses->Inner->IsA<UClassProperty>());
    EXPECT_EQ(static_cast<const UClassProperty*>(PageClasses->Inner)->MetaClass, UObject::StaticClass());
    // The flag array and the queue array differ in their elements: the first answers yes or no for
    // a slot, the second lists slot numbers in the order they are to turn.
    EXPECT_TRUE(Cast<UArrayProperty>(Property(Book, "PageQueueAdded"))->Inner->IsA<UBoolProperty>());
    EXPECT_TRUE(Cast<UArrayProperty>(Property(Book, "TurnQueueForward"))->Inner->IsA<UIntProperty>());

    // An enumeration of the content, so an enumeration property is expected here; the engine
    // enumerations of the page further down are byte properties.
    const UEnumProperty* Physics = Cast<UEnumProperty>(Property(Book, "BookPhysics"));
    ASSERT_NE(Physics, nullptr);
    EXPECT_EQ(Physics->GetEnum(), StaticEnum<E_BookPhysics>());
    const UStructProperty* Timer = Cast<UStructProperty>(Property(Book, "Timer_Cover"));
    ASSERT_NE(Timer, nullptr);
    EXPECT_EQ(Timer->Struct->GetName(), "TimerHandle");
    EXPECT_EQ(Cast<UStructProperty>(Property(Book, "K2Node_ComponentBoundEvent_SweepResult"))->Struct->GetName(), "HitResult");

    const UByteProperty* Mips = Cast<UByteProperty>(Property(Page, "WidgetMipMapSetting"));
    ASSERT_NE(Mips, nullptr);
    // Has to be the same enumeration object as for the MipMapSettings parameter of the capture
    // class, which takes the same kind of setting.
    EXPECT_EQ(Mips->Enum, StaticEnum<TextureMipGenSettings>());
    EXPECT_EQ(Cast<UByteProperty>(Property(Page, "WidgetTextureGroup"))->Enum, StaticEnum<TextureGroup>());
    EXPECT_EQ(Cast<UByteProperty>(Property(Page, "WidgetFormat"))->Enum, StaticEnum<ETextureRenderTargetFormat>());
    EXPECT_EQ(Cast<UEnumProperty>(Property(Page, "WidgetResolution"))->GetEnum(), StaticEnum<E_WidgetPageResolution>());
    // Together with PageArray above this closes the circle between the two classes: the book's
    // slots name the page class and the page names the book class. Both records have to hold the
    // finished class objects.
    EXPECT_EQ(Cast<UObjectProperty>(Property(Page, "BookReference"))->PropertyClass, Book);
    EXPECT_EQ(Cast<UObjectProperty>(Property(Book, "Widget_Book_Debug"))->PropertyClass, UWidget_Book_Debug_C::StaticClass());
    // A class and not a book object, with no limit to book classes in the record.
    EXPECT_EQ(Cast<UClassProperty>(Property(Page, "LockedToBook"))->MetaClass, UObject::StaticClass());
    EXPECT_EQ(Cast<UStructProperty>(Property(Page, "PagePosition"))->Struct->GetName(), "Vector");
    EXPECT_EQ(Cast<UObjectProperty>(Property(Page, "CapturePageReference"))->PropertyClass, ABP_MasterCapturePage_C::StaticClass());

    UClass* Capture = ABP_MasterCapturePage_C::StaticClass();
    // One row for each object property with the class its record must name. PageTexture is a plain
    // 2D texture while PageRenderTarget is a render target, so the two cannot share a row or be
    // swapped.
    const std::pair<const char*, UClass*> Objects[] = {
        {"CapturePage", USceneCaptureComponent2D::StaticClass()},
        {"PageWidgetIndex0", UWidgetComponent::StaticClass()},
        {"PageRenderTarget", UTextureRenderTarget2D::StaticClass()},
        {"ParentPage", Page},
        {"DynamicMaterial", UMaterialInstanceDynamic::StaticClass()},
        {"PageTexture", UTexture2D::StaticClass()},
        {"K2Node_CustomEvent_WidgetFront", UUserWidget::StaticClass()},
    };
    for (const auto& [Name, Class] : Objects)
    {
        const UObjectProperty* Record = Cast<UObjectProperty>(Property(Capture, Name));
        EXPECT_NE(Record, nullptr) << Name;
        // Skips the class check for a property of the wrong kind, already reported above, and goes
        // on with the remaining rows.
        if (Record == nullptr)
        {
            continue;
        }
        EXPECT_EQ(Record->PropertyClass, Class) << Name;
    }
    // The capture class repeats the page's four texture settings. Each has to name the same
    // enumeration as on the page, or a value handed from one to the other would change its
    // meaning.
    EXPECT_EQ(Cast<UEnumProperty>(Property(Capture, "TextureResolution"))->GetEnum(), StaticEnum<E_WidgetPageResolution>());
    EXPECT_EQ(Cast<UByteProperty>(Property(Capture, "MipMapSettings"))->Enum, StaticEnum<TextureMipGenSettings>());
    EXPECT_EQ(Cast<UByteProperty>(Property(Capture, "TextureGroupSetting"))->Enum, StaticEnum<TextureGroup>());
    EXPECT_EQ(Cast<UByteProperty>(Property(Capture, "Format"))->Enum, StaticEnum<ETextureRenderTargetFormat>());
    EXPECT_EQ(Cast<UStructProperty>(Property(Capture, "Timer_CaptureWidget"))->Struct->GetName(), "TimerHandle");
    // The two timer properties have similar names but different types: Timer_CaptureWidget is a
    // timer handle, WidgetCaptureTimer a float.
    EXPECT_TRUE(Property(Capture, "WidgetCaptureTimer")->IsA<UFloatProperty>());
}
} // namespace
