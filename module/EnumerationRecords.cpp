// The definitions of the book's eight enumerations and the operations built on them.

#include "module/EnumerationOperations.h"

#include "book/E_AddPage.h"
#include "book/E_BookPhysics.h"
#include "book/E_CoverState.h"
#include "book/E_GoToSelection.h"
#include "book/E_PageSide.h"
#include "book/E_Spawn.h"
#include "book/E_TurnDirection.h"
#include "book/E_WidgetPageResolution.h"

#include "Object/DeferredRegistration.h"
#include "Object/Enum.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"

#include <span>
#include <vector>

namespace
{
// One value: internal name (unqualified), value, key of its display text, and the source string.
// The terminal value has no key; its display text is plain.
struct FEnumValueRecord
{
    // Construct puts the enumeration's name in front, so E_MAX of E_Spawn is registered as
    // E_Spawn::E_MAX.
    const char* Name;
    // Stated explicitly, because it follows neither from the name nor from the position in the
    // array; DisplayText searches by this number.
    uint8 Value;
    // Null makes DisplayText use Source as it stands, instead of building a localised literal.
    const char* Key;
    const char* Source;
};

// Everything an operation needs to know about one enumeration. The strings are literals and the
// record owns nothing, so it can be handed around by reference for the whole run.
struct FEnumRecord
{
    const char* Name;
    const char* PackagePath;
    // PackagePath, a dot and Name, written out as a third literal. Renaming an enumeration means
    // changing all three fields together.
    const char* ObjectPath;
    // The first argument of the NSLOCTEXT literals that DisplayText builds. The square brackets
    // are part of the text.
    const char* Namespace;
    // A view, not a copy: the array behind it must live as long as the record.
    std::span<const FEnumValueRecord> Values;
};

// Deliberately left without a general definition. An enumeration that has no specialisation below
// cannot use the operations, and the build fails instead of running with an empty record.
template <class E>
const FEnumRecord& RecordOf();

template <>
const FEnumRecord& RecordOf<E_AddPage>()
{
    // The array must be static: the constexpr record below holds a span into it, and an address is
    // a constant expression only for an object with static storage. Being constant data, both are
    // ready before any start-up registration runs.
    static constexpr FEnumValueRecord Values[] = {
        {"NewEnumerator0", 0, "9620E6BD4869C9DDDE80248D79541944", "FindFreeSlot"},
        {"NewEnumerator1", 1, "90F83B444B35EA327A6CF78C918A8216", "SpecificIndex"},
        {"E_MAX", 2, nullptr, "E MAX"},
    };
    static constexpr FEnumRecord Record{"E_AddPage", "/Game/Velloquint/Data/E_AddPage", "/Game/Velloquint/Data/E_AddPage.E_AddPage",
                                        "[103626C74D4D23AC2B40F097F628F837]", Values};
    return Record;
}

template <>
const FEnumRecord& RecordOf<E_BookPhysics>()
{
    // The terminal entry is one above the last real value, here 4 after 0 to 3, and the other
    // records follow the same rule. When adding a value, move E_MAX up too: DisplayText stops at
    // the first match, so a number used twice would show just the earlier entry's text.
    static constexpr FEnumValueRecord Values[] = {
        {"NewEnumerator0", 0, "FE258ED94E9C6E1C5BA48997C2C22FF8", "NoPhysics"},
        {"NewEnumerator1", 1, "19C1C2424D356AC06262D1A33515FA2F", "OnDrop"},
        {"NewEnumerator2", 2, "8FC5F82840F6F5AB2696D6A1C1E1A51D", "PrePickup"},
        {"NewEnumerator3", 3, "AC751B044ED5CD6F36061797DA0DDD08", "Both"},
        {"E_MAX", 4, nullptr, "E MAX"},
    };
    static constexpr FEnumRecord Record{"E_BookPhysics", "/Game/Velloquint/Data/E_BookPhysics",
                                        "/Game/Velloquint/Data/E_BookPhysics.E_BookPhysics", "[B89BD9D94A10DCA61D75EC97BEFB00E0]", Values};
    return Record;
}

template <>
const FEnumRecord& RecordOf<E_CoverState>()
{
    static constexpr FEnumValueRecord Values[] = {
        {"NewEnumerator0", 0, "AEC94D7642C727F7E47A6A81826C07E9", "None"},
        {"NewEnumerator1", 1, "2F0635A1427535CA0590EABFA1603251", "Front"},
        {"NewEnumerator2", 2, "E2DC411D44B336B14B1A70877B3A8054", "Middle"},
        {"NewEnumerator3", 3, "597466C94B240D2B45E3E7B20476575F", "Back"},
        {"E_MAX", 4, nullptr, "E MAX"},
    };
    static constexpr FEnumRecord Record{"E_CoverState", "/Game/Velloquint/Data/E_CoverState",
                                        "/Game/Velloquint/Data/E_CoverState.E_CoverState", "[7D8D6B6E4DCAE7F3A40CCEA8F26AD382]", Values};
    return Record;
}

template <>
const FEnumRecord& RecordOf<E_GoToSelection>()
{
    static constexpr FEnumValueRecord Values[] = {
        {"NewEnumerator0", 0, "DBB153314C92D5C26D983897F21BA50B", "SpecificIndex"},
        {"NewEnumerator1", 1, "897C22484C38C4B2C1950B82DFBE5B51", "LastValidPage"},
        {"NewEnumerator2", 2, "BF7817BC4E8694B045A529B33FBE953C", "BookStart"},
        {"NewEnumerator3", 3, "67DEF3204B8E49DD92C5FC99BEE24ED7", "BookEnd"},
        {"E_MAX", 4, nullptr, "E MAX"},
    };
    static constexpr FEnumRecord Record{"E_GoToSelection", "/Game/Velloquint/Data/E_GoToSelection",
                                        "/Game/Velloquint/Data/E_GoToSelection.E_GoToSelection",
                                        "[2F6CB37B4894BD60715D9E93AA5BC406]", Values};
    return Record;
}

template <>
const FEnumRecord& RecordOf<E_PageSide>()
{
    // Front and Back also appear as sources in E_CoverState, but under different keys and another
    // namespace, so the two enumerations can be translated independently.
    static constexpr FEnumValueRecord Values[] = {
        {"NewEnumerator0", 0, "C4BDF6C549E69F67D3A0BD9B9778BC32", "Front"},
        {"NewEnumerator1", 1, "F873CE2744101A00D5B5DEAE4C3811D4", "Back"},
        {"E_MAX", 2, nullptr, "E MAX"},
    };
    static constexpr FEnumRecord Record{"E_PageSide", "/Game/Velloquint/Data/E_PageSide", "/Game/Velloquint/Data/E_PageSide.E_PageSide",
                                        "[00C72492468B8E7051D50294F16570BC]", Values};
    return Record;
}

template <>
const FEnumRecord& RecordOf<E_Spawn>()
{
    // The number in the internal name is not the value: NewEnumerator4 has value 2. Renaming it to
    // match would change the qualified name handed to the engine, E_Spawn::NewEnumerator4.
    static constexpr FEnumValueRecord Values[] = {
        {"NewEnumerator0", 0, "3E79589B49BDF1001738FEBAC56065A0", "SpawnOnEventBeginPlay"},
        {"NewEnumerator1", 1, "42322BE244F55E2D931B5EB40948906D", "SpawnInRadius"},
        {"NewEnumerator4", 2, "EF9D090C4E6C1281B96491B2081DA492", "SpawnOnPickUp"},
        {"E_MAX", 3, nullptr, "E MAX"},
    };
    static constexpr FEnumRecord Record{"E_Spawn", "/Game/Velloquint/Data/E_Spawn", "/Game/Velloquint/Data/E_Spawn.E_Spawn",
                                        "[1B4136304E0536264C59D6BED3A7E5C3]", Values};
    return Record;
}

template <>
const FEnumRecord& RecordOf<E_TurnDirection>()
{
    static constexpr FEnumValueRecord Values[] = {
        {"NewEnumerator0", 0, "AAE2E42A4A922F56AD4B799955E9370F", "Forward"},
        {"NewEnumerator1", 1, "911A2EC34E92988C2EBECEBAC7262154", "Backward"},
        {"E_MAX", 2, nullptr, "E MAX"},
    };
    static constexpr FEnumRecord Record{"E_TurnDirection", "/Game/Velloquint/Data/E_TurnDirection",
                                        "/Game/Velloquint/Data/E_TurnDirection.E_TurnDirection",
                                        "[D3C6E0814CEE41E7CF578CBD004FD808]", Values};
    return Record;
}

template <>
const FEnumRecord& RecordOf<E_WidgetPageResolution>()
{
    // Here too names and values differ: NewEnumerator2 is 0 and NewEnumerator3 is 1, so
    // DisplayText(1) gives 2048x2048.
    static constexpr FEnumValueRecord Values[] = {
        {"NewEnumerator2", 0, "37D7427C4604987C7591BBBEDA44579C", "1024x1024"},
        {"NewEnumerator3", 1, "7D15723C4B67D91A5B86B39E30BA3E1C", "2048x2048"},
        {"E_MAX", 2, nullptr, "E MAX"},
    };
    static constexpr FEnumRecord Record{"E_WidgetPageResolution", "/Game/Velloquint/Data/E_WidgetPageResolution",
                                        "/Game/Velloquint/Data/E_WidgetPageResolution.E_WidgetPageResolution",
                                        "[74CEC0AB481804884ECEF292084F6F0A]", Values};
    return Record;
}

// Passes on names and the address of the getter, without running the getter, so the enumeration
// object is not constructed by this call. The paths handed over are pointers to literals and
// remain valid after it returns.
template <class E>
void RegisterEnumeration()
{
    const FEnumRecord& Record = RecordOf<E>();
    RegisterDynamicPackage(Record.PackagePath, Record.Name);
    RegisterDeferredEnum({.GetterFn = &StaticEnum<E>,
                          .PackagePath = Record.PackagePath,
                          .ObjectName = Record.Name,
                          .bDynamic = true,
                          .ObjectPath = Record.ObjectPath});
}
} // namespace

