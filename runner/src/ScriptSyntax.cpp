/*
 * Cuts script text into pieces without breaking up strings or bracketed groups. TokenizeScriptLine
 * and SplitTopLevel each feed their characters to a local FNestingScanner, which tells them what
 * stands outside quotes and brackets. Tokens keep their quotes and backslashes, and
 * ReadQuotedString decodes them later. SplitTopLevel and TrimBlanks return views into the caller's
 * text, which must outlive them.
 */
#include "Runner/ScriptSyntax.h"

namespace
{
bool IsBlank(char Character)
{
    return Character == ' ' || Character == '\t' || Character == '\r' || Character == '\n';
}

bool IsOpening(char Character)
{
    return Character == '(' || Character == '[';
}

bool IsClosing(char Character)
{
    return Character == ')' || Character == ']';
}

char ClosingOf(char Opening)
{
    // Anything but '(' yields ']', so call this only after IsOpening has accepted the character.
    return Opening == '(' ? ')' : ']';
}

// Walks a text keeping track of strings and brackets, so that callers only see the characters that
// stand at the top level.
class FNestingScanner
{
public:
    // Takes the next character; returns true when it stands at the top level (outside strings and
    // brackets, and is neither a quote nor a bracket itself).
    bool Step(char Character)
    {
        if (bInString)
        {
            if (bEscaped)
            {
                bEscaped = false;
            }
            else if (Character == '\\')
            {
                bEscaped = true;
            }
            else if (Character == '"')
            {
                bInString = false;
            }
            return false;
        }
        if (Character == '"')
        {
            bInString = true;
            return false;
        }
        if (IsOpening(Character))
        {
            // The innermost bracket is last: after "([" the stack holds ')' then ']', so ']' must
            // come first.
            Expected.push_back(ClosingOf(Character));
            return false;
        }
        if (IsClosing(Character))
        {
            if (Expected.empty() || Expected.back() != Character)
            {
                // The flag is never reset and the stack stays as it was; one wrong or surplus
                // closer spoils the rest of the scan.
                bMismatched = true;
            }
            else
            {
                Expected.pop_back();
            }
            return false;
        }
        return Expected.empty();
    }

    bool InString() const { return bInString; }
    bool AtTopLevel() const { return !bInString && Expected.empty(); }
    bool Mismatched() const { return bMismatched; }
    bool Unclosed() const { return !Expected.empty(); }

private:
    std::vector<char> Expected;
    bool bInString = false;
    bool bEscaped = false;
    bool bMismatched = false;
};
} // namespace

bool TokenizeScriptLine(std::string_view Line, std::vector<FString>& OutTokens, FString& OutError)
{
    OutTokens.clear();
    FNestingScanner Scanner;
    FString Current;
    bool bInToken = false;
    for (const char Character : Line)
    {
        // Asked before Step, because Step would already have entered a string or bracket that this
        // character opens.
        const bool bTopLevelBefore = Scanner.AtTopLevel();
        if (bTopLevelBefore && Character == '#')
        {
            // A comment may start in the middle of a token: a#b yields the token a, which is
            // pushed after the loop.
            break;
        }
        if (bTopLevelBefore && IsBlank(Character))
        {
            if (bInToken)
            {
                OutTokens.push_back(Current);
                Current.clear();
                bInToken = false;
            }
            continue;
        }
        Scanner.Step(Character);
        if (Scanner.Mismatched())
        {
            OutError = Printf("unbalanced '%c'", Character);
            OutTokens.clear();
            return false;
        }
        Current.push_back(Character);
        bInToken = true;
    }
    // Tested before the brackets, since ("a leaves both open and the missing quote is the more
    // exact message.
    if (Scanner.InString())
    {
        OutError = "unterminated string (a '\"' is missing)";
        OutTokens.clear();
        return false;
    }
    if (Scanner.Unclosed())
    {
        OutError = "unclosed bracket";
        OutTokens.clear();
        return false;
    }
    if (bInToken)
    {
        OutTokens.push_back(Current);
    }
    return true;
}

bool IsQuotedString(std::string_view Token)
{
    FString Ignored;
    return ReadQuotedString(Token, Ignored);
}

// A backslash stands for the character after it, whatever that is, so \n reads as the letter n.
// OutString is changed only on success.
bool ReadQuotedString(std::string_view Token, FString& OutString)
{
    if (Token.size() < 2 || Token.front() != '"')
    {
        return false;
    }
    FString Result;
    bool bEscaped = false;
    for (std::size_t Index = 1; Index < Token.size(); ++Index)
    {
        const char Character = Token[Index];
        if (bEscaped)
        {
            Result.push_back(Character);
            bEscaped = false;
        }
        else if (Character == '\\')
        {
            bEscaped = true;
        }
        else if (Character == '"')
        {
            // The closing quote must end the token.
            if (Index + 1 != Token.size())
            {
                return false;
            }
            OutString = std::move(Result);
            return true;
        }
        else
        {
            Result.push_back(Character);
        }
    }
    // The text ran out before a closing quote, as in "a\" where the last quote is escaped.
    return false;
}

FString Quoted(std::string_view Text)
{
    if (Text.size() <= MaxQuotedLength)
    {
        return "'" + FString(Text) + "'";
    }
    std::size_t Cut = MaxQuotedLength;
    // Text[Cut] is the first byte dropped. While it is a UTF-8 continuation byte (10xxxxxx), the
    // cut would split a character, so it moves back to that character's lead byte and drops the
    // character whole.
    while (Cut > 0 && (static_cast<unsigned char>(Text[Cut]) & 0xC0u) == 0x80u)
    {
        --Cut;
    }
    return "'" + FString(Text.substr(0, Cut)) + Printf("...' (%zu characters)", Text.size());
}

std::vector<std::string_view> SplitTopLevel(std::string_view Text, char Separator)
{
    std::vector<std::string_view> Parts;
    if (TrimBlanks(Text).empty())
    {
        // Blank text has no parts, whereas "a," has two, the second empty. This is how "[]"
        // becomes an array of no elements.
        return Parts;
    }
    FNestingScanner Scanner;
    std::size_t Start = 0;
    for (std::size_t Index = 0; Index < Text.size(); ++Index)
    {
        // Step stands first in the condition because it has to see every character to keep its
        // state right.
        if (Scanner.Step(Text[Index]) && Text[Index] == Separator)
        {
            Parts.push_back(TrimBlanks(Text.substr(Start, Index - Start)));
            Start = Index + 1;
        }
    }
    Parts.push_back(TrimBlanks(Text.substr(Start)));
    return Parts;
}

std::string_view TrimBlanks(std::string_view Text)
{
    while (!Text.empty() && IsBlank(Text.front()))
    {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && IsBlank(Text.back()))
    {
        Text.remove_suffix(1);
    }
    return Text;
}
