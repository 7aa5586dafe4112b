/*
 * Checks the script array operations for reading, writing, removing and resizing, within their
 * limits and beyond them. A message capture is opened before the calls, and the test then compares
 * what was reported with what happened to the array. A bad read is an error and yields the element
 * type's default; a bad change is a warning and leaves the array as it was. Since the operations
 * carry on after a report, the tests look at both the message and the result.
 */
#include "World/KismetArrayLibrary.h"

#include "Core/ScriptMessages.h"

#include <gtest/gtest.h>

namespace
{
struct FReport
{
    ELogVerbosity::Type Verbosity;
    const char* Text;
};

// Requires exactly one message, so a doubled report fails too. The ASSERT guards the index below
// and leaves just this helper, so the calling test goes on.
void ExpectOneReport(const FScopedScriptMessageCapture& Capture, const FReport& Expected)
{
    ASSERT_EQ(Capture.Messages().Num(), 1);
    EXPECT_EQ(Capture.Messages()[0].Verbosity, Expected.Verbosity);
    EXPECT_EQ(Capture.Messages()[0].Text, Expected.Text);
}
} // namespace

TEST(ArrayLibraryTest, InRangeOperationsReportNothing)
{
    FScopedScriptMessageCapture Capture;
    TArray<int32> Numbers{10, 20, 30};
    EXPECT_EQ(UKismetArrayLibrary::Array_Get(Numbers, 1), 20);
    // The array goes from {10, 20, 30} to {10, 20, 31}, then {20, 31} after the removal, and
    // growing to 4 fills the new places with zeros. Shrinking to 1 keeps the front.
    UKismetArrayLibrary::Array_Set(Numbers, 2, 31);
    UKismetArrayLibrary::Array_Remove(Numbers, 0);
    UKismetArrayLibrary::Array_Resize(Numbers, 4);
    EXPECT_EQ(Numbers, (TArray<int32>{20, 31, 0, 0}));
    UKismetArrayLibrary::Array_Resize(Numbers, 1);
    EXPECT_EQ(Numbers, (TArray<int32>{20}));
    UKismetArrayLibrary::Array_Resize(Numbers, MaxScriptArrayNum);
    EXPECT_EQ(Numbers.Num(), MaxScriptArrayNum) << "the maximum itself is held";
    EXPECT_EQ(Capture.Messages().Num(), 0);
}

TEST(ArrayLibraryTest, AReadOutOfRangeReportsAnErrorAndYieldsTheDefault)
{
    struct FCase
    {
        int32 Length;
        int32 Index;
        const char* Text;
    };
    // The first bad index is the one equal to the length. An empty array has no valid index, so
    // even 0 is reported.
    const FCase Cases[] = {
        {3, 3, "Attempted to access index 3 from array of length 3!"},
        {3, -1, "Attempted to access index -1 from array of length 3!"},
        {0, 0, "Attempted to access index 0 from array of length 0!"},
        {27, 27, "Attempted to access index 27 from array of length 27!"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        TArray<bool> Flags;
        Flags.SetNum(Case.Length);
        for (bool& Flag : Flags)
        {
            // True in all elements means a false result can only be the default, not a value read
            // from the array.
            Flag = true;
        }
        TArray<int32*> Pointers;
        Pointers.SetNum(Case.Length);
        FScopedScriptMessageCapture Capture;
        EXPECT_FALSE(UKismetArrayLibrary::Array_Get(Flags, Case.Index));
        ExpectOneReport(Capture, {ELogVerbosity::Error, Case.Text});
        // Opened while the first capture is still in scope; it has to hold the second read's
        // report alone for the count of one to be right.
        FScopedScriptMessageCapture Second;
        EXPECT_EQ(UKismetArrayLibrary::Array_Get(Pointers, Case.Index), nullptr);
        ExpectOneReport(Second, {ELogVerbosity::Error, Case.Text});
    }
}

TEST(ArrayLibraryTest, InvalidWritesRemovalsAndResizesReportAWarningAndChangeNothing)
{
    struct FCase
    {
        const char* Operation;
        int32 Length;
        int32 Argument;
        const char* Text;
    };
    // The brackets show the index given and the last valid one, so length 3 prints 2. For an empty
    // array the second number is 0, not -1. The resize limit is inclusive: 1048576 is accepted
    // elsewhere in these tests, and 1048577 is the first size refused.
    const FCase Cases[] = {
        {"set", 3, 3, "Attempted to set an invalid index on array [3/2]!"},
        {"set", 3, -2, "Attempted to set an invalid index on array [-2/2]!"},
        {"set", 0, 0, "Attempted to set an invalid index on array [0/0]!"},
        {"remove", 3, 5, "Attempted to remove an item from an invalid index from array [5/2]!"},
        {"remove", 0, 0, "Attempted to remove an item from an invalid index from array [0/0]!"},
        {"resize", 3, -1, "Attempted to resize an array using negative size: Size = -1!"},
        {"resize", 0, -27, "Attempted to resize an array using negative size: Size = -27!"},
        {"resize", 3, MaxScriptArrayNum + 1, "Attempted to resize an array beyond its maximum of 1048576 elements: Size = 1048577!"},
        {"resize", 0, 2147483647, "Attempted to resize an array beyond its maximum of 1048576 elements: Size = 2147483647!"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        TArray<int32> Numbers;
        for (int32 Index = 0; Index < Case.Length; ++Index)
        {
            // The values 0, 10, 20 differ from one another and from the 99 written below, so a
            // stray write or a shifted element would show.
            Numbers.Add(Index * 10);
        }
        const TArray<int32> Before = Numbers;
        FScopedScriptMessageCapture Capture;
        // As a std::string the name is compared by its characters; comparing the raw pointers with
        // == would compare addresses.
        const std::string Operation = Case.Operation;
        if (Operation == "set")
        {
            UKismetArrayLibrary::Array_Set(Numbers, Case.Argument, 99);
        }
        else if (Operation == "remove")
        {
            UKismetArrayLibrary::Array_Remove(Numbers, Case.Argument);
        }
        else
        {
            // Whatever is not "set" or "remove" lands here, so a case with a new operation needs
            // its own branch above.
            UKismetArrayLibrary::Array_Resize(Numbers, Case.Argument);
        }
        ExpectOneReport(Capture, {ELogVerbosity::Warning, Case.Text});
        EXPECT_EQ(Numbers, Before);
    }
}
