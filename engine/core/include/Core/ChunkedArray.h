#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// An array that grows by chunks of 2^ChunkShift elements and never moves what it holds: growing
// touches only the new chunk, where a vector would copy every element into memory twice its size
// (all of it new to the cache, and to the process at first), in one go.
template <class T, std::size_t ChunkShift>
class TChunkedArray
{
public:
    static constexpr std::size_t ChunkSize = std::size_t{1} << ChunkShift;

    T& operator[](std::size_t Index) { return Chunks[Index >> ChunkShift][Index & (ChunkSize - 1)]; }
    const T& operator[](std::size_t Index) const { return Chunks[Index >> ChunkShift][Index & (ChunkSize - 1)]; }
    std::size_t size() const { return Count; }

    // A value-initialised element at the end.
    T& emplace_back()
    {
        if (Count == Chunks.size() * ChunkSize)
        {
            Chunks.push_back(std::make_unique<T[]>(ChunkSize));
        }
        return (*this)[Count++];
    }

private:
    std::vector<std::unique_ptr<T[]>> Chunks;
    std::size_t Count = 0;
};
