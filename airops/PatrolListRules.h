#pragma once
// The regular-patrol list without its window: the texts of each patrol's row, the question before
// a deletion and the deletion itself. The rows are the list's patrols by index, read afresh each
// time, so a row always shows the base and its aircraft as they stand.
#include <array>

#include "airops/PatrolListLayout.h"
#include "platform/String.h"

class CPatrolArray;

struct PatrolListRow {
    // In column order: base, type, aircraft "%d機", radius "%dkm ", fuel, airfield.
    std::array<CString, PatrolListLayout::kColumnCount> cells;
};

class CPatrolListRules {
public:
    // patrols: the document's regular patrols; the caller's, and it must outlive the rules.
    explicit CPatrolListRules(CPatrolArray& patrols) : m_patrols(patrols) {}

    int GetCount() const;
    // The row of the patrol at index; every cell empty outside the list. A type no longer at the
    // base counts 0 aircraft; a fuel stock overdrawn below 0 reads 0.
    PatrolListRow GetRow(int index) const;
    // The question asked before the patrol at index goes; empty outside the list.
    CString DeleteQuestion(int index) const;
    // Removes the patrol at index from the list and deletes it; false (nothing done) outside it.
    bool Delete(int index);

private:
    CPatrolArray& m_patrols;
};
