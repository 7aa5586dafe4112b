// The module's classes as the engine sees them, all five at once, held against the tables of
// function flags, parameter kinds and property patterns: which functions carry each flag pattern,
// which parameters each kind, which members each pattern; the native registration; the bool
// setters; and calls by name that reach a class derived in content.

#include "BookTestClasses.h"
#include "BookWorldFixture.h"

#include "book/BP_BookStacker.h"
#include "book/BP_MasterCapturePage.h"
#include "book/E_AddPage.h"
#include "debug_overlay/Widget_Book_Debug.h"

#include "Object/CallByName.h"
#include "Object/Function.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "UI/UserWidget.h"
#include "World/ActorComponent.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// Walks the reflection data of five classes from the class object down to functions, parameters
// and members, and compares the flags found with hand-written tables. The Classes array drives
// these walks, and NameOf and Book build the dotted names that the tables are keyed by. Functions
// and parameters are looked up by name and fall back to a default when not listed, while members
// are matched by their flags first and their names second. Counts then reveal table entries that
// matched nothing. The last two tests spawn a book and call its functions by name.
class EngineViewTest : public FBookWorldTest
{
};

// The classes as the table of classes gives them.
struct FClassCase
{
    // A function pointer, so building the table does not ask for any class object. The call is
    // made when a test runs, with the fixture already set up.
    UClass* (*StaticClass)();
    const char* PackagePath;
    // The package path, a dot and the class name. The same string is used to find the class and to
    // check the path it reports, so both directions of the naming are covered.
    const char* ObjectPath;
    // Used twice: as the expected super class, and as the source of the reference collector that
    // the class is expected to share.
    UClass* (*Base)();
    // Counts the functions that the class itself registers, not inherited ones. The column adds up
    // to 2 + 47 + 10 + 13 + 9 = 81, the total that the function flag test expects, so a new
    // function means changing both places.
    int32 Functions;
    // Given when the class object is created, added when it is constructed, and the constructed flag.
    uint32 ClassFlags;
};

// The three parts of the flags share no bits, so they simply add up: 0x308000A0 for the four actor
// classes and 0x30A010A0 for the widget. The test compares the whole word, so one extra flag on a
// class is a failure.
const FClassCase Classes[] = {
    {&ABP_BookStacker_C::StaticClass, "/Game/Velloquint/BP_BookStacker", "/Game/Velloquint/BP_BookStacker.BP_BookStacker_C",
     &AActor::StaticClass, 2, 0x10000000 | 0x8000A0 | 0x20000000},
    {&ABP_MasterBook_C::StaticClass, "/Game/Velloquint/BP_MasterBook", "/Game/Velloquint/BP_MasterBook.BP_MasterBook_C",
     &AActor::StaticClass, 47, 0x10000000 | 0x8000A0 | 0x20000000},
    {&ABP_MasterCapturePage_C::StaticClass, "/Game/Velloquint/BP_MasterCapturePage",
     "/Game/Velloquint/BP_MasterCapturePage.BP_MasterCapturePage_C", &AActor::StaticClass, 10, 0x10000000 | 0x8000A0 | 0x20000000},
    {&ABP_MasterPage_C::StaticClass, "/Game/Velloquint/BP_MasterPage", "/Game/Velloquint/BP_MasterPage.BP_MasterPage_C",
     &AActor::StaticClass, 13, 0x10000000 | 0x8000A0 | 0x20000000},
    {&UWidget_Book_Debug_C::StaticClass, "/Game/Velloquint/Debug/Widget_Book_Debug",
     "/Game/Velloquint/Debug/Widget_Book_Debug.Widget_Book_Debug_C", &UUserWidget::StaticClass, 9, 0x10000000 | 0xA010A0 | 0x20000000},
};

