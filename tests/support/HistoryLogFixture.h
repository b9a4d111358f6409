#pragma once
// A battle-history log of plain diplomatic entries, made directly (no closing rule runs, so tens of
// thousands are cheap) and read in the display mode of the fixture's header. A non-first entry of
// a turn is 32 pixels high in display mode 0 (its empty line and its title), the turn's first 48
// (the date block and the title).
#include <memory>

#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/SinarioHeader.h"

class HistoryLogFixture {
public:
    // "　　日タイ同盟締結": 18 bytes, 144 pixels wide.
    static constexpr int kTreatyType = 11;

    HistoryLogFixture() {
        m_log.SetContext(&m_header, nullptr);
        m_header.m_nHistoryDisplay = 0;
        m_header.m_bHistoryRecording = 1;
    }

    // count entries of the type, the first of them the first of turn turn.
    void AddTurn(int turn, int count, int type = kTreatyType) {
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_unique<CHistory>();
            entry->m_nType = type;
            entry->m_nTurn = turn;
            entry->m_bFirstOfTurn = i == 0;
            entry->m_pHeader = &m_header;
            m_log.Add(entry.release());
        }
    }
    // An entry still open, as during a battle: the last one, never paged, drawn or written.
    void AddOpenEntry(int type = 12) {
        m_header.m_nTurn = m_log.GetSize() > 0 ? m_log.GetAtOrNull(m_log.GetSize() - 1)->m_nTurn : 0;
        m_log.AddEntry(type, nullptr);
    }

    CSinarioHeader m_header;
    CHistoryArray m_log;
};
