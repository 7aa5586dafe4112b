/*
 * Gives scripts access to timers, printing, validity checks and object names. The timer functions
 * find the world through a context object and work on its timer manager, with the handle from
 * K2_SetTimer as the key for clearing the timer later. Printing goes to the screen, the log or
 * both, and does nothing in a shipping build.
 */
#include "World/KismetSystemLibrary.h"

#include "EngineReflection.h"
#include "Object/CoreStructs.h"
#include "World/ScreenMessages.h"
#include "World/World.h"
#include "World/WorldLog.h"

using namespace EngineReflection;

FTimerHandle UKismetSystemLibrary::K2_SetTimer(UObject* Object, FString FunctionName, float Time, bool bLooping,
                                               float InitialStartDelay, float InitialStartDelayVariance)
{
    // One draw for every call, whatever follows: the generator's sequence depends on it.
    const float Fraction = static_cast<float>(FMath::Rand()) / static_cast<float>(FMath::RandMax);
    // Maps the fraction from the range 0 to 1 onto -1 to 1 and scales it by the variance. With a
    // start delay of 2, a variance of 0.5 and a fraction of 0.25, the offset is -0.25 and the
    // first delay 1.75.
    const float Offset = (Fraction * 2.0f - 1.0f) * InitialStartDelayVariance;
    const float InitialDelay = InitialStartDelay + Offset;
    UWorld* World = GetWorldFromContextObject(Object);
    if (World == nullptr)
    {
        LogMessage(LogEngine, ELogVerbosity::Warning,
                   Printf("SetTimer: no world to run '%s' in; no timer set", FunctionName.c_str()));
        // The caller gets a default handle, as no timer manager was there to issue one.
        return FTimerHandle();
    }
    FTimerManager& Timers = World->GetTimerManager();
    return Timers.SetTimer(Object, Timers.FunctionNameOf(FunctionName), Time, bLooping, InitialDelay);
}

void UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle(const UObject* WorldContextObject, FTimerHandle& Handle)
{
    if (UWorld* World = GetWorldFromContextObject(WorldContextObject))
    {
        // Must come before the handle is invalidated, because the manager needs its value to find
        // the timer.
        World->GetTimerManager().ClearTimer(Handle);
    }
    // Done even without a world, so the caller's handle never keeps its old value.
    Handle.Invalidate();
}

bool UKismetSystemLibrary::K2_IsValidTimerHandle(FTimerHandle Handle)
{
    // Looks at the handle alone and asks no timer manager whether the timer is still running.
    return Handle.IsValid();
}

void UKismetSystemLibrary::Print(const FString& InString, bool bPrintToScreen, bool bPrintToLog, FLinearColor TextColor,
                                 float Duration)
{
#if ENGINE_SHIPPING
    // The casts mark the parameters as used, which avoids warnings in a build where the body does
    // nothing.
    static_cast<void>(InString);
    static_cast<void>(bPrintToScreen);
    static_cast<void>(bPrintToLog);
    static_cast<void>(TextColor);
    static_cast<void>(Duration);
#else
    if (bPrintToScreen)
    {
        AddOnScreenDebugMessage(Duration, TextColor, InString);
    }
    if (bPrintToLog)
    {
        LogMessage(LogBlueprintUserMessages, ELogVerbosity::Log, InString);
    }
#endif
}

bool UKismetSystemLibrary::IsValid(const UObject* Object)
{
    // The leading :: is needed: without it the name would find this member function, which would
    // call itself without end.
    return ::IsValid(Object);
}

FString UKismetSystemLibrary::GetDisplayName(const UObject* Object)
{
    // Null gives an empty string, so a caller can print the result without checking the object
    // first.
    return Object != nullptr ? Object->GetName() : FString();
}

UClass* UKismetSystemLibrary::StaticClass()
{
    return EngineClass<UKismetSystemLibrary, UBlueprintFunctionLibrary>("KismetSystemLibrary", [](UClass* Class) {
        ReflectClass<UKismetSystemLibrary>(Class)
            .Function<&UKismetSystemLibrary::K2_SetTimer>(
                "K2_SetTimer", Callable,
                {"Object", "FunctionName", "Time", "bLooping", "InitialStartDelay", "InitialStartDelayVariance"})
            .Function<&UKismetSystemLibrary::K2_ClearAndInvalidateTimerHandle>("K2_ClearAndInvalidateTimerHandle",
                                                                               CallableWithOutputs,
                                                                               {"WorldContextObject", "Handle"})
            // The handle is given and written back: a reference, not an output alone.
            .ParamFlags("Handle", CPF_ReferenceParm)
            .Function<&UKismetSystemLibrary::K2_IsValidTimerHandle>("K2_IsValidTimerHandle", Pure, {"Handle"})
            .Function<&UKismetSystemLibrary::PrintString>(
                "PrintString", Callable,
                {"WorldContextObject", "InString", "bPrintToScreen", "bPrintToLog", "TextColor", "Duration"})
            .Function<&UKismetSystemLibrary::IsValid>("IsValid", Pure, {"Object"})
            .Function<&UKismetSystemLibrary::GetDisplayName>("GetDisplayName", Pure, {"Object"});
    });
}
