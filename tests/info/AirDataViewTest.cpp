// The aircraft data sheet "航空機データ" in the running program: opened on a type of the document,
// stepping through the array with the buttons, the keys and a held button, the type's own picture
// or the one for none, the chart and the buttons' images, what an Allied type hides, and the
// history and position-list buttons.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/AirDataLayout.h"
#include "info/AirDataView.h"
#include "info/AirPositionListView.h"
#include "info/AirSpecView.h"
#include "info/InfoFrame.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/DibOps.h"
#include "platform/FrameWnd.h"
#include "shell/MainFrame.h"
#include "shell/StepStandIns.h"
#include "tests/assets/AssetFiles.h"
#include "tests/shell/AppStart.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace air_data_view_test {

using namespace AirDataLayout;

constexpr std::uint32_t kChartGreen = 0x00FF00;

class AirDataViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (PopupKind kind : {PopupKind::AirData, PopupKind::AirSpec, PopupKind::AirPositionList})
            m_saved.push_back({kind, CPopupFrameKinds::Install(kind, {})});
        InstallInfoFrames();
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        ForgetInfoFramePlaces();
        for (const char* name : {"airback1.bmp", "airbg1.bmp", "air0.bmp", "air1.bmp", "bombmarker.bmp", "airhis.txt"})
            LinkBuilt(name);
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->m_AirArray.GetSize(), 0);
        // A Japanese fighter with its own picture, an American bomber with seven small bombs and
        // a Japanese bomber with five large ones.
        zero = Add(kAirNationNavy, kAirRoleFighter, "零戦");
        zero->m_nPicture = 1;
        zero->m_missions[kMissionBomb1] = {19, kBombSmall, 2, 740};
        b17 = Add(kAirNationUsa, kAirRoleBomber, "Ｂ１７");
        b17->m_missions[kMissionBomb1] = {10, kBombSmall, 7, 1200};
        b17->m_nDefence = 6;
        hiryu = Add(kAirNationArmy, kAirRoleBomber, "飛龍");
        hiryu->m_missions[kMissionBomb1] = {12, kBombLarge, 5, 900};
    }
    void TearDown() override {
        app.Exit();
        ForgetInfoFramePlaces();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
    }
    CAir* Add(int nation, int role, const char* name) {
        auto type = std::make_unique<CAir>();
        type->m_nNationality = nation;
        type->m_nRole = role;
        type->m_strName = name;
        type->m_nDefence = 2;
        CAir* raw = type.get();
        doc->m_AirArray.Add(type.release());
        return raw;
    }
    void LinkBuilt(const char* name) {
        ASSERT_TRUE(std::filesystem::exists(m_builtGame / name)) << (m_builtGame / name) << " was not built";
        ASSERT_TRUE(LinkBuiltFile(m_builtGame / name, app.folder / name));
    }
    CAirDataView* Open(CAir* type) {
        frame->ShowAirData(type);
        Pump();
        return Sheet();
    }
    CAirDataView* Sheet() const {
        CFrameWnd* popup = frame->m_pAirDataFrame;
        return popup ? dynamic_cast<CAirDataView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    static std::uint32_t SheetPixel(const CAirDataView* view, CPoint at) {
        const CPicture24& picture = view->GetSheetPicture();
        const BYTE* pixel = picture.Bits() + GetDibPixelOffset(picture.Header(), at);
        return (static_cast<std::uint32_t>(pixel[2]) << 16) | (static_cast<std::uint32_t>(pixel[1]) << 8) | pixel[0];
    }
    // Every pixel of the picture area, as composed.
    static std::vector<std::uint32_t> PictureArea(const CAirDataView* view) {
        std::vector<std::uint32_t> pixels;
        for (int y = kPictureArea.top; y < kPictureArea.bottom; y += 3)
            for (int x = kPictureArea.left; x < kPictureArea.right; x += 3)
                pixels.push_back(SheetPixel(view, CPoint(x, y)));
        return pixels;
    }
    std::uint32_t Shown(const CAirDataView* view, CPoint at) { return app.H().ClientPixel(view, at); }
    void Pump() { app.H().PumpUntilIdle(); }

    const std::filesystem::path m_builtGame = std::filesystem::absolute(AssetGameDir());
    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CAir* zero = nullptr;
    CAir* b17 = nullptr;
    CAir* hiryu = nullptr;
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

TEST_F(AirDataViewTest, OpensCentredOnTheTypeWithItsFiguresAndReopensOnAnother) {
    CAirDataView* view = Open(hiryu);
    ASSERT_NE(view, nullptr);
    CFrameWnd* popup = frame->m_pAirDataFrame;
    CString title;
    popup->GetWindowText(title);
    EXPECT_EQ(title, CString("航空機データ"));
    EXPECT_EQ(popup->GetStyle() & WS_MAXIMIZEBOX, 0u);
    EXPECT_NE(view->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    CRect placed;
    popup->GetWindowRect(&placed);
    EXPECT_EQ(placed.Size(), CInfoFrame::SheetWindowSize(kSheetSize));
    EXPECT_TRUE(static_cast<CInfoFrame*>(popup)->IsTrackingPlace());
    EXPECT_EQ(view->m_pAir, hiryu);
    EXPECT_EQ(view->GetTexts().name, CString("飛龍"));
    EXPECT_EQ(view->GetTexts().nationality, CString("日本陸軍"));
    EXPECT_EQ(view->GetTexts().count[kMissionBomb1], CString("×5"));

    frame->ShowAirData(b17);
    Pump();
    EXPECT_EQ(frame->m_pAirDataFrame, popup) << "one sheet, handed the next type";
    EXPECT_EQ(view->m_pAir, b17);
    EXPECT_EQ(view->GetTexts().count[kMissionBomb1], CString("×7"));
}

TEST_F(AirDataViewTest, PreviousAndNextWrapAtTheEndsOfTheArray) {
    CAirDataView* view = Open(zero);
    ASSERT_NE(view, nullptr);
    const CPoint previous = kButtonHits[kPrevious].CenterPoint();
    const CPoint next = kButtonHits[kNext].CenterPoint();
    app.H().Click(view, previous);
    EXPECT_EQ(view->m_pAir, hiryu) << "before the first: the last";
    app.H().Click(view, next);
    EXPECT_EQ(view->m_pAir, zero) << "after the last: the first";
    app.H().Click(view, next);
    EXPECT_EQ(view->m_pAir, b17);
    app.H().Click(view, CPoint(kButtonHits[kPrevious].right - 1, kButtonHits[kPrevious].top));
    EXPECT_EQ(view->m_pAir, zero) << "the previous button's last column";
    // The keys: Page Up and Right step on, Page Down and Left back.
    view->SetFocus();
    const struct Key {
        UINT vk;
        CAir* shown;
    } keys[] = {{VK_LEFT, hiryu}, {VK_RIGHT, zero}, {VK_PRIOR, b17}, {VK_NEXT, zero}};
    for (const Key& key : keys) {
        app.H().Key(key.vk);
        EXPECT_EQ(view->m_pAir, key.shown) << key.vk;
    }
}

TEST_F(AirDataViewTest, AHeldButtonRepeatsEveryHalfSecondUntilReleased) {
    CAirDataView* view = Open(zero);
    ASSERT_NE(view, nullptr);
    const CPoint next = app.H().ToScreen(view, kButtonHits[kNext].CenterPoint());
    app.H().MoveMouse(next);
    app.H().ButtonDown(next);
    EXPECT_EQ(view->m_pAir, b17);
    app.H().AdvanceTime(499);
    EXPECT_EQ(view->m_pAir, b17);
    app.H().AdvanceTime(1);
    EXPECT_EQ(view->m_pAir, hiryu);
    app.H().AdvanceTime(500);
    EXPECT_EQ(view->m_pAir, zero);
    app.H().ButtonUp(next);
    EXPECT_EQ(view->GetRepeatTimer(), 0u);
    app.H().AdvanceTime(2000);
    EXPECT_EQ(view->m_pAir, zero) << "released: no more steps";

    // Held, then the pointer leaves the button: the next tick ends the repeat.
    app.H().ButtonDown(next);
    EXPECT_EQ(view->m_pAir, b17);
    app.H().MoveMouse(app.H().ToScreen(view, CPoint(100, 100)));
    app.H().AdvanceTime(500);
    EXPECT_EQ(view->m_pAir, b17);
    EXPECT_EQ(view->GetRepeatTimer(), 0u);
}

TEST_F(AirDataViewTest, ATypeWithoutItsOwnPictureShowsThePictureForNone) {
    CAirDataView* view = Open(zero);
    ASSERT_NE(view, nullptr);
    const std::vector<std::uint32_t> own = PictureArea(view);
    b17->m_nPicture = 0;
    view->SetAir(b17);
    const std::vector<std::uint32_t> none = PictureArea(view);
    hiryu->m_nPicture = 777; // no such file
    view->SetAir(hiryu);
    EXPECT_EQ(PictureArea(view), none);
    EXPECT_NE(own, none) << "the fighter's own picture";
    hiryu->m_nPicture = -1;
    view->SetAir(hiryu);
    EXPECT_EQ(PictureArea(view), none);
}

TEST_F(AirDataViewTest, TheChartIsDrawnInGreenAndAFighterPatchesItsFifthAxis) {
    CAirDataView* view = Open(hiryu);
    ASSERT_NE(view, nullptr);
    const std::array<CPoint, 5> chart = view->GetChartPoints();
    EXPECT_EQ(chart[4], kAxisEnds[4] + CSize(0, -1)) << "five large bombs: the most of the bombers";
    for (const CPoint& point : chart)
        EXPECT_EQ(Shown(view, point), kChartGreen) << testing::PrintToString(point);
    const CPoint inPatch = kFighterPatchAt + CSize(14, 7);
    EXPECT_EQ(Shown(view, inPatch), SheetPixel(view, inPatch)) << "a bomber's own axis name";
    view->SetAir(zero);
    Pump();
    EXPECT_EQ(Shown(view, inPatch), SheetPixel(view, kFighterPatch.TopLeft() + CSize(14, 7)))
        << "a fighter's firepower name from below the sheet";
}

TEST_F(AirDataViewTest, TheHoveredButtonShowsItsImageFromBelowTheSheet) {
    CAirDataView* view = Open(zero);
    ASSERT_NE(view, nullptr);
    const CPoint at = kButtonHits[kNext].TopLeft() + CSize(10, 5);
    const CPoint image = kHoverImages[kNext] + CSize(10, 5);
    ASSERT_NE(SheetPixel(view, at), SheetPixel(view, image)) << "the pictures differ there";
    app.H().MoveMouse(view, kButtonHits[kNext].CenterPoint());
    EXPECT_TRUE(view->IsHovered(kNext));
    EXPECT_EQ(Shown(view, at), SheetPixel(view, image));
    app.H().MoveMouse(view, CPoint(100, 100));
    EXPECT_FALSE(view->IsHovered(kNext));
    EXPECT_EQ(Shown(view, at), SheetPixel(view, at));
}

TEST_F(AirDataViewTest, AnAlliedTypeHidesItsDevelopmentAndItsPlacesUnlessDataFree) {
    ScopedCheckFlag off(CFDATAFREE, 0);
    CAirDataView* view = Open(b17);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTexts().developmentStatus, CString("????????"));
    EXPECT_EQ(view->GetTexts().developmentTime, CString("????????"));
    EXPECT_FALSE(view->IsPositionListEnabled());
    const CPoint at = kButtonFaces[kPositionList].TopLeft() + CSize(20, 8);
    EXPECT_EQ(Shown(view, at), SheetPixel(view, kPositionListDisabledImage + CSize(20, 8)));
    ClearRunStepStandIns();
    app.H().Click(view, kButtonHits[kPositionList].CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pAirPositionListFrame, nullptr) << "the disabled button does nothing";
    EXPECT_TRUE(GetRunStepStandIns().empty());

    // A Japanese type's places are asked for: the list of where the type is opens on it.
    // (Time passes first, or the second click would be a double click.)
    view->SetAir(zero);
    app.H().AdvanceTime(1000);
    EXPECT_TRUE(view->IsPositionListEnabled());
    app.H().Click(view, kButtonHits[kPositionList].CenterPoint());
    app.H().PumpUntilIdle();
    CFrameWnd* places = frame->m_pAirPositionListFrame;
    ASSERT_NE(places, nullptr);
    auto* list = dynamic_cast<CAirPositionListView*>(places->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_pAir, zero);
    EXPECT_TRUE(GetRunStepStandIns().empty());

    ScopedCheckFlag on(CFDATAFREE);
    view->SetAir(b17);
    EXPECT_TRUE(view->IsPositionListEnabled());
    EXPECT_EQ(view->GetTexts().developmentStatus, CString("未開発"));
}

TEST_F(AirDataViewTest, TheHistoryButtonOpensTheTypesHistorySheetAndEscCloses) {
    CAirDataView* view = Open(zero);
    ASSERT_NE(view, nullptr);
    app.H().MoveMouse(view, kButtonHits[kHistory].CenterPoint());
    EXPECT_TRUE(view->IsHovered(kHistory));
    app.H().Click(view, kButtonHits[kHistory].CenterPoint());
    CFrameWnd* spec = frame->m_pAirSpecFrame;
    ASSERT_NE(spec, nullptr);
    auto* history = dynamic_cast<CAirSpecView*>(spec->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->m_pAir, zero);
    EXPECT_FALSE(view->IsHovered(kHistory));

    view->SetFocus();
    app.H().Key(VK_ESCAPE);
    EXPECT_EQ(frame->m_pAirDataFrame, nullptr);
}

TEST_F(AirDataViewTest, TheCloseButtonClosesTheSheet) {
    CAirDataView* view = Open(zero);
    ASSERT_NE(view, nullptr);
    app.H().Click(view, kButtonHits[kClose].CenterPoint());
    EXPECT_EQ(frame->m_pAirDataFrame, nullptr);
}

} // namespace air_data_view_test
