// The save-slot screen headless, in the whole program started in a fresh program folder: the
// mode's caption, the opening wipe and NOEFFECT, the slot lines, the empty-slot message, the back
// button, the developer's right click, and a game saved into a slot, loaded back and deleted
// through the screen and its information dialog on real files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/BasePointArray.h"
#include "model/SinarioHeader.h"
#include "platform/Edit.h"
#include "platform/Menu.h"
#include "platform/View.h"
#include "resources/ResourceIds.h"
#include "shell/DataFileLayout.h"
#include "shell/DataFileView.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/MessageDlg.h"
#include "shell/RegisteredMessages.h"
#include "shell/SaveInfoDlg.h"
#include "shell/SaveInfoLayout.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/WipeFrames.h"

namespace data_file_view_test {

using namespace DataFileLayout;

constexpr std::uint32_t kBlackLine = 0x000000;
constexpr std::uint32_t kBlueLine = 0x000060;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A picture whose every pixel tells its position; the pictures differ in the lowest four bits.
std::uint32_t PictureColor(int x, int y, int which) {
    return ((static_cast<std::uint32_t>(x) << 14) | (static_cast<std::uint32_t>(y) << 4) |
            static_cast<std::uint32_t>(which)) &
           0xFFFFFF;
}
constexpr int kScreenPicture = 1;
constexpr int kCaptionPicture = 2;
// The dialog's pictures by mode: 3, 4, 5.
constexpr int kDialogPicture = 3;

// The main map as the frame sees it; it draws nothing.
class CStandInMapView : public CView, public CMapScreenCalls {
    DECLARE_DYNCREATE(CStandInMapView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CStandInMapView, CView)

class DataFileViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.folder.WriteFile(DataFileLayout::kScreenPicture,
                             MakeBmp24(kScreenPictureSize.cx, kScreenPictureSize.cy,
                                       [](int x, int y) { return PictureColor(x, y, kScreenPicture); }));
        app.folder.WriteFile(DataFileLayout::kCaptionPicture,
                             MakeBmp24(kCaptionPictureSize.cx, kCaptionPictureSize.cy,
                                       [](int x, int y) { return PictureColor(x, y, kCaptionPicture); }));
        for (int mode = 0; mode < 3; ++mode)
            app.folder.WriteFile(SaveInfoLayout::kPictures[mode],
                                 MakeBmp24(SaveInfoLayout::kPictureSize.cx, SaveInfoLayout::kPictureSize.cy,
                                           [mode](int x, int y) { return PictureColor(x, y, kDialogPicture + mode); }));
        m_previousDataFile = RegisterScreenView(ScreenKind::DataFile, RUNTIME_CLASS(CDataFileView));
        m_previousMap = RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CStandInMapView));
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        CSinarioHeader& h = doc->m_SinarioHeader;
        h.m_strSinarioName = "南方作戦";
        h.m_strSaveName = "開戦前夜";
        h.m_nFirstTurn = 0;
        h.m_nLastTurn = 47;
        h.m_nTurn = 12;
        h.m_nPhase = TurnPhase::Operation;
        h.m_nCommandsLeft = 17;
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        app.Exit();
        RegisterScreenView(ScreenKind::DataFile, m_previousDataFile);
        RegisterScreenView(ScreenKind::MainMap, m_previousMap);
    }

    CView* OpenMap() {
        frame->SwitchToMainMap();
        app.H().PumpUntilIdle();
        return frame->m_pMainMapView;
    }
    // The screen the command opened, once everything it set going has run.
    CDataFileView* Open(UINT command) {
        frame->SendMessage(WM_COMMAND, command, 0);
        app.H().PumpUntilIdle();
        return dynamic_cast<CDataFileView*>(frame->GetActiveView());
    }
    bool SlotExists(int slot) const {
        return std::filesystem::exists(app.folder / ("kvr" + std::to_string(slot) + ".save"));
    }

    CPoint RowCentre(CDataFileView& view, int row) {
        CRect rect;
        view.GetList().GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    void ClickRow(CDataFileView& view, int row) { app.H().Click(&view.GetList(), RowCentre(view, row)); }
    // How many of the row's pixels have the colour, read from the screen's surface.
    int RowPixels(CDataFileView& view, int row, std::uint32_t color) {
        CRect rect;
        view.GetList().GetItemRect(row, &rect);
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += app.H().ClientPixel(&view.GetList(), CPoint(x, y)) == color;
        return count;
    }
    std::uint32_t Pixel(CWnd* wnd, CPoint client) { return app.H().ClientPixel(wnd, client); }

    // Inside a modal loop: the running information dialog.
    static CSaveInfoDlg* InfoDialog() { return dynamic_cast<CSaveInfoDlg*>(CWnd::GetActiveWindow()); }
    void ClickIn(CWnd* wnd, CPoint client) {
        const CPoint pt = app.H().ToScreen(wnd, client);
        ClickScreenPoint(app.H().Backend(), pt);
    }
    // Answers the next message box with its OK button, keeping its caption and text.
    void AnswerMessageBox(int answer = IDOK) {
        app.H().AddStep([this, answer] {
            auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow());
            ASSERT_NE(box, nullptr) << "no message box is up";
            m_caption = box->m_strCaption;
            m_text = box->m_strText;
            const CRect button = answer == IDNO ? box->GetNoRect() : box->GetOkRect();
            ClickIn(box, button.CenterPoint());
        });
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CString m_caption;
    CString m_text;

private:
    const CRuntimeClass* m_previousDataFile = nullptr;
    const CRuntimeClass* m_previousMap = nullptr;
};

