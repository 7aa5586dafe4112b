#pragma once

#include "Core/Types.h"
#include "Object/ScriptStruct.h"

// Names one timer. Unset by default; set by a successful SetTimer and unset only by clearing it,
// so a handle stays set after its timer has run out (ask the timer manager whether it is active).
struct FTimerHandle
{
    bool IsValid() const { return Handle != 0; }
    void Invalidate() { Handle = 0; }
    // The serial of the timer the handle was set for (the upper half, see FTimerManager::MakeHandle),
    // 0 when unset. Handles of two timers do not share one, so it tells them apart when shown.
    uint32 GetSerialNumber() const { return static_cast<uint32>(Handle >> 32); }

    friend bool operator==(const FTimerHandle&, const FTimerHandle&) = default;

private:
    friend class FTimerManager;
    uint64 Handle = 0;
};

template <>
UScriptStruct* StaticStruct<FTimerHandle>();
