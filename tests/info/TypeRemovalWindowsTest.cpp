// The windows of the running program when the developer deletes a type of the opening scenario (an
// aircraft type a base holds, a class with ships, a garrisoned land weapon): its data sheet,
// history sheet and position list close before the type goes, its overview loses its row and
// keeps every other, the windows of another type stay, and no holder of the game keeps the type.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "document/TamrelDoc.h"
#include "info/AirListView.h"
#include "info/ClassListView.h"
#include "info/CorpsListView.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "info/OverviewListView.h"
#include "model/Air.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "platform/FrameWnd.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/OverviewListFixture.h"
#include "tests/support/TypeHolders.h"

namespace type_removal_windows_test {

// SetUp empties the registration of each kind listed here and TearDown puts the old one back. It
// covers the three sheets and the overview of each entry in RemovalCases, so a window added there
// needs its kind added here too.
constexpr PopupKind kRemovalTestKinds[] = {
    PopupKind::AirData,           PopupKind::ClassData, PopupKind::CorpsData,       PopupKind::AirSpec,
    PopupKind::ClassSpec,         PopupKind::TankSpec,  PopupKind::AirPositionList, PopupKind::ClassPositionList,
    PopupKind::CorpsPositionList, PopupKind::AirList,   PopupKind::ClassList,       PopupKind::CorpsList};

using Slot = CFrameWnd* CMainFrame::*;

// One kind of type: the holder kind that picks the type to delete, the windows that show one type
// (each with the frame's opener) and the overview, and the document's deletion.
struct RemovalCase {
    const char* name;
    // Must match, letter for letter, a holder name that CollectTypeHolders reports, because
    // HeldAndOther looks it up in that set of strings.
    const char* heldBy;
    std::function<int(const CTamrelDoc&)> count;
    std::function<CObject*(CTamrelDoc&, int)> at;
    // Each slot is a pointer to a frame member, not a window. The test can therefore read the
    // member again after the deletion and see whether the frame has let go of the window.
    std::vector<std::pair<Slot, std::function<void(CMainFrame&, CObject*)>>> sheets;
    UINT overviewCommand;
    Slot overview;
    // Gives the type shown in one overview row. The view passed in must be the list view of the
    // same case, since each lambda casts to its own view class.
    std::function<CObject*(CWnd*, int)> rowType;
    std::function<bool(CTamrelDoc&, int)> remove;
};

// The table is built on the first call and then shared by both tests. The openers cast a CObject
// down without a check, so an object may go only to the openers of the case whose at() returned
// it.
const std::vector<RemovalCase>& RemovalCases() {
    static const std::vector<RemovalCase> cases = {
        {"aircraft type",
         "base air list",
         [](const CTamrelDoc& d) { return d.m_AirArray.GetSize(); },
         [](CTamrelDoc& d, int i) -> CObject* { return d.m_AirArray.GetAtOrNull(i); },
         {{&CMainFrame::m_pAirDataFrame, [](CMainFrame& f, CObject* o) { f.ShowAirData(static_cast<CAir*>(o)); }},
          {&CMainFrame::m_pAirSpecFrame, [](CMainFrame& f, CObject* o) { f.ShowAirSpec(static_cast<CAir*>(o)); }},
          {&CMainFrame::m_pAirPositionListFrame,
           [](CMainFrame& f, CObject* o) { f.ShowAirPositionList(static_cast<CAir*>(o)); }}},
         ID_AIR_OVERVIEW,
         &CMainFrame::m_pAirListFrame,
         [](CWnd* view, int row) -> CObject* { return dynamic_cast<CAirListView*>(view)->GetRowAir(row); },
         [](CTamrelDoc& d, int i) { return d.DeleteAir(i); }},
        {"class",
         "ship",
         [](const CTamrelDoc& d) { return d.m_ClassArray.GetSize(); },
         [](CTamrelDoc& d, int i) -> CObject* { return d.m_ClassArray.GetAtOrNull(i); },
         {{&CMainFrame::m_pClassDataFrame, [](CMainFrame& f, CObject* o) { f.ShowClassData(static_cast<CClass*>(o)); }},
          {&CMainFrame::m_pClassSpecFrame, [](CMainFrame& f, CObject* o) { f.ShowClassSpec(static_cast<CClass*>(o)); }},
          {&CMainFrame::m_pClassPositionListFrame,
           [](CMainFrame& f, CObject* o) { f.ShowSameClassList(static_cast<CClass*>(o)); }}},
         ID_CLASS_OVERVIEW,
         &CMainFrame::m_pClassListFrame,
         [](CWnd* view, int row) -> CObject* { return dynamic_cast<CClassListView*>(view)->GetRowClass(row); },
         [](CTamrelDoc& d, int i) { return d.DeleteClass(i); }},
        {"land weapon",
         "base garrison",
         [](const CTamrelDoc& d) { return d.m_CorpsArray.GetSize(); },
         [](CTamrelDoc& d, int i) -> CObject* { return d.m_CorpsArray.GetAtOrNull(i); },
         {{&CMainFrame::m_pCorpsDataFrame, [](CMainFrame& f, CObject* o) { f.ShowCorpsData(static_cast<CCorps*>(o)); }},
          {&CMainFrame::m_pTankSpecFrame, [](CMainFrame& f, CObject* o) { f.ShowTankSpec(static_cast<CCorps*>(o)); }},
          {&CMainFrame::m_pCorpsPositionListFrame,
           [](CMainFrame& f, CObject* o) { f.ShowCorpsPositionList(static_cast<CCorps*>(o)); }}},
         ID_LAND_FORCE_OVERVIEW,
         &CMainFrame::m_pCorpsListFrame,
         [](CWnd* view, int row) -> CObject* { return dynamic_cast<CCorpsListView*>(view)->GetRowCorps(row); },
         [](CTamrelDoc& d, int i) { return d.DeleteCorps(i); }},
    };
    return cases;
}

class TypeRemovalWindowsTest : public OverviewListFixture {
protected:
    // The old window classes are saved before InstallInfoFrames registers the real ones, and the
    // scenario is loaded last, because it fills the document that belongs to the started frame.
    void SetUp() override {
        // Install returns the classes registered until now, so one call both clears the kind and
        // yields the value TearDown needs.
        for (PopupKind kind : kRemovalTestKinds)
            m_saved.push_back({kind, CPopupFrameKinds::Install(kind, {})});
        InstallInfoFrames();
        app.LinkBuiltFiles({"switch2.bmp", "switch3.bmp", "switch6.bmp", "kvrsnr1.snr"});
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ForgetInfoFramePlaces();
        ASSERT_TRUE(LoadOpeningScenario(*doc));
    }
    // Popups are closed and the queue is drained while the program still runs and their classes
    // are still registered. The saved classes go back only after Exit.
    void TearDown() override {
        frame->CloseAllPopups();
        Pump();
        app.Exit();
        ForgetInfoFramePlaces();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
    }

