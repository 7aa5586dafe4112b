/*
 * Builds the trigger actors of the overlap tests as dynamic classes and records the overlap events
 * they receive. The constructor that makes a class's default object also stores that class's
 * bindings, which pair a component property and an event with a handler by name. When an event
 * fires, its handler packs the arguments into an FCall and passes it to Record, which extends the
 * log, keeps the call and then runs the test's callback. The names in the bindings must match
 * those registered in StaticClass, or a binding finds nothing to connect.
 */
#include "OverlapTestActors.h"

#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "Object/ReflectionBuilder.h"
#include "World/BoxComponent.h"
#include "World/ComponentDelegateBinding.h"
#include "World/SphereComponent.h"

namespace
{
constexpr EFunctionFlags Handler = FUNC_Native | FUNC_Public;
constexpr EPropertyFlags Visible = CPF_BlueprintVisible;

// Stores the entries in a binding object owned by the class and adds that object to the class's
// DynamicBindingObjects. Class must be a dynamic class, as those made by GetDynamicClass are. Each
// call adds another object, so it should run once per class.
void AddBindings(UClass* Class, std::initializer_list<FComponentDelegateBindingEntry> Entries)
{
    UDynamicClass* Dynamic = Cast<UDynamicClass>(static_cast<UObject*>(Class));
    UComponentDelegateBinding* Binding =
        NewObject<UComponentDelegateBinding>(Dynamic, UComponentDelegateBinding::StaticClass(), FName("ComponentDelegateBinding_1"));
    for (const FComponentDelegateBindingEntry& Entry : Entries)
    {
        Binding->ComponentDelegateBindings.Add(Entry);
    }
    Dynamic->DynamicBindingObjects.Add(Binding);
}

void SetUpTriggerShape(UPrimitiveComponent* Shape)
{
    // The profile is set first, so that the two settings after it apply on top of it and are not
    // replaced by it.
    Shape->SetCollisionProfileName(FName("Custom"));
    Shape->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    Shape->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
}
} // namespace

AOverlapProbe::AOverlapProbe(const FObjectInitializer& Initializer) : AActor(Initializer)
{
    // Bindings belong to the class, not to an instance. Without this test each spawned probe would
    // add the same set again.
    if (Initializer.IsClassDefaultObjectOf(AOverlapProbe::StaticClass()))
    {
        AddBindings(AOverlapProbe::StaticClass(),
                    {{FName("Sphere"), FName("OnComponentBeginOverlap"), FName("HandleBeginOverlap")},
                     {FName("Sphere"), FName("OnComponentEndOverlap"), FName("HandleEndOverlap")},
                     {FName("Box"), FName("OnComponentBeginOverlap"), FName("HandleBeginOverlap")},
                     {FName("Box"), FName("OnComponentEndOverlap"), FName("HandleEndOverlap")}});
    }
    // The sphere has to exist before the box, which is attached to it below.
    Sphere = CreateDefaultSubobject<USphereComponent>(FName("Sphere"));
    Sphere->SphereRadius = 100.0f;
    SetUpTriggerShape(Sphere);
    SetRootComponent(Sphere);
    Box = CreateDefaultSubobject<UBoxComponent>(FName("Box"));
    Box->BoxExtent = FVector(50.0f, 50.0f, 50.0f);
    Box->SetupAttachment(Sphere);
    // Along X the box spans 450 to 550 and the sphere ends at 100, so a small actor can overlap
    // one without touching the other.
    Box->RelativeLocation = FVector(500.0f, 0.0f, 0.0f);
    SetUpTriggerShape(Box);
}

void AOverlapProbe::HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                       int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
    Record({true, OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult});
}

void AOverlapProbe::HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                     int32 OtherBodyIndex)
{
    // An end event brings no sweep data, so the record gets false and an empty hit result.
    Record({false, OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex, false, FHitResult()});
}

// Does nothing when called; it is there to be named by a binding whose event passes different
// parameters.
void AOverlapProbe::HandleWithWrongParameters(UPrimitiveComponent*, int32)
{
}

