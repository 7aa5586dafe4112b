/*
 * Reads a text from its written form: NSLOCTEXT("Namespace", "Key", "Source") becomes a
 * localizable text, and anything that does not start that way is taken whole as plain text. A
 * cursor moves over the buffer token by token, and the first step that fails ends the reading.
 * Only input that opens like the macro can therefore be malformed.
 */
#include "Core/Text.h"

#include <optional>

namespace
{
constexpr std::string_view LiteralMacro = "NSLOCTEXT";

bool IsSpace(char Character)
{
    return Character == ' ' || Character == '\t' || Character == '\n' || Character == '\r' || Character == '\f' ||
           Character == '\v';
}

// Reads NSLOCTEXT's arguments from left to right; each step fails on the first unexpected character.
class FLiteralCursor
{
public:
    explicit FLiteralCursor(std::string_view InBuffer) : Buffer(InBuffer) {}

    void SkipSpace()
    {
        while (Position < Buffer.size() && IsSpace(Buffer[Position]))
        {
            ++Position;
        }
    }

    // Skips whitespace first, so tokens may be spaced freely. On failure the whitespace stays
    // skipped but the token is not passed.
    bool Consume(std::string_view Token)
    {
        SkipSpace();
        if (Buffer.substr(Position).starts_with(Token))
        {
            Position += Token.size();
            return true;
        }
        return false;
    }

    std::optional<FString> QuotedString()
    {
        if (!Consume("\""))
        {
            return std::nullopt;
        }
        FString Result;
        while (Position < Buffer.size())
        {
            // Reads raw characters, so whitespace between the quotes is kept.
            const char Character = Buffer[Position++];
            if (Character == '"')
            {
                return Result;
            }
            if (Character != '\\')
            {
                Result.push_back(Character);
                continue;
            }
            // A backslash as the last character has nothing to escape; leaving the loop reports
            // the string as unterminated.
            if (Position == Buffer.size())
            {
                break;
            }
            const std::optional<char> Escaped = Unescape(Buffer[Position++]);
            if (!Escaped.has_value())
            {
                return std::nullopt;
            }
            Result.push_back(*Escaped);
        }
        return std::nullopt;
    }

    bool AtEnd()
    {
        SkipSpace();
        return Position == Buffer.size();
    }

private:
    static std::optional<char> Unescape(char Character)
    {
        switch (Character)
        {
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case '\\':
        case '"':
        case '\'':
            return Character;
        // An unknown escape such as \x fails the whole string instead of being kept as written.
        default:
            return std::nullopt;
        }
    }

    std::string_view Buffer;
    std::size_t Position = 0;
};

bool IsLiteralForm(std::string_view Buffer)
{
    FLiteralCursor Cursor(Buffer);
    return Cursor.Consume(LiteralMacro) && Cursor.Consume("(");
}
}

bool ReadTextLiteral(std::string_view Buffer, FText& OutText)
{
    if (!IsLiteralForm(Buffer))
    {
        // Copies the buffer untouched, including outer whitespace, quotes and backslashes.
        OutText = FText::FromString(FString(Buffer));
        return true;
    }
    FLiteralCursor Cursor(Buffer);
    // Starts over with a new cursor; both results can be ignored because IsLiteralForm has just
    // matched the same tokens.
    Cursor.Consume(LiteralMacro);
    Cursor.Consume("(");
    std::optional<FString> Namespace = Cursor.QuotedString();
    // Each part is read only if the one before it succeeded, so a Source that is set guarantees
    // that Namespace and Key are too.
    std::optional<FString> Key = Namespace && Cursor.Consume(",") ? Cursor.QuotedString() : std::nullopt;
    std::optional<FString> Source = Key && Cursor.Consume(",") ? Cursor.QuotedString() : std::nullopt;
    // AtEnd allows trailing whitespace only: a semicolon after the closing bracket makes the
    // reading fail, with OutText emptied.
    if (!Source || !Cursor.Consume(")") || !Cursor.AtEnd())
    {
        OutText = FText::GetEmpty();
        return false;
    }
    OutText = FText::AsLocalizable(std::move(*Namespace), std::move(*Key), std::move(*Source));
    return true;
}