TEST_F(EngineViewTest, EachClassIsADynamicClassInItsOwnPackageAsTheTableOfClassesSays)
{
    for (const FClassCase& Case : Classes)
    {
        SCOPED_TRACE(Case.ObjectPath);
        UClass* Class = Case.StaticClass();
        // The class is requested on the line before, so the search by path runs when the class
        // object already exists.
        EXPECT_EQ(FindObjectByPath(Case.ObjectPath), Class);
        EXPECT_EQ(Class->GetClass(), UDynamicClass::StaticClass());
        EXPECT_EQ(Class->GetPathName(), Case.ObjectPath);
        EXPECT_EQ(Class->GetOutermost()->GetName(), Case.PackagePath);
        EXPECT_EQ(Class->GetSuperClass(), Case.Base());
        EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
        EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
        EXPECT_EQ(static_cast<uint32>(Class->ClassFlags), Case.ClassFlags);
        EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
        // Equality with the base's pointer means that the class brings no collector of its own and
        // relies on the inherited one.
        EXPECT_EQ(Class->ClassAddReferencedObjects, Case.Base()->ClassAddReferencedObjects);
        // The default-constructor entry builds nothing when the initializer carries no object.
        EXPECT_NE(Class->ClassConstructor, nullptr);
        // A plain expectation with a skip, where an assertion would end the whole test and leave
        // the remaining classes unchecked.
        if (Class->ClassConstructor == nullptr)
        {
            continue;
        }
        // Taken just before the constructor call, so that any object created by that call would
        // raise the count.
        const int32 Objects = GetNumObjects();
        Class->ClassConstructor(FObjectInitializer(nullptr, Class, nullptr, NAME_None, RF_NoFlags));
        EXPECT_EQ(GetNumObjects(), Objects);
    }
}

// Kept as constants because the function patterns and the parameter kinds both need these names,
// and a difference in one character would make a table entry match nothing.
constexpr const char* BeginOverlap = "BndEvt__Sphere_K2Node_ComponentBoundEvent_2_ComponentBeginOverlapSignature__DelegateSignature";
constexpr const char* EndOverlap = "BndEvt__Sphere_K2Node_ComponentBoundEvent_3_ComponentEndOverlapSignature__DelegateSignature";

// Makes the key form that NameOf produces, for the class with the most entries: "DropBook" becomes
// "BP_MasterBook_C.DropBook".
std::string Book(const char* Name)
{
    return std::string("BP_MasterBook_C.") + Name;
}

// --- Functions ---

struct FFunctionPattern
{
    uint32 Flags;
    // For a pattern with a list this must equal the length of the list. The default pattern has no
    // list, so its 60 is what remains of the 81 functions after the 21 listed ones.
    int32 Count;
    // "Class.Function"; empty for the pattern of every function not listed elsewhere.
    std::vector<std::string> Functions;
};

const FFunctionPattern FunctionPatterns[] = {
    {0x4020400, 60, {}},
    {0x14420400,
     8,
     {Book("FindFreePageSlot"), Book("FindNextIndex"), Book("FindPreviousIndex"), Book("GetPageAddedToQueue?"),
      Book("FindLastValidPage?"), Book("FindNumberOfTurnPages?"), Book("GetPageStartTurn?"), Book("GetPageFromIndex")}},
    {0x4420400, 5, {Book("AddPageToBook"), Book("GetPageWidget"), Book("CapturePageWidget"), Book("IsCurrentPage"), Book("FindPageClassIndex")}},
    {0x4820400, 1, {Book("DropBook")}},
    {0x4020C00, 3, {Book("UserConstructionScript"), "BP_MasterPage_C.UserConstructionScript", "BP_BookStacker_C.UserConstructionScript"}},
    {0x20C00, 2, {Book("ReceiveBeginPlay"), "BP_MasterPage_C.ReceiveBeginPlay"}},
    {0x420400, 1, {Book(BeginOverlap)}},
    {0x20400, 1, {Book(EndOverlap)}},
};

// Starts with the owner class because names repeat between classes: UserConstructionScript is
// listed for three of them, and without the prefix those entries would collide in the map.
std::string NameOf(const UFunction* Function)
{
    return Function->GetOwnerClass()->GetName() + "." + Function->GetName();
}

// Gathers the functions in table order, class by class. The vector holds plain pointers and owns
// nothing; the classes keep the functions.
std::vector<UFunction*> AllFunctions()
{
    std::vector<UFunction*> Functions;
    for (const FClassCase& Case : Classes)
    {
        for (UFunction* Function : Case.StaticClass()->GetFunctions())
        {
            Functions.push_back(Function);
        }
    }
    return Functions;
}

