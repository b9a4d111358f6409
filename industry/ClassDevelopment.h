#pragma once
// Ship-class development: the three lines of Japanese classes. A surplus goes on to finish the
// following classes of the line in the same turn.
#include "industry/DevelopmentLines.h"
#include "model/Class.h"
#include "model/ClassArray.h"

// The name the development announcements give a class: "型" follows unless it ends in 艦 or 潜.
void GetClassDevelopmentTitle(const CClass& shipClass, CString& title);

struct ClassDevelopmentTraits {
    using Item = CClass;
    using Array = CClassArray;
    static constexpr int kStatusPrototype = kClassStatusPrototype; // basic design complete
    static constexpr int kStatusFinished = kClassStatusFinished;
    static constexpr int kStatusCancelled = kClassStatusCancelled;
    static constexpr bool kSurplusChains = true;

    static CClass* FindInDevelopment(const CClassArray& classes, int line) { return classes.FindFirstInDevelopment(line); }
    static CClass* FindNext(const CClassArray& classes, const CClass* c) { return classes.FindNextDevelopment(c); }
    static int& Remaining(CClass& c) { return c.m_nDevelopmentRemaining; }
    static int Remaining(const CClass& c) { return c.m_nDevelopmentRemaining; }
    static int Cost(const CClass& c) { return c.m_nDevelopmentCost; }
    static int& Status(CClass& c) { return c.m_nDevelopmentStatus; }
    static int Status(const CClass& c) { return c.m_nDevelopmentStatus; }
    static int Spend(CClass& c, int points) { return c.SpendDevelopmentPoints(points); }
    static CString Name(const CClass& c) { return c.m_strName; }
    static void Title(const CClass& c, CString& title) { GetClassDevelopmentTitle(c, title); }
    static int Picture(const CClass& c) { return c.m_nPicture; }
    // A successor not yet begun begins; one already under way keeps its status.
    static void StartNext(CClass& c) {
        if (c.m_nDevelopmentStatus == kClassStatusUndeveloped) c.m_nDevelopmentStatus = kClassStatusInDevelopment;
    }
};

using CClassDevelopment = CDevelopmentLines<ClassDevelopmentTraits>;
extern template class CDevelopmentLines<ClassDevelopmentTraits>;
extern template class CDevelopmentLinesOf<ClassDevelopmentTraits>;
