/*
 * Turns the state of a played level into text and finds the first line where two such texts part.
 * The snapshot starts with clock, timers and screen, then looks up each word of the script as a
 * name, and from the named objects and the world's actors walks object references breadth first,
 * printing each object's properties once. Timer serials are renumbered at the end, over the
 * finished text. The order of the walk comes from sorted words, the actor list and the property
 * order, not from addresses, so that two levels can be compared as plain strings.
 */
#include "WorldSnapshot.h"

#include "Runner/LevelSession.h"
#include "Runner/ScriptSyntax.h"
#include "Runner/ValueText.h"

#include "Core/Math.h"
#include "Object/Class.h"
#include "World/Actor.h"
#include "World/ActorComponent.h"
#include "World/World.h"

#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace
{
// Follows the object references of one object: its properties that hold objects (classes aside) and
// arrays of them; an actor's components besides.
void QueueReferences(UObject* Object, std::deque<UObject*>& Queue)
{
    // A class property also counts as an object property, hence the second test in both branches:
    // without it the walk would go on into class objects.
    for (UProperty* Property : CollectFields(Object->GetClass()))
    {
        // Points at the property's storage inside the object; for an array property that is the
        // array itself, which Num and GetElementPtr then read.
        const void* Value = Property->ContainerPtrToValuePtr<void>(Object);
        if (Property->IsA<UObjectProperty>() && !Property->IsA<UClassProperty>())
        {
            Queue.push_back(UObjectProperty::GetObjectPropertyValue(Value));
        }
        else if (const auto* Array = Cast<UArrayProperty>(Property);
                 Array != nullptr && Array->Inner->IsA<UObjectProperty>() && !Array->Inner->IsA<UClassProperty>())
        {
            for (int32 Index = 0; Index < UArrayProperty::Num(Value); ++Index)
            {
                Queue.push_back(UObjectProperty::GetObjectPropertyValue(Array->GetElementPtr(Value, Index)));
            }
        }
    }
    if (const auto* Actor = Cast<AActor>(Object))
    {
        // A component that no property holds is still reached this way; one that a property holds
        // too is queued twice and described once.
        for (UActorComponent* Component : Actor->GetComponents())
        {
            Queue.push_back(Component);
        }
    }
}

void DescribeObject(UObject* Object, std::ostringstream& Text)
{
    Text << "object " << Object->GetPathName() << " : " << Object->GetClass()->GetName()
         << (Object->IsPendingKill() ? " (pending destruction)" : "") << '\n';
    for (UProperty* Property : CollectFields(Object->GetClass()))
    {
        Text << "  " << Property->GetName() << " = " << WriteValueText(Property, Property->ContainerPtrToValuePtr<void>(Object))
             << '\n';
    }
}

// "timer:N" with N counted from 1 in order of appearance.
FString NumberTimersInOrder(const FString& Text)
{
    static constexpr std::string_view Mark = "timer:";
    std::map<FString, int32> Numbers;
    FString Result;
    std::size_t At = 0;
    for (std::size_t Found = Text.find(Mark); Found != FString::npos; Found = Text.find(Mark, At))
    {
        std::size_t End = Found + Mark.size();
        while (End < Text.size() && Text[End] >= '0' && Text[End] <= '9')
        {
            ++End;
        }
        const FString Serial = Text.substr(Found + Mark.size(), End - Found - Mark.size());
        // The size is read before the entry goes in, so the first serial gets 1. With "timer:812
        // timer:815 timer:812" the result is "timer:#1 timer:#2 timer:#1": a repeated serial finds
        // its entry and keeps its number.
        const auto [Entry, bAdded] = Numbers.try_emplace(Serial, static_cast<int32>(Numbers.size()) + 1);
        Result += Text.substr(At, Found - At) + "timer:#" + std::to_string(Entry->second);
        At = End;
    }
    return Result + Text.substr(At);
}
} // namespace

FString TakeWorldSnapshot(FLevelSession& Session, std::string_view Script)
{
    FLevelHost& Host = Session.GetHost();
    UWorld* World = Host.GetWorld();
    std::ostringstream Text;
    // Not the number of objects: a line may build a class on first asking for it, which the level
    // does not see.
    Text << "time " << Host.GetTimeSeconds() << " timers " << World->GetTimerManager().GetNumActiveTimers() << '\n';
    for (const FString& Line : Host.DescribeScreen())
    {
        Text << "screen " << Line << '\n';
    }

    // The words of the script are the only names a line could have given.
    std::set<FString> Words;
    std::size_t Start = 0;
    // Start may equal the size, so a text that ends in a line break yields one last empty line,
    // and an empty script a single empty one.
    while (Start <= Script.size())
    {
        const std::size_t End = Script.find('\n', Start);
        std::vector<FString> Tokens;
        FString Ignored;
        if (TokenizeScriptLine(Script.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start), Tokens,
                               Ignored))
        {
            Words.insert(Tokens.begin(), Tokens.end());
        }
        if (End == std::string_view::npos)
        {
            break;
        }
        Start = End + 1;
    }
    std::deque<UObject*> Queue;
    for (const FString& Word : Words)
    {
        if (UObject* Named = Session.GetInterpreter().GetResolver().FindScriptName(Word))
        {
            Text << "name " << Word << " -> " << Named->GetPathName() << '\n';
            Queue.push_back(Named);
        }
    }

    for (AActor* Actor : World->GetActors())
    {
        Queue.push_back(Actor);
    }
    // Ordered by address, but only asked whether an object was met before, so addresses never
    // shape the text.
    std::set<UObject*> Seen;
    while (!Queue.empty())
    {
        UObject* Object = Queue.front();
        Queue.pop_front();
        // Null references are queued unchecked and dropped here; dropping objects already seen is
        // what ends the walk when objects refer to each other in a circle.
        if (Object == nullptr || !Seen.insert(Object).second)
        {
            continue;
        }
        DescribeObject(Object, Text);
        QueueReferences(Object, Queue);
    }
    // A line that drew a random number leaves the generator elsewhere, which shows in these two
    // draws.
    Text << "random " << FMath::Rand() << ' ' << FMath::Rand() << '\n';
    return NumberTimersInOrder(Text.str());
}

FString DescribeSnapshotDifference(const FString& Before, const FString& After)
{
    std::istringstream A(Before);
    std::istringstream B(After);
    FString LineA;
    FString LineB;
    for (int32 Line = 1;; ++Line)
    {
        const bool bHasA = static_cast<bool>(std::getline(A, LineA));
        const bool bHasB = static_cast<bool>(std::getline(B, LineB));
        if (!bHasA && !bHasB)
        {
            return FString();
        }
        if (!bHasA || !bHasB || LineA != LineB)
        {
            return Printf("snapshot line %d:\n  before: %s\n  after:  %s", Line, bHasA ? LineA.c_str() : "(end)",
                          bHasB ? LineB.c_str() : "(end)");
        }
    }
}
