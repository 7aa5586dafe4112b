/*
 * Copies an object together with the objects inside it that it reaches through reflected
 * properties. The copies are first constructed empty, each inside the copy of its outer, then the
 * property values are copied over, and last the references among the copies are redirected from
 * originals to copies. The map from original to copy drives all three steps and must be complete
 * before the last one. Properties marked CPF_DuplicateTransient are left out of the search, the
 * copying and the redirecting alike.
 */
#include "Object/ObjectGlobals.h"

#include "Object/Class.h"
#include "Object/Property.h"
#include "Object/ScriptStruct.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace
{
// Visits every object reference held in a value of Property, through arrays and structures.
template <class FVisit>
void VisitReferencesInValue(const UProperty& Property, void* Value, FVisit& Visit);

// Visits the references held by the properties of Type (its bases included) in Container; what a
// duplicate does not copy it does not visit.
template <class FVisit>
void VisitReferencesInContainer(const UStruct& Type, void* Container, FVisit& Visit)
{
    for (const UStruct* Current = &Type; Current != nullptr; Current = Current->GetSuperStruct())
    {
        for (const UProperty* Property : Current->GetProperties())
        {
            if (!Property->HasAnyPropertyFlags(CPF_DuplicateTransient))
            {
                VisitReferencesInValue(*Property, Property->ContainerPtrToValuePtr<void>(Container), Visit);
            }
        }
    }
}

template <class FVisit>
void VisitReferencesInValue(const UProperty& Property, void* Value, FVisit& Visit)
{
    if (Property.IsA<UObjectProperty>())
    {
        Visit(*static_cast<UObject**>(Value));
    }
    else if (const UArrayProperty* Array = Cast<UArrayProperty>(&Property))
    {
        for (int32 Index = 0; Index < UArrayProperty::Num(Value); ++Index)
        {
            // Recursing per element lets an array of structures be followed down to the object
            // references in their members.
            VisitReferencesInValue(*Array->Inner, Array->GetElementPtr(Value, Index), Visit);
        }
    }
    else if (const UStructProperty* Struct = Cast<UStructProperty>(&Property))
    {
        VisitReferencesInContainer(*Struct->Struct, Value, Visit);
    }
}

// Both objects must be of the same class, since the same properties locate the values in each.
// Skipped properties keep what construction gave the copy.
void CopyPropertyValues(const UObject& Source, UObject& Copy)
{
    for (const UStruct* Current = Source.GetClass(); Current != nullptr; Current = Current->GetSuperStruct())
    {
        for (const UProperty* Property : Current->GetProperties())
        {
            if (!Property->HasAnyPropertyFlags(CPF_DuplicateTransient))
            {
                Property->CopyValue(Property->ContainerPtrToValuePtr<void>(&Copy), Property->ContainerPtrToValuePtr<void>(&Source));
            }
        }
    }
}

class FDuplication
{
public:
    explicit FDuplication(const UObject& InSource) : Source(InSource) {}

    UObject* Run(UObject* Outer, FName Name)
    {
        // A null outer or a name of None is settled during construction, as for a new object. If
        // construction is refused, the duplication ends before any inner object is copied.
        UObject* Top = NewCopy(Source, Outer, Name);
        if (Top == nullptr)
        {
            return nullptr;
        }
        // Entered before any inner object is copied: CopyOf climbs the outers and stops at this
        // entry.
        Copies.emplace(&Source, Top);
        for (const UObject* Inner : FindReachedInnerObjects())
        {
            CopyOf(*Inner);
        }
        // Runs once all copies exist. The copied values still point at the originals until the
        // redirect pass below.
        for (const auto& [Original, Copy] : Copies)
        {
            CopyPropertyValues(*Original, *Copy);
        }
        auto Redirect = [this](UObject*& Reference) {
            // Null and objects outside Source have no entry, so such references stay as they were
            // copied.
            const auto Found = Copies.find(Reference);
            if (Found != Copies.end())
            {
                Reference = Found->second;
            }
        };
        for (const auto& [Original, Copy] : Copies)
        {
            VisitReferencesInContainer(*Copy->GetClass(), Copy, Redirect);
        }
        return Top;
    }

private:
    static UObject* NewCopy(const UObject& Original, UObject* Outer, FName Name)
    {
        // The template flags are dropped: a copy carrying RF_ClassDefaultObject would be
        // registered as its class's default object.
        return StaticConstructObject(Original.GetClass(), Outer, Name,
                                     Original.GetFlags() & ~(RF_ClassDefaultObject | RF_ArchetypeObject));
    }

    // The objects inside Source that Source reaches, breadth first.
    std::vector<const UObject*> FindReachedInnerObjects() const
    {
        std::vector<const UObject*> Reached;
        std::unordered_set<const UObject*> Seen{&Source};
        std::deque<const UObject*> Pending{&Source};
        auto Note = [&](UObject*& Reference) {
            // Seen admits each object once, so the walk ends even when references form a cycle.
            if (Reference != nullptr && Reference->IsIn(&Source) && Seen.insert(Reference).second)
            {
                Reached.push_back(Reference);
                Pending.push_back(Reference);
            }
        };
        while (!Pending.empty())
        {
            UObject* Current = const_cast<UObject*>(Pending.front());
            Pending.pop_front();
            VisitReferencesInContainer(*Current->GetClass(), Current, Note);
        }
        return Reached;
    }

    // An inner object's copy, made inside the copy of its outer (made first when it is not yet).
    UObject* CopyOf(const UObject& Original)
    {
        const auto Found = Copies.find(&Original);
        if (Found != Copies.end())
        {
            return Found->second;
        }
        // If B lies in A and A lies in Source, asking for B first makes A's copy and then puts B's
        // copy into it. Copies keep their original names.
        UObject* Copy = NewCopy(Original, CopyOf(*Original.GetOuter()), Original.GetFName());
        // A fresh outer holds no other object of that name.
        ENGINE_CHECK(Copy != nullptr);
        Copies.emplace(&Original, Copy);
        return Copy;
    }

    const UObject& Source;
    std::unordered_map<const UObject*, UObject*> Copies;
};
} // namespace

UObject* StaticDuplicateObject(const UObject* Source, UObject* Outer, FName Name)
{
    ENGINE_CHECK(Source != nullptr);
    return FDuplication(*Source).Run(Outer, Name);
}