// Takes no arguments so that its address can serve as the OuterFunc callback in Construct. Using
// the same function for lookup and creation keeps both in one package.
template <class E>
UObject* TEnumOperations<E>::Package()
{
    return CreatePackage(RecordOf<E>().PackagePath);
}

template <class E>
UEnum* TEnumOperations<E>::Construct()
{
    const FEnumRecord& Record = RecordOf<E>();
    // Makes repeated calls harmless: an object already in the package is returned, and a second
    // one of the same name is not built. The static_cast relies on the lookup being limited to
    // UEnum.
    if (UObject* Existing = StaticFindObjectFast(UEnum::StaticClass(), Package(), FName(Record.Name)))
    {
        return static_cast<UEnum*>(Existing);
    }
    // All names are completed before a pointer to one is taken. Growing a vector can move its
    // strings, and a c_str() pointer taken earlier might then dangle, so the two loops must not be
    // merged.
    std::vector<FString> QualifiedNames;
    for (const FEnumValueRecord& Value : Record.Values)
    {
        QualifiedNames.push_back(FString(Record.Name) + "::" + Value.Name);
    }
    std::vector<FEnumeratorParam> Enumerators;
    for (std::size_t Index = 0; Index < Record.Values.size(); ++Index)
    {
        Enumerators.push_back({QualifiedNames[Index].c_str(), Record.Values[Index].Value});
    }
    // The enumerators and the names they point to are local vectors that vanish when this function
    // returns, so ConstructEnum has to finish with them during the call. The two callbacks are
    // static functions and stay valid afterwards.
    return ConstructEnum({.OuterFunc = &TEnumOperations<E>::Package,
                          .DisplayNameFunc = &TEnumOperations<E>::DisplayText,
                          .Name = Record.Name,
                          .ObjectFlags = RF_Public | RF_Transient,
                          .bDynamic = true,
                          .CppForm = UEnum::ECppForm::EnumClass,
                          .Enumerators = Enumerators.data(),
                          .NumEnumerators = static_cast<int32>(Enumerators.size())});
}

