/*
 * Implements the reflected types the object tests run against and registers them with the object
 * system. The StaticClass, StaticStruct and StaticEnum functions pass a description to a getter,
 * with a Reflect callback where there are members or functions to list. The method bodies leave
 * traces for tests to read: recorded arguments, fixed outputs and counters. UDeferredThing differs
 * from the rest in being dynamic, and is announced to the registration system during static
 * initialisation, before a test runs.
 */
#include "TestClasses.h"

#include "Object/CoreStructs.h"
#include "Object/DeferredRegistration.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "Object/FlagPatterns.h"
#include "Object/ReflectionBuilder.h"

namespace
{
const char* const TestPackage = "/Script/ObjectTests";
using FlagPatterns::Callable;
// The usual flags for members in these types; the reflection tests expect them to equal CPF_Edit |
// CPF_BlueprintVisible exactly.
constexpr EPropertyFlags Visible = FlagPatterns::Setting;
} // namespace

template <>
UEnum* StaticEnum<ETestChoice>()
{
    // Static, so the array outlives the call that hands out a pointer to it. E_MAX is listed like
    // the others, and NumEnumerators below has to be kept equal to the number of entries.
    static constexpr FEnumeratorParam Enumerators[] = {
        {"ETestChoice::First", 0}, {"ETestChoice::Second", 1}, {"ETestChoice::Third", 2}, {"ETestChoice::E_MAX", 3}};
    return GetNativeEnum<ETestChoice>({.OuterFunc = []() -> UObject* {
                                           UPackage* Package = CreatePackage(TestPackage);
                                           Package->SetHoldsCompiledInTypes();
                                           return Package;
                                       },
                                       .Name = "ETestChoice",
                                       .ObjectFlags = RF_Public,
                                       .CppForm = UEnum::ECppForm::EnumClass,
                                       .Enumerators = Enumerators,
                                       .NumEnumerators = 4});
}

template <>
UScriptStruct* StaticStruct<FTestHolder>()
{
    // Reflecting Target is what lets the garbage collector see a reference held inside this
    // structure.
    return GetNativeStruct<FTestHolder>({.Package = TestPackage, .Name = "TestHolder", .Reflect = [](UScriptStruct* Struct) {
        ReflectStruct<FTestHolder>(Struct)
            .Property<&FTestHolder::Target>("Target", Visible)
            .Property<&FTestHolder::Weight>("Weight", Visible);
    }});
}

// ---------------------------------------------------------------------------------------------

void UCallTarget::TakeInputs(bool bFlag, int32 Count, float Scale, uint8 Byte, ETestChoice Choice, UObject* Object,
                             TSubclassOf<UObject> Class, TArray<int32> Numbers, FVector Point, FText Label, FString Text,
                             FName Name, FTestHolder Holder)
{
    // The count tells a test that the call arrived, even if the arguments equal the values already
    // stored. The Last members then keep what arrived, one for each parameter.
    ++Calls;
    LastFlag = bFlag;
    LastCount = Count;
    LastScale = Scale;
    LastByte = Byte;
    LastChoice = Choice;
    LastObject = Object;
    LastClass = Class;
    LastNumbers = Numbers;
    LastPoint = Point;
    LastLabel = Label;
    LastText = Text;
    LastName = Name;
    LastHolder = Holder;
}

void UCallTarget::FillOutputs(bool& bFlag, int32& Count, float& Scale, uint8& Byte, ETestChoice& Choice, UObject*& Object,
                              TSubclassOf<UObject>& Class, TArray<int32>& Numbers, FVector& Point, FText& Label,
                              FString& Text, FName& Name)
{
    ++Calls;
    bFlag = true;
    Count = -7;
    Scale = 0.25f;
    Byte = 200;
    Choice = ETestChoice::Third;
    Object = this;
    Class = UCallTarget::StaticClass();
    // This appends and does not replace: an empty array becomes {-7}, from the Count set above,
    // and an array that already holds 9 becomes {9, -7}.
    Numbers.Add(Count);
    Point = FVector(1.0f, 2.0f, 3.0f);
    Label = FText::AsLocalizable("[Tests]", "Key", "Filled");
    Text = "filled";
    Name = FName("Filled");
}

