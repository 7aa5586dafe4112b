/*
 * Brings the object system's headers together in one translation unit and puts a small class
 * through the reflection builder. The work is done at compile time: the templates are instantiated
 * for two properties and one function, and nothing here calls Reflect.
 */
#include "Object/CallByName.h"
#include "Object/Class.h"
#include "Object/CoreStructs.h"
#include "Object/DeferredRegistration.h"
#include "Object/Enum.h"
#include "Object/Field.h"
#include "Object/Flags.h"
#include "Object/Function.h"
#include "Object/GarbageCollection.h"
#include "Object/ModuleManager.h"
#include "Object/Object.h"
#include "Object/ObjectGlobals.h"
#include "Object/ObjectInitializer.h"
#include "Object/ObjectLog.h"
#include "Object/Package.h"
#include "Object/Property.h"
#include "Object/PropertyTypes.h"
#include "Object/ReflectionBuilder.h"
#include "Object/ScriptStruct.h"

// Instantiates the builder on a small class so the headers are checked as they are written.
namespace
{
class UHeaderCheck : public UObject
{
public:
    using UObject::UObject;
    static UClass* StaticClass() { return GetNativeClass<UHeaderCheck>({.Package = "/Script/CoreUObject", .Name = "HeaderCheck"}); }
    // Mixes parameter kinds: value, const reference, output reference, array, class and text. With
    // A 2, B.X 3.7, two entries in D, a class in E and "abc" in F it returns 2 + 3 + 2 + 1 + 3 =
    // 11.
    virtual int32 Add(int32 A, const FVector& B, bool& C, TArray<UObject*> D, TSubclassOf<UObject> E, FText F)
    {
        C = true;
        return A + static_cast<int32>(B.X) + D.Num() + (E.Get() != nullptr ? 1 : 0) + static_cast<int32>(F.ToString().size());
    }
    bool Flag = false;
    TArray<FVector> Points;
};

[[maybe_unused]] void Reflect(UClass* Class)
{
    ReflectClass<UHeaderCheck>(Class)
        .Property<&UHeaderCheck::Flag>("Flag", CPF_Edit)
        .Property<&UHeaderCheck::Points>("Points", CPF_Edit)
        .Function<&UHeaderCheck::Add>("Add", FUNC_Native | FUNC_Public, {"A", "B", "C", "D", "E", "F"})
        .ParamFlags("A", CPF_ConstParm);
}
} // namespace
