/*
 * Builds a small playing world for one fuzz run and keeps a catalogue of its objects and classes,
 * from which input bytes choose. The constructor spawns the starting objects twice: once to warm
 * up and count a baseline, once for the run. Calls, ticks and spawns change the world without
 * telling the catalogue, so Refresh must follow them to file newcomers by kind and rebuild the
 * flat list that PickObject filters. A garbage collection empties that flat list through
 * AddReferencedObjects.
 */
#include "BookFuzzWorld.h"

#include "book/BP_BookStacker.h"
#include "book/BP_MasterBook.h"
#include "book/BP_MasterCapturePage.h"
#include "book/BP_MasterPage.h"
#include "book/E_Spawn.h"
#include "content/BP_BookSample.h"
#include "content/BP_BookThick.h"
#include "content/BP_PagePlain.h"
#include "content/BP_PageWidgets.h"
#include "content/SampleContent.h"
#include "content/Widget_Book_PageInfo.h"
#include "content/Widget_Book_QueIndex.h"
#include "content/Widget_SamplePage.h"
#include "debug_overlay/Widget_Book_Debug.h"

#include "Core/Math.h"
#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "Object/ModuleManager.h"
#include "UI/GameViewport.h"
#include "UI/UserWidget.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "World/Actor.h"
#include "World/ActorComponent.h"
#include "World/Character.h"
#include "World/SceneComponent.h"
#include "World/EngineReset.h"
#include "World/World.h"

#include <algorithm>

FBookFuzzWorld::FBookFuzzWorld()
{
    ResetEngineForTests();
    FModuleManager::Get().LoadModule(FName("NativizedAssets"));
    LoadSampleContent();
    Viewport = std::make_unique<FGameViewport>();
    World = UWorld::CreateWorld();
    World->BeginPlay();

    // The module's own class must stand first in each list, because BaseClass returns the front
    // entry and Refresh files objects by IsA against it. Reordering also changes what saved inputs
    // select.
    KindClasses[static_cast<std::size_t>(EFuzzKind::Book)] = {ABP_MasterBook_C::StaticClass(), ABP_BookSample_C::StaticClass(),
                                                             ABP_BookThick_C::StaticClass()};
    KindClasses[static_cast<std::size_t>(EFuzzKind::Page)] = {ABP_MasterPage_C::StaticClass(), ABP_PagePlain_C::StaticClass(),
                                                             ABP_PageWidgets_C::StaticClass()};
    KindClasses[static_cast<std::size_t>(EFuzzKind::Capture)] = {ABP_MasterCapturePage_C::StaticClass()};
    KindClasses[static_cast<std::size_t>(EFuzzKind::Stacker)] = {ABP_BookStacker_C::StaticClass()};
    KindClasses[static_cast<std::size_t>(EFuzzKind::Panel)] = {UWidget_Book_Debug_C::StaticClass()};
    for (const std::vector<UClass*>& Kind : KindClasses)
    {
        Classes.insert(Classes.end(), Kind.begin(), Kind.end());
    }
    for (UClass* Other : {UWidget_SamplePage_C::StaticClass(), UWidget_Book_PageInfo_C::StaticClass(),
                          UWidget_Book_QueIndex_C::StaticClass(), UUserWidget::StaticClass(), AActor::StaticClass(),
                          USceneComponent::StaticClass(), UObject::StaticClass()})
    {
        Classes.push_back(Other);
    }
    // Every class is built, and its default object made, before anything counts objects; so are the
    // engine's classes the starting world makes objects of, by making it once.
    for (UClass* Class : Classes)
    {
        Class->GetDefaultObject();
    }
    SpawnStartingObjects();
    DestroyEverything();
    // Counted after a full spawn and destroy round, so whatever that round leaves behind for good
    // is included. The fuzz target compares its final count with this one for equality.
    BaselineObjects = GetNumObjects();
    SpawnStartingObjects();
}

FBookFuzzWorld::~FBookFuzzWorld()
{
    // This object stays a root provider until its base destructor runs, so the lists are emptied
    // first: a collection during the teardown then gets no pointers from here.
    for (std::vector<UObject*>& Kind : Kinds)
    {
        Kind.clear();
    }
    Everything.clear();
    if (IsValid(World))
    {
        World->DestroyWorld();
    }
    Viewport.reset();
    ResetEngineForTests();
}

UClass* FBookFuzzWorld::BaseClass(EFuzzKind Kind) const
{
    // The first class of each kind is the module's own: built once, not looked up by path each time.
    return KindClasses[static_cast<std::size_t>(Kind)].front();
}

void FBookFuzzWorld::SpawnStartingObjects()
{
    // Two books that spawn their pages at begin play, one of them the sample book.
    for (UClass* Class : {ABP_MasterBook_C::StaticClass(), ABP_BookSample_C::StaticClass()})
    {
        // Deferred spawning leaves a gap before begin play for setting the spawn state and page
        // classes. Set after FinishSpawning, they would come too late for the pages spawned at
        // begin play.
        auto* Book = Cast<ABP_MasterBook_C>(World->SpawnActorDeferred(Class, FTransform::Identity));
        Book->PagesSpawnState = Spawn_SpawnOnEventBeginPlay;
        for (UClass* Page : {ABP_PagePlain_C::StaticClass(), ABP_PageWidgets_C::StaticClass(), ABP_PagePlain_C::StaticClass()})
        {
            Book->Pages.Add(Page);
        }
        UWorld::FinishSpawning(Book, FTransform::Identity);
    }
    World->SpawnActor<AActor>(ABP_PagePlain_C::StaticClass());
    World->SpawnActor<AActor>(ABP_PageWidgets_C::StaticClass());
    World->SpawnActor<AActor>(ABP_MasterCapturePage_C::StaticClass());
    auto* Stacker = Cast<ABP_BookStacker_C>(World->SpawnActorDeferred(ABP_BookStacker_C::StaticClass(), FTransform::Identity));
    Stacker->BooksToStack = {ABP_MasterBook_C::StaticClass(), ABP_BookThick_C::StaticClass()};
    UWorld::FinishSpawning(Stacker, FTransform::Identity);
    if (UUserWidget* Panel = UWidgetBlueprintLibrary::Create(World, UWidget_Book_Debug_C::StaticClass(), nullptr))
    {
        Panel->AddToViewport(0);
    }
    Refresh();
}

