// The weather editor in the program started headless in developer mode: opened from the Debug
// command, a list of the nine weather names centred on each zone of the map and showing its code,
// a choice stored into the document at once, the game's new weather selected when the frame comes
// forward, the map drawn under a red grid (black where no picture is loaded) with black around it,
// and the right click that closes only with the check flag RIGHTCLICK.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "document/TamrelDoc.h"
#include "editors/EditorFrameKinds.h"
#include "editors/WeatherEditFrame.h"
#include "editors/WeatherEditRules.h"
#include "editors/WeatherEditView.h"
#include "model/DibOps.h"
#include "platform/ComboBox.h"
#include "platform/Dib.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

using WeatherRules = CWeatherEditRules;

constexpr std::uint32_t kWeatherTestRed = 0xFF0000u;
constexpr std::uint32_t kWeatherTestBlack = 0x000000u;

class WeatherEditViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = CPopupFrameKinds::Install(PopupKind::WeatherEdit, {});
        InstallEditorView(PopupKind::WeatherEdit, RUNTIME_CLASS(CWeatherEditView), nullptr, nullptr);
    }
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng("WeatherEditView");
        app.Exit();
        CPopupFrameKinds::Install(PopupKind::WeatherEdit, m_previous);
    }
    // The program in developer mode with the weather of a few zones set.
    void Start() {
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        weather = &frame->GetTamrelDoc()->m_Weather;
        for (int zone = 0; zone < kWeatherZoneCount; ++zone)
            weather->m_anCode[zone] = kWeatherFine;
        weather->m_anCode[9] = kWeatherTyphoon;
        weather->m_anCode[20] = kWeatherSnow;
        weather->m_anCode[63] = 12; // no weather of the table
    }

    CWeatherEditView* Open() {
        frame->SendMessage(WM_COMMAND, ID_EDIT_WEATHER, 0);
        app.H().PumpUntilIdle();
        editor = dynamic_cast<CWeatherEditFrame*>(frame->m_pWeatherEditFrame);
        if (!editor) return nullptr;
        editor->MoveWindow(0, 0, 1000, 760);
        app.H().PumpUntilIdle();
        return editor->GetEditView();
    }
    CComboBox* List(int zone) {
        return static_cast<CComboBox*>(editor->GetEditView()->GetDlgItem(static_cast<int>(WeatherRules::ListId(zone))));
    }
    // The list's box in the form's client area.
    CRect ListRect(int zone) {
        CRect box;
        List(zone)->GetWindowRect(&box);
        editor->GetEditView()->ScreenToClient(&box);
        return box;
    }
    // A closed list moves its selection with the arrow keys.
    void ChooseItem(int zone, int item) {
        List(zone)->SetFocus();
        app.H().Key(VK_HOME);
        for (int i = 0; i < item; ++i)
            app.H().Key(VK_DOWN);
    }
    std::uint32_t Shown(CPoint at) { return app.H().ClientPixel(editor->GetEditView(), at); }

    AppStart app;
    CMainFrame* frame = nullptr;
    CWeather* weather = nullptr;
    CWeatherEditFrame* editor = nullptr;

private:
    PopupFrameClasses m_previous;
};

TEST_F(WeatherEditViewTest, EachZonesListIsCentredOnItAndShowsItsCode) {
    Start();
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_WEATHER));
    ASSERT_NE(Open(), nullptr);
    CString title;
    editor->GetWindowText(title);
    EXPECT_EQ(title, CString("天候エディット"));

    EXPECT_EQ(ListRect(9).CenterPoint(), CPoint(150, 93));
    EXPECT_EQ(ListRect(63).CenterPoint(), CPoint(750, 468));
    EXPECT_EQ(ListRect(0).CenterPoint(), CPoint(50, 31));
    EXPECT_EQ(ListRect(9).Size(), ListRect(63).Size()) << "every list keeps its size";

    const char* const names[] = {"晴", "曇", "雨", "豪雨", "雪", "吹雪", "霧", "時化", "台風"};
    for (int zone : {0, 37, 63}) {
        ASSERT_EQ(List(zone)->GetCount(), 9) << zone;
        for (int item = 0; item < 9; ++item) {
            CString text;
            List(zone)->GetLBText(item, text);
            EXPECT_EQ(text, CString(names[item])) << zone << " " << item;
        }
    }
    EXPECT_EQ(List(9)->GetCurSel(), 8);
    EXPECT_EQ(List(20)->GetCurSel(), 4);
    EXPECT_EQ(List(0)->GetCurSel(), 0);
    EXPECT_EQ(List(63)->GetCurSel(), -1) << "code 12 selects nothing";
    EXPECT_EQ(weather->m_anCode[63], 12) << "showing writes nothing";

    // Again: the same frame comes forward.
    frame->SetActiveWindow();
    frame->SendMessage(WM_COMMAND, ID_EDIT_WEATHER, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pWeatherEditFrame, editor);
    EXPECT_EQ(CWnd::GetActiveWindow(), editor);
}