template <class E>
UEnum* TEnumOperations<E>::Get()
{
    // The final true asks for an object whose class is exactly UEnum, which is stricter than the
    // lookup in Construct. On a miss, Construct searches again with its looser test before it
    // builds anything.
    if (UObject* Existing = StaticFindObjectFast(UEnum::StaticClass(), Package(), FName(RecordOf<E>().Name), true))
    {
        return static_cast<UEnum*>(Existing);
    }
    return Construct();
}

template <class E>
FText TEnumOperations<E>::DisplayText(int32 Value)
{
    const FEnumRecord& Record = RecordOf<E>();
    // Higher bits are ignored: for E_Spawn, 258 (0x102) reduces to 2 and shows SpawnOnPickUp,
    // while -1 reduces to 255 and matches no entry.
    const uint8 Byte = static_cast<uint8>(Value & 0xFF);
    for (const FEnumValueRecord& Entry : Record.Values)
    {
        if (Entry.Value != Byte)
        {
            continue;
        }
        // The text is written out as a literal and then parsed, so the result carries namespace
        // and key and can be localised. QuoteString is applied to each part separately, keeping
        // the commas between them as separators.
        const FString Literal =
            Entry.Key != nullptr
                ? "NSLOCTEXT(" + QuoteString(Record.Namespace) + ", " + QuoteString(Entry.Key) + ", " + QuoteString(Entry.Source) + ")"
                : FString(Entry.Source);
        FText Text;
        ReadTextLiteral(Literal, Text);
        return Text;
    }
    return FText::GetEmpty();
}

