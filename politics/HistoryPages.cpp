#include "politics/HistoryPages.h"
#include "resources/ResourceIds.h"

#include <algorithm>

CHistoryPages::CHistoryPages() {
    std::fill(std::begin(m_anFirst), std::end(m_anFirst), -1);
    std::fill(std::begin(m_anCount), std::end(m_anCount), -1);
}

void CHistoryPages::Paginate(const CHistoryArray& log) { log.PaginateHistory(m_anFirst, m_anCount); }

void CHistoryPages::Start(const CHistoryArray& log) {
    Paginate(log);
    m_nShownPage = 0;
    if (Exists(kPageCount - 1)) return;
    for (int page = kPageCount - 2; page > 0; --page) {
        if (Exists(page)) {
            m_nShownPage = page;
            return;
        }
    }
}

void CHistoryPages::Repaginate(const CHistoryArray& log) {
    Paginate(log);
    if (!Exists(m_nShownPage)) m_nShownPage = 0;
}

BOOL CHistoryPages::ShowPage(int page) {
    if (!Exists(page)) return FALSE;
    m_nShownPage = page;
    return TRUE;
}

BOOL CHistoryPages::Exists(int page) const { return page >= 0 && page < kPageCount && m_anFirst[page] != -1; }

int CHistoryPages::GetFirst(int page) const { return page >= 0 && page < kPageCount ? m_anFirst[page] : -1; }

int CHistoryPages::GetCount(int page) const { return page >= 0 && page < kPageCount ? m_anCount[page] : -1; }

CSize CHistoryPages::Measure(const CHistoryArray& log, int page) const {
    CSize size(0, 0);
    if (Exists(page)) log.MeasureEntryRange(m_anFirst[page], m_anCount[page], size);
    return size;
}

CHistoryPages::CommandState CHistoryPages::PageCommandState(UINT command) const {
    if (command < ID_HISTORY_FIRST_PAGE || command > kLastPageCommand) return {FALSE, FALSE};
    const int page = static_cast<int>(command - ID_HISTORY_FIRST_PAGE);
    return {Exists(page), page == m_nShownPage};
}

int CHistoryPages::ModeOfCommand(UINT command) {
    for (int mode = 0; mode < 4; ++mode)
        if (kModeCommands[mode] == command) return mode;
    return -1;
}
