#pragma once
// What every array of game objects shares: whether it owns (and so deletes) its elements, element
// access with a range test, the search for an element, the array record and the partial pass of
// the master-data files, and the optional per-element value of the aircraft and land-weapon types.
//
// An array class picks its layout and element type through TypedObArrayOwner:
//     class CAirArray : public TypedObArrayOwner<CAir, CObArrayOwnerWithValues> { ... };
// and its Serialize is SerializeElements(ar). The runtime class names the layout as its base.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/Archive.h"
#include "platform/Collections.h"

// Reads an element count of an array record. A count that is negative or larger than the whole
// file behind the archive cannot come from a real record (every element record takes at least
// one byte), so it throws CArchiveException(badIndex) before anything is allocated for it.
int ReadArrayCount(CArchive& ar);

class CObArrayOwner : public CObArray {
    DECLARE_DYNAMIC(CObArrayOwner)
public:
    CObArrayOwner() = default;
    ~CObArrayOwner() override;

    // Deletes the non-null elements when the array owns them, then empties the array.
    void DeleteOwnedElements();
    // Removes one element (later ones move down) and deletes it when the array owns it. Virtual, so
    // an array that keeps more about its elements drops that too, whoever asks for the removal.
    virtual void RemoveOwnedElementAt(int index);

    // Null for an index out of range: indices come from data (saved indices, list positions).
    CObject* GetAtOrNull(int index) const {
        return index < 0 || index >= GetSize() ? nullptr : GetAt(index);
    }
    // First index holding exactly this object, -1 when it is not held.
    int IndexOfObject(const CObject* object) const;

    // Elements and objects inside records are written without a class tag: their own record only.
    static CArchive& SerializeObject(CArchive& ar, CObject* object);

    // The array record: int version 1, int count, each element's record. Loading makes every
    // element with TElement's default constructor; the version read is not examined.
    template <class TElement> void SerializeElements(CArchive& ar);

    // The partial pass of the master-data files: int version 1, int count, then
    // serializePartial(TElement&, CArchive&) per element. A file with fewer records updates the
    // leading elements only; one with more appends default elements carrying just the partial data.
    template <class TElement, class Fn> void SerializePartialElements(CArchive& ar, Fn&& serializePartial);

    // Non-zero: emptying, reloading and destroying the array delete its elements.
    int m_bOwnsElements = 0;

protected:
    // What emptying the array means for its layout; loading runs it before making new elements.
    virtual void RunDeleteOperation() { DeleteOwnedElements(); }

private:
    friend class CArrayIndexFreeze;
    struct FrozenIndex {
        int size = 0;
        std::unordered_map<const CObject*, int> first;
    };
    // Set only while a CArrayIndexFreeze over this array lives.
    std::unique_ptr<FrozenIndex> m_pFrozenIndex;
};

// While it lives, IndexOfObject on the given arrays answers from a map built once, not by a search
// through the array: a save turns tens of thousands of references into indices and changes no
// array meanwhile. An array whose size changes all the same goes back to searching.
class CArrayIndexFreeze {
public:
    CArrayIndexFreeze(std::initializer_list<CObArrayOwner*> arrays);
    ~CArrayIndexFreeze();
    CArrayIndexFreeze(const CArrayIndexFreeze&) = delete;
    CArrayIndexFreeze& operator=(const CArrayIndexFreeze&) = delete;

private:
    std::vector<CObArrayOwner*> m_arrays;
};

// The layout with one value per element (the production screens' marks per type). The values
// are working state: created on first use, never saved, dropped whenever the array is emptied.
class CObArrayOwnerWithValues : public CObArrayOwner {
    DECLARE_DYNAMIC(CObArrayOwnerWithValues)
public:
    CObArrayOwnerWithValues() = default;
    ~CObArrayOwnerWithValues() override;

    void DeleteOwnedElementsAndValues();
    // Sizes the values to the element count, every entry value; returns the element count.
    int SetAllValues(int value);
    // Whether the value changed. An index outside the last SetAllValues stores nothing.
    bool SetValueAt(int index, int value);
    // 0 outside the values.
    int GetValueAt(int index) const;
    // Null until SetAllValues first runs.
    const CDWordArray* GetValues() const { return m_pValues.get(); }

protected:
    void RunDeleteOperation() override { DeleteOwnedElementsAndValues(); }

private:
    std::unique_ptr<CDWordArray> m_pValues;
};

// Gives an array class its element type: typed access and the record helpers for that type.
template <class TElement, class TLayout = CObArrayOwner> class TypedObArrayOwner : public TLayout {
public:
    using ElementType = TElement;

    TElement* GetAtOrNull(int index) const { return static_cast<TElement*>(TLayout::GetAtOrNull(index)); }

    void SerializeElements(CArchive& ar) { TLayout::template SerializeElements<TElement>(ar); }
    template <class Fn> void SerializePartialElements(CArchive& ar, Fn&& serializePartial) {
        TLayout::template SerializePartialElements<TElement>(ar, std::forward<Fn>(serializePartial));
    }
};

template <class TElement> void CObArrayOwner::SerializeElements(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{1} << static_cast<std::int32_t>(GetSize());
        for (CObject* element : m_data) {
            if (element) {
                SerializeObject(ar, element);
            } else {
                // A cleared slot still needs a record, or the count would not match what follows.
                TElement blank;
                SerializeObject(ar, &blank);
            }
        }
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    // The count is read before the old elements go, so a refused count leaves the array whole.
    const int count = ReadArrayCount(ar);
    RunDeleteOperation();
    // The array grows as the elements really arrive, so a damaged count runs into the end of the
    // file instead of into memory.
    for (int i = 0; i < count; ++i) {
        auto element = std::make_unique<TElement>();
        SerializeObject(ar, element.get());
        Add(element.release());
    }
}

template <class TElement, class Fn> void CObArrayOwner::SerializePartialElements(CArchive& ar, Fn&& serializePartial) {
    // A cleared slot writes and reads a blank element's record, which keeps the stream in step
    // and leaves the slot empty.
    auto serializeAt = [&](CObject* element) {
        if (element) {
            std::invoke(serializePartial, *static_cast<TElement*>(element), ar);
        } else {
            TElement blank;
            std::invoke(serializePartial, blank, ar);
        }
    };
    if (ar.IsStoring()) {
        ar << std::int32_t{1} << static_cast<std::int32_t>(GetSize());
        for (CObject* element : m_data)
            serializeAt(element);
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    const int count = ReadArrayCount(ar);
    const int existing = GetSize();
    for (int i = 0; i < count && i < existing; ++i)
        serializeAt(m_data[static_cast<size_t>(i)]);
    for (int i = existing; i < count; ++i) {
        auto element = std::make_unique<TElement>();
        std::invoke(serializePartial, *element, ar);
        Add(element.release());
    }
}