// The member functions are defined in this source file, while the header merely declares them, so
// each enumeration must be instantiated here for other sources to link. A new enumeration needs
// four additions: a RecordOf specialisation, a line here, a StaticEnum specialisation and a call
// in RegisterBookEnumerations.
template struct TEnumOperations<E_AddPage>;
template struct TEnumOperations<E_BookPhysics>;
template struct TEnumOperations<E_CoverState>;
template struct TEnumOperations<E_GoToSelection>;
template struct TEnumOperations<E_PageSide>;
template struct TEnumOperations<E_Spawn>;
template struct TEnumOperations<E_TurnDirection>;
template struct TEnumOperations<E_WidgetPageResolution>;

// This specialisation and the seven after it connect the engine's generic getter to the operations
// above. Their addresses are what RegisterEnumeration hands over, so a deferred registration ends
// up in Get.
template <>
UEnum* StaticEnum<E_AddPage>()
{
    return TEnumOperations<E_AddPage>::Get();
}
template <>
UEnum* StaticEnum<E_BookPhysics>()
{
    return TEnumOperations<E_BookPhysics>::Get();
}
template <>
UEnum* StaticEnum<E_CoverState>()
{
    return TEnumOperations<E_CoverState>::Get();
}
template <>
UEnum* StaticEnum<E_GoToSelection>()
{
    return TEnumOperations<E_GoToSelection>::Get();
}
template <>
UEnum* StaticEnum<E_PageSide>()
{
    return TEnumOperations<E_PageSide>::Get();
}
template <>
UEnum* StaticEnum<E_Spawn>()
{
    return TEnumOperations<E_Spawn>::Get();
}
template <>
UEnum* StaticEnum<E_TurnDirection>()
{
    return TEnumOperations<E_TurnDirection>::Get();
}
template <>
UEnum* StaticEnum<E_WidgetPageResolution>()
{
    return TEnumOperations<E_WidgetPageResolution>::Get();
}

// Called during static initialisation from the module's registration source. That is possible
// because the records it reads are compile-time constants and do not depend on the order in which
// source files are initialised.
void RegisterBookEnumerations()
{
    RegisterEnumeration<E_AddPage>();
    RegisterEnumeration<E_BookPhysics>();
    RegisterEnumeration<E_CoverState>();
    RegisterEnumeration<E_GoToSelection>();
    RegisterEnumeration<E_PageSide>();
    RegisterEnumeration<E_Spawn>();
    RegisterEnumeration<E_TurnDirection>();
    RegisterEnumeration<E_WidgetPageResolution>();
}
