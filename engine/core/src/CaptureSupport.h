#pragma once

#include "Core/Array.h"
#include "Core/Assert.h"
#include "Core/Types.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

// The installed receivers of one message stream (log outputs, script message listeners).
template <class TReceiver>
class TReceiverList
{
public:
    void Add(TReceiver* Receiver)
    {
        ENGINE_CHECK(Receiver != nullptr);
        if (std::find(Receivers.begin(), Receivers.end(), Receiver) == Receivers.end())
        {
            Receivers.push_back(Receiver);
        }
    }

    void Remove(TReceiver* Receiver) { std::erase(Receivers, Receiver); }

    bool IsEmpty() const { return Receivers.empty(); }

    // By index, so a receiver that removes itself while called does not break the walk.
    template <class TCall>
    void ForEach(TCall&& Call) const
    {
        for (std::size_t Index = 0; Index < Receivers.size(); ++Index)
        {
            Call(*Receivers[Index]);
        }
    }

private:
    std::vector<TReceiver*> Receivers;
};

// How many captured records have exactly this text.
template <class TRecord>
int32 CountRecordsWithText(const TArray<TRecord>& Records, std::string_view Text)
{
    return static_cast<int32>(std::count_if(Records.begin(), Records.end(),
                                            [Text](const TRecord& Record) { return Record.Text == Text; }));
}