    // The first type that a holder of the case's kind holds, and another type after it.
    std::pair<int, int> HeldAndOther(const RemovalCase& c) {
        const TypeHolders held = CollectTypeHolders(*doc);
        // The loop stops one short of the end so that i + 1 is a valid type. With five types,
        // indices 0 to 3 are tried, and a held type at index 4 is not chosen.
        for (int i = 0; i + 1 < c.count(*doc); ++i)
            if (held.HoldersOf(c.at(*doc, i)).contains(c.heldBy)) return {i, i + 1};
        // No type fits. Both tests stop on this through ASSERT_GE(index, 0) before they use either
        // index.
        return {-1, -1};
    }
    // Lists the types in row order, so comparing two results checks the order of the rows as well
    // as their content. A closed overview gives an empty list.
    std::vector<CObject*> OverviewRows(const RemovalCase& c) {
        std::vector<CObject*> rows;
        if (auto* view = Pane<COverviewListView>(frame->*c.overview))
            for (int row = 0; row < view->GetList().GetItemCount(); ++row)
                rows.push_back(c.rowType(view, row));
        return rows;
    }

    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

TEST_F(TypeRemovalWindowsTest, TheDeletedTypesWindowsCloseAndItsOverviewRowGoes) {
    for (const RemovalCase& c : RemovalCases()) {
        SCOPED_TRACE(c.name);
        const auto [index, other] = HeldAndOther(c);
        ASSERT_GE(index, 0);
        CObject* type = c.at(*doc, index);
        // The overview is opened before the sheets and stays open during the deletion, because the
        // test checks that a window already on screen drops the row.
        Command(c.overviewCommand);
        for (const auto& [slot, open] : c.sheets) {
            open(*frame, type);
            Pump();
            ASSERT_NE(frame->*slot, nullptr);
        }
        std::vector<CObject*> rows = OverviewRows(c);
        // The erase does two jobs: its result proves that the type had exactly one row, and what
        // remains in rows is the list expected after the deletion.
        ASSERT_EQ(std::erase(rows, type), 1U);
        const int count = c.count(*doc);

        ASSERT_TRUE(c.remove(*doc, index));
        // Window messages sent through the queue are handled here, so the slots are read once the
        // frame has settled.
        Pump();
        EXPECT_EQ(c.count(*doc), count - 1);
        for (const auto& [slot, open] : c.sheets)
            EXPECT_EQ(frame->*slot, nullptr);
        ASSERT_NE(frame->*c.overview, nullptr);
        EXPECT_EQ(OverviewRows(c), rows);
        // From the deletion on, the test uses type just as an address to search for and does not
        // read through it.
        EXPECT_EQ(CollectTypeHolders(*doc).HoldersOf(type), std::set<std::string>{});
        // Clears the overview and any sheet left open, so the next case starts with no windows
        // from this one.
        frame->CloseAllPopups();
        Pump();
    }
}

TEST_F(TypeRemovalWindowsTest, AnotherTypesWindowsStayOpen) {
    for (const RemovalCase& c : RemovalCases()) {
        SCOPED_TRACE(c.name);
        const auto [index, other] = HeldAndOther(c);
        ASSERT_GE(index, 0);
        // Taken as an object before the deletion, because the index of this type shifts when the
        // one before it goes.
        CObject* kept = c.at(*doc, other);
        for (const auto& [slot, open] : c.sheets)
            open(*frame, kept);
        Pump();
        // Remembers the window objects themselves. A window closed and opened again for the same
        // type could be a different object, which a plain check for null would miss.
        std::vector<CFrameWnd*> frames;
        for (const auto& [slot, open] : c.sheets)
            frames.push_back(frame->*slot);

        ASSERT_TRUE(c.remove(*doc, index));
        Pump();
        for (size_t i = 0; i < c.sheets.size(); ++i) {
            // Without this check, a window that never opened would pass the next comparison as
            // null against null.
            EXPECT_NE(frames[i], nullptr);
            EXPECT_EQ(frame->*c.sheets[i].first, frames[i]) << i;
        }
        // The array closes the gap: if types 3 and 4 were chosen, the kept one moves from 4 to 3,
        // the index just deleted.
        EXPECT_EQ(c.at(*doc, index), kept);
        frame->CloseAllPopups();
        Pump();
    }
}

} // namespace type_removal_windows_test
