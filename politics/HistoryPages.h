#pragma once
// The pages of the battle-history window: up to 20 pages of the log, each a run of entries no
// taller than the log's page height, which page is shown, and what the window's page and
// display-mode commands show in its menu. The window reads the log afresh at every pagination
// and keeps no copy of it.
#include "model/HistoryArray.h"
#include "platform/Geometry.h"
#include "platform/Types.h"
#include "resources/ResourceIds.h"

class CHistoryPages {
public:
    static constexpr int kPageCount = CHistoryArray::kMaxPages;
    // "ﾍﾟｰｼﾞ１(&1)" to "ﾍﾟｰｼﾞ２０(&K)".
    static constexpr UINT kLastPageCommand = ID_HISTORY_FIRST_PAGE + kPageCount - 1;
    // "通常", "艦船履歴のみ", "占領のみ", then "通常（生産除外)" added later with its own id.
    static constexpr UINT kModeCommands[4] = {ID_HISTORY_NORMAL, ID_HISTORY_SHIPS_ONLY, ID_HISTORY_CAPTURES_ONLY,
                                              ID_HISTORY_NO_PRODUCTION};

    CHistoryPages();

    // Every page slot empty, page 1 starting at entry 0, then the entries paged in order.
    void Paginate(const CHistoryArray& log);
    // Pagination, then the last page shown; page 1 when all 20 pages are full, since the entries
    // past them are on no page.
    void Start(const CHistoryArray& log);
    // Pagination again; when the shown page is gone, page 1.
    void Repaginate(const CHistoryArray& log);
    // FALSE, and nothing changes, when the page does not exist.
    BOOL ShowPage(int page);

    BOOL Exists(int page) const;
    int GetShownPage() const { return m_nShownPage; }
    int GetFirst(int page) const;
    int GetCount(int page) const;
    // The scroll extent of a page: its widest entry, and its entries' heights summed.
    CSize Measure(const CHistoryArray& log, int page) const;

    // What the page command shows: enabled when its page exists, checked when it is shown.
    struct CommandState {
        BOOL enabled;
        BOOL checked;
    };
    CommandState PageCommandState(UINT command) const;
    // The display mode of a mode command; -1 for another command.
    static int ModeOfCommand(UINT command);

private:
    int m_nShownPage = 0;
    int m_anFirst[kPageCount];
    int m_anCount[kPageCount];
};
