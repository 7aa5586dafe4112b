#pragma once

#include "Core/String.h"

#include <string_view>

class FLevelSession;

// Everything of a level that a script line could change, as text: the clock and the timers, the
// screen, the random generator's next numbers, the objects the script's words name,
// and every object reachable from the world's actors with all its reflected values. Two levels that
// played the same lines give the same text; timer handles are numbered in order of appearance, as
// their serials go on from one world to the next.
//
// Taking it draws from the random generator: it is the last thing done with a session.
FString TakeWorldSnapshot(FLevelSession& Session, std::string_view Script);

// The first line where two snapshots differ, with both versions; empty when they are equal.
FString DescribeSnapshotDifference(const FString& Before, const FString& After);
