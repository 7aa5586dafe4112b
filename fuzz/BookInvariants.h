#pragma once

#include "Core/String.h"

#include <set>

class UObject;
class UWorld;

// What must hold of every valid book of a world after any step, whatever was called:
// - its three slot arrays have one length (unless its slot limit was ever one the array operations
//   refuse: negative, or beyond their maximum),
// - neither turn queue holds a slot twice,
// - a queue has entries only while its timer is set (unless the queue period is not positive), and
//   its timer runs (unless the period is so short that the engine clears it as a runaway),
// - every valid page in a slot is attached to the book's PagesSceneComponent and names the book
//   and the slot.
class FBookInvariants
{
public:
    // Empty when all hold; else what broke, for which book.
    FString Check(UWorld* World);

private:
    std::set<const UObject*> LimitWasRefused;
};
