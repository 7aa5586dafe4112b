#pragma once

#include "Core/Types.h"

#include <iterator>

// Each class's used-asset list: the positions its code takes assets from, beside the rows of the
// dependency table (module/DependencyTable.h) the list holds at those positions, in that order. The
// class's used-asset provider (module/DependencyLists.h) hands the engine these rows.

// BP_MasterBook_C
namespace BookUsedAsset
{
enum Position : int32
{
    SK_Cover,
    M_Book_Cover,
    SM_PagesFake,
    MI_Book_Pages_Fake,
    Anim_Page_Folding,
    Anim_Cover_Play,
    Count
};
inline constexpr int16 Rows[] = {34, 35, 38, 45, 42, 41};
static_assert(std::size(Rows) == Count);
} // namespace BookUsedAsset

// BP_MasterCapturePage_C
namespace CapturePageUsedAsset
{
enum Position : int32
{
    M_Book_Page,
    Count
};
inline constexpr int16 Rows[] = {59};
static_assert(std::size(Rows) == Count);
} // namespace CapturePageUsedAsset

// BP_MasterPage_C
namespace PageUsedAsset
{
enum Position : int32
{
    SK_Page,
    MI_Book_Page,
    Count
};
inline constexpr int16 Rows[] = {21, 33};
static_assert(std::size(Rows) == Count);
} // namespace PageUsedAsset

// Widget_Book_Debug_C: the two list-entry classes.
namespace PanelUsedAsset
{
enum Position : int32
{
    Widget_Book_PageInfo,
    Widget_Book_QueIndex,
    Count
};
inline constexpr int16 Rows[] = {0, 1};
static_assert(std::size(Rows) == Count);
} // namespace PanelUsedAsset