TEST_F(EngineViewTest, EveryFunctionCarriesTheFlagPatternTheTableGivesIt)
{
    // Built from the listed names. The default pattern has an empty list and so adds nothing here.
    // A name listed under two patterns would silently keep the later one, and the counts at the
    // end would then disagree.
    std::map<std::string, uint32> Expected;
    for (const FFunctionPattern& Pattern : FunctionPatterns)
    {
        for (const std::string& Name : Pattern.Functions)
        {
            Expected[Name] = Pattern.Flags;
        }
    }
    std::map<uint32, int32> Counts;
    for (const UFunction* Function : AllFunctions())
    {
        const std::string Name = NameOf(Function);
        SCOPED_TRACE(Name);
        const auto Listed = Expected.find(Name);
        // Repeats the flags of the first entry of FunctionPatterns, so the two have to be changed
        // together.
        const uint32 Flags = Listed != Expected.end() ? Listed->second : 0x4020400u;
        EXPECT_EQ(static_cast<uint32>(Function->FunctionFlags), Flags);
        // Counted under the flags the function really has, not the expected ones. A function with
        // wrong flags therefore also upsets the totals of the patterns involved.
        ++Counts[static_cast<uint32>(Function->FunctionFlags)];
        // Every function is native and public, with no super function, an object of the class.
        EXPECT_EQ(Function->GetOuter(), Function->GetOwnerClass());
        // A function overriding one of a base class is also recorded without a link to it, as
        // ReceiveBeginPlay shows: it has the same expectation as the rest.
        EXPECT_EQ(Function->GetSuperStruct(), nullptr);
        EXPECT_TRUE(Function->HasAllFlags(RF_Public | RF_Transient));
        // It has outputs exactly when a parameter is one.
        const bool bOutputs = std::any_of(Function->GetProperties().begin(), Function->GetProperties().end(),
                                          [](const UProperty* Param) { return Param->HasAnyPropertyFlags(CPF_OutParm); });
        // Constant references count as outputs here, because they carry CPF_OutParm too.
        // BeginOverlap takes SweepResult that way, so it must have the flag although it hands
        // nothing back by that parameter's constant kind.
        EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_HasOutParms), bOutputs);
    }
    int32 Total = 0;
    for (const FFunctionPattern& Pattern : FunctionPatterns)
    {
        // A pattern that no function carried has no key yet, and the lookup then yields zero,
        // which fails against the expected count. A misspelt name in a list shows up here as well,
        // since its function would be held to the default flags.
        EXPECT_EQ(Counts[Pattern.Flags], Pattern.Count) << std::hex << Pattern.Flags;
        Total += Pattern.Count;
    }
    EXPECT_EQ(static_cast<int32>(AllFunctions().size()), Total);
    // Checks the table itself. If entries were added to the patterns and the module alike, the
    // comparison above would still pass, and this fixed number is what would ask for a second
    // look.
    EXPECT_EQ(Total, 81);
}

TEST_F(EngineViewTest, EachClassRegistersItsEntryRoutinesInAlphabeticalOrderOfName)
{
    for (const FClassCase& Case : Classes)
    {
        UClass* Class = Case.StaticClass();
        SCOPED_TRACE(Class->GetName());
        const TArray<UClass::FNativeFunctionLookup>& Table = Class->GetNativeFunctionTable();
        EXPECT_EQ(Table.Num(), Case.Functions);
        // On a wrong count the class is skipped after the failure is reported, so one bad table
        // does not bury the result in follow-on messages or stop the other classes.
        if (Table.Num() != Case.Functions)
        {
            continue;
        }
        EXPECT_EQ(Class->GetFunctions().Num(), Case.Functions);
        if (Class->GetFunctions().Num() != Case.Functions)
        {
            continue;
        }
        std::vector<std::string> Registered;
        for (const UClass::FNativeFunctionLookup& Entry : Table)
        {
            Registered.push_back(Entry.Name.ToString());
            // The false limits the search to this class, so a function of the same name in a base
            // class cannot stand in for a missing one.
            const UFunction* Function = Class->FindFunctionByName(Entry.Name, false);
            EXPECT_NE(Function, nullptr) << Entry.Name.ToString();
            if (Function == nullptr)
            {
                continue;
            }
            // Ties the two registrations together: the routine in the name table and the routine
            // the function object runs must be the same pointer.
            EXPECT_EQ(Function->GetNativeFunc(), Entry.Pointer) << Entry.Name.ToString();
        }
        // Compares plain bytes, so capitals sort before small letters and "?" before both. Names
        // are compared as text, not as FName values, whose own order need not be alphabetical.
        EXPECT_TRUE(std::is_sorted(Registered.begin(), Registered.end()));
        // A sorted list may still hold equal neighbours. With A, A, B the check above passes, but
        // the set has two members against three entries.
        EXPECT_EQ(std::set<std::string>(Registered.begin(), Registered.end()).size(), Registered.size());
    }
}

