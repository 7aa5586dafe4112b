/*
 * Checks that the reflection records describe the C++ declarations they were made from. Tests
 * fetch a class, structure or function record, then compare parameter layout, flags, names and
 * lookups with expected values, or read and write real objects and arrays through the properties.
 * ExpectParameters does the comparison for whole signatures, using the flag sets defined below it.
 * Native records are only read here, while the test that adds functions works on dynamic classes,
 * which a reset rebuilds.
 */
#include "ObjectTestFixture.h"
#include "TestClasses.h"

#include "Object/CoreStructs.h"
#include "Object/Function.h"
#include "Object/ObjectGlobals.h"
#include "Object/Property.h"

namespace
{
// A dynamic class derived from another: both are rebuilt after every reset, so a test may give them
// functions.
class UDeferredThingChild : public UDeferredThing
{
public:
    using UDeferredThing::UDeferredThing;
    static UClass* StaticClass()
    {
        // The base is passed as a getter function and not as a finished class, so GetDynamicClass
        // can ask for the base class of the current run.
        return GetDynamicClass<UDeferredThingChild>(
            {.Package = "/Game/Tests/DeferredThingChild", .Name = "DeferredThingChild_C", .SuperClass = &UDeferredThing::StaticClass});
    }
};

// One expected parameter. The property class is held as a getter and called only when compared, so
// the table itself needs no class to be built.
struct FParamCase
{
    const char* Name;
    UClass* (*PropertyClass)();
    EPropertyFlags Flags;
    int32 Offset;
    int32 Size;
};

// Returns void because the ASSERT macros leave the function with a plain return. A failed one ends
// this helper only, and the calling test goes on with its next statement.
void ExpectParameters(const UFunction* Function, std::initializer_list<FParamCase> Expected, int32 ParmsSize)
{
    ASSERT_NE(Function, nullptr);
    // NumParms counts the return value too, so Add(A, B) is listed with three entries. Stopping on
    // a mismatch keeps the loop from asking for parameters that do not exist.
    ASSERT_EQ(Function->NumParms, static_cast<int32>(Expected.size()));
    EXPECT_EQ(Function->ParmsSize, ParmsSize);
    int32 Index = 0;
    for (const FParamCase& Case : Expected)
    {
        const UProperty* Param = Function->GetParam(Index++);
        EXPECT_EQ(Param->GetName(), Case.Name);
        EXPECT_EQ(Param->GetClass(), Case.PropertyClass()) << Case.Name;
        // Flags are compared as a whole, so an extra flag fails as much as a missing one.
        EXPECT_EQ(Param->GetPropertyFlags(), Case.Flags) << Case.Name;
        EXPECT_EQ(Param->GetOffset(), Case.Offset) << Case.Name;
        EXPECT_EQ(Param->GetElementSize(), Case.Size) << Case.Name;
        EXPECT_EQ(Param->GetArrayDim(), 1);
        EXPECT_EQ(Param->GetOuter(), Function);
    }
}

constexpr EPropertyFlags In = CPF_Parm;
constexpr EPropertyFlags Out = CPF_Parm | CPF_OutParm;
// A constant reference carries the out flag as well as the reference and const flags, so
// CPF_OutParm alone does not mean that a function writes to the parameter.
constexpr EPropertyFlags ConstRef = CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm;
// The return value is a parameter like the others, marked by one more flag.
constexpr EPropertyFlags Return = CPF_Parm | CPF_OutParm | CPF_ReturnParm;

using ReflectionTest = ObjectTest;

TEST_F(ReflectionTest, InputParametersAreLaidOutAtTheirNaturalAlignment)
{
    // Offsets are rounded up to the alignment of the type. The bool ends at 1, so Count starts at
    // 4; Byte and Choice share 12 and 13; the pointer after them moves from 14 to 16. Point ends
    // at 48 + 12 = 60 and Label starts at 64. Sizes of the text types come from sizeof, and
    // Holder's 16 bytes after 72 give the final 88. Pointers are taken to be 8 bytes.
    ExpectParameters(UCallTarget::StaticClass()->FindFunctionByName("TakeInputs"),
                     {
                         {"bFlag", &UBoolProperty::StaticClass, In, 0, 1},
                         {"Count", &UIntProperty::StaticClass, In, 4, 4},
                         {"Scale", &UFloatProperty::StaticClass, In, 8, 4},
                         {"Byte", &UByteProperty::StaticClass, In, 12, 1},
                         {"Choice", &UEnumProperty::StaticClass, In, 13, 1},
                         {"Object", &UObjectProperty::StaticClass, In, 16, 8},
                         {"Class", &UClassProperty::StaticClass, In, 24, 8},
                         {"Numbers", &UArrayProperty::StaticClass, In, 32, 16},
                         {"Point", &UStructProperty::StaticClass, In, 48, 12},
                         {"Label", &UTextProperty::StaticClass, In, 64, static_cast<int32>(sizeof(FText))},
                         {"Text", &UStrProperty::StaticClass, In, 64 + static_cast<int32>(sizeof(FText)), static_cast<int32>(sizeof(FString))},
                         {"Name", &UNameProperty::StaticClass, In, 64 + static_cast<int32>(sizeof(FText) + sizeof(FString)), static_cast<int32>(sizeof(FName))},
                         {"Holder", &UStructProperty::StaticClass, In, 72 + static_cast<int32>(sizeof(FText) + sizeof(FString)), 16},
                     },
                     88 + static_cast<int32>(sizeof(FText) + sizeof(FString)));
}

TEST_F(ReflectionTest, ParameterKindsComeFromTheSignature)
{
    const UClass* Class = UCallTarget::StaticClass();
    // Reference parameters occupy the size of their value, not of a pointer, so Object follows a
    // whole FTransform. The bool at +8 takes one byte, the array is aligned to +16, and its 16
    // bytes bring the total to +32.
    ExpectParameters(Class->FindFunctionByName("ReadConstants"),
                     {
                         {"Transform", &UStructProperty::StaticClass, ConstRef, 0, static_cast<int32>(sizeof(FTransform))},
                         {"Object", &UObjectProperty::StaticClass, ConstRef, static_cast<int32>(sizeof(FTransform)), 8},
                         {"bFlag", &UBoolProperty::StaticClass, ConstRef, static_cast<int32>(sizeof(FTransform)) + 8, 1},
                         {"Numbers", &UArrayProperty::StaticClass, ConstRef, static_cast<int32>(sizeof(FTransform)) + 16, 16},
                     },
                     static_cast<int32>(sizeof(FTransform)) + 32);
    // A is a plain int32 in C++. Its const flag comes from the ParamFlags call in the class's
    // registration, which shows that flags can be added to those read from the signature.
    ExpectParameters(Class->FindFunctionByName("Add"),
                     {
                         {"A", &UIntProperty::StaticClass, In | CPF_ConstParm, 0, 4},
                         {"B", &UIntProperty::StaticClass, In, 4, 4},
                         {"ReturnValue", &UIntProperty::StaticClass, Return, 8, 4},
                     },
                     12);
    ExpectParameters(Class->FindFunctionByName("KeepOutput"), {{"bUntouched", &UBoolProperty::StaticClass, Out, 0, 1}}, 1);
    const UFunction* Negate = Class->FindFunctionByName("Negate?");
    // The bool input takes byte 0, so the bool result sits at 1.
    EXPECT_EQ(Negate->ReturnValueOffset, 1);
    EXPECT_EQ(Negate->GetReturnProperty(), Negate->FindParam("ReturnValue"));
}

TEST_F(ReflectionTest, FunctionRecordsCarryTheirFlagsAndClass)
{
    UClass* Class = UCallTarget::StaticClass();
    const UFunction* Negate = Class->FindFunctionByName("Negate?");
    EXPECT_EQ(Negate->FunctionFlags, FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure);
    EXPECT_EQ(Negate->GetOwnerClass(), Class);
    EXPECT_TRUE(Negate->HasAllFlags(RF_Public | RF_Transient));
    EXPECT_EQ(Negate->GetPathName(), "/Script/ObjectTests.CallTarget:Negate?");
}

TEST_F(ReflectionTest, TheNativeTableListsEveryFunctionInAlphabeticalOrder)
{
    const TArray<UClass::FNativeFunctionLookup>& Table = UCallTarget::StaticClass()->GetNativeFunctionTable();
    // The class registers TakeInputs first and KeepOutput last, so this order can only come from
    // sorting. A function added to UCallTarget needs a place here and a new count below.
    const char* const Expected[] = {"Add", "FillOutputs", "KeepOutput", "Negate?", "ReadConstants", "TakeInputs"};
    ASSERT_EQ(Table.Num(), 6);
    for (int32 Index = 0; Index < Table.Num(); ++Index)
    {
        EXPECT_EQ(Table[Index].Name.ToString(), Expected[Index]);
        // The table and the function record must agree on the native entry point, whichever of the
        // two a caller goes through.
        EXPECT_EQ(Table[Index].Pointer, UCallTarget::StaticClass()->FindFunctionByName(Table[Index].Name)->GetNativeFunc());
    }
}

TEST_F(ReflectionTest, FunctionsAreFoundOnTheClassAndItsBases)
{
    UClass* Derived = UCallTargetDerived::StaticClass();
    // UCallTargetDerived overrides Add in C++ but registers no function, so the lookup, which
    // ignores case, yields the very record of the base.
    EXPECT_EQ(Derived->FindFunctionByName("add"), UCallTarget::StaticClass()->FindFunctionByName("Add"));
    // The false argument limits the search to the class itself.
    EXPECT_EQ(Derived->FindFunctionByName("Add", false), nullptr);
    EXPECT_EQ(Derived->FindFunctionByName("Missing"), nullptr);
}

// A lookup answered once is not answered so again once a class of the chain, the base here, got a
// function since.
TEST_F(ReflectionTest, AFunctionABaseGetsLaterIsFoundFromTheDerivedClass)
{
    UClass* Base = UDeferredThing::StaticClass();
    UClass* Child = UDeferredThingChild::StaticClass();
    EXPECT_EQ(Child->FindFunctionByName("Late"), nullptr);
    // Asked a second time so that a remembered miss, if one is kept, is in use before the base
    // changes.
    EXPECT_EQ(Child->FindFunctionByName("Late"), nullptr);
    // Constructing the function with the class as its outer does not make it findable; the
    // expectations rely on AddFunction for that.
    auto* Late = static_cast<UFunction*>(StaticConstructObject(UFunction::StaticClass(), Base, FName("Late"), RF_Public));
    Base->AddFunction(Late);
    EXPECT_EQ(Child->FindFunctionByName("Late"), Late);
    EXPECT_EQ(Child->FindFunctionByName("Late", false), nullptr);
    // A function of the same name on the child hides the base's for lookups from the child, while
    // the base still finds its own.
    auto* Override = static_cast<UFunction*>(StaticConstructObject(UFunction::StaticClass(), Child, FName("Late"), RF_Public));
    Child->AddFunction(Override);
    EXPECT_EQ(Child->FindFunctionByName("late"), Override);
    EXPECT_EQ(Base->FindFunctionByName("Late"), Late);
}

TEST_F(ReflectionTest, InnerPropertiesHaveNoFlags)
{
    const UFunction* Function = UCallTarget::StaticClass()->FindFunctionByName("TakeInputs");
    const auto* Choice = Cast<UEnumProperty>(Function->FindParam("Choice"));
    ASSERT_NE(Choice, nullptr);
    EXPECT_EQ(Choice->GetEnum(), StaticEnum<ETestChoice>());
    ASSERT_NE(Choice->GetUnderlyingProperty(), nullptr);
    // The enum property wraps a numeric one with a fixed name. Its size of 1 follows from
    // ETestChoice being based on uint8.
    EXPECT_EQ(Choice->GetUnderlyingProperty()->GetName(), "UnderlyingType");
    EXPECT_EQ(Choice->GetUnderlyingProperty()->GetPropertyFlags(), CPF_None);
    EXPECT_EQ(Choice->GetUnderlyingProperty()->GetElementSize(), 1);

    const auto* Numbers = Cast<UArrayProperty>(Function->FindParam("Numbers"));
    ASSERT_NE(Numbers, nullptr);
    ASSERT_TRUE(Numbers->Inner->IsA<UIntProperty>());
    // The element property takes the name of the array, but none of its parameter flags.
    EXPECT_EQ(Numbers->Inner->GetName(), "Numbers");
    EXPECT_EQ(Numbers->Inner->GetPropertyFlags(), CPF_None);

    const auto* Class = Cast<UClassProperty>(Function->FindParam("Class"));
    ASSERT_NE(Class, nullptr);
    // For TSubclassOf<UObject> the MetaClass is the template argument, while PropertyClass is the
    // class of the value pointed to, which is UClass.
    EXPECT_EQ(Class->MetaClass, UObject::StaticClass());
    EXPECT_EQ(Class->PropertyClass, UClass::StaticClass());
    EXPECT_EQ(Cast<UStructProperty>(Function->FindParam("Point"))->Struct, StaticStruct<FVector>());
}

TEST_F(ReflectionTest, ABoolSetterWritesOneAtTheBoolsPlace)
{
    UCallTarget* Target = NewObject<UCallTarget>(nullptr);
    const auto* Flag = Cast<UBoolProperty>(UCallTarget::StaticClass()->FindPropertyByName("LastFlag"));
    ASSERT_NE(Flag, nullptr);
    EXPECT_EQ(Flag->GetContainerSize(), static_cast<int32>(sizeof(UCallTarget)));

    // The setter gets the start of the object and finds the member itself. LastFlag starts as
    // false, so the true read below can only come from this call.
    Flag->GetSetter()(Target);

    EXPECT_TRUE(Target->LastFlag);
    EXPECT_TRUE(Flag->GetPropertyValue_InContainer(Target));
}

TEST_F(ReflectionTest, MemberPropertiesSitAtTheirMembers)
{
    UCallTarget* Target = NewObject<UCallTarget>(nullptr);
    Target->LastCount = 77;
    const auto* Count = Cast<UIntProperty>(UCallTarget::StaticClass()->FindPropertyByName("LastCount"));
    ASSERT_NE(Count, nullptr);
    // Written through the C++ member and read through the property, so a wrong offset would show
    // as a value other than 77.
    EXPECT_EQ(Count->GetPropertyValue_InContainer(Target), 77);
    EXPECT_EQ(Count->GetPropertyFlags(), CPF_Edit | CPF_BlueprintVisible);
}

TEST_F(ReflectionTest, CoreStructuresAreReflectedWithTheirMembers)
{
    struct FCase
    {
        UScriptStruct* Struct;
        const char* Path;
        int32 Size;
        int32 NumProperties;
    };
    // Sizes follow from the members: three floats make 12 bytes, four make 16, and four single
    // bytes make 4. The size of FTransform is left to sizeof, and its three properties are its
    // parts, not their components.
    const FCase Cases[] = {
        {StaticStruct<FVector>(), "/Script/CoreUObject.Vector", 12, 3},
        {StaticStruct<FRotator>(), "/Script/CoreUObject.Rotator", 12, 3},
        {StaticStruct<FTransform>(), "/Script/CoreUObject.Transform", static_cast<int32>(sizeof(FTransform)), 3},
        {StaticStruct<FLinearColor>(), "/Script/CoreUObject.LinearColor", 16, 4},
        {StaticStruct<FColor>(), "/Script/CoreUObject.Color", 4, 4},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Case.Struct->GetPathName(), Case.Path);
        EXPECT_EQ(Case.Struct->GetPropertiesSize(), Case.Size) << Case.Path;
        EXPECT_EQ(Case.Struct->GetProperties().Num(), Case.NumProperties) << Case.Path;
        EXPECT_EQ(FindObjectByPath(Case.Path), Case.Struct);
    }
}

