/*
 * Keeps one engine world running for the runner and turns its requests into engine calls.
 * Construction sizes the viewport, builds the script libraries' default objects, then creates the
 * world and begins play, so whatever begin play touches is already in place. Screen messages take
 * a separate path: a listener registered for the host's lifetime hands their text to a callback
 * that can be set later. The other methods work on the one world and the one viewport made here.
 */
#include "Runner/LevelHost.h"

#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "UI/GameViewport.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "World/Actor.h"
#include "World/Character.h"
#include "World/GameplayStatics.h"
#include "World/KismetMathLibrary.h"
#include "World/KismetSystemLibrary.h"
#include "World/ScreenMessages.h"
#include "World/World.h"

class FScreenPrintForwarder : public FScreenMessageListener
{
public:
    // The object registers its own address, so a copy would be an unregistered twin whose
    // destructor still asks for removal; hence the deleted copies.
    FScreenPrintForwarder() { AddScreenMessageListener(this); }
    ~FScreenPrintForwarder() override { RemoveScreenMessageListener(this); }
    FScreenPrintForwarder(const FScreenPrintForwarder&) = delete;
    FScreenPrintForwarder& operator=(const FScreenPrintForwarder&) = delete;

    void OnScreenMessage(const FScreenMessage& Message) override
    {
        // Calling an empty std::function throws. Printer is empty until SetScreenPrinter runs, so
        // messages raised by begin play in the host's constructor are dropped here.
        if (Printer)
        {
            Printer(Message.Text);
        }
    }

    std::function<void(const FString&)> Printer;
};

namespace
{
// The engine builds a compiled-in class on its first use; the script libraries are built now so
// that a level can call them by path on their default objects from the start.
void BuildScriptLibraries()
{
    UKismetSystemLibrary::StaticClass()->GetDefaultObject();
    UKismetMathLibrary::StaticClass()->GetDefaultObject();
    UGameplayStatics::StaticClass()->GetDefaultObject();
    UWidgetBlueprintLibrary::StaticClass()->GetDefaultObject();
}
} // namespace

FLevelHost::FLevelHost(int32 ViewportWidth, int32 ViewportHeight)
    : Viewport(std::make_unique<FGameViewport>()), ScreenForwarder(std::make_unique<FScreenPrintForwarder>())
{
    Viewport->SetSize(ViewportWidth, ViewportHeight);
    BuildScriptLibraries();
    World = UWorld::CreateWorld();
    World->BeginPlay();
}

FLevelHost::~FLevelHost()
{
    // The listener goes first, so nothing printed while the world is torn down is forwarded. The
    // viewport goes last and is still there during DestroyWorld.
    ScreenForwarder.reset();
    if (IsValid(World))
    {
        World->DestroyWorld();
    }
    Viewport.reset();
}

double FLevelHost::GetTimeSeconds() const
{
    return World->GetTimeSeconds();
}

void FLevelHost::SetScreenPrinter(std::function<void(const FString&)> Printer)
{
    ScreenForwarder->Printer = std::move(Printer);
}

bool FLevelHost::IsSpawnableActorClass(const UClass* Class) const
{
    // The null test must stay first, because both later tests go through Class.
    return Class != nullptr && Class->IsChildOf(AActor::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract);
}

UObject* FLevelHost::SpawnActor(UClass* Class, const std::function<void(UObject* Actor)>& SetUp)
{
    AActor* Actor = UGameplayStatics::BeginDeferredActorSpawnFromClass(World, Class, FTransform::Identity,
                                                                       ESpawnActorCollisionHandlingMethod::AlwaysSpawn, nullptr);
    // Leaving here means SetUp is not run for a refused spawn and needs no null test of its own.
    if (Actor == nullptr)
    {
        return nullptr;
    }
    SetUp(Actor);
    // An actor that its construction script or begin play destroyed is still the one spawned.
    UGameplayStatics::FinishSpawningActor(Actor, FTransform::Identity);
    return Actor;
}

bool FLevelHost::DestroyActor(UObject* Object)
{
    // Cast gives null for a null Object as well as for one of another class, so both end in false.
    AActor* Actor = Cast<AActor>(Object);
    if (Actor == nullptr)
    {
        return false;
    }
    Actor->K2_DestroyActor();
    return true;
}

UObject* FLevelHost::GetPlayer() const
{
    return World->GetPlayerCharacter();
}

bool FLevelHost::MovePlayer(const FVector& Location)
{
    ACharacter* Character = World->GetPlayerCharacter();
    if (!IsValid(Character))
    {
        return false;
    }
    Character->SetActorLocation(Location);
    return true;
}

void FLevelHost::Tick(float DeltaSeconds)
{
    World->Tick(DeltaSeconds);
}

TArray<FString> FLevelHost::DescribeScreen() const
{
    return Viewport->DescribeWidgets();
}

UObject* FLevelHost::FindByEngineName(FName Name) const
{
    // The first match wins: the world's own objects, then the parts of each actor in list order,
    // then the transient package. If two actors each have a part called "Root", the part of the
    // actor listed first is returned.
    if (UObject* InWorld = StaticFindObjectFast(nullptr, World, Name))
    {
        return InWorld;
    }
    for (AActor* Actor : World->GetActors())
    {
        if (UObject* Part = StaticFindObjectFast(nullptr, Actor, Name))
        {
            return Part;
        }
    }
    return StaticFindObjectFast(nullptr, GetTransientPackage(), Name);
}