TEST_F(DataFileViewTest, WithNoEffectTheListIsThereAtOnceUnderTheModesCaption) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // Loading and deleting from the title; saving from the map.
    const struct Case {
        UINT command;
        int mode;
        bool fromMap;
    } cases[] = {{ID_DATA_LOAD, 1, false}, {ID_DATA_DELETE, 2, false}, {ID_DATA_SAVE, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        if (c.fromMap) { ASSERT_NE(OpenMap(), nullptr); }
        CDataFileView* view = Open(c.command);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetMode(), c.mode);
        EXPECT_FALSE(view->IsWiping());
        ASSERT_NE(view->GetList().m_hWnd, nullptr);
        EXPECT_EQ(view->GetList().GetCount(), 200);
        EXPECT_EQ(view->GetList().GetCurSel(), 0);
        EXPECT_EQ(CWnd::GetFocus(), &view->GetList());
        CRect list;
        view->GetList().GetWindowRect(&list);
        view->ScreenToClient(&list);
        EXPECT_EQ(list, kListRect) << "the exact rectangle, not whole lines";

        // The caption of the mode, copied corner to corner; the screen picture around it.
        const CRect& source = kCaptionSources[c.mode];
        EXPECT_EQ(Pixel(view, kCaptionRect.TopLeft()), PictureColor(source.left, source.top, kCaptionPicture));
        EXPECT_EQ(Pixel(view, kCaptionRect.BottomRight() - CSize(1, 1)),
                  PictureColor(source.right - 1, source.bottom - 1, kCaptionPicture));
        EXPECT_EQ(Pixel(view, CPoint(kCaptionRect.right, kCaptionRect.top)),
                  PictureColor(kCaptionRect.right, kCaptionRect.top, kScreenPicture));
        EXPECT_EQ(Pixel(view, CPoint(600, 470)), PictureColor(600, 470, kScreenPicture));
        // Empty slots: black and dark blue lines in turn.
        EXPECT_EQ(Pixel(&view->GetList(), RowCentre(*view, 4)), kBlackLine);
        EXPECT_EQ(Pixel(&view->GetList(), RowCentre(*view, 5)), kBlueLine);
        frame->ReturnFromDataScreen(2);
        EXPECT_EQ(frame->m_pDataFileView, nullptr);
    }
}