void UCallTarget::ReadConstants(const FTransform& Transform, UObject* const& Object, const bool& bFlag, const TArray<int32>& Numbers)
{
    // Copies are kept, since the references may not outlive the call.
    ++Calls;
    LastTransform = Transform;
    LastObject = Object;
    LastFlag = bFlag;
    LastNumbers = Numbers;
}

bool UCallTarget::Negate(bool bFlag)
{
    ++Calls;
    return !bFlag;
}

int32 UCallTarget::Add(int32 A, int32 B)
{
    ++Calls;
    return A + B;
}

// The parameter has no name because it is not touched: a caller that passes true gets true back.
// Only Calls shows that the function ran.
void UCallTarget::KeepOutput(bool&)
{
    ++Calls;
}

UClass* UCallTarget::StaticClass()
{
    return GetNativeClass<UCallTarget>({.Package = TestPackage, .Name = "CallTarget", .SuperClass = &UObject::StaticClass,
                                        .Reflect = [](UClass* Class) {
        // Parameter names are matched to the signature by position, so a changed signature needs
        // its list changed too. "Negate?" is a reflected name that C++ could not spell. Functions
        // with reference parameters are given FUNC_HasOutParms here by hand, even ReadConstants,
        // whose references are all constant. ParamFlags applies to the function added just before
        // it, which is Add.
        ReflectClass<UCallTarget>(Class)
            .Property<&UCallTarget::LastFlag>("LastFlag", Visible)
            .Property<&UCallTarget::LastCount>("LastCount", Visible)
            .Function<&UCallTarget::TakeInputs>("TakeInputs", Callable,
                {"bFlag", "Count", "Scale", "Byte", "Choice", "Object", "Class", "Numbers", "Point", "Label", "Text", "Name", "Holder"})
            .Function<&UCallTarget::FillOutputs>("FillOutputs", Callable | FUNC_HasOutParms,
                {"bFlag", "Count", "Scale", "Byte", "Choice", "Object", "Class", "Numbers", "Point", "Label", "Text", "Name"})
            .Function<&UCallTarget::ReadConstants>("ReadConstants", Callable | FUNC_HasOutParms,
                {"Transform", "Object", "bFlag", "Numbers"})
            .Function<&UCallTarget::Negate>("Negate?", Callable | FUNC_BlueprintPure, {"bFlag"})
            .Function<&UCallTarget::Add>("Add", Callable, {"A", "B"})
                .ParamFlags("A", CPF_ConstParm)
            .Function<&UCallTarget::KeepOutput>("KeepOutput", Callable | FUNC_HasOutParms, {"bUntouched"});
    }});
}

int32 UCallTargetDerived::Add(int32 A, int32 B)
{
    ++Calls;
    // Multiplies so that the result tells which version ran: 3 and 4 give 12 here and 7 in the
    // base. The reflected function is bound to &UCallTarget::Add, and a call through a pointer to
    // a virtual member still reaches this override.
    return A * B;
}

UClass* UCallTargetDerived::StaticClass()
{
    // No Reflect callback is given, so the class has no properties or functions of its own and
    // lookups go to the base.
    return GetNativeClass<UCallTargetDerived>(
        {.Package = TestPackage, .Name = "CallTargetDerived", .SuperClass = &UCallTarget::StaticClass});
}

// ---------------------------------------------------------------------------------------------

UGraphNode::~UGraphNode()
{
    // Pairs with the increment in the constructor. The count covers derived nodes and default
    // objects too, so a difference between two readings says more than a single one.
    --LiveCount;
}

void UGraphNode::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    // Hidden is left out of the properties listed in StaticClass, so this call is what tells the
    // collector about it. The cast relies on the hook being called with graph nodes only.
    Collector.AddReferencedObject(static_cast<UGraphNode*>(This)->Hidden);
}

