/*
 * Turns failed array operations into script messages; it reports only and touches no array. An
 * invalid read is reported as an error, while invalid writes, removals and refused resizes are
 * warnings.
 */
#include "World/KismetArrayLibrary.h"

#include "Core/ScriptMessages.h"
#include "EngineReflection.h"

namespace
{
// The messages name the last valid index, 0 for an empty array.
int32 LastIndex(int32 Num)
{
    return Num > 0 ? Num - 1 : 0;
}
} // namespace

void UKismetArrayLibrary::ReportInvalidGet(int32 Index, int32 Num)
{
    // Takes the element count itself, unlike the set and remove messages, which take the last
    // index: 4 for an array of 5.
    ReportScriptMessage(ELogVerbosity::Error, ScriptMessages::AccessOutOfBounds(Index, Num));
}

void UKismetArrayLibrary::ReportInvalidSet(int32 Index, int32 Num)
{
    ReportScriptMessage(ELogVerbosity::Warning, ScriptMessages::InvalidSet(Index, LastIndex(Num)));
}

void UKismetArrayLibrary::ReportInvalidRemove(int32 Index, int32 Num)
{
    ReportScriptMessage(ELogVerbosity::Warning, ScriptMessages::InvalidRemove(Index, LastIndex(Num)));
}

void UKismetArrayLibrary::ReportRefusedResize(int32 Size)
{
    // The sign alone picks the message: -1 is reported as negative, and zero or more as oversized.
    ReportScriptMessage(ELogVerbosity::Warning, Size < 0 ? ScriptMessages::NegativeResize(Size) : ScriptMessages::OversizedResize(Size));
}

UClass* UKismetArrayLibrary::StaticClass()
{
    return EngineReflection::EngineClass<UKismetArrayLibrary, UBlueprintFunctionLibrary>("KismetArrayLibrary");
}