TEST_F(DataFileViewTest, TheScreenSlidesInFromTheTopAndOnlyThenListsTheSlots) {
    ScopedCheckFlag effects(NOEFFECT, 0);
    ScopedCheckFlag rightClick(RIGHTCLICK);
    const CPoint high(400, 195);
    const CPoint low(400, 300);
    const CPoint bottom(400, 510);
    CView* title = frame->GetActiveView();
    const std::uint32_t titleLow = Pixel(title, low);
    const std::uint32_t titleBottom = Pixel(title, bottom);
    ASSERT_NE(titleLow, PictureColor(low.x, low.y, kScreenPicture));

    CDataFileView* view = Open(ID_DATA_LOAD);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsWiping());
    EXPECT_EQ(view->GetList().m_hWnd, nullptr);
    EXPECT_EQ(Pixel(view, low), titleLow) << "nothing shown yet";

    // Ten pixels every 10 ms.
    app.H().AdvanceTime(200);
    EXPECT_EQ(Pixel(view, high), PictureColor(high.x, high.y, kScreenPicture));
    EXPECT_EQ(Pixel(view, low), titleLow);
    // Ticks of another timer move nothing.
    for (int i = 0; i < 12; ++i)
        view->PostMessage(GetTriggerMessage(), kTriggerAnimationTick, 0x7FFF0 + i);
    app.H().PumpUntilIdle();
    EXPECT_EQ(Pixel(view, low), titleLow);
    // A right click while it slides is ignored, even the developer's.
    const int starved = app.H().StarvedCount();
    app.H().RightClick(view, CPoint(600, 150));
    EXPECT_EQ(app.H().StarvedCount(), starved) << "no question was asked";

    app.H().AdvanceTime(310);
    EXPECT_TRUE(view->IsWiping()) << "510 pixels of 519 shown";
    EXPECT_EQ(Pixel(view, bottom), titleBottom);
    app.H().AdvanceTime(10);
    EXPECT_FALSE(view->IsWiping());
    EXPECT_EQ(Pixel(view, bottom), PictureColor(bottom.x, bottom.y, kScreenPicture));
    ASSERT_NE(view->GetList().m_hWnd, nullptr);
    EXPECT_EQ(view->GetList().GetCount(), 200);
    EXPECT_EQ(Pixel(&view->GetList(), RowCentre(*view, 1)), kBlueLine);

    // Now the developer's right click asks whether the game ends.
    AnswerMessageBox(IDNO);
    app.H().RightClick(view, CPoint(600, 150));
    EXPECT_EQ(m_caption, "終了");
    EXPECT_EQ(frame->GetActiveView(), view);
}

