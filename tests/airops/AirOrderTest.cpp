// The order of a base's aircraft types: the rows move one step at a time and never past the used
// rows; the dialog moves the cursor with the type it moved, shows blank buttons on empty rows, and
// gives the base the new order only on OK. The picture is a coded one, so a pixel of the dialog
// tells which face is drawn there.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "airops/AirOrderDlg.h"
#include "airops/AirOrderLayout.h"
#include "airops/AirOrderRules.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "platform/Cursor.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"

namespace {

// Four types A-D at a base, with their counts as (not moved, moved).
class AirOrderRulesTest : public ::testing::Test {
protected:
    // The kind and the maintenance points are what the text test reads back: type 1 has kind 6,
    // shown there as 艦上爆撃機, and 3 + 1 = 4 points.
    void SetUp() override {
        const char* names[] = {"零戦", "九七艦攻", "九九艦爆", "一式陸攻"};
        const int kinds[] = {0, 6, 6, 5};
        for (int i = 0; i < 4; ++i) {
            auto type = std::make_unique<CAir>();
            type->m_strName = names[i];
            type->m_nKind = kinds[i];
            type->m_nMaintenancePoints = 3 + i;
            types.push_back(std::move(type));
        }
    }
    // On an empty base, types stationed in rising order from 0 land in slots 0, 1, 2 and so on, so
    // a type's index is also the row it starts in. A failed ASSERT leaves just this helper; the
    // calling test runs on.
    void Station(int type, int notMoved, int moved) {
        const int slot = base.m_AirList.FindOrAddSlot(types[static_cast<size_t>(type)].get());
        ASSERT_GE(slot, 0);
        base.m_AirList.AddCount(slot, CAirList::kNotMoved, notMoved);
        base.m_AirList.AddCount(slot, CAirList::kMoved, moved);
    }
    // The types' indices in slot order, -1 for an empty slot, up to the last used one.
    static std::vector<int> Order(const CAirList& list, const std::vector<std::unique_ptr<CAir>>& all) {
        std::vector<int> order;
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            int found = -1;
            for (size_t i = 0; i < all.size(); ++i)
                if (list.GetAir(slot) == all[i].get()) found = static_cast<int>(i);
            order.push_back(found);
        }
        // Gaps before the last used slot stay as -1 while the empty tail is cut, so {0, -1, 2, -1,
        // -1} becomes {0, -1, 2}. The expected lists then need not know how many slots there are.
        while (!order.empty() && order.back() < 0)
            order.pop_back();
        return order;
    }

    // Owns the types; the base's list and the rules refer to them by plain pointer. Members are
    // destroyed in reverse order, so base goes before the types it points to.
    std::vector<std::unique_ptr<CAir>> types;
    CBase base;
};

// With one type, row 0 is both the top row and the last used one, so each direction is refused for
// its own reason. A refused move returns false and leaves the list as it was.
TEST_F(AirOrderRulesTest, ASingleTypeCannotMove) {
    Station(0, 12, 3);
    CAirOrderRules order;
    order.TakeFrom(base);
    EXPECT_FALSE(order.CanMoveUp(0));
    EXPECT_FALSE(order.CanMoveDown(0));
    EXPECT_FALSE(order.MoveUp(0));
    EXPECT_FALSE(order.MoveDown(0));
    EXPECT_FALSE(order.MoveDown(1)) << "an empty row has no buttons";
    EXPECT_EQ(Order(order.GetList(), types), (std::vector<int>{0}));
}