// --- Parameters ---

constexpr EPropertyFlags InputFlags = CPF_Parm;
// Compared as a whole value, so a parameter with any further flag, such as a constant or a
// reference, is not a plain output and needs an entry of its own in ParamKinds.
constexpr EPropertyFlags OutputFlags = CPF_Parm | CPF_OutParm;

struct FParamKind
{
    // Also the key for counting. The walk counts unlisted parameters under the literal words
    // "input" and "output", so those two entries must keep exactly these names.
    const char* Kind;
    EPropertyFlags Flags;
    // "Class.Function.Param"; empty for inputs and outputs not listed elsewhere.
    std::vector<std::string> Params;
};

// Extends the function key by one part: "AddPageToBook" and "Page" give
// "BP_MasterBook_C.AddPageToBook.Page".
std::string BookParam(const char* Function, const char* Param)
{
    return Book(Function) + "." + Param;
}

// An empty list marks a default that parameters fall back to. The other lists are complete as far
// as flags go: a parameter with one of those flag sets that is not named there fails as neither
// input nor output.
const FParamKind ParamKinds[] = {
    {"input", InputFlags, {}},
    {"constant input", CPF_Parm | CPF_ConstParm, {BookParam("AddToForwardQueue", "Index"), BookParam("AddToBackwardQueue", "Index")}},
    {"output", OutputFlags, {}},
    {"component or widget input",
     CPF_Parm | CPF_InstancedReference,
     {BookParam("PickUpBook", "SceneComponent"), BookParam(BeginOverlap, "OverlappedComponent"), BookParam(BeginOverlap, "OtherComp"),
      BookParam(EndOverlap, "OverlappedComponent"), BookParam(EndOverlap, "OtherComp"),
      "BP_MasterCapturePage_C.CreateCapture.WidgetFront", "BP_MasterCapturePage_C.CreateCapture.WidgetBack",
      "BP_MasterCapturePage_C.SetWidgets.WidgetFront", "BP_MasterCapturePage_C.SetWidgets.WidgetBack"}},
    {"widget output", CPF_Parm | CPF_OutParm | CPF_InstancedReference, {BookParam("GetPageWidget", "Widget")}},
    {"constant reference", CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm, {BookParam("AddPageToBook", "Page")}},
    {"constant reference to a structure with instanced references",
     CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm | CPF_ContainsInstancedReference,
     {BookParam(BeginOverlap, "SweepResult")}},
};

// The inner properties of a property (an array's element, an enumeration's underlying byte).
std::vector<const UProperty*> InnersOf(const UProperty* Property)
{
    std::vector<const UProperty*> Inners;
    if (const UArrayProperty* Array = Cast<UArrayProperty>(Property))
    {
        Inners.push_back(Array->Inner);
        // Goes down through nested types. An array of enumerations gives the enumeration first and
        // then its underlying byte, so a flag on either level is seen.
        const std::vector<const UProperty*> Nested = InnersOf(Array->Inner);
        Inners.insert(Inners.end(), Nested.begin(), Nested.end());
    }
    if (const UEnumProperty* Enum = Cast<UEnumProperty>(Property))
    {
        // No further descent is needed, as the underlying property of an enumeration is a plain
        // number.
        Inners.push_back(Enum->GetUnderlyingProperty());
    }
    return Inners;
}

