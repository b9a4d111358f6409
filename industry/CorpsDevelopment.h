/*
 * Adapts CCorps and CCorpsArray to the shared development-line templates, which reach a type's
 * points, status and name through these static functions.
 */
#pragma once
// Land-weapon development: the three lines 主力戦車, 自走砲 and その他. The points a finished type
// does not need go to its successor once.
#include "industry/DevelopmentLines.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"

struct CorpsDevelopmentTraits {
    using Item = CCorps;
    using Array = CCorpsArray;
    static constexpr int kStatusPrototype = kCorpsStatusPrototype;
    static constexpr int kStatusFinished = kCorpsStatusFinished;
    static constexpr int kStatusCancelled = kCorpsStatusCancelled;
    // Advance spends the surplus on the successor and then ends the line's turn: 3 points on a
    // type needing 1 leave 2 for the next.
    static constexpr bool kSurplusChains = false;

    static CCorps* FindInDevelopment(const CCorpsArray& types, int line) { return types.FindInDevelopmentByCategory(line); }
    static CCorps* FindNext(const CCorpsArray& types, const CCorps* t) { return types.FindNextDevelopment(t); }
    // Returned by reference because Stop sets the remaining points to 0 through it.
    static int& Remaining(CCorps& t) { return t.m_nDevelopmentPoints; }
    static int Remaining(const CCorps& t) { return t.m_nDevelopmentPoints; }
    static int Cost(const CCorps& t) { return t.m_nDevelopmentCost; }
    static int& Status(CCorps& t) { return t.m_nDevelopmentStatus; }
    static int Status(const CCorps& t) { return t.m_nDevelopmentStatus; }
    static int Spend(CCorps& t, int points) { return t.ConsumeDevelopmentPoints(points); }
    static CString Name(const CCorps& t) { return t.m_strShortName; }
    static void Title(const CCorps& t, CString& title) { title = t.m_strShortName; }
    static int Picture(const CCorps& t) { return t.m_nPicture; }
    // Sets the status whatever it was; Advance calls this after the surplus has been spent.
    static void StartNext(CCorps& t) { t.m_nDevelopmentStatus = kCorpsStatusInDevelopment; }
};

using CCorpsDevelopment = CDevelopmentLines<CorpsDevelopmentTraits>;
// Keeps including files from instantiating the templates again.
extern template class CDevelopmentLines<CorpsDevelopmentTraits>;
extern template class CDevelopmentLinesOf<CorpsDevelopmentTraits>;
