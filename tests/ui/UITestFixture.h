#pragma once

#include "Core/Logging.h"
#include "Object/ObjectGlobals.h"
#include "World/EngineReset.h"
#include "World/World.h"
#include "UI/GameViewport.h"
#include "UI/UserWidget.h"
#include "UI/WidgetBlueprintLibrary.h"
#include "UI/WidgetTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Lists of lines (a viewport's description) print one line each when an expectation fails.
inline void PrintTo(const TArray<FString>& Lines, std::ostream* Stream)
{
    for (const FString& Line : Lines)
    {
        *Stream << "\n" << Line;
    }
}

// Every test starts from a clean engine with one world and an empty viewport; the viewport goes
// before the engine is reset.
class UITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetEngineForTests();
        World = UWorld::CreateWorld();
        Viewport = std::make_unique<FGameViewport>();
    }

    void TearDown() override
    {
        Viewport.reset();
        ResetEngineForTests();
    }

    template <class T>
    T* Create()
    {
        return static_cast<T*>(UWidgetBlueprintLibrary::Create(World, T::StaticClass(), nullptr));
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

    UWorld* World = nullptr;
    std::unique_ptr<FGameViewport> Viewport;
};

// Widgets built in the tree of one user widget.
class UIWidgetTreeTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        Owner = Create<UUserWidget>();
        Tree = Owner->WidgetTree;
    }

    // None: a name of the class's and a number.
    template <class T>
    T* Make(const char* Name)
    {
        return Tree->ConstructWidget<T>(T::StaticClass(), Name != nullptr ? FName(Name) : NAME_None);
    }

    UUserWidget* Owner = nullptr;
    UWidgetTree* Tree = nullptr;
};
