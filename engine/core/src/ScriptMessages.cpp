/*
 * Routes script messages to the installed listeners, or to one fallback while the list is empty,
 * and builds the texts of the array reports. Building a text sends nothing: the caller passes it
 * to the reporting function with a verbosity. Listeners are held by plain pointer and must be
 * removed before they die, which the scoped capture does in its destructor.
 */
#include "Core/ScriptMessages.h"

#include "CaptureSupport.h"

#include <utility>

namespace
{
TReceiverList<FScriptMessageListener>& ScriptMessageListeners()
{
    // A local static exists from the first call on, whatever the order in which files are
    // initialised.
    static TReceiverList<FScriptMessageListener> Listeners;
    return Listeners;
}

FScriptMessageListener* Fallback = nullptr;
}

FScriptMessageListener::~FScriptMessageListener() = default;

void ReportScriptMessage(ELogVerbosity::Type Verbosity, const FString& Text)
{
    if (ScriptMessageListeners().IsEmpty())
    {
        if (Fallback != nullptr)
        {
            Fallback->OnScriptMessage(Verbosity, Text);
        }
        return;
    }
    ScriptMessageListeners().ForEach([&](FScriptMessageListener& Listener) { Listener.OnScriptMessage(Verbosity, Text); });
}

void AddScriptMessageListener(FScriptMessageListener* Listener)
{
    ScriptMessageListeners().Add(Listener);
}

void RemoveScriptMessageListener(FScriptMessageListener* Listener)
{
    ScriptMessageListeners().Remove(Listener);
}

FScriptMessageListener* SetScriptMessageFallback(FScriptMessageListener* Listener)
{
    // Handing back the previous fallback lets a caller restore it later.
    return std::exchange(Fallback, Listener);
}

FScopedScriptMessageCapture::FScopedScriptMessageCapture()
{
    AddScriptMessageListener(this);
}

FScopedScriptMessageCapture::~FScopedScriptMessageCapture()
{
    RemoveScriptMessageListener(this);
}

void FScopedScriptMessageCapture::OnScriptMessage(ELogVerbosity::Type Verbosity, const FString& Text)
{
    CapturedMessages.Add(FScriptMessage{Verbosity, Text});
}

int32 FScopedScriptMessageCapture::Count(std::string_view Text) const
{
    return CountRecordsWithText(CapturedMessages, Text);
}

namespace ScriptMessages
{
FString AccessOutOfBounds(int32 Index, int32 Length)
{
    // Takes the length, unlike the two below: index 3 of a 3-element array reads "index 3 from
    // array of length 3".
    return Printf("Attempted to access index %d from array of length %d!", Index, Length);
}

FString InvalidSet(int32 Index, int32 LastIndex)
{
    // Index 5 on a 3-element array gives "[5/2]"; an empty array shows 0 as its last index, just
    // as a one-element array does.
    return Printf("Attempted to set an invalid index on array [%d/%d]!", Index, LastIndex);
}

FString InvalidRemove(int32 Index, int32 LastIndex)
{
    return Printf("Attempted to remove an item from an invalid index from array [%d/%d]!", Index, LastIndex);
}

FString NegativeResize(int32 Size)
{
    return Printf("Attempted to resize an array using negative size: Size = %d!", Size);
}

FString OversizedResize(int32 Size)
{
    // The limit is printed before the requested size, so the arguments follow that order.
    return Printf("Attempted to resize an array beyond its maximum of %d elements: Size = %d!", MaxScriptArrayNum, Size);
}
}