TEST_F(EngineViewTest, EveryParameterIsOfTheKindTheTableGivesIt)
{
    // The pointers refer to entries of the constant table, which outlives the map.
    std::map<std::string, const FParamKind*> Listed;
    for (const FParamKind& Kind : ParamKinds)
    {
        for (const std::string& Name : Kind.Params)
        {
            Listed[Name] = &Kind;
        }
    }
    std::map<std::string, int32> Counts;
    // Records each parameter met, so that a listed name with a spelling mistake, or one whose
    // parameter has gone, is reported instead of quietly never being looked up.
    std::set<std::string> Seen;
    for (const UFunction* Function : AllFunctions())
    {
        for (const UProperty* Param : Function->GetProperties())
        {
            const std::string Name = NameOf(Function) + "." + Param->GetName();
            SCOPED_TRACE(Name);
            Seen.insert(Name);
            const auto Found = Listed.find(Name);
            if (Found != Listed.end())
            {
                EXPECT_EQ(Param->GetPropertyFlags(), Found->second->Flags);
                ++Counts[Found->second->Kind];
            }
            else
            {
                EXPECT_TRUE(Param->GetPropertyFlags() == InputFlags || Param->GetPropertyFlags() == OutputFlags)
                    << std::hex << Param->GetPropertyFlags();
                ++Counts[Param->GetPropertyFlags() == InputFlags ? "input" : "output"];
            }
            for (const UProperty* Inner : InnersOf(Param))
            {
                // The flags belong to the outer property alone. An array parameter may be an
                // output, but its element must carry nothing, not even CPF_Parm.
                EXPECT_EQ(Inner->GetPropertyFlags(), CPF_None) << Inner->GetName();
            }
        }
    }
    for (const FParamKind& Kind : ParamKinds)
    {
        // Keeps a kind from passing just because nothing in the module is of that kind.
        EXPECT_GT(Counts[Kind.Kind], 0) << Kind.Kind;
        for (const std::string& Name : Kind.Params)
        {
            EXPECT_TRUE(Seen.contains(Name)) << Name << " is a parameter";
        }
    }
}

// --- Member properties ---

constexpr EPropertyFlags Public = CPF_NativeAccessSpecifierPublic;
constexpr EPropertyFlags Visible = CPF_BlueprintVisible | Public;
// Has no access flag of its own. The patterns that use it join it to Visible, Defaults or
// Temporary, each of which already brings Public.
constexpr EPropertyFlags Instanced = CPF_ExportObject | CPF_InstancedReference;
constexpr EPropertyFlags Temporary = CPF_Transient | CPF_DuplicateTransient | Public;
// Contains the edit flag and also the one that bars editing on an instance, so it differs from
// "editable per instance" by CPF_DisableEditOnInstance alone.
constexpr EPropertyFlags Defaults = CPF_Edit | Visible | CPF_DisableEditOnInstance;

// Chooses how strictly a pattern's names are held. Listed is exact in both directions, Components
// is decided by looking at the default object, and InClasses accepts a member without claiming
// that the list is complete.
enum class EMembers
{
    // Exactly the members listed.
    Listed,
    // The components the actor classes' constructors make.
    Components,
    // Members of the classes listed, among others the table leaves to the class Parts.
    InClasses,
};

struct FPropertyPattern
{
    const char* Kind;
    // Must be unique in the table. The test takes the first pattern whose flags are equal, so a
    // second one with the same value would never be reached and its count would stay at zero.
    EPropertyFlags Flags;
    EMembers Members;
    // "Class.Member", or for InClasses also "Class": any member of that class.
    std::vector<std::string> Names;
};

