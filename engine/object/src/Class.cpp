/*
 * Creates class objects in two stages and serves their default objects and functions. A request
 * for a native or dynamic class opens a creation scope, makes the object, links it to its package,
 * base and within class, and queues it. When the outermost scope ends, the queue is drained and
 * each class gets its reflection, its base going first if that is still waiting. The queue, the
 * nesting depth and the draining flag are one state shared by all requests.
 */
#include "Object/Class.h"

#include "ObjectRegistry.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"

#include <algorithm>
#include <deque>

// ---------------------------------------------------------------------------------------------
// UClass

void UClass::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    // The collector takes these fields by reference and sets one to null if its object is pending
    // kill. GetDefaultObject then builds a cleared default object again when next asked to create
    // it.
    UClass* Class = static_cast<UClass*>(This);
    Collector.AddReferencedObject(Class->ClassDefaultObject);
    Collector.AddReferencedObject(Class->ClassWithin);
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
    if (ClassDefaultObject == nullptr && bCreateIfNeeded && ClassConstructor != nullptr)
    {
        if (UClass* Super = GetSuperClass())
        {
            // The base's default object is made first, and the same step there carries this up to
            // the root class.
            Super->GetDefaultObject();
        }
        UObject* Outer = GetOuter() != nullptr ? GetOuter() : GetTransientPackage();
        // A class named Door gets Default__Door, in the same outer as the class.
        // BuildDeferredObject composes the same name to recognise a path, so the two must change
        // together.
        const FName DefaultName("Default__" + GetName());
        // The registry records the default object on the class as soon as its UObject part exists,
        // so a constructor that asks for it meanwhile gets the one being built.
        FObjectRegistry::Get().Construct(this, Outer, DefaultName, RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject, false);
    }
    return ClassDefaultObject;
}

UFunction* UClass::LookUpFunction(FName Name, bool bIncludeSuper) const
{
    UFunction* Function = nullptr;
    // Stops at the first class that has the name, so a function in a subclass hides one in its
    // base. Without bIncludeSuper the loop runs once, for this class alone.
    for (const UClass* Class = this; Class != nullptr && Function == nullptr; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
    {
        const auto Found = Class->FunctionMap.find(Name);
        Function = Found != Class->FunctionMap.end() ? Found->second : nullptr;
    }
    // Until its reflection is built, a class may still get its base and functions.
    if (bIncludeSuper && HasAnyClassFlags(CLASS_Constructed))
    {
        // A miss is remembered too, as null. The generation stored with it is advanced by
        // AddFunction, which shows whether the result predates an added function.
        LastLookupName = Name;
        LastLookupFunction = Function;
        LastLookupGeneration = FunctionsGeneration;
    }
    return Function;
}

void UClass::AddFunction(UFunction* Function)
{
    Functions.Add(Function);
    // A second function of the same name takes over the map entry, while Functions keeps both.
    FunctionMap[Function->GetFName()] = Function;
    ++FunctionsGeneration;
}

void UClass::AddNativeFunction(FName Name, FNativeFuncPtr Pointer)
{
    const FString& Text = Name.ToString();
    int32 Index = 0;
    // Keeps the table sorted by name text: with Jump and Walk present, Run goes in at index 1. An
    // equal name is inserted in front of the one already there.
    while (Index < NativeFunctionLookupTable.Num() && NativeFunctionLookupTable[Index].Name.ToString() < Text)
    {
        ++Index;
    }
    NativeFunctionLookupTable.Insert(FNativeFunctionLookup{Name, Pointer}, Index);
}

void UDynamicClass::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    // The collector runs just the one hook stored on an object's class, so the base's references
    // must be reported from here.
    UClass::AddReferencedObjects(This, Collector);
    UDynamicClass* Class = static_cast<UDynamicClass*>(This);
    Collector.AddReferencedObjects(Class->ReferencedConvertedFields);
    Collector.AddReferencedObjects(Class->UsedAssets);
    Collector.AddReferencedObjects(Class->ComponentTemplates);
    Collector.AddReferencedObjects(Class->TemplateSubobjects);
    Collector.AddReferencedObjects(Class->DynamicBindingObjects);
}

// ---------------------------------------------------------------------------------------------
// Building class objects
//
// A class object is created first (name, package, size, constructor, base and within class) and its
// reflection is built afterwards, once no class creation is in progress: records may then name any
// class, including ones that refer back to the class being built.

