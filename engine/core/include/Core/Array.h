#pragma once

#include "Core/Assert.h"
#include "Core/Types.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

inline constexpr int32 INDEX_NONE = -1;

// The most elements an array may be grown to at content's request (a script's resize, a material
// element index): 1,048,576. A larger request is refused and reported, since a number from a script
// must not take the machine's memory or time; the engine's own arrays are not bound by it.
inline constexpr int32 MaxScriptArrayNum = 1 << 20;

// How generic array code treats one element type. Construct value-initialises raw memory;
// Relocate moves elements into raw memory and ends the sources' lifetimes (the ranges may overlap).
struct FScriptArrayElementOps
{
    int32 Size;
    int32 Alignment;
    void (*Construct)(void* Dest, int32 Count);
    void (*Destruct)(void* Dest, int32 Count);
    void (*CopyConstruct)(void* Dest, const void* Source, int32 Count);
    void (*Relocate)(void* Dest, void* Source, int32 Count);
};

// The type-erased storage of every TArray: the reflection layer handles any array through it.
// It owns no knowledge of its elements; the owner passes their operations to every call and must
// call Empty before the storage goes away.
class FScriptArray
{
public:
    int32 Num() const { return ArrayNum; }
    int32 Max() const { return ArrayMax; }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
    void* GetData() { return Data; }
    const void* GetData() const { return Data; }
    void* GetElement(int32 Index, int32 ElementSize);
    const void* GetElement(int32 Index, int32 ElementSize) const;

    // Opens Count slots of raw memory at Index; the caller constructs them.
    void InsertUninitialized(int32 Index, int32 Count, const FScriptArrayElementOps& Ops);
    // Inserts Count value-initialised elements at Index.
    void InsertValues(int32 Index, int32 Count, const FScriptArrayElementOps& Ops);
    // Appends Count value-initialised elements; returns the index of the first.
    int32 AddValues(int32 Count, const FScriptArrayElementOps& Ops);
    void RemoveValues(int32 Index, int32 Count, const FScriptArrayElementOps& Ops);
    // New elements are value-initialised; NewNum must not be negative.
    void Resize(int32 NewNum, const FScriptArrayElementOps& Ops);
    // Destroys the elements and frees the memory.
    void Empty(const FScriptArrayElementOps& Ops);
    void CopyFrom(const FScriptArray& Source, const FScriptArrayElementOps& Ops);
    void MoveFrom(FScriptArray& Source, const FScriptArrayElementOps& Ops);

private:
    void* Data = nullptr;
    int32 ArrayNum = 0;
    int32 ArrayMax = 0;
};

static_assert(std::is_standard_layout_v<FScriptArray> && sizeof(FScriptArray) == sizeof(void*) + 2 * sizeof(int32));

// The element operations of T, for TArray<T> and for the reflection of array properties.
template <class T>
struct TScriptArrayElementOps
{
    static void Construct(void* Dest, int32 Count)
    {
        if constexpr (std::is_default_constructible_v<T>)
        {
            T* Elements = static_cast<T*>(Dest);
            for (int32 Index = 0; Index < Count; ++Index)
            {
                ::new (static_cast<void*>(Elements + Index)) T();
            }
        }
        else
        {
            ENGINE_CHECK(Count == 0);
        }
    }

    static void Destruct(void* Dest, int32 Count)
    {
        if constexpr (!std::is_trivially_destructible_v<T>)
        {
            T* Elements = static_cast<T*>(Dest);
            for (int32 Index = 0; Index < Count; ++Index)
            {
                Elements[Index].~T();
            }
        }
    }

    static void CopyConstruct(void* Dest, const void* Source, int32 Count)
    {
        if constexpr (std::is_copy_constructible_v<T>)
        {
            T* To = static_cast<T*>(Dest);
            const T* From = static_cast<const T*>(Source);
            for (int32 Index = 0; Index < Count; ++Index)
            {
                ::new (static_cast<void*>(To + Index)) T(From[Index]);
            }
        }
        else
        {
            ENGINE_CHECK(Count == 0);
        }
    }

    static void Relocate(void* Dest, void* Source, int32 Count)
    {
        if (Count <= 0 || Dest == Source)
        {
            return;
        }
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            std::memmove(Dest, Source, static_cast<std::size_t>(Count) * sizeof(T));
        }
        else
        {
            T* To = static_cast<T*>(Dest);
            T* From = static_cast<T*>(Source);
            // Walk away from the overlap so no element is overwritten before it has moved.
            const bool bForward = To < From;
            for (int32 Step = 0; Step < Count; ++Step)
            {
                const int32 Index = bForward ? Step : Count - 1 - Step;
                ::new (static_cast<void*>(To + Index)) T(std::move(From[Index]));
                From[Index].~T();
            }
        }
    }

    static constexpr FScriptArrayElementOps Ops{static_cast<int32>(sizeof(T)), static_cast<int32>(alignof(T)),
                                                &Construct, &Destruct, &CopyConstruct, &Relocate};
};

