#pragma once
// The 185 main-map bases and one US-mainland base in a document that has none, each named by its
// index ("基地7"), Japanese and in area 0: the world a base's data sheet steps through.
#include <memory>

#include "document/TamrelDoc.h"
#include "model/Base.h"

inline void FillBaseSheetWorld(CTamrelDoc& doc) {
    for (int i = doc.m_BaseArray.GetSize(); i < CBase::kMainBaseCount; ++i) {
        auto base = std::make_unique<CBase>();
        base->m_strName.Format("基地%d", i);
        base->m_nSide = kSideJapan;
        base->SetPosition(CPoint(100 + i, 100));
        doc.m_BaseArray.Add(base.release());
    }
    if (doc.m_UsMainlandBaseArray.GetSize() == 0) {
        auto base = std::make_unique<CBase>();
        base->m_strName = "米本土";
        base->m_nSide = kSideAllied;
        doc.m_UsMainlandBaseArray.Add(base.release());
    }
}
