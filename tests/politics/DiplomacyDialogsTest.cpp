// The diplomacy screen's two dialogs on the program started headless, with pictures whose every
// pixel tells where in the picture it came from: the command menu of a country (its rows, the
// disabled and lit cells, a refused row that only tells its reason, the place under its button)
// and the peace terms (the first option chosen at the start, the green box of the selected one,
// decide and cancel); both close on a right click only with the check flag RIGHTCLICK.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "platform/WindowDefs.h"
#include "politics/DiplomacyCommandDlg.h"
#include "politics/DiplomacyDialogLayout.h"
#include "politics/PeaceTalkDlg.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ModalStep.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"

namespace {

constexpr std::uint32_t kDiplomacySelectedBox = 0x00FF00;
constexpr std::uint32_t kDiplomacyUnselectedBox = 0x000000;

// Never pure green or black, the selection boxes' colours.
std::uint32_t DiplomacyPictureColor(CPoint at) {
    return (static_cast<std::uint32_t>(at.x) << 12) | (static_cast<std::uint32_t>(at.y) + 1);
}

class DiplomacyDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int mode = 0; mode < DiplomacyCommandLayout::kModeCount; ++mode) {
            const CSize size = DiplomacyCommandLayout::PictureSize(mode);
            app.folder.WriteFile(DiplomacyCommandLayout::kPictures[static_cast<size_t>(mode)],
                                 MakeBmp24(size.cx, size.cy,
                                           [](int x, int y) { return DiplomacyPictureColor(CPoint(x, y)); }));
        }
        for (int mode : PeaceTalkLayout::kModes) {
            const CSize size = PeaceTalkLayout::PictureSize(mode);
            app.folder.WriteFile(PeaceTalkLayout::PictureOf(mode),
                                 MakeBmp24(size.cx, size.cy,
                                           [](int x, int y) { return DiplomacyPictureColor(CPoint(x, y)); }));
        }
        ASSERT_TRUE(app.Start());
    }
    void TearDown() override { CheckFlags[RIGHTCLICK] = 0; }

    template <class TDialog> int Run(TDialog& dlg, const std::vector<std::function<void(TDialog&)>>& steps) {
        for (const auto& step : steps)
            AddModalStep<TDialog>(app.H(), step);
        const int answer = static_cast<int>(dlg.DoModal());
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        return answer;
    }

    CPoint Screen(CWnd& dlg, CPoint client) {
        dlg.ClientToScreen(&client);
        return client;
    }
    void MoveTo(CWnd& dlg, CPoint client) { app.H().Backend().InjectMouseMove(Screen(dlg, client)); }
    void ClickAt(CWnd& dlg, CPoint client, int button = 0) {
        ClickScreenPoint(app.H().Backend(), Screen(dlg, client), button);
    }
    // The pixel the dialog shows at a point of a rectangle, and where in the picture it should come from.
    std::uint32_t Shown(CWnd& dlg, CPoint client) { return app.H().ClientPixel(&dlg, client); }

    AppStart app;
};