TEST_F(WeatherEditViewTest, AChoiceIsStoredAtOnceAndTheGamesWeatherShowsOnComingBack) {
    Start();
    ASSERT_NE(Open(), nullptr);
    ChooseItem(20, 6);
    EXPECT_EQ(weather->m_anCode[20], kWeatherFog);
    ChooseItem(63, 2);
    EXPECT_EQ(weather->m_anCode[63], kWeatherRain) << "a zone without a code takes one";
    EXPECT_EQ(weather->m_anCode[9], kWeatherTyphoon) << "only the zone chosen in";
    EXPECT_EQ(weather->m_anCode[21], kWeatherFine);

    // The game draws new weather while the editor lies in the background.
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    weather->m_anCode[9] = kWeatherBlizzard;
    weather->m_anCode[20] = 15;
    EXPECT_EQ(List(9)->GetCurSel(), 8) << "not before the frame comes back";
    editor->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(List(9)->GetCurSel(), 5);
    EXPECT_EQ(List(20)->GetCurSel(), -1);
    EXPECT_EQ(List(63)->GetCurSel(), 2);
    EXPECT_EQ(weather->m_anCode[20], 15) << "coming back writes nothing";
}

TEST_F(WeatherEditViewTest, WithoutAMapPictureTheMapIsBlackUnderTheRedGrid) {
    Start();
    ASSERT_FALSE(std::filesystem::exists(app.folder.Path() / std::filesystem::path("GndMap1.bmp")));
    ASSERT_NE(Open(), nullptr);
    // Left of the lists of the first column, and above every list of its row.
    for (int y : {0, 62, 125, 187, 250, 312, 375, 437})
        EXPECT_EQ(Shown(CPoint(15, y)), kWeatherTestRed) << "grid row at " << y;
    for (int x : {0, 100, 200, 300, 400, 500, 600, 700})
        EXPECT_EQ(Shown(CPoint(x, 10)), kWeatherTestRed) << "grid column at " << x;
    for (CPoint at :
         {CPoint(15, 61), CPoint(15, 63), CPoint(99, 10), CPoint(101, 10), CPoint(799, 499), CPoint(15, 499)})
        EXPECT_EQ(Shown(at), kWeatherTestBlack) << at.x << "," << at.y;
    // Beyond the map.
    for (CPoint at : {CPoint(800, 10), CPoint(950, 300), CPoint(15, 500), CPoint(900, 650)})
        EXPECT_EQ(Shown(at), kWeatherTestBlack) << at.x << "," << at.y;

    // The editor works all the same.
    ChooseItem(0, 3);
    EXPECT_EQ(weather->m_anCode[0], kWeatherHeavyRain);
}

TEST_F(WeatherEditViewTest, TheLoadedMapPictureIsDrawnAndNotWipedBeforeARepaint) {
    app.LinkBuiltFiles({"GndMap1.bmp"});
    ASSERT_TRUE(std::filesystem::exists(app.folder.Path() / std::filesystem::path("GndMap1.bmp")))
        << "the built program folder has the main map";
    Start();
    CWeatherEditView* view = Open();
    ASSERT_NE(view, nullptr);
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    frame->GetTamrelDoc()->GetMapImage(&header, &bits);
    ASSERT_NE(header, nullptr);
    const auto picture = [&](CPoint at) {
        const BYTE* pixel = bits + GetDibPixelOffset(header, at);
        return (static_cast<std::uint32_t>(pixel[2]) << 16) | (static_cast<std::uint32_t>(pixel[1]) << 8) | pixel[0];
    };
    int differing = 0;
    for (CPoint at : {CPoint(15, 30), CPoint(130, 20), CPoint(420, 210), CPoint(610, 300), CPoint(799, 499)}) {
        EXPECT_EQ(Shown(at), picture(at)) << at.x << "," << at.y;
        differing += picture(at) != kWeatherTestBlack ? 1 : 0;
    }
    EXPECT_GT(differing, 0) << "the picture shows";
    EXPECT_EQ(Shown(CPoint(15, 125)), kWeatherTestRed) << "the grid over it";

    // The background erase fills only what lies beyond the map.
    {
        CClientDC dc(view);
        dc.FillSolidRect(CRect(0, 0, 1000, 760), RGB(0, 255, 0));
        view->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    }
    EXPECT_EQ(Shown(CPoint(420, 210)), 0x00FF00u) << "the map is left alone";
    EXPECT_EQ(Shown(CPoint(799, 499)), 0x00FF00u);
    EXPECT_EQ(Shown(CPoint(800, 10)), kWeatherTestBlack);
    EXPECT_EQ(Shown(CPoint(15, 500)), kWeatherTestBlack);
    EXPECT_EQ(Shown(CPoint(900, 650)), kWeatherTestBlack);
}

TEST_F(WeatherEditViewTest, ARightClickClosesTheEditorOnlyWithTheCheckFlag) {
    Start();
    ASSERT_NE(Open(), nullptr);
    {
        ScopedCheckFlag off(RIGHTCLICK, 0);
        app.H().RightClick(editor->GetEditView(), CPoint(420, 210));
        app.H().PumpUntilIdle();
        EXPECT_EQ(frame->m_pWeatherEditFrame, editor) << "the flag off: the editor stays";
    }
    ScopedCheckFlag on(RIGHTCLICK);
    app.H().RightClick(editor->GetEditView(), CPoint(420, 210));
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pWeatherEditFrame, nullptr);
}

} // namespace