// A move swaps a row with its neighbour, so the argument has to follow the type: {0,1,2,3} becomes
// {0,1,3,2} by MoveUp(3), {0,3,1,2} by MoveUp(2) and {3,0,1,2} by MoveUp(1). Type 3 was stationed
// with 13 and 3 aircraft, which are then found in slot 0.
TEST_F(AirOrderRulesTest, ATypeMovedUpThreeTimesFromRowThreeLeadsTheListWithItsCounts) {
    for (int i = 0; i < 4; ++i)
        Station(i, 10 + i, i);
    CAirOrderRules order;
    order.TakeFrom(base);
    EXPECT_TRUE(order.MoveUp(3));
    EXPECT_EQ(Order(order.GetList(), types), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_TRUE(order.MoveUp(2));
    EXPECT_TRUE(order.MoveUp(1));
    EXPECT_EQ(Order(order.GetList(), types), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_FALSE(order.MoveUp(0)) << "row 0 is the top";
    EXPECT_EQ(order.GetList().GetCount(0, CAirList::kNotMoved), 13);
    EXPECT_EQ(order.GetList().GetCount(0, CAirList::kMoved), 3);
    EXPECT_EQ(Order(base.m_AirList, types), (std::vector<int>{0, 1, 2, 3})) << "the base waits for OK";
    // Up to here the moves changed the copy made by TakeFrom. After GiveTo, type 2 with its 12
    // aircraft has been pushed down to slot 3.
    order.GiveTo(base);
    EXPECT_EQ(Order(base.m_AirList, types), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(base.m_AirList.GetCount(3, CAirList::kNotMoved), 12);
}

TEST_F(AirOrderRulesTest, DownStopsAtTheLastUsedRow) {
    for (int i = 0; i < 3; ++i)
        Station(i, 1, 0);
    CAirOrderRules order;
    order.TakeFrom(base);
    // Rows 0 to 2 are used. Row 3 is the first empty one, and -1 and 9 lie outside the used rows
    // on either side; these three must be answered with false, not treated as rows to move.
    const struct {
        int row;
        bool up;
        bool down;
    } cases[] = {{0, false, true},  {1, true, true},    {2, true, false},
                 {3, false, false}, {-1, false, false}, {9, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(order.CanMoveUp(c.row), c.up) << "row " << c.row;
        EXPECT_EQ(order.CanMoveDown(c.row), c.down) << "row " << c.row;
    }
    // The same type goes down twice: {0,1,2}, then {1,0,2}, then {1,2,0}.
    EXPECT_TRUE(order.MoveDown(0));
    EXPECT_TRUE(order.MoveDown(1));
    EXPECT_EQ(Order(order.GetList(), types), (std::vector<int>{1, 2, 0}));
}

// A type that left the base leaves its slot empty between the others: the type below may move up
// into it, and the buttons follow the types, not the rows they started in.
TEST_F(AirOrderRulesTest, AnEmptySlotBetweenTypesTakesTheTypeBelowIt) {
    for (int i = 0; i < 3; ++i)
        Station(i, 1, 0);
    // The slots are now {0, -1, 2}. Row 0 cannot go down because the row below it holds no type,
    // and row 2 cannot because nothing is used after it.
    base.m_AirList.RemoveType(types[1].get());
    CAirOrderRules order;
    order.TakeFrom(base);
    EXPECT_FALSE(order.HasType(1));
    EXPECT_FALSE(order.CanMoveDown(0)) << "the used rows end at the gap";
    EXPECT_FALSE(order.CanMoveDown(2));
    // The swap is with the gap itself: {0, -1, 2} becomes {0, 2, -1}, which Order shows as {0, 2}.
    // The next move is then an ordinary one between two types.
    EXPECT_TRUE(order.MoveUp(2));
    EXPECT_EQ(Order(order.GetList(), types), (std::vector<int>{0, 2}));
    EXPECT_TRUE(order.HasType(1));
    EXPECT_FALSE(order.HasType(2)) << "the row it left has no buttons now";
    EXPECT_TRUE(order.MoveUp(1));
    EXPECT_EQ(Order(order.GetList(), types), (std::vector<int>{2, 0}));
}

// Type 1 is the sole type stationed, so it takes row 0 although its index is 1. Row 1 is therefore
// empty and gives blank texts instead of zeros.
TEST_F(AirOrderRulesTest, RowsAndMaintenanceTextsComeFromTheBase) {
    Station(1, 27, 5);
    CCorps engineers;
    engineers.m_nKind = kCorpsKindEngineer;
    CCorps maintenance;
    maintenance.m_nKind = kCorpsKindMaintenance;
    // The nine engineers are there to be left out. If they counted as maintenance units, the first
    // text would be 12 instead of 3 and the points 140 instead of 50.
    base.m_CorpsList.AddCount(base.m_CorpsList.FindOrAdd(&engineers), CCorpsList::kNotMoved, 9);
    const int slot = base.m_CorpsList.FindOrAdd(&maintenance);
    base.m_CorpsList.AddCount(slot, CCorpsList::kNotMoved, 3);
    base.m_CorpsList.AddCount(slot, CCorpsList::kMoved, 2);
    CAirOrderRules order;
    order.TakeFrom(base);
    const CAirOrderRules::RowTexts row = order.GetRowTexts(0);
    EXPECT_EQ(row[AirOrderLayout::kColumnName], "九七艦攻");
    EXPECT_EQ(row[AirOrderLayout::kColumnKind], "艦上爆撃機");
    EXPECT_EQ(row[AirOrderLayout::kColumnNotMoved], "27");
    EXPECT_EQ(row[AirOrderLayout::kColumnMoved], "5");
    EXPECT_EQ(row[AirOrderLayout::kColumnMaintenance], "4");
    for (const CString& text : order.GetRowTexts(1))
        EXPECT_EQ(text, "") << "an empty row";
    // 3 + 2 units, 10 points each.
    const CAirOrderRules::MaintenanceTexts units = order.GetMaintenanceTexts();
    EXPECT_EQ(units[0], "3");
    EXPECT_EQ(units[1], "2");
    EXPECT_EQ(units[2], "50");

    // The same rules object is filled a second time: TakeFrom has to replace the former base's
    // figures, so 50 points become 0 and nothing is left of the five units.
    CBase bare;
    order.TakeFrom(bare);
    EXPECT_EQ(order.GetMaintenanceTexts()[2], "0") << "no maintenance units";
    EXPECT_EQ(order.GetMaintenanceUnits(CAirList::kNotMoved), 0);
}

// ---- the dialog in the headless program

class AirOrderDlgTest : public ModalDialogTest {
protected:
    // The picture and the music file are written before the program starts, and the base and types
    // go into the document after it. The fixture keeps plain pointers to them for the checks and
    // does not delete them itself.
    void SetUp() override {
        WriteCodedPicture(AirOrderLayout::kPicture, AirOrderLayout::kPictureSize);
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        base = new CBase;
        base->m_strName = "ﾗﾊﾞｳﾙ";
        doc->m_BaseArray.Add(base);
        const char* names[] = {"零戦", "九七艦攻", "九九艦爆", "一式陸攻"};
        for (const char* name : names) {
            auto* type = new CAir;
            type->m_strName = name;
            doc->m_AirArray.Add(type);
            types.push_back(type);
        }
    }
    // A step still pending means that its dialog closed, or did not open, before the step's checks
    // could run; without this check such a test would pass unnoticed. It is asked before Exit,
    // while the program is still up.
    void TearDown() override {
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }
    // The counts differ by type, 5 for type 0 up to 8 for type 3, so a count tells which type it
    // came with. The 0 passed to AddCount picks the not-moved aircraft, which the tests read back
    // through kNotMoved.
    void StationTypes(int count) {
        for (int i = 0; i < count; ++i)
            base->m_AirList.AddCount(base->m_AirList.FindOrAddSlot(types[static_cast<size_t>(i)]), 0, 5 + i);
    }
    // Reads the base and not the dialog, so that a step can show that the two differ until OK.
    std::vector<CAir*> BaseOrder() const {
        std::vector<CAir*> order;
        for (int slot = 0; slot < base->m_AirList.GetTypeCount(); ++slot)
            order.push_back(base->m_AirList.GetAir(slot));
        return order;
    }
    // A click where the cursor is, as the player clicks again without moving: the button goes down
    // there, and comes up where the dialog has put the cursor meanwhile.
    void ClickWhereTheCursorIs() {
        CPoint cursor;
        GetCursorPos(&cursor);
        app.H().ButtonDown(cursor);
        // The position is read again because the press may have moved the cursor. With the first
        // position the release would fall on the row the type has just left.
        GetCursorPos(&cursor);
        app.H().ButtonUp(cursor);
    }
    CPoint ScreenCentre(CWnd& wnd, const CRect& client) { return app.H().ToScreen(&wnd, client.CenterPoint()); }
    // The face picture's colour at the point of a button drawn from face.
    static std::uint32_t FaceColor(const CRect& button, CPoint face, CPoint at) {
        // The offset inside the button is carried over to the face: a point 3 right of and 3 below
        // the button's corner has the colour coded for face.x + 3, face.y + 3.
        return PictureColor(CPoint(face.x + at.x - button.left, face.y + at.y - button.top));
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* base = nullptr;
    std::vector<CAir*> types;
};

// The step is queued before RunForBase, which does not return until the dialog has closed. The
// mouse is moved by the test once, onto row 3; from then on the dialog itself carries the cursor
// to rows 2, 1 and 0.
TEST_F(AirOrderDlgTest, RowThreeMovedUpThreeTimesEndsOnTopWithTheCursorAndOkGivesTheBaseTheOrder) {
    using namespace AirOrderLayout;
    StationTypes(4);
    Step<CAirOrderDlg>([&](CAirOrderDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(WindowText(dlg), "序列変更");
        MoveNow(dlg, UpButton(3).CenterPoint());
        ASSERT_EQ(dlg.GetHoveredUp(), 3);
        const CPoint lit = UpButton(3).CenterPoint();
        EXPECT_EQ(Pixel(dlg, lit), FaceColor(UpButton(3), kUpLitFace, lit)) << "the lit up button";
        // Here row is the row the type arrives in, so the first click, made on row 3, is checked
        // against row 2.
        for (int row = 2; row >= 0; --row) {
            ClickWhereTheCursorIs();
            CPoint cursor;
            GetCursorPos(&cursor);
            EXPECT_EQ(cursor, ScreenCentre(dlg, UpButton(row))) << "the cursor follows the type to row " << row;
            EXPECT_EQ(dlg.GetHoveredUp(), row);
            EXPECT_EQ(dlg.m_order.GetList().GetAir(row), types[3]);
        }
        // Up on row 0 is lit but does nothing.
        ClickWhereTheCursorIs();
        EXPECT_EQ(dlg.m_order.GetList().GetAir(0), types[3]);
        EXPECT_EQ(BaseOrder(), (std::vector<CAir*>{types[0], types[1], types[2], types[3]})) << "not before OK";
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    EXPECT_TRUE(CAirOrderDlg::RunForBase(frame, *base));
    EXPECT_EQ(BaseOrder(), (std::vector<CAir*>{types[3], types[0], types[1], types[2]}));
    EXPECT_EQ(base->m_AirList.GetCount(0, CAirList::kNotMoved), 8) << "the counts moved with the type";
}

// Two clicks bring type 0 from row 0 to row 2: {0,1,2}, {1,0,2}, {1,2,0}. The second one hits the
// down button of row 1 because the cursor went along. Cancel then returns false and the base still
// has {0,1,2}.
TEST_F(AirOrderDlgTest, CancelAfterSeveralMovesKeepsTheBasesOrder) {
    using namespace AirOrderLayout;
    StationTypes(3);
    Step<CAirOrderDlg>([&](CAirOrderDlg& dlg) {
        MoveNow(dlg, DownButton(0).CenterPoint());
        ClickWhereTheCursorIs();
        ClickWhereTheCursorIs();
        EXPECT_EQ(dlg.m_order.GetList().GetAir(2), types[0]);
        EXPECT_EQ(dlg.GetHoveredDown(), 2);
        ClickWhereTheCursorIs();
        EXPECT_EQ(dlg.m_order.GetList().GetAir(2), types[0]) << "down on the last used row does nothing";
        ClickAt(dlg, kCancelButton.CenterPoint());
    });
    EXPECT_FALSE(CAirOrderDlg::RunForBase(frame, *base));
    EXPECT_EQ(BaseOrder(), (std::vector<CAir*>{types[0], types[1], types[2]}));
}

TEST_F(AirOrderDlgTest, WithOneTypeNothingMovesAndEmptyRowsShowBlankButtonsThatCannotBeLit) {
    using namespace AirOrderLayout;
    StationTypes(1);
    NoticeRecorder notices;
    ClearRunStepStandIns();
    Step<CAirOrderDlg>([&](CAirOrderDlg& dlg) {
        // The aircraft's data sheet is not there yet: its stand-in runs and the dialog stays.
        ClickNow(dlg, DataButton(0).CenterPoint());
        EXPECT_EQ(GetRunStepStandIns(), std::vector<StepStandIn>{StepStandIn::ScreenWithoutView});
        ClickNow(dlg, UpButton(0).CenterPoint());
        ClickNow(dlg, DownButton(0).CenterPoint());
        EXPECT_EQ(dlg.GetHoveredDown(), 0) << "lit, though it cannot move";
        EXPECT_EQ(dlg.m_order.GetList().GetAir(0), types[0]);
        const struct {
            CRect button;
            CPoint blank;
        } cells[] = {{UpButton(1), kUpBlankFace}, {DownButton(4), kDownBlankFace}, {DataButton(8), kDataBlankFace}};
        // Each blank cell is hovered in turn, and -1 from all three getters means that no button
        // is lit. The first move also has to put out the down button of row 0, left lit by the
        // clicks above.
        for (const auto& c : cells) {
            MoveNow(dlg, c.button.CenterPoint());
            EXPECT_EQ(dlg.GetHoveredUp(), -1);
            EXPECT_EQ(dlg.GetHoveredDown(), -1);
            EXPECT_EQ(dlg.GetHoveredData(), -1);
            const CPoint inside(c.button.left + 3, c.button.top + 3);
            EXPECT_EQ(Pixel(dlg, inside), FaceColor(c.button, c.blank, inside)) << "a blank button";
        }
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    EXPECT_TRUE(CAirOrderDlg::RunForBase(frame, *base));
    EXPECT_EQ(BaseOrder(), std::vector<CAir*>{types[0]});
}

TEST_F(AirOrderDlgTest, TheStepOfThePanelOpensTheDialogOnTheBaseThroughTheInstalledRunner) {
    using namespace AirOrderLayout;
    StationTypes(2);
    // The runner is a static of the frame class and would outlast this test, so the former one is
    // kept and put back afterwards.
    const BaseDialogRunner saved = CMainFrame::s_parts.airOrderDlg;
    CMainFrame::s_parts.airOrderDlg = &CAirOrderDlg::RunForBase;
    Step<CAirOrderDlg>([&](CAirOrderDlg& dlg) {
        MoveNow(dlg, UpButton(1).CenterPoint());
        ClickWhereTheCursorIs();
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    // SendMessage returns after the message has been handled, so the dialog has run and closed
    // when the order is checked. The cast to CBasePoint comes first because reinterpret_cast to
    // LPARAM keeps the address as it is and makes no base-class conversion.
    frame->SendMessage(GetTriggerMessage(), static_cast<WPARAM>(TurnStep::PanelOrderChange),
                       reinterpret_cast<LPARAM>(static_cast<CBasePoint*>(base)));
    CMainFrame::s_parts.airOrderDlg = saved;
    EXPECT_EQ(BaseOrder(), (std::vector<CAir*>{types[1], types[0]}));
}

} // namespace