void AOverlapProbe::Record(const FCall& Call)
{
    // A separator goes before every entry but the first, so a begin on the sphere followed by an
    // end on the box reads "+Sphere -Box".
    Log += FString(Log.empty() ? "" : " ") + (Call.bBegin ? "+" : "-") +
           (Call.OverlappedComponent != nullptr ? Call.OverlappedComponent->GetName() : FString("none"));
    Calls.push_back(Call);
    // Calling an empty std::function would throw, hence the test. The callback gets the handler's
    // own FCall, not the element in Calls, so its reference stays good even if the callback sets
    // off further overlaps and the vector grows.
    if (OnCall)
    {
        OnCall(*this, Call);
    }
}

UClass* AOverlapProbe::StaticClass()
{
    return GetDynamicClass<AOverlapProbe>(
        {.Package = "/Game/WorldTests/OverlapProbe",
         .Name = "OverlapProbe_C",
         .SuperClass = &AActor::StaticClass,
         .Reflect = [](UClass* Class) {
             // NotAComponent is registered like the two shapes, so a binding that names it finds
             // the property and fails on its type. HandleBeginOverlap carries FUNC_HasOutParms
             // because SweepResult is passed by reference.
             ReflectClass<AOverlapProbe>(Class)
                 .Property<&AOverlapProbe::Sphere>("Sphere", Visible)
                 .Property<&AOverlapProbe::Box>("Box", Visible)
                 .Property<&AOverlapProbe::NotAComponent>("NotAComponent", Visible)
                 .Function<&AOverlapProbe::HandleBeginOverlap>(
                     "HandleBeginOverlap", Handler | FUNC_HasOutParms,
                     {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult"})
                 .Function<&AOverlapProbe::HandleEndOverlap>("HandleEndOverlap", Handler,
                                                             {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex"})
                 .Function<&AOverlapProbe::HandleWithWrongParameters>("HandleWithWrongParameters", Handler,
                                                                      {"OverlappedComponent", "OtherBodyIndex"});
         }});
}

// Gives no Reflect function: the properties and handlers are those registered by the base class.
UClass* AOverlapProbeChild::StaticClass()
{
    return GetDynamicClass<AOverlapProbeChild>(
        {.Package = "/Game/WorldTests/OverlapProbeChild", .Name = "OverlapProbeChild_C", .SuperClass = &AOverlapProbe::StaticClass});
}

ABadBindingProbe::ABadBindingProbe(const FObjectInitializer& Initializer) : AOverlapProbe(Initializer)
{
    if (Initializer.IsClassDefaultObjectOf(ABadBindingProbe::StaticClass()))
    {
        // The rows fail at successive steps: finding the property, its type, the event, the
        // handler and the handler's parameters. The valid one comes last, so it is reached after
        // the bad ones. Sphere, Box and the handlers are names registered by the base class.
        AddBindings(ABadBindingProbe::StaticClass(),
                    {{FName("Missing"), FName("OnComponentBeginOverlap"), FName("HandleBeginOverlap")},
                     {FName("NotAComponent"), FName("OnComponentBeginOverlap"), FName("HandleBeginOverlap")},
                     {FName("Sphere"), FName("OnComponentHit"), FName("HandleBeginOverlap")},
                     {FName("Sphere"), FName("OnComponentBeginOverlap"), FName("NoSuchHandler")},
                     {FName("Sphere"), FName("OnComponentBeginOverlap"), FName("HandleWithWrongParameters")},
                     {FName("Box"), FName("OnComponentEndOverlap"), FName("HandleEndOverlap")}});
    }
}

UClass* ABadBindingProbe::StaticClass()
{
    return GetDynamicClass<ABadBindingProbe>(
        {.Package = "/Game/WorldTests/BadBindingProbe", .Name = "BadBindingProbe_C", .SuperClass = &AOverlapProbe::StaticClass});
}
