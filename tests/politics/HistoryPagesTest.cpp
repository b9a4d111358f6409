// The pages of the battle-history window: where pages break, which page the window opens on, what
// a pagination again keeps, and how the page and display-mode commands show in the menu.
#include "politics/HistoryPages.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/HistoryLogFixture.h"

namespace {

class HistoryPagesTest : public ::testing::Test, protected HistoryLogFixture {
protected:
    struct Page {
        int first;
        int count;
        bool operator==(const Page&) const = default;
    };
    // The pages that exist, in order; every later page slot must be empty.
    std::vector<Page> Pages() const {
        std::vector<Page> pages;
        bool ended = false;
        for (int page = 0; page < CHistoryPages::kPageCount; ++page) {
            if (!m_pages.Exists(page)) {
                ended = true;
                EXPECT_EQ(m_pages.GetFirst(page), -1) << "page " << page;
                continue;
            }
            EXPECT_FALSE(ended) << "page " << page << " after an empty slot";
            pages.push_back({m_pages.GetFirst(page), m_pages.GetCount(page)});
        }
        return pages;
    }

    CHistoryPages m_pages;
};

// 32,000 pixels a page: the turn's first entry takes 48 pixels, each further one 32, so page 1
// holds 48 + 998 x 32 = 31,984 pixels and entry 999 would take it past 32,000.
TEST_F(HistoryPagesTest, APageEndsBeforeTheEntryThatWouldTakeItPast32000Pixels) {
    const struct {
        const char* what;
        int entries;
        std::vector<Page> pages;
        int opensOn;
    } cases[] = {
        {"an empty log: page 1 without entries", 0, {{0, 0}}, 0},
        {"one entry", 1, {{0, 1}}, 0},
        {"page 1 just full", 999, {{0, 999}}, 0},
        {"one entry over", 1000, {{0, 999}, {999, 1}}, 1},
        {"a page of exactly 32,000 pixels", 1999, {{0, 999}, {999, 1000}}, 1},
        {"and one more", 2000, {{0, 999}, {999, 1000}, {1999, 1}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.DeleteAll();
        AddTurn(0, c.entries);
        m_pages.Start(m_log);
        EXPECT_EQ(Pages(), c.pages);
        EXPECT_EQ(m_pages.GetShownPage(), c.opensOn) << "the last page";
    }
}

// Twenty pages hold 999 + 19 x 1000 = 19,999 entries. Once all twenty exist the window opens on
// page 1; the entries past the twentieth page are on none.
TEST_F(HistoryPagesTest, WithAllTwentyPagesTheWindowOpensOnPageOneAndTheRestIsOnNoPage) {
    const struct {
        int entries;
        int pageCount;
        int lastPageCount;
        int opensOn;
    } cases[] = {
        {18000, 19, 1, 18}, {18999, 19, 1000, 18}, {19000, 20, 1, 0}, {19999, 20, 1000, 0}, {25000, 20, 1000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries");
        m_log.DeleteAll();
        AddTurn(0, c.entries);
        m_pages.Start(m_log);
        const std::vector<Page> pages = Pages();
        ASSERT_EQ(static_cast<int>(pages.size()), c.pageCount);
        EXPECT_EQ(pages.back().count, c.lastPageCount);
        EXPECT_EQ(pages.back().first, c.pageCount == 1 ? 0 : 999 + 1000 * (c.pageCount - 2));
        EXPECT_EQ(m_pages.GetShownPage(), c.opensOn);
    }
}

// The open entry of a battle in progress is on no page and adds nothing to a page's extent.
TEST_F(HistoryPagesTest, AnOpenEntryIsOnNoPage) {
    AddTurn(3, 999);
    AddOpenEntry();
    ASSERT_EQ(m_log.GetSize(), 1000);
    m_pages.Start(m_log);
    EXPECT_EQ(Pages(), (std::vector<Page>{{0, 999}}));
    EXPECT_EQ(m_pages.Measure(m_log, 0), CSize(18 * 8, 31984));
}

// The extent is the widest entry at 8 pixels a byte by the entries' summed heights. An entry
// reports the width of its lines, not that of the date above it.
TEST_F(HistoryPagesTest, APagesExtentIsItsWidestEntryByItsHeight) {
    AddTurn(0, 1000);
    AddTurn(1, 1, 25); // "　　自由インド仮政府解散": 24 bytes
    m_pages.Start(m_log);
    EXPECT_EQ(m_pages.Measure(m_log, 0), CSize(18 * 8, 31984));
    EXPECT_EQ(m_pages.Measure(m_log, 1), CSize(24 * 8, 32 + 48));
    EXPECT_EQ(m_pages.Measure(m_log, 2), CSize(0, 0)) << "no such page";
}

TEST_F(HistoryPagesTest, ShowPageTakesOnlyAPageThatExists) {
    AddTurn(0, 2000); // three pages
    m_pages.Start(m_log);
    ASSERT_EQ(m_pages.GetShownPage(), 2);
    EXPECT_TRUE(m_pages.ShowPage(0));
    EXPECT_EQ(m_pages.GetShownPage(), 0);
    for (int page : {3, 19, 20, -1}) {
        EXPECT_FALSE(m_pages.ShowPage(page)) << page;
        EXPECT_EQ(m_pages.GetShownPage(), 0) << page;
    }
    EXPECT_TRUE(m_pages.ShowPage(1));
    EXPECT_EQ(m_pages.GetShownPage(), 1);
}

// In display mode 1 an entry without ship lines shows nothing, and only the turn's date block is
// left: the log shrinks to one page, and the window falls back to page 1. Back in mode 0 the page
// shown stays while it exists.
TEST_F(HistoryPagesTest, PaginationAgainKeepsTheShownPageWhileItExists) {
    AddTurn(0, 2000);
    m_pages.Start(m_log);
    m_pages.ShowPage(1);
    m_header.m_nHistoryDisplay = 1;
    m_pages.Repaginate(m_log);
    EXPECT_EQ(Pages(), (std::vector<Page>{{0, 2000}}));
    EXPECT_EQ(m_pages.GetShownPage(), 0);
    EXPECT_EQ(m_pages.Measure(m_log, 0).cy, 32);

    m_header.m_nHistoryDisplay = 0;
    m_pages.Repaginate(m_log);
    m_pages.ShowPage(1);
    AddTurn(1, 500); // entries added while the window is open appear at the next pagination
    m_pages.Repaginate(m_log);
    EXPECT_EQ(m_pages.GetShownPage(), 1);
    EXPECT_EQ(Pages(), (std::vector<Page>{{0, 999}, {999, 1000}, {1999, 501}}));
}

// A page command is enabled when its page exists and checked when its page is shown; the other
// commands are none of the page menu's.
TEST_F(HistoryPagesTest, PageCommandsFollowThePagesThatExistAndTheOneShown) {
    const struct {
        const char* what;
        int entries;
        int show;
        int existing;
    } cases[] = {
        {"an empty log", 0, 0, 1},
        {"three pages, the last shown", 2000, 2, 3},
        {"three pages, the first shown", 2000, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.DeleteAll();
        AddTurn(0, c.entries);
        m_pages.Start(m_log);
        m_pages.ShowPage(c.show);
        for (int page = 0; page < CHistoryPages::kPageCount; ++page) {
            const auto state = m_pages.PageCommandState(ID_HISTORY_FIRST_PAGE + page);
            EXPECT_EQ(state.enabled, page < c.existing) << "page " << page + 1;
            EXPECT_EQ(state.checked, page == c.show) << "page " << page + 1;
        }
    }
    for (UINT other : {32814u, 32835u, 32873u}) {
        const auto state = m_pages.PageCommandState(other);
        EXPECT_FALSE(state.enabled) << other;
        EXPECT_FALSE(state.checked) << other;
    }
}

TEST_F(HistoryPagesTest, TheDisplayModeCommands) {
    const struct {
        UINT command;
        int mode;
    } cases[] = {{ID_HISTORY_NORMAL, 0},        {ID_HISTORY_NO_PRODUCTION, 3}, {ID_HISTORY_SHIPS_ONLY, 1},
                 {ID_HISTORY_CAPTURES_ONLY, 2}, {ID_HISTORY_TEXT_EXPORT, -1},  {ID_HISTORY_FIRST_PAGE, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CHistoryPages::ModeOfCommand(c.command), c.mode) << c.command;
}

} // namespace
