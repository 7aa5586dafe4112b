/*
 * Builds four actor classes at run time for the template tests and fills the class data of one
 * with component templates. Each StaticClass hands GetDynamicClass a package, a name, a parent
 * and, where the class declares members of its own, a callback that reflects them. Constructing
 * the class default object of ATemplateHost_C runs AddTemplates, which stores a box and a child
 * actor component in the class. A child actor counts its script and begin play calls and copies
 * what construction saw, for tests to read back.
 */
#include "TemplateTestActors.h"

#include "Object/ObjectGlobals.h"
#include "Object/ReflectionBuilder.h"
#include "World/BoxComponent.h"
#include "World/ChildActorComponent.h"

namespace
{
constexpr EFunctionFlags Event = FUNC_Native | FUNC_Public | FUNC_Event | FUNC_BlueprintCallable;
constexpr EPropertyFlags Component = CPF_BlueprintVisible | CPF_ExportObject | CPF_InstancedReference;
constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
// Leaves out CPF_Edit: these properties hold what a run recorded, whereas Setting is given from
// outside.
constexpr EPropertyFlags State = CPF_BlueprintVisible;
constexpr EObjectFlags TemplateFlags = RF_Public | RF_ArchetypeObject;

// The templates take the class as their outer, not an actor, so they belong to the class data and
// not to one instance.
void AddTemplates(UDynamicClass* Class)
{
    UBoxComponent* Box = NewObject<UBoxComponent>(Class, FName("BoxTemplate"), TemplateFlags);
    Box->BoxExtent = FVector(1.0f, 2.0f, 3.0f);
    Box->bHiddenInGame = false;
    // The extent set above is before scaling: with scale 2, (1, 2, 3) comes to (2, 4, 6).
    Box->SetRelativeTransform(FTransform(FRotator::ZeroRotator, FVector(7.0f, 7.0f, 7.0f), FVector(2.0f, 2.0f, 2.0f)));
    Class->ComponentTemplates.Add(Box);

    UChildActorComponent* Child = NewObject<UChildActorComponent>(Class, FName("ChildTemplate"), TemplateFlags);
    Child->ChildActorClass = ATemplateChild_C::StaticClass();
    ATemplateChild_C* ChildTemplate = NewObject<ATemplateChild_C>(Class, FName("ChildTemplate_CAT"), TemplateFlags);
    // Differs from the member's default of 0, so a child that shows 7 has taken its setting from
    // this template.
    ChildTemplate->Setting = ATemplateHost_C::TemplateSetting;
    Child->ChildActorTemplate = ChildTemplate;
    Class->ComponentTemplates.Add(Child);
    // The actor template is no component, so it is listed apart from ComponentTemplates.
    Class->TemplateSubobjects.Add(ChildTemplate);
}
} // namespace

ATemplateChild_C::ATemplateChild_C(const FObjectInitializer& Initializer) : AActor(Initializer)
{
    Root = CreateDefaultSubobject<USceneComponent>(FName("Root"));
    SetRootComponent(Root);
}

void ATemplateChild_C::UserConstructionScript()
{
    ++ConstructionRuns;
    // Copied at the moment of the call: a Setting assigned later does not show here, and a -1 left
    // standing means the script has not run.
    SettingSeenByConstruction = Setting;
    LocationSeenByConstruction = GetActorLocation();
}

void ATemplateChild_C::ReceiveBeginPlay()
{
    ++BeginPlayRuns;
}

UClass* ATemplateChild_C::StaticClass()
{
    return GetDynamicClass<ATemplateChild_C>(
        {.Package = "/Game/WorldTests/TemplateChild",
         .Name = "TemplateChild_C",
         .SuperClass = &AActor::StaticClass,
         .Reflect = [](UClass* Class) {
             ReflectClass<ATemplateChild_C>(Class)
                 .Function<&ATemplateChild_C::UserConstructionScript>("UserConstructionScript", Event)
                 .Function<&ATemplateChild_C::ReceiveBeginPlay>("ReceiveBeginPlay", Event)
                 .Property<&ATemplateChild_C::Root>("Root", Component)
                 .Property<&ATemplateChild_C::Setting>("Setting", Editable)
                 .Property<&ATemplateChild_C::SettingSeenByConstruction>("SettingSeenByConstruction", State)
                 .Property<&ATemplateChild_C::ConstructionRuns>("ConstructionRuns", State)
                 .Property<&ATemplateChild_C::BeginPlayRuns>("BeginPlayRuns", State);
         }});
}

UClass* ATemplateOtherChild_C::StaticClass()
{
    return GetDynamicClass<ATemplateOtherChild_C>(
        {.Package = "/Game/WorldTests/TemplateOtherChild", .Name = "TemplateOtherChild_C", .SuperClass = &ATemplateChild_C::StaticClass});
}

ATemplateHost_C::ATemplateHost_C(const FObjectInitializer& Initializer) : AActor(Initializer)
{
    // ATemplateHostChild_C inherits this constructor, so its default object passes here as well.
    // Asking for the default object of this very class keeps the templates out of the derived
    // class's data, and ordinary instances skip the step too.
    if (Initializer.IsClassDefaultObjectOf(StaticClass()))
    {
        AddTemplates(Cast<UDynamicClass>(StaticClass()));
    }
    Root = CreateDefaultSubobject<USceneComponent>(FName("Root"));
    SetRootComponent(Root);
}

UClass* ATemplateHost_C::StaticClass()
{
    return GetDynamicClass<ATemplateHost_C>({.Package = "/Game/WorldTests/TemplateHost",
                                             .Name = "TemplateHost_C",
                                             .SuperClass = &AActor::StaticClass,
                                             .Reflect = [](UClass* Class) {
                                                 ReflectClass<ATemplateHost_C>(Class).Property<&ATemplateHost_C::Root>("Root", Component);
                                             }});
}

UClass* ATemplateHostChild_C::StaticClass()
{
    return GetDynamicClass<ATemplateHostChild_C>(
        {.Package = "/Game/WorldTests/TemplateHostChild", .Name = "TemplateHostChild_C", .SuperClass = &ATemplateHost_C::StaticClass});
}
