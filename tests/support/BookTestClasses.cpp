/*
 * Defines test subclasses of the book, page, capture page and stacker, each with a class object of
 * its own whose parent class is given through SuperClass. The overriding methods in this unit note
 * a call's arguments, or the state around it, and also run the parent's version, so a test can
 * watch the calls while the parent's behaviour still takes place. The notes collect in public
 * members that a test reads afterwards, and nothing here clears them.
 */
#include "BookTestClasses.h"

#include "Core/String.h"
#include "Object/ReflectionBuilder.h"
#include "World/SceneComponent.h"
#include "World/World.h"

UClass* ARecordingPage_C::StaticClass()
{
    return GetDynamicClass<ARecordingPage_C>({.Package = "/Game/Tests/RecordingPage", .Name = "RecordingPage_C",
                                              .SuperClass = &ABP_MasterPage_C::StaticClass});
}

void ARecordingPage_C::PageAddedToBook(ABP_MasterBook_C* InBookReference, int32 InPageIndex, int32 InOrderNumber)
{
    AddedToBookCalls.push_back({InBookReference, InPageIndex, InOrderNumber});
    ABP_MasterPage_C::PageAddedToBook(InBookReference, InPageIndex, InOrderNumber);
}

void ARecordingPage_C::SetOrder(int32 Order, float SpreadValue, bool Lerp)
{
    // Noted before the parent runs, so the entry holds the arguments as the caller gave them,
    // whatever the parent then does with them.
    SetOrderCalls.push_back({Order, SpreadValue, Lerp});
    ABP_MasterPage_C::SetOrder(Order, SpreadValue, Lerp);
}

void ARecordingPage_C::LerpPage()
{
    // The parent has to move the page first: read earlier, the location would be the one the
    // previous step left. Time and location are each pushed once per call, so the same index in
    // both lists belongs to the same call.
    ABP_MasterPage_C::LerpPage();
    LerpCallTimes.push_back(GetWorld()->GetTimeSeconds());
    LerpCallLocations.push_back(Root->RelativeLocation);
}

void ARecordingPage_C::ReCaptureWidget()
{
    ++ReCaptureCalls;
    ABP_MasterPage_C::ReCaptureWidget();
}

UClass* ADerivedBook_C::StaticClass()
{
    return GetDynamicClass<ADerivedBook_C>({.Package = "/Game/Tests/DerivedBook", .Name = "DerivedBook_C",
                                            .SuperClass = &ABP_MasterBook_C::StaticClass});
}

UClass* ARecaptureProbe_C::StaticClass()
{
    return GetDynamicClass<ARecaptureProbe_C>({.Package = "/Game/Tests/RecaptureProbe", .Name = "RecaptureProbe_C",
                                               .SuperClass = &ABP_MasterCapturePage_C::StaticClass});
}

UClass* ASizeRecordingBook_C::StaticClass()
{
    return GetDynamicClass<ASizeRecordingBook_C>({.Package = "/Game/Tests/SizeRecordingBook", .Name = "SizeRecordingBook_C",
                                                  .SuperClass = &ABP_MasterBook_C::StaticClass});
}

void ASizeRecordingBook_C::UserConstructionScript()
{
    // Noted before the parent's script runs, so a SetBookSize call made from within that script is
    // listed after this entry. %g drops trailing zeros: a BookSize of 1.0 gives "construction 1",
    // one of 1.5 "construction 1.5".
    Calls.push_back(Printf("construction %g", static_cast<double>(BookSize)));
    ABP_MasterBook_C::UserConstructionScript();
}

void ASizeRecordingBook_C::SetBookSize()
{
    Calls.push_back(Printf("size %g", static_cast<double>(BookSize)));
    ABP_MasterBook_C::SetBookSize();
}

ANoCollisionBook_C::ANoCollisionBook_C(const FObjectInitializer& Initializer) : ABP_MasterBook_C(Initializer)
{
    // The base constructor has finished by the time this body runs, so the null overrides whatever
    // it put there. Only the reference is cleared; no component is destroyed here.
    BookCollision = nullptr;
}

UClass* ANoCollisionBook_C::StaticClass()
{
    return GetDynamicClass<ANoCollisionBook_C>({.Package = "/Game/Tests/NoCollisionBook", .Name = "NoCollisionBook_C",
                                                .SuperClass = &ABP_MasterBook_C::StaticClass});
}

UClass* ADerivedStacker_C::StaticClass()
{
    return GetDynamicClass<ADerivedStacker_C>({.Package = "/Game/Tests/DerivedStacker", .Name = "DerivedStacker_C",
                                               .SuperClass = &ABP_BookStacker_C::StaticClass});
}