namespace
{
// What the second stage still needs from a description; the rest is already on the class when it
// is queued.
struct FPendingClass
{
    UClass* Class;
    void (*Reflect)(UClass*);
    EClassFlags ConstructionFlags;
};

struct FClassBuildState
{
    int32 CreationDepth = 0;
    // Set while the queue is drained. A class created by a Reflect callback is then only queued,
    // and the running loop reaches it.
    bool bBuildingReflection = false;
    std::deque<FPendingClass> Pending;
};

FClassBuildState& BuildState()
{
    static FClassBuildState State;
    return State;
}

void BuildReflection(const FPendingClass& Entry);

// Builds one class ahead of its turn. Does nothing if the class is not in the queue.
void BuildPendingEntryOf(UClass* Class)
{
    std::deque<FPendingClass>& Pending = BuildState().Pending;
    const auto Found = std::find_if(Pending.begin(), Pending.end(), [Class](const FPendingClass& Entry) { return Entry.Class == Class; });
    if (Found != Pending.end())
    {
        // Copied because erasing destroys the queued entry.
        const FPendingClass Entry = *Found;
        Pending.erase(Found);
        BuildReflection(Entry);
    }
}

void BuildReflection(const FPendingClass& Entry)
{
    UClass* Class = Entry.Class;
    if (Class->HasAnyClassFlags(CLASS_Constructed))
    {
        return;
    }
    UClass* Super = Class->GetSuperClass();
    if (Super != nullptr && !Super->HasAnyClassFlags(CLASS_Constructed))
    {
        // A base can wait behind its subclass. If A names its subclass B as within class, linking
        // A creates and queues B before A itself is queued; B's turn then pulls A forward.
        BuildPendingEntryOf(Super);
    }
    if (Class->ClassAddReferencedObjects == nullptr)
    {
        // Copied from the base after the base is built, so a hook inherited over several levels
        // arrives here as well.
        Class->ClassAddReferencedObjects = Super != nullptr ? Super->ClassAddReferencedObjects : &UObject::AddReferencedObjects;
    }
    if (Entry.Reflect != nullptr)
    {
        Entry.Reflect(Class);
    }
    // Set after Reflect has run, so that LookUpFunction remembers no result from a half-filled
    // class.
    Class->ClassFlags |= Entry.ConstructionFlags | CLASS_Constructed;
}

// Counts nested class creations; the outermost one builds the reflection of every class made.
class FClassCreationScope
{
public:
    FClassCreationScope() { ++BuildState().CreationDepth; }
    ~FClassCreationScope()
    {
        FClassBuildState& State = BuildState();
        // With three nested scopes the depth falls to 2 and 1, where nothing is built, and then to
        // 0, where the queue is drained.
        if (--State.CreationDepth > 0 || State.bBuildingReflection)
        {
            return;
        }
        State.bBuildingReflection = true;
        while (!State.Pending.empty())
        {
            // Taken off the queue before it is built, so BuildPendingEntryOf cannot find it a
            // second time.
            const FPendingClass Entry = State.Pending.front();
            State.Pending.pop_front();
            BuildReflection(Entry);
        }
        State.bBuildingReflection = false;
    }
    FClassCreationScope(const FClassCreationScope&) = delete;
    FClassCreationScope& operator=(const FClassCreationScope&) = delete;
};

UClass* CreateClassObject(UClass* MetaClass, const FClassDescription& Description, const ObjectPrivate::FClassLayout& Layout,
                          bool bDynamic)
{
    UClass* Class = FObjectRegistry::Get().ConstructClassObject(MetaClass, FName(Description.Name), bDynamic);
    Class->SetPropertiesSize(Layout.Size, Layout.Alignment);
    Class->ClassConstructor = Layout.Constructor;
    Class->ClassFlags = Description.CreationFlags;
    Class->ClassConfigName = FName(Description.ConfigName);
    Class->ClassAddReferencedObjects = Description.AddReferencedObjects;
    return Class;
}

// The links that may create further classes; run once the class object can be found.
void LinkClassObject(UClass* Class, UPackage* Package, const FClassDescription& Description)
{
    if (Class->GetOuter() != Package)
    {
        FObjectRegistry::Get().MoveIntoOuter(Class, Package);
    }
    Class->SetSuperStruct(Description.SuperClass != nullptr ? Description.SuperClass() : nullptr);
    // Without a within class of its own, a class may lie within any UObject.
    Class->ClassWithin = Description.WithinClass != nullptr ? Description.WithinClass() : UObject::StaticClass();
    BuildState().Pending.push_back(FPendingClass{Class, Description.Reflect, Description.ConstructionFlags});
}
} // namespace

UClass* ObjectPrivate::GetNativeClass(UClass*& Cache, const FClassDescription& Description, const FClassLayout& Layout)
{
    if (Cache != nullptr)
    {
        // Reached again while its reflection is still being built.
        return Cache;
    }
    FClassCreationScope Scope;
    // Asking for UClass while making UClass itself would come back here with the cache still
    // empty, without end.
    UClass* MetaClass = Layout.bClassOfClasses ? nullptr : UClass::StaticClass();
    // Getting the metaclass may have made this class. Asked for first, UObject requests UClass,
    // whose bases lead through UStruct and UField back to UObject, and that inner call fills the
    // cache.
    if (Cache != nullptr)
    {
        return Cache;
    }
    // Published before its package and bases are looked up, which may lead back here.
    Cache = CreateClassObject(MetaClass, Description, Layout, false);
    UPackage* Package = CreatePackage(Description.Package);
    // DestroyAllButCompiledInTypes keeps the objects of packages marked this way.
    Package->SetHoldsCompiledInTypes();
    LinkClassObject(Cache, Package, Description);
    return Cache;
}

UClass* ObjectPrivate::GetDynamicClass(const FClassDescription& Description, const FClassLayout& Layout)
{
    FClassCreationScope Scope;
    UPackage* Package = CreatePackage(Description.Package);
    const FName Name(Description.Name);
    // Dynamic classes have no cache variable here; the package and name identify an existing one.
    if (UObject* Existing = StaticFindObjectFast(UClass::StaticClass(), Package, Name))
    {
        return static_cast<UClass*>(Existing);
    }
    if (Description.SuperClass != nullptr)
    {
        // Creating the base may create this class too, hence the second search below. Otherwise a
        // second object of the same name would be made.
        Description.SuperClass();
    }
    UObject::StaticClass();
    if (UObject* Existing = StaticFindObjectFast(UClass::StaticClass(), Package, Name))
    {
        return static_cast<UClass*>(Existing);
    }
    UClass* Class = CreateClassObject(UDynamicClass::StaticClass(), Description, Layout, true);
    LinkClassObject(Class, Package, Description);
    // The scope ends after this, so an outermost caller receives the class with its reflection
    // built.
    return Class;
}
