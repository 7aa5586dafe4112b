#pragma once

#include "Core/Types.h"

#include <cstddef>
#include <vector>

// A hash map from keys to non-negative indices, kept in one array (open addressing, linear
// probing, erasure by shifting back): adding and removing entries allocates nothing once the array
// has grown, so keys that come and go at every tick cost no memory churn. Hash gives a well-mixed
// 64-bit value.
//
// The owner keeps each key with the thing at its index, and KeyOf(Index) gives it back: a bucket
// holds only the index and the key's hash, so the array is small (a third of one holding the keys
// of two pointers), growing it reads no key, and a search reads a key only where the hashes agree.
template <class K, class Hash, class KeyOf>
class TFlatIndexMap
{
public:
    static constexpr int32 None = -1;

    explicit TFlatIndexMap(KeyOf InKeyOfIndex) : KeyOfIndex(InKeyOfIndex) {}

    // The index of the key, or None.
    int32 Find(const K& Key) const
    {
        return Count == 0 ? None : Buckets[Probe(Key, HashOf(Key))].Value;
    }

    // The index stored for the key, None when the key was added by this call; the caller sets it
    // (to an index, never None) and keeps the key at that index before the map is used again.
    int32& FindOrAdd(const K& Key)
    {
        if ((Count + 1) * 2 > Buckets.size())
        {
            Grow();
        }
        const uint32 KeyHash = HashOf(Key);
        FBucket& Bucket = Buckets[Probe(Key, KeyHash)];
        if (Bucket.Value == None)
        {
            Bucket.KeyHash = KeyHash;
            ++Count;
        }
        return Bucket.Value;
    }

    // Called while the key is still kept at its index.
    void Remove(const K& Key)
    {
        if (Count == 0)
        {
            return;
        }
        std::size_t Hole = Probe(Key, HashOf(Key));
        if (Buckets[Hole].Value == None)
        {
            return;
        }
        // Later keys of the run move back into the hole unless their home lies after it, so that no
        // search meets an empty bucket before its key.
        for (std::size_t At = (Hole + 1) & Mask(); Buckets[At].Value != None; At = (At + 1) & Mask())
        {
            const std::size_t Wanted = Home(Buckets[At].KeyHash);
            if (((At - Wanted) & Mask()) >= ((At - Hole) & Mask()))
            {
                Buckets[Hole] = Buckets[At];
                Hole = At;
            }
        }
        Buckets[Hole] = FBucket();
        --Count;
    }

    std::size_t Num() const { return Count; }

private:
    struct FBucket
    {
        uint32 KeyHash = 0;
        int32 Value = None;
    };

    static uint32 HashOf(const K& Key) { return static_cast<uint32>(Hash()(Key) >> 32); }
    std::size_t Mask() const { return Buckets.size() - 1; }
    std::size_t Home(uint32 KeyHash) const { return static_cast<std::size_t>(KeyHash) & Mask(); }
    // The key's bucket, or the empty one where its search ends (the array is never full).
    std::size_t Probe(const K& Key, uint32 KeyHash) const
    {
        std::size_t At = Home(KeyHash);
        while (Buckets[At].Value != None && !(Buckets[At].KeyHash == KeyHash && KeyOfIndex(Buckets[At].Value) == Key))
        {
            At = (At + 1) & Mask();
        }
        return At;
    }

    void Grow()
    {
        std::vector<FBucket> Old(Buckets.empty() ? 16 : Buckets.size() * 2);
        Old.swap(Buckets);
        for (const FBucket& Bucket : Old)
        {
            if (Bucket.Value != None)
            {
                std::size_t At = Home(Bucket.KeyHash);
                while (Buckets[At].Value != None)
                {
                    At = (At + 1) & Mask();
                }
                Buckets[At] = Bucket;
            }
        }
    }

    std::vector<FBucket> Buckets;
    std::size_t Count = 0;
    KeyOf KeyOfIndex;
};