TEST_F(ReflectionTest, StructureValuesAreComparedAndCopiedThroughTheirRecords)
{
    UScriptStruct* Transform = StaticStruct<FTransform>();
    const FTransform A(FRotator(0.0f, 90.0f, 0.0f), FVector(1.0f, 2.0f, 3.0f));
    FTransform B;
    // The two must differ first, or the comparison after the copy would prove nothing.
    EXPECT_FALSE(Transform->CompareScriptStruct(&A, &B));
    // The destination comes first, then the source.
    Transform->CopyScriptStruct(&B, &A);
    EXPECT_TRUE(Transform->CompareScriptStruct(&A, &B));
}

TEST_F(ReflectionTest, ArrayValuesCanBeResizedGenerically)
{
    const auto* Numbers = Cast<UArrayProperty>(UCallTarget::StaticClass()->FindFunctionByName("TakeInputs")->FindParam("Numbers"));
    TArray<int32> Value = {9};
    // The functions take the address of the TArray, not of its elements. Growing from 1 to 3 keeps
    // the 9 and sets the two new elements to 0.
    Numbers->Resize(&Value, 3);
    EXPECT_EQ(Value, (TArray<int32>{9, 0, 0}));
    EXPECT_EQ(*static_cast<int32*>(Numbers->GetElementPtr(&Value, 0)), 9);
    TArray<int32> Copy;
    // Copy starts empty, so copying has to size the destination as well as fill it.
    Numbers->CopyValue(&Copy, &Value);
    EXPECT_TRUE(Numbers->Identical(&Copy, &Value));
}
} // namespace
