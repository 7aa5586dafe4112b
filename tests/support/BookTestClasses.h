#pragma once

#include "book/BP_BookStacker.h"
#include "book/BP_MasterBook.h"
#include "book/BP_MasterCapturePage.h"
#include "book/BP_MasterPage.h"

#include "Core/Math.h"
#include "World/Actor.h"

#include <string>
#include <vector>

// Classes derived from the module's classes the way content derives them, under /Game/Tests.

// A page that records the calls the book and its timer make on it, then does what a page does.
class ARecordingPage_C : public ABP_MasterPage_C
{
public:
    using ABP_MasterPage_C::ABP_MasterPage_C;
    static UClass* StaticClass();

    struct FSetOrderCall
    {
        int32 Order;
        float SpreadValue;
        bool bLerp;
    };

    struct FAddedToBookCall
    {
        ABP_MasterBook_C* Book;
        int32 PageIndex;
        int32 OrderNumber;
    };

    void PageAddedToBook(ABP_MasterBook_C* InBookReference, int32 InPageIndex, int32 InOrderNumber) override;
    void SetOrder(int32 Order, float SpreadValue, bool Lerp) override;
    void LerpPage() override;
    void ReCaptureWidget() override;

    std::vector<FAddedToBookCall> AddedToBookCalls;
    std::vector<FSetOrderCall> SetOrderCalls;
    // The game time of every LerpPage call, and the relative location it left the page at.
    std::vector<float> LerpCallTimes;
    std::vector<FVector> LerpCallLocations;
    int32 ReCaptureCalls = 0;
};

// A book class derived from the book, as a content book would be; counts the debug panel calls it
// is asked for.
class ADerivedBook_C : public ABP_MasterBook_C
{
public:
    using ABP_MasterBook_C::ABP_MasterBook_C;
    static UClass* StaticClass();

    void WidgetDebugUpdate() override
    {
        ++PanelRefreshes;
        ABP_MasterBook_C::WidgetDebugUpdate();
    }
    void AddWidgetDebug() override
    {
        ++PanelAdds;
        ABP_MasterBook_C::AddWidgetDebug();
    }
    void RemoveWidgetDebug() override
    {
        ++PanelRemovals;
        ABP_MasterBook_C::RemoveWidgetDebug();
    }
    void SpawnPages() override
    {
        ++SpawnPagesCalls;
        ABP_MasterBook_C::SpawnPages();
    }

    int32 PanelRefreshes = 0;
    int32 PanelAdds = 0;
    int32 PanelRemovals = 0;
    int32 SpawnPagesCalls = 0;
};

// A page's capture actor that only counts the recaptures it is asked for.
class ARecaptureProbe_C : public ABP_MasterCapturePage_C
{
public:
    using ABP_MasterCapturePage_C::ABP_MasterCapturePage_C;
    static UClass* StaticClass();

    void RecapturePage() override { ++RecaptureCalls; }

    int32 RecaptureCalls = 0;
};

// A book that records, in order, its construction script and its SetBookSize calls with the size
// settings each saw ("construction 1", "size 2").
class ASizeRecordingBook_C : public ABP_MasterBook_C
{
public:
    using ABP_MasterBook_C::ABP_MasterBook_C;
    static UClass* StaticClass();

    void UserConstructionScript() override;
    void SetBookSize() override;

    std::vector<std::string> Calls;
};

// A book without a valid collision box.
class ANoCollisionBook_C : public ABP_MasterBook_C
{
public:
    explicit ANoCollisionBook_C(const FObjectInitializer& Initializer);
    static UClass* StaticClass();
};

// A stacker class derived in content; counts the rows it is asked to build.
class ADerivedStacker_C : public ABP_BookStacker_C
{
public:
    using ABP_BookStacker_C::ABP_BookStacker_C;
    static UClass* StaticClass();

    void SpawnBooks() override
    {
        ++SpawnBooksCalls;
        ABP_BookStacker_C::SpawnBooks();
    }

    int32 SpawnBooksCalls = 0;
};
