#pragma once

#include "Core/Math.h"
#include "Core/String.h"
#include "World/BlueprintFunctionLibrary.h"
#include "World/TimerHandle.h"

class UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
public:
    using UBlueprintFunctionLibrary::UBlueprintFunctionLibrary;
    static UClass* StaticClass();

    // A timer in Object's world calling Object's reflected function FunctionName (see
    // FTimerManager::SetTimer). Every call draws one number from the C runtime generator, even with
    // no variance: the initial delay is moved by a draw in -Variance..+Variance.
    static FTimerHandle K2_SetTimer(UObject* Object, FString FunctionName, float Time, bool bLooping,
                                    float InitialStartDelay = 0.0f, float InitialStartDelayVariance = 0.0f);
    // Stops the handle's timer, if it runs, and unsets the handle.
    static void K2_ClearAndInvalidateTimerHandle(const UObject* WorldContextObject, FTimerHandle& Handle);
    // True while the handle is set.
    static bool K2_IsValidTimerHandle(FTimerHandle Handle);

    // Debug output: to the on-screen messages (with colour and duration) and to the log
    // (LogBlueprintUserMessages, Log), each when asked. The shipping build discards both. Inline, so
    // that a print with both outputs off, which scripts leave in their hot paths, costs nothing, not
    // even the making of its text.
    static void PrintString([[maybe_unused]] const UObject* WorldContextObject, const FString& InString, bool bPrintToScreen,
                            bool bPrintToLog, FLinearColor TextColor, float Duration)
    {
        if (bPrintToScreen || bPrintToLog)
        {
            Print(InString, bPrintToScreen, bPrintToLog, TextColor, Duration);
        }
    }

    // The validity test: the object is set and not pending destruction.
    static bool IsValid(const UObject* Object);

    // The object's name; empty for none.
    static FString GetDisplayName(const UObject* Object);

private:
    static void Print(const FString& InString, bool bPrintToScreen, bool bPrintToLog, FLinearColor TextColor, float Duration);
};