UClass* UGraphNode::StaticClass()
{
    // The hook is handed over separately from the properties: Ref, Refs, Holder and Holders are
    // found through reflection, Hidden through the hook.
    return GetNativeClass<UGraphNode>({.Package = TestPackage, .Name = "GraphNode", .SuperClass = &UObject::StaticClass,
                                       .AddReferencedObjects = &UGraphNode::AddReferencedObjects, .Reflect = [](UClass* Class) {
        ReflectClass<UGraphNode>(Class)
            .Property<&UGraphNode::Ref>("Ref", Visible)
            .Property<&UGraphNode::Refs>("Refs", Visible)
            .Property<&UGraphNode::Holder>("Holder", Visible)
            .Property<&UGraphNode::Holders>("Holders", Visible);
    }});
}

UClass* UDerivedGraphNode::StaticClass()
{
    return GetNativeClass<UDerivedGraphNode>({.Package = TestPackage, .Name = "DerivedGraphNode", .SuperClass = &UGraphNode::StaticClass,
                                              .Reflect = [](UClass* Class) {
        ReflectClass<UDerivedGraphNode>(Class)
            .Property<&UDerivedGraphNode::OwnRef>("OwnRef", Visible)
            .Property<&UDerivedGraphNode::Cache>("Cache", CPF_Transient | CPF_DuplicateTransient);
    }});
}

// ---------------------------------------------------------------------------------------------

UCountedObject::UCountedObject(const FObjectInitializer& Initializer) : UObject(Initializer)
{
    // Also true while the default object of a derived class is built, since that runs this
    // constructor too.
    if (Initializer.IsDefaultObject())
    {
        ++DefaultObjectConstructions;
    }
    // Narrower than the test above: it holds only for this class's own default object. Building
    // the default objects of both the base and the derived class adds 2 to the first counter and 1
    // to this one.
    if (Initializer.IsClassDefaultObjectOf(UCountedObject::StaticClass()))
    {
        ++ClassDataFills;
    }
    // Runs for instances and default objects alike, so each gets a part of its own and does not
    // share one.
    Part = Initializer.CreateDefaultSubobject<UObject>("Part");
}

UClass* UCountedObject::StaticClass()
{
    return GetNativeClass<UCountedObject>({.Package = TestPackage, .Name = "CountedObject", .SuperClass = &UObject::StaticClass,
                                           .Reflect = [](UClass* Class) {
        ReflectClass<UCountedObject>(Class).Property<&UCountedObject::Part>("Part", Visible | CPF_InstancedReference);
    }});
}

UClass* UCountedObjectDerived::StaticClass()
{
    // The inherited constructor does the counting, in the static counters of the base.
    return GetNativeClass<UCountedObjectDerived>(
        {.Package = TestPackage, .Name = "CountedObjectDerived", .SuperClass = &UCountedObject::StaticClass});
}

// ---------------------------------------------------------------------------------------------

UClass* UDeferredThing::StaticClass()
{
    // Flags are given in two sets, one for creation and one for construction. Being dynamic, the
    // class is built anew after a reset, so a UClass pointer from an earlier test must not be
    // kept.
    return GetDynamicClass<UDeferredThing>({.Package = DeferredThingPackage, .Name = "DeferredThing_C",
                                            .SuperClass = &UObject::StaticClass, .CreationFlags = CLASS_Intrinsic,
                                            .ConstructionFlags = CLASS_Native, .ConfigName = "Engine", .Reflect = [](UClass* Class) {
        ReflectClass<UDeferredThing>(Class).Property<&UDeferredThing::Value>("Value", Visible);
    }});
}

namespace
{
// The variable exists for its initialiser, which runs the registration when the program loads. The
// path strings are constexpr, so they are ready whatever the order of static initialisation.
const bool DeferredThingRegistered = [] {
    RegisterDynamicPackage(DeferredThingPackage, "DeferredThing_C");
    // StaticClass serves as both constructor and getter, because it builds the class when needed
    // and returns it. ObjectPath has to stay the package path, a dot and the object name put
    // together: "/Game/Tests/DeferredThing" and "DeferredThing_C".
    RegisterDeferredClass({.ConstructFn = &UDeferredThing::StaticClass, .GetterFn = &UDeferredThing::StaticClass,
                           .ObjectName = "DeferredThing_C", .PackagePath = DeferredThingPackage, .bDynamic = true,
                           .ObjectPath = DeferredThingPath});
    return true;
}();
} // namespace
