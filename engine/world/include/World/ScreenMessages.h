#pragma once

#include "Core/Array.h"
#include "Core/Math.h"
#include "Core/String.h"

#include <string_view>

// The on-screen debug messages: each message goes to every listener (the runner shows them; tests
// capture them). Without listeners nothing is shown.

struct FScreenMessage
{
    FString Text;
    FLinearColor Color;
    // Seconds the message stays on screen.
    float Duration = 0.0f;
};

class FScreenMessageListener
{
public:
    virtual ~FScreenMessageListener();
    virtual void OnScreenMessage(const FScreenMessage& Message) = 0;
};

void AddOnScreenDebugMessage(float Duration, const FLinearColor& Color, const FString& Text);

void AddScreenMessageListener(FScreenMessageListener* Listener);
void RemoveScreenMessageListener(FScreenMessageListener* Listener);

// Records every on-screen message while it lives.
class FScopedScreenMessageCapture : public FScreenMessageListener
{
public:
    FScopedScreenMessageCapture();
    ~FScopedScreenMessageCapture() override;
    FScopedScreenMessageCapture(const FScopedScreenMessageCapture&) = delete;
    FScopedScreenMessageCapture& operator=(const FScopedScreenMessageCapture&) = delete;

    void OnScreenMessage(const FScreenMessage& Message) override;

    const TArray<FScreenMessage>& Messages() const { return CapturedMessages; }
    // Messages whose text is exactly Text.
    int32 Count(std::string_view Text) const;

private:
    TArray<FScreenMessage> CapturedMessages;
};
