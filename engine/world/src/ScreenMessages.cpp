/*
 * Hands each on-screen debug message to the registered listeners, in the order they were added.
 * FScopedScreenMessageCapture is a listener that registers itself for its own lifetime and
 * collects messages so they can be counted.
 */
#include "World/ScreenMessages.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<FScreenMessageListener*>& Listeners()
{
    // Made on first use and not deleted, so listeners with static lifetime can still remove
    // themselves while the program shuts down.
    static std::vector<FScreenMessageListener*>* List = new std::vector<FScreenMessageListener*>();
    return *List;
}
} // namespace

FScreenMessageListener::~FScreenMessageListener() = default;

void AddOnScreenDebugMessage(float Duration, const FLinearColor& Color, const FString& Text)
{
    const FScreenMessage Message{Text, Color, Duration};
    // A copy: a listener may remove itself.
    const std::vector<FScreenMessageListener*> Current = Listeners();
    // A listener added during this loop first hears the next message.
    for (FScreenMessageListener* Listener : Current)
    {
        Listener->OnScreenMessage(Message);
    }
}

void AddScreenMessageListener(FScreenMessageListener* Listener)
{
    Listeners().push_back(Listener);
}

void RemoveScreenMessageListener(FScreenMessageListener* Listener)
{
    std::vector<FScreenMessageListener*>& List = Listeners();
    // Removes each entry for the listener, even if it was added twice; an unknown listener changes
    // nothing.
    List.erase(std::remove(List.begin(), List.end(), Listener), List.end());
}

FScopedScreenMessageCapture::FScopedScreenMessageCapture()
{
    AddScreenMessageListener(this);
}

FScopedScreenMessageCapture::~FScopedScreenMessageCapture()
{
    RemoveScreenMessageListener(this);
}

void FScopedScreenMessageCapture::OnScreenMessage(const FScreenMessage& Message)
{
    CapturedMessages.Add(Message);
}

int32 FScopedScreenMessageCapture::Count(std::string_view Text) const
{
    int32 Matches = 0;
    for (const FScreenMessage& Message : CapturedMessages)
    {
        // The whole text must be equal; a message that merely contains Text is not counted.
        if (Message.Text == Text)
        {
            ++Matches;
        }
    }
    return Matches;
}
