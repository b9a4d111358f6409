/*
 * Works out the result of scrapping aircraft on copies, so the base or ship is untouched until
 * Apply. m_source keeps the list as it was, m_nScrap the count per row, and m_working is rebuilt
 * from both after each SetRowCount.
 */
#include "industry/AirScrapRules.h"

#include <algorithm>

#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Materials.h"
#include "model/Ship.h"

// A base takes precedence: when both are given, the ship is dropped.
CAirScrapRules::CAirScrapRules(CBase* base, CShip* ship) : m_pBase(base), m_pShip(base ? nullptr : ship) {
    if (m_pBase) {
        m_source.Copy(m_pBase->m_AirList);
        m_nCapacity = m_pBase->GetAirfield();
    } else if (m_pShip) {
        if (m_pShip->m_pAirList) m_source.Copy(*m_pShip->m_pAirList);
        else m_source.m_nCapacity = 0;
        m_nCapacity = m_pShip->m_pClass ? m_pShip->m_pClass->m_nMaxAircraft : 0;
    } else {
        m_source.m_nCapacity = 0;
    }
    m_working.Copy(m_source);
}

void CAirScrapRules::Rebuild(int skip) {
    // Starting again from the source keeps removals from piling up and lets a count be lowered.
    m_working.Copy(m_source);
    for (int row = 0; row < kRows; ++row)
        if (row != skip && m_nScrap[row] > 0) m_working.RemoveAircraft(row, CAirList::kMoved, m_nScrap[row]);
}

int CAirScrapRules::SetRowCount(int row, int value) {
    if (!IsRow(row)) return 0;
    // The row's old count is taken out first, so the limit is the slot's full content: with 12
    // aircraft, a request for 20 becomes 12.
    m_nScrap[row] = 0;
    Rebuild(row);
    const int available = HasType(row) ? std::max(0, m_working.GetCount(row, CAirList::kBoth)) : 0;
    m_nScrap[row] = value == kMaximum ? available : std::clamp(value, 0, available);
    Rebuild(-1);
    return m_nScrap[row];
}

bool CAirScrapRules::CanConfirm() const {
    return std::any_of(std::begin(m_nScrap), std::end(m_nScrap), [](int n) { return n > 0; });
}

CString CAirScrapRules::GetCountLine() const {
    CString text;
    text.Format("%5d/%5d/%3d", m_working.GetTotal(CAirList::kBoth), m_working.CountAirfieldAircraft(), m_nCapacity);
    return text;
}

int CAirScrapRules::GetReturnedIron() const {
    if (!m_pBase) return 0;
    int iron = 0;
    // Types come from m_source, whose slots stay put; 3 aircraft of 4 iron each return 12.
    for (int row = 0; row < kRows; ++row)
        if (const CAir* type = m_source.GetAir(row)) iron += m_nScrap[row] * type->m_nIron;
    return iron;
}

int CAirScrapRules::GetReturnedAluminium() const {
    if (!m_pBase) return 0;
    int aluminium = 0;
    for (int row = 0; row < kRows; ++row)
        if (const CAir* type = m_source.GetAir(row)) aluminium += m_nScrap[row] * type->m_nAluminium;
    return aluminium;
}

void CAirScrapRules::Apply() {
    // Closing up happens on a copy, because m_nScrap refers to the slot numbers of m_working.
    CAirList result(m_working);
    result.Compact();
    if (m_pBase) {
        const int iron = GetReturnedIron();
        const int aluminium = GetReturnedAluminium();
        m_pBase->m_AirList.Copy(result);
        m_pBase->AddStock(kMaterialIron, CBase::kMoved, iron);
        m_pBase->AddStock(kMaterialAluminium, CBase::kMoved, aluminium);
    } else if (m_pShip && m_pShip->m_pAirList) {
        m_pShip->m_pAirList->Copy(result);
    }
}
