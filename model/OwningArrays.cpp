/*
 * Deletes, searches and counts for arrays of game objects. Whether an element is deleted depends
 * on m_bOwnsElements at the moment of removal, not when it was added. A freeze lends arrays a
 * lookup map that IndexOfObject uses in place of its linear search, and the layout with values
 * keeps a parallel list that SetAllValues sizes.
 */
#include "model/OwningArrays.h"

IMPLEMENT_DYNAMIC(CObArrayOwner, CObArray)
IMPLEMENT_DYNAMIC(CObArrayOwnerWithValues, CObArrayOwner)

int ReadArrayCount(CArchive& ar) {
    std::int32_t count = 0;
    ar >> count;
    // The archive reads ahead of the file's position, so the whole file length is the only
    // bound that never refuses a real record.
    const CFile* file = ar.GetFile();
    const std::uint64_t limit = file ? file->GetLength() : UINT64_MAX;
    // The sign needs its own test: without a file the limit is UINT64_MAX, and -1 converted to 64
    // bits equals that limit instead of exceeding it.
    if (count < 0 || static_cast<std::uint64_t>(count) > limit) {
        throw CArchiveException(CArchiveException::badIndex, file ? file->GetFilePath().GetString() : nullptr);
    }
    return count;
}

CObArrayOwner::~CObArrayOwner() { DeleteOwnedElements(); }

void CObArrayOwner::DeleteOwnedElements() {
    if (m_bOwnsElements) {
        for (CObject* element : m_data)
            delete element;
    }
    RemoveAll();
}

void CObArrayOwner::RemoveOwnedElementAt(int index) {
    CObject* element = GetAt(index);
    // The slot goes before the object, so the array is not left holding a deleted pointer. The
    // index must be valid, as nothing tests it here.
    RemoveAt(index);
    if (m_bOwnsElements) delete element;
}

int CObArrayOwner::IndexOfObject(const CObject* object) const {
    if (m_pFrozenIndex && m_pFrozenIndex->size == GetSize()) {
        const auto found = m_pFrozenIndex->first.find(object);
        return found == m_pFrozenIndex->first.end() ? -1 : found->second;
    }
    for (int i = 0; i < GetSize(); ++i) {
        if (GetAt(i) == object) return i;
    }
    return -1;
}

CArchive& CObArrayOwner::SerializeObject(CArchive& ar, CObject* object) {
    object->Serialize(ar);
    return ar;
}

CObArrayOwnerWithValues::~CObArrayOwnerWithValues() { DeleteOwnedElementsAndValues(); }

void CObArrayOwnerWithValues::DeleteOwnedElementsAndValues() {
    DeleteOwnedElements();
    m_pValues.reset();
}

int CObArrayOwnerWithValues::SetAllValues(int value) {
    if (!m_pValues) m_pValues = std::make_unique<CDWordArray>();
    m_pValues->SetSize(GetSize());
    // Entries are unsigned: -1 is stored as 0xFFFFFFFF, and GetValueAt casts it back to -1.
    for (DWORD& entry : *m_pValues)
        entry = static_cast<DWORD>(value);
    return GetSize();
}

bool CObArrayOwnerWithValues::SetValueAt(int index, int value) {
    if (!m_pValues || index < 0 || index >= m_pValues->GetSize()) return false;
    DWORD& entry = m_pValues->ElementAt(index);
    const bool changed = entry != static_cast<DWORD>(value);
    entry = static_cast<DWORD>(value);
    return changed;
}

int CObArrayOwnerWithValues::GetValueAt(int index) const {
    if (!m_pValues || index < 0 || index >= m_pValues->GetSize()) return 0;
    return static_cast<int>(m_pValues->GetAt(index));
}

CArrayIndexFreeze::CArrayIndexFreeze(std::initializer_list<CObArrayOwner*> arrays) {
    for (CObArrayOwner* array : arrays) {
        // An array frozen already (by an outer freeze, or named twice) keeps that index.
        if (array->m_pFrozenIndex) continue;
        auto index = std::make_unique<CObArrayOwner::FrozenIndex>();
        index->size = array->GetSize();
        index->first.reserve(static_cast<size_t>(index->size));
        // An object held twice keeps its first index, as in the linear search: held at 2 and 5, it
        // answers 2.
        for (int i = 0; i < index->size; ++i)
            index->first.try_emplace(array->GetAt(i), i);
        array->m_pFrozenIndex = std::move(index);
        m_arrays.push_back(array);
    }
}

// Releases only the arrays this freeze indexed itself, so an inner freeze leaves an outer one's
// map in place. The arrays must outlive the freeze.
CArrayIndexFreeze::~CArrayIndexFreeze() {
    for (CObArrayOwner* array : m_arrays)
        array->m_pFrozenIndex.reset();
}
