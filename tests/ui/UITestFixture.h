#pragma once

#include "Core/Logging.h"
#include "Object/ObjectGlobals.h"
#include "UI/GameViewport.h"
#include "UI/UserWidget.h"
#include "UI/WidgetBlueprintLibrary.h"

#include <gtest/gtest.h>

#include <memory>

// Every test starts with only the compiled-in types and an empty viewport; the viewport goes before
// the objects are reset.
class UITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetObjectSystemForTests();
        Viewport = std::make_unique<FGameViewport>();
        Context = NewObject<UObject>(nullptr, FName("WidgetContext"));
        Context->AddToRoot();
    }

    void TearDown() override
    {
        Viewport.reset();
        ResetObjectSystemForTests();
    }

    template <class T>
    T* Create()
    {
        return static_cast<T*>(UWidgetBlueprintLibrary::Create(Context, T::StaticClass(), nullptr));
    }

    // The warnings among the captured lines, in order.
    static TArray<FString> Warnings(const FScopedLogCapture& Capture)
    {
        TArray<FString> Texts;
        for (const FLogLine& Line : Capture.Lines())
        {
            if (Line.Verbosity == ELogVerbosity::Warning)
            {
                Texts.Add(Line.Text);
            }
        }
        return Texts;
    }

    std::unique_ptr<FGameViewport> Viewport;
    UObject* Context = nullptr;
};
