/*
 * Searches the ship classes, gathers result lists from them and moves classes along their
 * development lines. The lookups hand a test to one shared linear scan, so they differ only in
 * that test and share its index order and its skipping of null slots. The collectors fill a list
 * with pointers to the same class objects, not copies. Inserting the special submarine changes
 * category, status and order inside the classes and leaves every index alone.
 */
#include "model/ClassArray.h"

#include <memory>

IMPLEMENT_SERIAL(CClassArray, CObArrayOwner, 1)

namespace {

constexpr int kBuildWarshipsMode = 4;
constexpr int kHaClassIndex = 152;
constexpr int kHaShipNameId = 15000;

// A completed prototype still counts as under way; undeveloped, finished and cancelled classes do
// not.
bool IsUnderDevelopment(const CClass& c) {
    return c.m_nDevelopmentStatus == kClassStatusInDevelopment || c.m_nDevelopmentStatus == kClassStatusPrototype;
}

// Prepares a result list. A list passed in is emptied and returned, and made stays null. Otherwise
// made holds the new array, so an exception during filling frees it; the caller must release made
// before returning the pointer.
CClassArray* EmptiedOrNew(CClassArray* list, std::unique_ptr<CClassArray>& made) {
    if (!list) {
        made = std::make_unique<CClassArray>();
        return made.get();
    }
    list->DeleteOwnedElements();
    return list;
}

} // namespace

void CClassArray::Serialize(CArchive& ar) { SerializeElements(ar); }

void CClassArray::SerializePartial(CArchive& ar) { SerializePartialElements(ar, &CClass::SerializePartial); }

// The test receives a reference and so is not called for a null slot. Each call is a full pass at
// worst, which counts for callers that search inside a loop.
template <class Pred> CClass* CClassArray::FindFirst(Pred pred) const {
    for (int i = 0; i < GetSize(); ++i) {
        CClass* c = GetAtOrNull(i);
        if (c && pred(*c)) return c;
    }
    return nullptr;
}

CClass* CClassArray::FindByName(const char* name) const {
    return FindFirst([name](const CClass& c) { return c.m_strName == name; });
}

CClass* CClassArray::FindByDestroyerLevel(int level) const {
    return FindFirst([level](const CClass& c) { return c.m_nUsDestroyerLevel == level; });
}

CClass* CClassArray::FindBySubmarineLevel(int level) const {
    return FindFirst([level](const CClass& c) { return c.m_nUsSubmarineLevel == level; });
}

CClass* CClassArray::FindByNationAndCategory(int nationality, int roleCategory) const {
    return FindFirst(
        [=](const CClass& c) { return c.m_nNationality == nationality && c.GetRoleCategory() == roleCategory; });
}

CClass* CClassArray::FindByTypeAndLevel(int type, int transportLevel) const {
    return FindFirst([=](const CClass& c) {
        // Any nationality but Japan fits, so when a US and an Allied hull share type and level,
        // the lower index wins.
        return c.m_nNationality != kClassNationJapan && c.m_nType == type && c.m_nTransportLevel == transportLevel;
    });
}

CClass* CClassArray::FindAlliedTanker(int transportLevel) const {
    return FindFirst([=](const CClass& c) {
        return c.m_nType == kShipTypeTanker && c.m_nNationality == kClassNationAllied &&
               c.m_nTransportLevel == transportLevel;
    });
}

CClass* CClassArray::FindAlliedTransport(int transportLevel) const {
    return FindFirst([=](const CClass& c) {
        return c.m_nType == kShipTypeTransport && c.m_nNationality == kClassNationAllied &&
               c.m_nTransportLevel == transportLevel;
    });
}

CClass* CClassArray::FindNextDevelopment(const CClass* shipClass) const {
    if (!shipClass) return nullptr;
    const int category = shipClass->m_nDevelopmentCategory;
    // Widened before the addition, so the largest int order cannot overflow; the sum then matches
    // nothing. A gap also ends the line: with orders 3 and 5, nothing follows 3.
    const long long next = static_cast<long long>(shipClass->m_nDevelopmentOrder) + 1;
    return FindFirst(
        [=](const CClass& c) { return c.m_nDevelopmentCategory == category && c.m_nDevelopmentOrder == next; });
}