// Some patterns lie close together: "component" is "named widget" plus CPF_NonTransactional. A
// bare class name such as "BP_MasterBook_C" accepts any member of that class, whereas
// "BP_BookStacker_C.CurrentIndex" accepts just that one.
const FPropertyPattern PropertyPatterns[] = {
    {"component", Visible | Instanced | CPF_NonTransactional, EMembers::Components, {}},
    {"editable per instance",
     CPF_Edit | Visible,
     EMembers::InClasses,
     {"BP_MasterBook_C", "BP_MasterPage_C", "BP_BookStacker_C.BooksToStack", "BP_BookStacker_C.YRotation", "BP_BookStacker_C.Loop?",
      "BP_BookStacker_C.LoopLength", "BP_BookStacker_C.RandomizeBooks?", "BP_BookStacker_C.BookSize", "BP_BookStacker_C.BookRandomSize?",
      "BP_BookStacker_C.BookRandomSizeMin", "BP_BookStacker_C.BookRandomSizeMax", "BP_BookStacker_C.ExtraSpacing"}},
    {"editable only in the defaults, advanced",
     Defaults | CPF_AdvancedDisplay,
     EMembers::InClasses,
     {"BP_MasterBook_C", "BP_MasterPage_C", "BP_BookStacker_C.CurrentIndex"}},
    {"named widget",
     Visible | Instanced,
     EMembers::Listed,
     {"Widget_Book_Debug_C.BackwwardsCue", "Widget_Book_Debug_C.BookNameText", "Widget_Book_Debug_C.ForwardCue",
      "Widget_Book_Debug_C.NextIndexText", "Widget_Book_Debug_C.PagesInfo", "Widget_Book_Debug_C.PreviousIndexText",
      "Widget_Book_Debug_C.TotalAmountText", "Widget_Book_Debug_C.TurnedPagesText"}},
    {"editable only in the defaults",
     Defaults,
     EMembers::InClasses,
     {"BP_MasterCapturePage_C", "BP_BookStacker_C.RowLength", "Widget_Book_Debug_C.BookReference"}},
    {"instanced reference editable only in the defaults",
     Defaults | CPF_AdvancedDisplay | Instanced,
     EMembers::Listed,
     {"BP_MasterBook_C.Widget_Book_Debug", "BP_MasterPage_C.FrontWidgetReference", "BP_MasterPage_C.BackWidgetReference"}},
    {"temporary",
     Temporary,
     EMembers::InClasses,
     {"BP_MasterBook_C", "BP_MasterPage_C", "BP_BookStacker_C", "BP_MasterCapturePage_C", "Widget_Book_Debug_C"}},
    {"temporary instanced reference",
     Temporary | Instanced,
     EMembers::Listed,
     {"BP_MasterBook_C.K2Node_ComponentBoundEvent_OverlappedComponent", "BP_MasterBook_C.K2Node_ComponentBoundEvent_OtherComp",
      "BP_MasterBook_C.K2Node_ComponentBoundEvent_OverlappedComponent_1", "BP_MasterBook_C.K2Node_ComponentBoundEvent_OtherComp_1",
      "BP_MasterCapturePage_C.K2Node_CustomEvent_WidgetFront", "BP_MasterCapturePage_C.K2Node_CustomEvent_WidgetBack"}},
    {"temporary structure with instanced references",
     Temporary | CPF_ContainsInstancedReference,
     EMembers::Listed,
     {"BP_MasterBook_C.K2Node_ComponentBoundEvent_SweepResult"}},
};

// A member whose value in the default object is a component that object owns.
bool IsComponentOf(const UClass* Class, const UProperty* Property)
{
    const UObjectProperty* Reference = Cast<UObjectProperty>(Property);
    // The cast is needed because the class is held as constant here while GetDefaultObject is
    // called on a mutable one.
    UObject* DefaultObject = const_cast<UClass*>(Class)->GetDefaultObject();
    // A class reference is a kind of object reference too, so it passes the first cast and has to
    // be ruled out separately.
    if (Reference == nullptr || Cast<UClassProperty>(Property) != nullptr || DefaultObject == nullptr)
    {
        return false;
    }
    const UObject* Value = UObjectProperty::GetObjectPropertyValue(Reference->ContainerPtrToValuePtr<void>(DefaultObject));
    // The outer decides ownership. A reference to a component that lies in some other object, or a
    // member left null, does not count.
    return Value != nullptr && Value->IsA(UActorComponent::StaticClass()) && Value->GetOuter() == DefaultObject;
}

bool Names(const FPropertyPattern& Pattern, const std::string& Class, const std::string& Member)
{
    const auto Holds = [&Pattern](const std::string& Name) {
        return std::find(Pattern.Names.begin(), Pattern.Names.end(), Name) != Pattern.Names.end();
    };
    // The full name is accepted for every pattern, the bare class name just for InClasses. Under
    // Listed, a class name would match nothing, which keeps those lists exact.
    return Holds(Class + "." + Member) || (Pattern.Members == EMembers::InClasses && Holds(Class));
}