// A dynamic array. Its only member is an FScriptArray, so the two are layout-identical and a
// TArray may be viewed as its FScriptArray. bool elements take one byte each.
template <class T>
class TArray
{
public:
    using ElementType = T;

    TArray() = default;
    TArray(std::initializer_list<T> Items)
    {
        Storage.InsertUninitialized(0, static_cast<int32>(Items.size()), Ops());
        ElementOps::CopyConstruct(Storage.GetData(), Items.begin(), static_cast<int32>(Items.size()));
    }
    TArray(const TArray& Other) { Storage.CopyFrom(Other.Storage, Ops()); }
    TArray(TArray&& Other) noexcept { Storage.MoveFrom(Other.Storage, Ops()); }
    TArray& operator=(const TArray& Other)
    {
        if (this != &Other)
        {
            Storage.CopyFrom(Other.Storage, Ops());
        }
        return *this;
    }
    TArray& operator=(TArray&& Other) noexcept
    {
        if (this != &Other)
        {
            Storage.MoveFrom(Other.Storage, Ops());
        }
        return *this;
    }
    ~TArray() { Storage.Empty(Ops()); }

    int32 Num() const { return Storage.Num(); }
    bool IsEmpty() const { return Storage.Num() == 0; }
    bool IsValidIndex(int32 Index) const { return Storage.IsValidIndex(Index); }

    T* GetData() { return static_cast<T*>(Storage.GetData()); }
    const T* GetData() const { return static_cast<const T*>(Storage.GetData()); }

    T& operator[](int32 Index)
    {
        ENGINE_CHECK(IsValidIndex(Index));
        return GetData()[Index];
    }
    const T& operator[](int32 Index) const
    {
        ENGINE_CHECK(IsValidIndex(Index));
        return GetData()[Index];
    }

    T& Last()
    {
        ENGINE_CHECK(!IsEmpty());
        return GetData()[Num() - 1];
    }
    const T& Last() const
    {
        ENGINE_CHECK(!IsEmpty());
        return GetData()[Num() - 1];
    }

    int32 Add(const T& Item) { return Emplace(Item); }
    int32 Add(T&& Item) { return Emplace(std::move(Item)); }

    template <class... ArgTypes>
    int32 Emplace(ArgTypes&&... Args)
    {
        const int32 Index = Num();
        EmplaceAt(Index, std::forward<ArgTypes>(Args)...);
        return Index;
    }

    void Insert(const T& Item, int32 Index) { EmplaceAt(Index, Item); }
    void Insert(T&& Item, int32 Index) { EmplaceAt(Index, std::move(Item)); }

    void RemoveAt(int32 Index, int32 Count = 1) { Storage.RemoveValues(Index, Count, Ops()); }

    // New elements are value-initialised.
    void SetNum(int32 NewNum) { Storage.Resize(NewNum, Ops()); }
    void Empty() { Storage.Empty(Ops()); }

    int32 Find(const T& Item) const
    {
        for (int32 Index = 0; Index < Num(); ++Index)
        {
            if (GetData()[Index] == Item)
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }

    T* begin() { return GetData(); }
    T* end() { return GetData() + Num(); }
    const T* begin() const { return GetData(); }
    const T* end() const { return GetData() + Num(); }

    friend bool operator==(const TArray& A, const TArray& B)
    {
        if (A.Num() != B.Num())
        {
            return false;
        }
        for (int32 Index = 0; Index < A.Num(); ++Index)
        {
            if (!(A.GetData()[Index] == B.GetData()[Index]))
            {
                return false;
            }
        }
        return true;
    }

    FScriptArray& AsScriptArray() { return Storage; }
    const FScriptArray& AsScriptArray() const { return Storage; }

    static const FScriptArrayElementOps& Ops() { return ElementOps::Ops; }

private:
    using ElementOps = TScriptArrayElementOps<T>;

    template <class... ArgTypes>
    void EmplaceAt(int32 Index, ArgTypes&&... Args)
    {
        // Built before the storage moves, as the arguments may refer to elements of this array.
        T Item(std::forward<ArgTypes>(Args)...);
        Storage.InsertUninitialized(Index, 1, Ops());
        ::new (static_cast<void*>(GetData() + Index)) T(std::move(Item));
    }

    FScriptArray Storage;
};

static_assert(sizeof(TArray<uint8>) == sizeof(FScriptArray) && alignof(TArray<uint8>) == alignof(FScriptArray));
static_assert(std::is_standard_layout_v<TArray<uint8>>);
static_assert(sizeof(TArray<bool>) == sizeof(FScriptArray));
