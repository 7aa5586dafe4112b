/*
 * Turns a case's index and text into a test name, keeping ASCII letters and digits and folding
 * each run of other characters into one underscore.
 */
#include "CaseName.h"

namespace
{
// Long enough to tell cases apart, short enough for a line of a test listing.
constexpr std::size_t MaxTextInName = 60;

bool IsNameCharacter(char Character)
{
    // Explicit ranges do not depend on the locale, and the bytes of a non-ASCII character fall
    // outside them.
    return (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') || (Character >= '0' && Character <= '9');
}
} // namespace

std::string CaseNameFromText(std::size_t Index, const std::string& Text)
{
    std::string Name = std::to_string(Index);
    std::size_t Written = 0;
    // Starting true puts an underscore between index and text: 3 and "spawn(Nope)" give
    // "3_spawn_Nope". A separator is written only when a kept character follows, so none trails,
    // and a text without letters or digits gives just "3".
    bool bPendingSeparator = true;
    for (const char Character : Text)
    {
        // Written counts kept characters only; the index and the underscores come on top of the
        // limit.
        if (Written == MaxTextInName)
        {
            break;
        }
        if (!IsNameCharacter(Character))
        {
            bPendingSeparator = true;
            continue;
        }
        if (bPendingSeparator)
        {
            Name.push_back('_');
            bPendingSeparator = false;
        }
        Name.push_back(Character);
        ++Written;
    }
    return Name;
}
