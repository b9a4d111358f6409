#pragma once
// The framework arrays the game uses. They hold what they are given and delete nothing: owning
// arrays of game objects add that on top (model/OwningArrays.h).
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

// Index-checked in debug terms only: callers keep indices in range, as the framework demands.
template <typename T> class CSimpleArray {
public:
    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }
    // New elements are value-initialised (null pointers, zeros, empty strings).
    void SetSize(int newSize) { m_data.resize(newSize < 0 ? 0 : static_cast<size_t>(newSize)); }

    const T& GetAt(int index) const { return m_data[static_cast<size_t>(index)]; }
    void SetAt(int index, const T& value) { m_data[static_cast<size_t>(index)] = value; }
    T& ElementAt(int index) { return m_data[static_cast<size_t>(index)]; }
    const T& operator[](int index) const { return m_data[static_cast<size_t>(index)]; }
    T& operator[](int index) { return m_data[static_cast<size_t>(index)]; }
    T* GetData() { return m_data.data(); }
    const T* GetData() const { return m_data.data(); }

    // Grows the array when index is past the end.
    // The value is copied before growing: it may be one of our own elements.
    void SetAtGrow(int index, const T& value) {
        T copy = value;
        if (index >= GetSize()) SetSize(index + 1);
        m_data[static_cast<size_t>(index)] = std::move(copy);
    }
    int Add(const T& value) { m_data.push_back(value); return GetSize() - 1; }
    void InsertAt(int index, const T& value, int count = 1) {
        T copy = value;
        if (index >= GetSize()) SetSize(index);
        m_data.insert(m_data.begin() + index, static_cast<size_t>(count), copy);
    }
    void RemoveAt(int index, int count = 1) { m_data.erase(m_data.begin() + index, m_data.begin() + index + count); }
    void RemoveAll() { m_data.clear(); }
    int Append(const CSimpleArray& other) {
        int first = GetSize();
        if (&other == this) {
            std::vector<T> copy(m_data); // inserting a vector's own range into it is undefined
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        }
        return first;
    }
    void Copy(const CSimpleArray& other) { m_data = other.m_data; }

    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

protected:
    std::vector<T> m_data;
};

class CObArray : public CObject, public CSimpleArray<CObject*> {
    DECLARE_DYNAMIC(CObArray)
public:
    CObArray() = default;
    CObArray(const CObArray&) = delete;
    CObArray& operator=(const CObArray&) = delete;
};

class CPtrArray : public CObject, public CSimpleArray<void*> {
    DECLARE_DYNAMIC(CPtrArray)
};

class CDWordArray : public CObject, public CSimpleArray<DWORD> {
    DECLARE_DYNAMIC(CDWordArray)
};

class CWordArray : public CObject, public CSimpleArray<WORD> {
    DECLARE_DYNAMIC(CWordArray)
};

class CByteArray : public CObject, public CSimpleArray<BYTE> {
    DECLARE_DYNAMIC(CByteArray)
};

class CStringArray : public CObject, public CSimpleArray<CString> {
    DECLARE_DYNAMIC(CStringArray)
};