TEST_F(DataFileViewTest, AnEmptySlotHasNoDataToLoadOrDelete) {
    ScopedCheckFlag noEffect(NOEFFECT);
    // A click on the line, or Enter on the line under the pointer.
    const struct Case {
        UINT command;
        const char* caption;
        bool enter;
    } cases[] = {{ID_DATA_LOAD, "データロード", false}, {ID_DATA_DELETE, "データ削除", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CDataFileView* view = Open(c.command);
        ASSERT_NE(view, nullptr);
        m_caption.Empty();
        AnswerMessageBox();
        if (c.enter) {
            app.H().MoveMouse(&view->GetList(), RowCentre(*view, 5));
            ASSERT_EQ(view->GetList().GetCurSel(), 5);
            app.H().Key(VK_RETURN);
        } else {
            ClickRow(*view, 5);
        }
        EXPECT_EQ(m_caption, c.caption);
        EXPECT_EQ(m_text, "データがありません");
        EXPECT_EQ(frame->GetActiveView(), view) << "the screen stays";
        EXPECT_EQ(RowPixels(*view, 5, kWhite), 0);
        frame->ReturnFromDataScreen(2);
    }
    EXPECT_FALSE(SlotExists(5));
}

TEST_F(DataFileViewTest, AGameIsSavedLoadedBackAndDeletedThroughTheScreen) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CView* map = OpenMap();
    ASSERT_NE(map, nullptr);

    // Save into the empty slot 3: the dialog shows the running game and edits its comment.
    CDataFileView* view = Open(ID_DATA_SAVE);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame->m_pMainMapView, map) << "the map waits, hidden";
    app.H().AddStep([&] {
        CSaveInfoDlg* dlg = InfoDialog();
        ASSERT_NE(dlg, nullptr);
        CString title;
        dlg->GetWindowText(title);
        EXPECT_EQ(title, CString("データセーブ")) << "titled by what it does";
        const SaveInfoTexts& texts = dlg->GetTexts();
        EXPECT_EQ(texts.comment, "開戦前夜");
        EXPECT_EQ(texts.scenario, "南方作戦");
        EXPECT_EQ(texts.startDate, "1941年12月第1ターン");
        EXPECT_EQ(texts.endDate, "1942年4月第8ターン");
        EXPECT_EQ(texts.currentDate, "1942年1月第3ターン");
        EXPECT_EQ(texts.phase, "作戦フェイズ");
        CRect client;
        dlg->GetClientRect(&client);
        EXPECT_EQ(client.Size(), SaveInfoLayout::kClientSize);
        auto* edit = static_cast<CEdit*>(dlg->GetDlgItem(IDC_SAVE_INFO_COMMENT));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(CWnd::GetFocus(), edit);
        CRect field;
        edit->GetWindowRect(&field);
        dlg->ScreenToClient(&field);
        EXPECT_EQ(field, CRect(108, 16, 362, 33)) << "one pixel inside the comment's line";
        CString text;
        edit->GetWindowText(text);
        EXPECT_EQ(text, "開戦前夜");
        edit->SetSel(0, -1);
        app.H().Backend().InjectText("比島攻略");
    });
    app.H().AddStep([&] { ClickIn(InfoDialog(), SaveInfoLayout::kConfirmButton.CenterPoint()); });
    ClickRow(*view, 3);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u);
    EXPECT_TRUE(SlotExists(3));
    EXPECT_EQ(doc->m_SinarioHeader.m_strSaveName, "比島攻略");
    EXPECT_EQ(frame->GetActiveView(), map) << "back on the map after the save";
    EXPECT_EQ(frame->m_pDataFileView, nullptr);
    // Nothing else confirms the save: the next save screen lists it at once.
    view = Open(ID_DATA_SAVE);
    ASSERT_NE(view, nullptr);
    EXPECT_GT(RowPixels(*view, 3, kWhite), 0) << "the new slot's line shows the save";
    frame->ReturnFromDataScreen(0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->GetActiveView(), map);

    // The game goes on; loading slot 3 brings back the saved turn.
    doc->m_SinarioHeader.m_nTurn = 40;
    doc->m_SinarioHeader.m_strSaveName = "その後";
    view = Open(ID_DATA_LOAD);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Rules().GetSlot(3), nullptr);
    EXPECT_EQ(view->Rules().GetSlot(3)->m_strSaveName, "比島攻略");
    EXPECT_GT(RowPixels(*view, 3, kWhite), 0) << "the line shows the save";
    EXPECT_EQ(RowPixels(*view, 2, kWhite), 0);
    app.H().AddStep([&] {
        CSaveInfoDlg* dlg = InfoDialog();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->GetTexts().comment, "比島攻略");
        EXPECT_EQ(dlg->GetTexts().currentDate, "1942年1月第3ターン");
        EXPECT_EQ(dlg->GetDlgItem(IDC_SAVE_INFO_COMMENT), nullptr) << "only shown when loading";
        CString title;
        dlg->GetWindowText(title);
        EXPECT_EQ(title, CString("データロード"));
        ClickIn(dlg, SaveInfoLayout::kConfirmButton.CenterPoint());
    });
    ClickRow(*view, 3);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u);
    EXPECT_EQ(doc->m_SinarioHeader.m_nTurn, 12);
    EXPECT_EQ(doc->m_SinarioHeader.m_strSaveName, "比島攻略");
    // TurnStep::GameLoaded has laid out a fresh main map in place of every screen.
    EXPECT_EQ(frame->m_pDataFileView, nullptr);
    ASSERT_NE(frame->m_pMainMapView, nullptr);
    EXPECT_EQ(frame->GetActiveView(), frame->m_pMainMapView);

    // Deleting slot 3 leaves its line an empty dark-blue one, and the screen open. The title's menu
    // offers the deletion, and a loaded game has no title left to go back to: the frame opens the
    // screen as the command does.
    frame->SwitchToDataFileView(2);
    app.H().PumpUntilIdle();
    view = dynamic_cast<CDataFileView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetMode(), 2);
    app.H().AddStep([&] {
        CString title;
        InfoDialog()->GetWindowText(title);
        EXPECT_EQ(title, CString("データ削除"));
        ClickIn(InfoDialog(), SaveInfoLayout::kConfirmButton.CenterPoint());
    });
    ClickRow(*view, 3);
    EXPECT_FALSE(SlotExists(3));
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(view->Rules().GetSlot(3), nullptr);
    EXPECT_EQ(RowPixels(*view, 3, kWhite), 0);
    EXPECT_EQ(Pixel(&view->GetList(), RowCentre(*view, 3)), kBlueLine);
    EXPECT_EQ(doc->m_SinarioHeader.m_nTurn, 12);
}