CClass* CClassArray::FindFirstInDevelopment(int category) const {
    // One scan for each order from 0 to 99 makes the order outrank the index: a class of order 1
    // at index 50 is found before one of order 4 at index 2.
    for (int order = 0; order < kClassDevelopmentOrderLimit; ++order) {
        CClass* found = FindFirst([=](const CClass& c) {
            return c.m_nDevelopmentCategory == category && c.m_nDevelopmentOrder == order && IsUnderDevelopment(c);
        });
        if (found) return found;
    }
    return nullptr;
}

CClassArray* CClassArray::CollectSameHull(const CClass* shipClass, CClassArray* list) const {
    std::unique_ptr<CClassArray> made;
    CClassArray* out = EmptiedOrNew(list, made);
    if (shipClass) {
        for (int i = 0; i < GetSize(); ++i) {
            CClass* c = GetAtOrNull(i);
            // The class itself is left out by pointer, so shipClass must be an element of this
            // array; a copy of it would get its original listed.
            if (c && c != shipClass && c->m_nHullId == shipClass->m_nHullId) out->Add(c);
        }
    }
    // Filling is over, so a new array passes to the caller. With a list supplied, made is null and
    // this does nothing.
    made.release();
    return out;
}

CClassArray* CClassArray::CollectBuildable(int mode, CClassArray* list) const {
    std::unique_ptr<CClassArray> made;
    CClassArray* out = EmptiedOrNew(list, made);
    const bool merchant = mode != kBuildWarshipsMode;
    for (int type = 0; type < kShipTypeCount; ++type) {
        // The role category decides, not the display category: auxiliary carriers and merchant
        // cruisers, types 27 and 28, are listed with the transports and tankers.
        if ((kShipTypes[type].roleCategory == kShipCategoryMerchant) != merchant) continue;
        for (int i = 0; i < GetSize(); ++i) {
            CClass* c = GetAtOrNull(i);
            if (c && c->m_nType == type && c->m_nNationality == kClassNationJapan &&
                c->m_nDevelopmentStatus == kClassStatusFinished)
                out->Add(c);
        }
    }
    made.release();
    return out;
}

void CClassArray::InsertSpecialSubmarine() {
    CClass* special =
        FindFirst([](const CClass& c) { return c.m_nDevelopmentCategory == kClassDevelopmentSpecialSubmarine; });
    // Joining changes the category, so a later call stops here unless another class carries the
    // special one.
    if (!special) return;
    auto joinLine = [special](int order) {
        special->m_nDevelopmentCategory = kClassDevelopmentSubmarine;
        special->m_nDevelopmentStatus = kClassStatusInDevelopment;
        special->m_nDevelopmentOrder = order;
    };

    // Only waiting classes move back. With order 3 under way and 4 and 5 waiting, these become 5
    // and 6; the special class then takes 3 and the displaced one 4.
    for (int i = 0; i < GetSize(); ++i) {
        CClass* c = GetAtOrNull(i);
        if (c && c->m_nDevelopmentCategory == kClassDevelopmentSubmarine &&
            c->m_nDevelopmentStatus == kClassStatusUndeveloped)
            ++c->m_nDevelopmentOrder;
    }

    // It takes the place of the class being developed, which then comes next.
    CClass* current = FindFirst([](const CClass& c) {
        return c.m_nDevelopmentCategory == kClassDevelopmentSubmarine && IsUnderDevelopment(c);
    });
    // The search for the current class has to come before joinLine, which would make the special
    // class match it too.
    if (current) {
        // The order is handed over before it is raised; the other way round, both classes would
        // end up with the same order.
        joinLine(current->m_nDevelopmentOrder);
        ++current->m_nDevelopmentOrder;
        return;
    }

    // Nothing under way: it follows the last class of the line that was finished or dropped.
    for (int order = kClassDevelopmentOrderLimit; order >= 0; --order) {
        const CClass* done = FindFirst([order](const CClass& c) {
            return c.m_nDevelopmentCategory == kClassDevelopmentSubmarine && c.m_nDevelopmentOrder == order &&
                   (c.m_nDevelopmentStatus == kClassStatusFinished || c.m_nDevelopmentStatus == kClassStatusCancelled);
        });
        // Counting down makes the highest settled order win: with 0 to 2 finished, the special
        // class gets 3, which the shift above has freed.
        if (done) {
            joinLine(order + 1);
            return;
        }
    }
}

void CClassArray::ApplyLoadFixup() {
    CClass* ha = GetAtOrNull(kHaClassIndex);
    if (ha) ha->m_nBaseShipNameId = kHaShipNameId;
}