TEST_F(EngineViewTest, EveryMemberCarriesAPatternOfTheTableAndOnlyWhereTheTablePutsIt)
{
    std::map<std::string, int32> Counts;
    for (const FClassCase& Case : Classes)
    {
        const UClass* Class = Case.StaticClass();
        for (const UProperty* Property : Class->GetProperties())
        {
            const std::string Member = Property->GetName();
            SCOPED_TRACE(Class->GetName() + "." + Member);
            // Looks for equal flags, not for contained ones, so a member with one flag too many
            // matches no pattern.
            const auto Pattern = std::find_if(std::begin(PropertyPatterns), std::end(PropertyPatterns),
                                              [Property](const FPropertyPattern& Each) { return Each.Flags == Property->GetPropertyFlags(); });
            EXPECT_NE(Pattern, std::end(PropertyPatterns)) << "flags " << std::hex << Property->GetPropertyFlags();
            // The end position must not be read, so the member is skipped once the mismatch has
            // been reported.
            if (Pattern == std::end(PropertyPatterns))
            {
                continue;
            }
            ++Counts[Pattern->Kind];
            // Works both ways: a member with the component flags must really hold a component of
            // the default object, and a member with other flags must not.
            EXPECT_EQ(Pattern->Members == EMembers::Components, IsComponentOf(Class, Property)) << Pattern->Kind;
            if (Pattern->Members != EMembers::Components)
            {
                EXPECT_TRUE(Names(*Pattern, Class->GetName(), Member)) << Pattern->Kind << " is not given to this member";
            }
            // A member listed by name under one pattern carries no other.
            for (const FPropertyPattern& Other : PropertyPatterns)
            {
                if (&Other != &*Pattern && Other.Members != EMembers::Components)
                {
                    // Searches for the full name alone. A bare class name may stand in several
                    // patterns, as "BP_MasterBook_C" does, and would make this fail for members
                    // that are quite in order.
                    EXPECT_FALSE(std::find(Other.Names.begin(), Other.Names.end(), Class->GetName() + "." + Member) != Other.Names.end())
                        << Other.Kind;
                }
            }
            // Rules out fixed-size C arrays; a list of values has to be an array property, which
            // is a single element.
            EXPECT_EQ(Property->GetArrayDim(), 1);
            EXPECT_TRUE(Property->HasAllFlags(RF_Public | RF_Transient));
            for (const UProperty* Inner : InnersOf(Property))
            {
                EXPECT_EQ(Inner->GetPropertyFlags(), CPF_None) << Inner->GetName();
            }
        }
    }
    for (const FPropertyPattern& Pattern : PropertyPatterns)
    {
        EXPECT_GT(Counts[Pattern.Kind], 0) << Pattern.Kind;
        if (Pattern.Members == EMembers::Listed)
        {
            // A member is counted once and must be named by its pattern, so equal numbers mean
            // that every listed name was found: eight for the named widgets, six for the temporary
            // instanced references.
            EXPECT_EQ(Counts[Pattern.Kind], static_cast<int32>(Pattern.Names.size())) << Pattern.Kind;
        }
    }
}

// Each bool, member or parameter, has a setter that writes 1 into exactly its byte in a container
// of the size it names: the object for a member, the parameter block for a parameter.
void ExpectSetterWritesItsByte(const UProperty* Property, int32 ContainerSize)
{
    // Takes any property and leaves at once when it is not a bool, so callers can pass whole
    // property lists without sorting them first.
    const UBoolProperty* Bool = Cast<UBoolProperty>(Property);
    if (Bool == nullptr)
    {
        return;
    }
    SCOPED_TRACE(Property->GetName());
    ASSERT_NE(Bool->GetSetter(), nullptr);
    // Has to come before the setter runs. The buffer below is exactly this large, and a setter
    // made for a larger container could write past its end. An assertion leaves just this helper,
    // so the caller goes on with the next property.
    ASSERT_EQ(Bool->GetContainerSize(), ContainerSize);
    // Plain zeroed bytes, with no object built in them. The setter may therefore do nothing but
    // write at its offset.
    std::vector<uint8> Container(static_cast<std::size_t>(ContainerSize), 0);
    Bool->GetSetter()(Container.data());
    std::vector<uint8> Expected(static_cast<std::size_t>(ContainerSize), 0);
    Expected[static_cast<std::size_t>(Bool->GetOffset())] = 1;
    // Compares the whole container, so a stray write elsewhere fails just as a missing one does.
    // For a bool at offset 5, byte 5 must be 1 and all others 0.
    EXPECT_EQ(Container, Expected);
}