TEST_F(DataFileViewTest, TheInformationDialogsButtonsLightAndCancelChangesNothing) {
    ScopedCheckFlag noEffect(NOEFFECT);
    doc->m_SinarioHeader.m_strSaveName = "古い記録";
    ASSERT_TRUE(doc->SaveSaveSlot(2));
    const std::string before = app.folder.ReadFile("kvr2.save");
    doc->m_SinarioHeader.m_strSaveName = "今の記録";

    ASSERT_NE(OpenMap(), nullptr);
    CDataFileView* view = Open(ID_DATA_SAVE);
    ASSERT_NE(view, nullptr);
    const CPoint cancelInside = SaveInfoLayout::kCancelButton.TopLeft() + CPoint(10, 5);
    const CPoint confirmInside = SaveInfoLayout::kConfirmButton.TopLeft() + CPoint(10, 5);
    const int picture = kDialogPicture + 0;
    app.H().AddStep([&] {
        CSaveInfoDlg* dlg = InfoDialog();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->GetTexts().comment, "古い記録") << "the slot's own comment";
        EXPECT_EQ(Pixel(dlg, confirmInside), PictureColor(confirmInside.x, confirmInside.y, picture));
        app.H().Backend().InjectMouseMove(app.H().ToScreen(dlg, confirmInside));
    });
    app.H().AddStep([&] {
        CSaveInfoDlg* dlg = InfoDialog();
        EXPECT_TRUE(dlg->IsConfirmLit());
        const CPoint face = SaveInfoLayout::kConfirmLitFace + CSize(10, 5);
        EXPECT_EQ(Pixel(dlg, confirmInside), PictureColor(face.x, face.y, picture));
        auto* edit = static_cast<CEdit*>(dlg->GetDlgItem(IDC_SAVE_INFO_COMMENT));
        edit->SetSel(0, -1);
        app.H().Backend().InjectText("書きかけ");
    });
    app.H().AddStep([&] {
        CSaveInfoDlg* dlg = InfoDialog();
        app.H().Backend().InjectMouseMove(app.H().ToScreen(dlg, cancelInside));
    });
    app.H().AddStep([&] {
        CSaveInfoDlg* dlg = InfoDialog();
        EXPECT_FALSE(dlg->IsConfirmLit());
        EXPECT_TRUE(dlg->IsCancelLit());
        const CPoint face = SaveInfoLayout::kCancelLitFace + CSize(10, 5);
        EXPECT_EQ(Pixel(dlg, cancelInside), PictureColor(face.x, face.y, picture));
        EXPECT_EQ(Pixel(dlg, confirmInside), PictureColor(confirmInside.x, confirmInside.y, picture));
        ClickIn(dlg, cancelInside);
    });
    ClickRow(*view, 2);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u);
    EXPECT_EQ(frame->GetActiveView(), view) << "cancelled: the screen stays";
    EXPECT_EQ(view->Rules().GetSlot(2)->m_strSaveName, "古い記録");
    EXPECT_EQ(doc->m_SinarioHeader.m_strSaveName, "今の記録");
    EXPECT_EQ(app.folder.ReadFile("kvr2.save"), before);

    // In load and delete mode the comment is painted in its line, white on black.
    frame->ReturnFromDataScreen(0);
    view = Open(ID_DATA_LOAD);
    ASSERT_NE(view, nullptr);
    app.H().AddStep([&] {
        CSaveInfoDlg* dlg = InfoDialog();
        ASSERT_NE(dlg, nullptr);
        int white = 0;
        const CRect& line = SaveInfoLayout::kComment;
        for (int y = line.top; y < line.bottom; ++y)
            for (int x = line.left; x < line.right; ++x)
                white += Pixel(dlg, CPoint(x, y)) == kWhite;
        EXPECT_GT(white, 20);
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    ClickRow(*view, 2);
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u);
    EXPECT_EQ(doc->m_SinarioHeader.m_strSaveName, "今の記録") << "Esc loads nothing";
}

TEST_F(DataFileViewTest, TheBackButtonLightsUnderThePointerAndReturnsToTheTitle) {
    ScopedCheckFlag noEffect(NOEFFECT);
    CView* title = frame->GetActiveView();
    CDataFileView* view = Open(ID_DATA_LOAD);
    ASSERT_NE(view, nullptr);
    const CPoint inside = kBackButton.TopLeft() + CPoint(20, 8);
    EXPECT_EQ(Pixel(view, inside), PictureColor(inside.x, inside.y, kScreenPicture));
    app.H().MoveMouse(view, inside);
    EXPECT_TRUE(view->IsBackLit());
    const CPoint face = kBackLitFace + CSize(20, 8);
    EXPECT_EQ(Pixel(view, inside), PictureColor(face.x, face.y, kScreenPicture));
    app.H().MoveMouse(view, CPoint(600, 490));
    EXPECT_FALSE(view->IsBackLit());
    EXPECT_EQ(Pixel(view, inside), PictureColor(inside.x, inside.y, kScreenPicture));

    app.H().Click(view, inside);
    EXPECT_EQ(frame->GetActiveView(), title);
    EXPECT_EQ(frame->m_pDataFileView, nullptr);
    EXPECT_EQ(frame->GetMenu()->GetMenuItemCount(), 3) << "the title's menu";
}

TEST_F(DataFileViewTest, EachWipeTickShowsWhatAWholePaintShows) {
    ScopedCheckFlag effects(NOEFFECT, 0);
    CDataFileView* view = Open(ID_DATA_LOAD);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsWiping());
    ExpectWipeShowsWholePaints(app.H(), *view, [&] { return view->IsWiping() != FALSE; });
}

} // namespace data_file_view_test
