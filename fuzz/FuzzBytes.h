#pragma once

#include "Core/Types.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

// The fuzzer's input read as choices, front to back. Once it runs out, every choice is the first
// one (0, false), so any input, however short, is a whole run.
class FFuzzBytes
{
public:
    FFuzzBytes(const uint8_t* InData, std::size_t InSize) : Data(InData), Size(InSize) {}

    bool IsEmpty() const { return At >= Size; }

    uint8 Byte() { return IsEmpty() ? 0 : Data[At++]; }
    bool Bool() { return (Byte() & 1) != 0; }

    // 0 to Count - 1 (0 for a Count of 0).
    uint32 Below(uint32 Count)
    {
        if (Count <= 1)
        {
            return 0;
        }
        const uint32 Wide = Count > 256 ? (static_cast<uint32>(Byte()) << 8) | Byte() : Byte();
        return Wide % Count;
    }

    template <class T>
    T Pick(std::initializer_list<T> Choices)
    {
        return *(Choices.begin() + Below(static_cast<uint32>(Choices.size())));
    }
    template <class T>
    const T& Pick(const std::vector<T>& Choices)
    {
        return Choices[Below(static_cast<uint32>(Choices.size()))];
    }

    // Four bytes as they lie: any bit pattern, nan and infinities included.
    template <class T>
    T Raw()
    {
        static_assert(sizeof(T) == 4);
        uint8 Bytes[4] = {Byte(), Byte(), Byte(), Byte()};
        T Value;
        std::memcpy(&Value, Bytes, sizeof(T));
        return Value;
    }

private:
    const uint8_t* Data;
    std::size_t Size;
    std::size_t At = 0;
};