void FBookFuzzWorld::Remember(EFuzzKind Kind, UObject* Object)
{
    std::vector<UObject*>& Known = Kinds[static_cast<std::size_t>(Kind)];
    // Keeps each object in its list once, so repeated refreshes do not raise its odds of being
    // picked. The single null a list may hold comes from Refresh, not from here.
    if (Object != nullptr && std::find(Known.begin(), Known.end(), Object) == Known.end())
    {
        Known.push_back(Object);
    }
}

void FBookFuzzWorld::Refresh()
{
    // Folds the nulls of a list into one at its end: {A, null, B, null} becomes {A, B, null}. More
    // of them would crowd out the other entries as collections add up.
    for (std::vector<UObject*>& Known : Kinds)
    {
        // What a collection cleared stays known as one none.
        const auto Cleared = std::remove(Known.begin(), Known.end(), nullptr);
        const bool bHadCleared = Cleared != Known.end();
        Known.erase(Cleared, Known.end());
        if (bHadCleared)
        {
            Known.push_back(nullptr);
        }
    }
    for (AActor* Actor : World->GetActors())
    {
        for (int32 Kind = 0; Kind < NumFuzzKinds; ++Kind)
        {
            if (Actor != nullptr && Actor->IsA(BaseClass(static_cast<EFuzzKind>(Kind))))
            {
                Remember(static_cast<EFuzzKind>(Kind), Actor);
            }
        }
        if (auto* Book = Cast<ABP_MasterBook_C>(Actor))
        {
            // The panel is taken from the book itself, as it need not be in the viewport; Remember
            // ignores a null one.
            Remember(EFuzzKind::Panel, Book->Widget_Book_Debug);
        }
    }
    for (UUserWidget* Widget : Viewport->GetViewportWidgets())
    {
        if (Widget != nullptr && Widget->IsA(BaseClass(EFuzzKind::Panel)))
        {
            Remember(EFuzzKind::Panel, Widget);
        }
    }

    Everything.clear();
    for (const std::vector<UObject*>& Known : Kinds)
    {
        for (UObject* Object : Known)
        {
            // The null marker stays out of the flat list, since PickObject calls IsA on entries
            // unchecked and offers its own null.
            if (Object == nullptr)
            {
                continue;
            }
            Everything.push_back(Object);
            if (const auto* Actor = Cast<AActor>(Object))
            {
                Everything.insert(Everything.end(), Actor->GetComponents().begin(), Actor->GetComponents().end());
            }
        }
    }
    if (ACharacter* Player = World->GetPlayerCharacter())
    {
        Everything.push_back(Player);
        Everything.insert(Everything.end(), Player->GetComponents().begin(), Player->GetComponents().end());
    }
    for (UClass* Class : Classes)
    {
        Everything.push_back(Class->GetDefaultObject());
    }
}

UObject* FBookFuzzWorld::PickObject(UClass* Required, FFuzzBytes& Bytes) const
{
    // Null sits at index 0, so the list is never empty and an exhausted input picks none. With
    // three fitting objects there are four entries, and a byte of 7 gives 7 % 4 = 3, the last one.
    std::vector<UObject*> Fitting{nullptr};
    for (UObject* Object : Everything)
    {
        if (Object->IsA(Required))
        {
            Fitting.push_back(Object);
        }
    }
    return Bytes.Pick(Fitting);
}

UClass* FBookFuzzWorld::PickClass(UClass* MetaClass, FFuzzBytes& Bytes) const
{
    std::vector<UClass*> Fitting{nullptr};
    for (UClass* Class : Classes)
    {
        if (MetaClass == nullptr || Class->IsChildOf(MetaClass))
        {
            Fitting.push_back(Class);
        }
    }
    return Bytes.Pick(Fitting);
}

void FBookFuzzWorld::DestroyEverything()
{
    ACharacter* Player = World->GetPlayerCharacter();
    // A copy: destroying an actor may destroy others (a stacker's books) and close gaps in the list.
    const TArray<AActor*> Actors = World->GetActors();
    for (AActor* Actor : Actors)
    {
        // The copy may hold actors that an earlier turn of this loop destroyed, hence the validity
        // check. The player is spared because the baseline was counted with it present.
        if (IsValid(Actor) && Actor != Player)
        {
            Actor->K2_DestroyActor();
        }
    }
    for (UUserWidget* Widget : Viewport->GetViewportWidgets())
    {
        Widget->RemoveFromParent();
    }
    // Must come before the collection: AddReferencedObjects reports these entries, and a reference
    // to a widget that was merely taken off the screen would keep it alive and raise the final
    // count.
    for (std::vector<UObject*>& Known : Kinds)
    {
        Known.clear();
    }
    Everything.clear();
    CollectGarbage();
}

void FBookFuzzWorld::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (std::vector<UObject*>& Known : Kinds)
    {
        // Each entry is passed by reference so that the collector can null it in place; Refresh
        // later folds those nulls. Until then PickObject has nothing but null to offer.
        for (UObject*& Object : Known)
        {
            Collector.AddReferencedObject(Object);
        }
    }
    // Rebuilt from the kinds at the next refresh; nothing may point at what the collection frees.
    Everything.clear();
}
