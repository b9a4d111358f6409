#pragma once
// Ship classes and land-weapon types in a development line, as the development rules and screens
// read them. The array owns what is added.
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"

struct DevelopmentItem {
    const char* name;
    int line;      // the development line
    int order;     // its place in the line
    int progress;  // classes: steps remaining; land weapons: points spent
    int cost;
    int status;
    int picture = 0;
};

inline CClass* AddDevelopmentClass(CClassArray& classes, const DevelopmentItem& item) {
    auto* c = new CClass;
    c->m_strName = item.name;
    c->m_nDevelopmentCategory = item.line;
    c->m_nDevelopmentOrder = item.order;
    c->m_nDevelopmentRemaining = item.progress;
    c->m_nDevelopmentCost = item.cost;
    c->m_nDevelopmentStatus = item.status;
    c->m_nPicture = item.picture;
    classes.Add(c);
    return c;
}

inline CCorps* AddDevelopmentTank(CCorpsArray& types, const DevelopmentItem& item) {
    auto* t = new CCorps;
    t->m_strShortName = item.name;
    t->m_nDevelopmentCategory = item.line;
    t->m_nDevelopmentOrder = item.order;
    t->m_nDevelopmentPoints = item.progress;
    t->m_nDevelopmentCost = item.cost;
    t->m_nDevelopmentStatus = item.status;
    t->m_nPicture = item.picture;
    types.Add(t);
    return t;
}