TEST_F(EngineViewTest, EveryReflectedBoolHasASetterForItsOwnByte)
{
    int32 Bools = 0;
    for (const FClassCase& Case : Classes)
    {
        const UClass* Class = Case.StaticClass();
        for (const UProperty* Property : Class->GetProperties())
        {
            // Uses the size of the whole object, inherited part included, because a member's
            // offset counts from the start of the object.
            ExpectSetterWritesItsByte(Property, Class->GetPropertiesSize());
            Bools += Property->IsA<UBoolProperty>() ? 1 : 0;
        }
        for (const UFunction* Function : Class->GetFunctions())
        {
            for (const UProperty* Param : Function->GetProperties())
            {
                ExpectSetterWritesItsByte(Param, Function->ParmsSize);
                Bools += Param->IsA<UBoolProperty>() ? 1 : 0;
            }
        }
    }
    // The helper passes over anything that is not a bool, so without this the test would succeed
    // even if no bool were found.
    EXPECT_GT(Bools, 0);
}

// --- Calls by name ---

TEST_F(EngineViewTest, AScriptCallOfSpawnPagesRunsTheOverrideOfAClassDerivedInContent)
{
    // The downcast is valid because the object is spawned from this very class.
    ADerivedBook_C* Book = static_cast<ADerivedBook_C*>(SpawnBook(ADerivedBook_C::StaticClass()));
    UFunction* SpawnPages = Book->FindFunction("SpawnPages");
    ASSERT_NE(SpawnPages, nullptr);
    // The function found belongs to the base class, so the calls below can reach the override only
    // through the base's entry routine, by way of the object's real type.
    EXPECT_EQ(SpawnPages->GetOwnerClass(), ABP_MasterBook_C::StaticClass()) << "the derived class records nothing of its own";

    // From a script's code, then by name with a parameter block.
    const FScriptExpression Code[] = {FScriptExpression{}, FScriptExpression{}};
    FFrame Stack(Book, SpawnPages, nullptr, Code);
    SpawnPages->Invoke(Book, Stack);
    // The call must step over exactly one expression. The second one is there to give the position
    // something valid to point at afterwards.
    EXPECT_EQ(Stack.Code, &Code[1]);
    ASSERT_TRUE(CallFunctionByName(Book, "SpawnPages", nullptr));

    // One call for each route, by script and by name: 1 + 1 = 2.
    EXPECT_EQ(Book->SpawnPagesCalls, 2);
}

TEST_F(EngineViewTest, AddPageToBookCalledByNameLeavesTheParameterBlockAsItWas)
{
    ABP_MasterBook_C* Book = SpawnBook();
    ABP_MasterPage_C* Page = SpawnPage();
    UFunction* Function = Book->FindFunction("AddPageToBook");
    ASSERT_TRUE(Function->HasAnyFunctionFlags(FUNC_HasOutParms));
    FParamBlock Block(Function);
    Block.Get<E_AddPage>("AddPageMethod?") = AddPage_SpecificIndex;
    Block.Get<ABP_MasterPage_C*>("Page") = Page;
    // Neither 0 nor 1, so a call that turned this byte into a clean bool and wrote it back would
    // leave 1 here and fail the comparison.
    Block.Get<uint8>("IsPagePickedUp?") = 2;
    Block.Get<int32>("SpecificIndex?") = 3;
    // Copies the block byte by byte before the call. ParmsSize is the extent of the parameters, so
    // padding between them is compared as well.
    const std::vector<uint8> Before(static_cast<const uint8*>(Block.GetData()), static_cast<const uint8*>(Block.GetData()) + Function->ParmsSize);

    ASSERT_TRUE(CallFunctionByName(Book, "AddPageToBook", Block.GetData()));

    // Shows that the call really did its work with these values; an unchanged block alone would
    // also result from a call that did nothing.
    EXPECT_EQ(Book->PageArray[3], Page);
    const std::vector<uint8> After(static_cast<const uint8*>(Block.GetData()), static_cast<const uint8*>(Block.GetData()) + Function->ParmsSize);
    // Page carries CPF_OutParm as a constant reference, yet nothing may be copied back for it or
    // for any other parameter.
    EXPECT_EQ(Before, After);
}
} // namespace