// The Thai menu: six rows under the button; a row with reason 255 is drawn from the disabled
// column, a click on it tells "同盟コマンドは使用ずみです" and the menu stays open; an allowed row
// lights from the lit column and a click on it chooses it.
TEST_F(DiplomacyDialogsTest, TheThaiMenuHasSixRowsAndARefusedRowOnlyTellsItsReason) {
    using namespace DiplomacyCommandLayout;
    NoticeRecorder notices;
    CDiplomacyCommandDlg menu(app.Frame());
    menu.m_nMode = 6;
    menu.m_rcAnchor = CRect(300, 200, 392, 225);
    menu.m_aReason = {252, 0, 252, 250, 255, 0};
    const CPoint inRow(40, 12);
    const int answer = Run<CDiplomacyCommandDlg>(menu, {
        [&](CDiplomacyCommandDlg& dlg) {
            EXPECT_EQ(dlg.GetRowCount(), 6);
            CRect client;
            dlg.GetClientRect(&client);
            EXPECT_EQ(client.Size(), CSize(98, 150));
            CRect window;
            dlg.GetWindowRect(&window);
            EXPECT_EQ(window.top, 225) << "hung from the button's bottom";
            EXPECT_EQ(window.left + window.Width() / 2, 346) << "centred under the button";
            const CPoint refused = RowRect(4).TopLeft() + inRow;
            EXPECT_EQ(Shown(dlg, refused), DiplomacyPictureColor(RowCell(4, kDisabledColumn) + inRow));
            const CPoint allowed = RowRect(1).TopLeft() + inRow;
            EXPECT_EQ(Shown(dlg, allowed), DiplomacyPictureColor(RowCell(1, kNormalColumn) + inRow));
            ClickAt(dlg, refused);
        },
        [&](CDiplomacyCommandDlg& dlg) {
            ASSERT_EQ(notices.Count(), 1u) << "the reason, and the menu still open";
            EXPECT_EQ(notices.Notices()[0].text, CString("同盟コマンドは使用ずみです"));
            EXPECT_EQ(Shown(dlg, RowRect(4).TopLeft() + inRow),
                      DiplomacyPictureColor(RowCell(4, kDisabledLitColumn) + inRow));
            MoveTo(dlg, RowRect(1).TopLeft() + inRow);
        },
        [&](CDiplomacyCommandDlg& dlg) {
            EXPECT_EQ(dlg.m_nRow, 1);
            EXPECT_EQ(Shown(dlg, RowRect(1).TopLeft() + inRow), DiplomacyPictureColor(RowCell(1, kLitColumn) + inRow));
            EXPECT_EQ(Shown(dlg, RowRect(4).TopLeft() + inRow),
                      DiplomacyPictureColor(RowCell(4, kDisabledColumn) + inRow));
            ClickAt(dlg, RowRect(1).TopLeft() + inRow);
        },
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(menu.m_nRow, 1);
}

// Decide without touching the options: the mildest terms, 0 for a country and 1 for the United
// States, whose dialog is taller and has six options.
TEST_F(DiplomacyDialogsTest, DecideWithoutTouchingGivesTheFirstTerms) {
    const struct {
        int mode;
        int options;
        CSize client;
        int terms;
    } cases[] = {{3, 4, {641, 138}, 0}, {1, 4, {641, 138}, 0}, {7, 4, {641, 138}, 0}, {0, 6, {641, 188}, 1}};
    for (const auto& c : cases) {
        CPeaceTalkDlg talks(app.Frame());
        talks.m_nMode = c.mode;
        talks.m_nResult = -1;
        const int answer = Run<CPeaceTalkDlg>(talks, {
            [&](CPeaceTalkDlg& dlg) {
                EXPECT_EQ(dlg.GetOptionCount(), c.options) << c.mode;
                CRect client;
                dlg.GetClientRect(&client);
                EXPECT_EQ(client.Size(), c.client) << c.mode;
                EXPECT_EQ(Shown(dlg, PeaceTalkLayout::SelectionBox(0).TopLeft()), kDiplomacySelectedBox) << c.mode;
                for (int option = 1; option < c.options; ++option)
                    EXPECT_EQ(Shown(dlg, PeaceTalkLayout::SelectionBox(option).TopLeft()), kDiplomacyUnselectedBox) << option;
                MoveTo(dlg, PeaceTalkLayout::DecideButton(c.mode).CenterPoint());
            },
            [&](CPeaceTalkDlg& dlg) {
                EXPECT_TRUE(dlg.IsDecideLit());
                const CPoint at = PeaceTalkLayout::DecideButton(c.mode).TopLeft() + CSize(5, 5);
                EXPECT_EQ(Shown(dlg, at), DiplomacyPictureColor(PeaceTalkLayout::DecideLitCell(c.mode) + CSize(5, 5)));
                ClickAt(dlg, PeaceTalkLayout::DecideButton(c.mode).CenterPoint());
            },
        });
        EXPECT_EQ(answer, IDOK) << c.mode;
        EXPECT_EQ(talks.m_nResult, c.terms) << c.mode;
    }
}

// A click on a lit option selects it alone; decide gives its terms (plus one for the United
// States); cancel gives IDCANCEL whatever was selected.
TEST_F(DiplomacyDialogsTest, ASelectedOptionGivesItsTermsAndCancelGivesNone) {
    using namespace PeaceTalkLayout;
    CPeaceTalkDlg us(app.Frame());
    us.m_nMode = 0;
    const int accepted = Run<CPeaceTalkDlg>(us, {
        [&](CPeaceTalkDlg& dlg) { MoveTo(dlg, OptionRect(4).CenterPoint()); },
        [&](CPeaceTalkDlg& dlg) {
            EXPECT_TRUE(dlg.IsOptionLit(4));
            const CPoint at = OptionRect(4).TopLeft() + CSize(100, 3);
            EXPECT_EQ(Shown(dlg, at), DiplomacyPictureColor(OptionLitCell(0, 4) + CSize(100, 3)));
            ClickAt(dlg, OptionRect(4).CenterPoint());
        },
        [&](CPeaceTalkDlg& dlg) {
            EXPECT_EQ(dlg.GetSelected(), 4);
            EXPECT_EQ(Shown(dlg, SelectionBox(4).TopLeft()), kDiplomacySelectedBox);
            EXPECT_EQ(Shown(dlg, SelectionBox(0).TopLeft()), kDiplomacyUnselectedBox);
            ClickAt(dlg, DecideButton(0).CenterPoint());
        },
    });
    EXPECT_EQ(accepted, IDOK);
    EXPECT_EQ(us.m_nResult, 5);

    CPeaceTalkDlg soviet(app.Frame());
    soviet.m_nMode = 3;
    const int cancelled = Run<CPeaceTalkDlg>(soviet, {
        [&](CPeaceTalkDlg& dlg) { ClickAt(dlg, OptionRect(2).CenterPoint()); },
        [&](CPeaceTalkDlg& dlg) {
            EXPECT_EQ(dlg.GetSelected(), 2);
            ClickAt(dlg, CancelButton(3).CenterPoint());
        },
    });
    EXPECT_EQ(cancelled, IDCANCEL);
}

// A right click closes either dialog as cancel only while RIGHTCLICK is on.
TEST_F(DiplomacyDialogsTest, ARightClickClosesOnlyWithTheCheckFlag) {
    CDiplomacyCommandDlg menu(app.Frame());
    menu.m_nMode = 0;
    menu.m_aReason = {251, 0, 0};
    const int menuAnswer = Run<CDiplomacyCommandDlg>(menu, {
        [&](CDiplomacyCommandDlg& dlg) { ClickAt(dlg, CPoint(40, 30), 1); },
        [&](CDiplomacyCommandDlg& dlg) {
            EXPECT_TRUE(dlg.IsWindowVisible()) << "RIGHTCLICK off: still open";
            CheckFlags[RIGHTCLICK] = 1;
            ClickAt(dlg, CPoint(40, 30), 1);
        },
    });
    EXPECT_EQ(menuAnswer, IDCANCEL);

    CheckFlags[RIGHTCLICK] = 0;
    CPeaceTalkDlg talks(app.Frame());
    talks.m_nMode = 2;
    const int talksAnswer = Run<CPeaceTalkDlg>(talks, {
        [&](CPeaceTalkDlg& dlg) { ClickAt(dlg, CPoint(300, 120), 1); },
        [&](CPeaceTalkDlg& dlg) {
            EXPECT_TRUE(dlg.IsWindowVisible()) << "RIGHTCLICK off: still open";
            CheckFlags[RIGHTCLICK] = 1;
            ClickAt(dlg, CPoint(300, 120), 1);
        },
    });
    EXPECT_EQ(talksAnswer, IDCANCEL);
}

} // namespace
