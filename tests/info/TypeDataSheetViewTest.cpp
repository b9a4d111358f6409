// The ship-class and land-weapon data sheets in their frames: the picture band with its fallback,
// the armament pips, stepping with the previous and next buttons (the column both land-weapon
// buttons hold steps back; secret types are passed over unless data-free), the repeat while a
// button is held, the history buttons and a sheet whose pictures are missing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/ClassDataLayout.h"
#include "info/ClassDataView.h"
#include "info/ClassSpecView.h"
#include "info/CorpsDataLayout.h"
#include "info/CorpsDataView.h"
#include "info/CorpsPositionListView.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "info/TankSpecView.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/DibOps.h"
#include "platform/FrameWnd.h"
#include "shell/MainFrame.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/ScopedCheckFlag.h"

namespace type_data_sheet_view_test {

// Colours are written 0xRRGGBB, the form SheetPixel returns. The three differ from one another, so
// one probed pixel tells whether the background, the ship or weapon picture, or an unkeyed hole
// ended up on the sheet.
constexpr std::uint32_t kBandSea = 0x102030;
constexpr std::uint32_t kShipGrey = 0x808890;
constexpr std::uint32_t kKey = 0x00FF00;

// Each test runs a whole application in its own folder: it writes the bitmaps it needs there, adds
// types to the document, opens a sheet through the main frame and then reads the view's state or
// its pixels. A bitmap that a test does not write is a missing picture, which is how the fallbacks
// are reached.
class TypeDataSheetViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Install returns the classes registered so far for the kind and leaves it empty. They are
        // kept for TearDown, because the registrations outlive a single test; InstallInfoFrames
        // then registers the real frames before the application starts.
        for (PopupKind kind : {PopupKind::ClassData, PopupKind::CorpsData, PopupKind::ClassSpec, PopupKind::TankSpec,
                               PopupKind::ClassPositionList, PopupKind::CorpsPositionList})
            m_saved.push_back({kind, CPopupFrameKinds::Install(kind, {})});
        InstallInfoFrames();
        // A failed assertion here ends SetUp with frame and doc still null. The test body is then
        // skipped, but TearDown runs all the same and puts the registrations back.
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ForgetInfoFramePlaces();
        ClearRunStepStandIns();
    }
    void TearDown() override {
        // The application ends first, so the saved registrations go back when no frame of this
        // test is in use any more.
        app.Exit();
        ForgetInfoFramePlaces();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
    }

    // The document's array takes the object over through release(); the returned pointer is for
    // setting further fields and comparing, not for deleting. The order of the calls is the order
    // in which the sheet's buttons step.
    CClass* AddClass(const char* name, int nation = 0) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_strName = name;
        shipClass->m_nNationality = nation;
        CClass* raw = shipClass.get();
        doc->m_ClassArray.Add(shipClass.release());
        return raw;
    }
    // Works like AddClass. A nonzero secret makes the buttons pass the type over, and a nation
    // other than the default makes it a foreign one.
    CCorps* AddCorps(const char* name, int secret = 0, int nation = kCorpsNationJapan) {
        auto type = std::make_unique<CCorps>();
        type->m_strName = name;
        type->m_strShortName = name;
        type->m_bSecret = secret;
        type->m_nNationality = nation;
        CCorps* raw = type.get();
        doc->m_CorpsArray.Add(type.release());
        return raw;
    }
    // The view sits in its frame under the first pane's id. The result is null when the frame is
    // not open and also when its view is of another type, so an ASSERT_NE on it covers both.
    template <typename View> View* SheetIn(CFrameWnd* popup) {
        return popup ? dynamic_cast<View*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    // The frame pointer is read anew at each call, so call this after the sheet has been opened.
    CClassDataView* ClassSheet() { return SheetIn<CClassDataView>(frame->m_pClassDataFrame); }
    CCorpsDataView* CorpsSheet() { return SheetIn<CCorpsDataView>(frame->m_pCorpsDataFrame); }
    // Reads the composed picture in memory, not the screen. A 24-bit DIB stores blue, green, red,
    // so the bytes 30 20 10 come back as 0x102030.
    static std::uint32_t SheetPixel(const CPicture24& picture, CPoint at) {
        const BYTE* pixel = picture.Bits() + GetDibPixelOffset(picture.Header(), at);
        return (static_cast<std::uint32_t>(pixel[2]) << 16) | (static_cast<std::uint32_t>(pixel[1]) << 8) | pixel[0];
    }
    // The pointer moves onto the spot before the press, as with a real mouse, and stays there
    // afterwards. The queue is then drained, so a window opened by the click exists on return.
    void Click(CWnd* view, CPoint at) {
        app.H().MoveMouse(view, at);
        app.H().Click(view, at);
        app.H().PumpUntilIdle();
    }
    static CSize ClientSize(const CWnd* wnd) {
        CRect rect;
        wnd->GetClientRect(&rect);
        return rect.Size();
    }
    // Gives each pixel the colour PictureColor computes from its position. A sheet pixel can then
    // be matched with the place in the source picture it was copied from, which shows which button
    // or label face was drawn.
    void WriteCodedPicture(const char* name, CSize size) {
        app.folder.WriteFile(name,
                             MakeBmp24(size.cx, size.cy, [](int x, int y) { return PictureColor(CPoint(x, y)); }));
    }

    AppStart app;
    // Both pointers are borrowed from the running application and are of use only between Start
    // and Exit.
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

TEST_F(TypeDataSheetViewTest, AClassWithoutItsPictureShowsTheFallbackOverTheSeaAndItsPips) {
    WriteCodedPicture(ClassDataLayout::kSheetPicture, ClassDataLayout::kPictureSize);
    app.folder.WriteFile("shpbg0.bmp", MakeBmp24(640, 150, [](int, int) { return kBandSea; }));
    // The fallback ship: grey in the left half, the key in the right.
    app.folder.WriteFile("cls0.bmp", MakeBmp24(640, 150, [](int x, int) { return x < 320 ? kShipGrey : kKey; }));
    CClass* nagato = AddClass("長門");
    // No bitmap for picture 42 is written, so the band has to fall back on "cls0.bmp".
    nagato->m_nPicture = 42;
    // Three uses stay below the nine pips a row is filled up to; twelve go beyond it and must
    // lengthen the row.
    nagato->m_nUses[0] = 3;
    nagato->m_nUses[1] = 12;
    frame->ShowClassData(nagato);
    app.H().PumpUntilIdle();

    CClassDataView* sheet = ClassSheet();
    ASSERT_NE(sheet, nullptr);
    CString title;
    frame->m_pClassDataFrame->GetWindowText(title);
    EXPECT_EQ(title, CString("艦型データ"));
    EXPECT_EQ(ClientSize(sheet), ClassDataLayout::kSheetSize);
    const CPicture24& picture = sheet->GetSheetPicture();
    // x = 100 lies in the grey left half, x = 500 in the keyed right half. The band is 150 rows
    // high, so y = 160 already shows the plain sheet picture.
    EXPECT_EQ(SheetPixel(picture, CPoint(100, 100)), kShipGrey);
    EXPECT_EQ(SheetPixel(picture, CPoint(500, 100)), kBandSea) << "the key lets the sea through";
    EXPECT_EQ(SheetPixel(picture, CPoint(500, 160)), PictureColor(CPoint(500, 160))) << "below the band";

    // Slot 0: three used pips, then six empty ones; slot 1: twelve used ones.
    const auto pip = [](int slot, int n) { return ClassDataLayout::PipRowStart(slot) + CSize(10 * n + 4, 5); };
    // Pips stand 10 pixels apart. The same inner point (4, 5) is probed in the source face and in
    // the drawn pip, so the colours are equal when the right face was copied.
    const auto used = PictureColor(ClassDataLayout::kUsePip + CSize(4, 5));
    const auto empty = PictureColor(ClassDataLayout::kEmptyPip + CSize(4, 5));
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(SheetPixel(picture, pip(0, n)), n < 3 ? used : empty) << "slot 0 pip " << n;
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(SheetPixel(picture, pip(1, n)), used) << "slot 1 pip " << n;
    // n = 12 probes 124 pixels right of the row's start, where the sheet picture's own colour must
    // have stayed.
    EXPECT_EQ(SheetPixel(picture, pip(1, 12)), PictureColor(pip(1, 12))) << "no thirteenth pip";
}

TEST_F(TypeDataSheetViewTest, MissingSheetPicturesLeaveABlackSheetOfTheRightSizeWithItsTexts) {
    CCorps* type = AddCorps("九七式中戦車");
    frame->ShowCorpsData(type);
    app.H().PumpUntilIdle();
    CCorpsDataView* sheet = CorpsSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetSheetPicture().Width(), CorpsDataLayout::kPictureSize.cx);
    EXPECT_EQ(sheet->GetSheetPicture().Height(), CorpsDataLayout::kPictureSize.cy);
    EXPECT_EQ(sheet->GetTexts().title, CString("九七式中戦車"));
    // The mask drops the top byte, so just the three colour bytes are compared.
    EXPECT_EQ(app.H().ClientPixel(sheet, CPoint(600, 100)) & 0xFFFFFF, 0u);
}

TEST_F(TypeDataSheetViewTest, ALandWeaponPictureIsKeyedOverItsBackground) {
    WriteCodedPicture(CorpsDataLayout::kSheetPicture, CorpsDataLayout::kPictureSize);
    // The band is 158 rows high here, so the probe at y = 170 falls below it. In the weapon
    // picture y = 40 is grey and y = 120 is the key.
    app.folder.WriteFile("landbg1.bmp", MakeBmp24(640, 158, [](int, int) { return kBandSea; }));
    app.folder.WriteFile("land7.bmp", MakeBmp24(640, 158, [](int, int y) { return y < 80 ? kShipGrey : kKey; }));
    CCorps* type = AddCorps("一式中戦車");
    type->m_nPicture = 7;
    CCorps* missing = AddCorps("二式砲戦車");
    missing->m_nPicture = 99;
    frame->ShowCorpsData(type);
    app.H().PumpUntilIdle();
    CCorpsDataView* sheet = CorpsSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(SheetPixel(sheet->GetSheetPicture(), CPoint(300, 40)), kShipGrey);
    EXPECT_EQ(SheetPixel(sheet->GetSheetPicture(), CPoint(300, 120)), kBandSea);
    EXPECT_EQ(SheetPixel(sheet->GetSheetPicture(), CPoint(300, 170)), PictureColor(CPoint(300, 170)));
    // Without its own picture and without "land0.bmp" the background alone shows.
    sheet->ShowNext();
    EXPECT_EQ(sheet->m_pCorps, missing);
    // The same point was grey for the type before, so this also shows that the old picture does
    // not linger after a step.
    EXPECT_EQ(SheetPixel(sheet->GetSheetPicture(), CPoint(300, 40)), kBandSea);
}

TEST_F(TypeDataSheetViewTest, ClassButtonsWrapRepeatAndOpenTheHistory) {
    CClass* first = AddClass("長門");
    CClass* second = AddClass("大和");
    CClass* last = AddClass("ｱｲｵﾜ", 1);
    frame->ShowClassData(first);
    app.H().PumpUntilIdle();
    CClassDataView* sheet = ClassSheet();
    ASSERT_NE(sheet, nullptr);

    Click(sheet, ClassDataLayout::kPrevious.CenterPoint());
    EXPECT_EQ(sheet->m_pClass, last) << "previous of the first is the last";
    EXPECT_EQ(sheet->GetTexts().developmentTime, CString("--------"));
    Click(sheet, ClassDataLayout::kNext.CenterPoint());
    EXPECT_EQ(sheet->m_pClass, first) << "next of the last is the first";
    // The right edge column of next still belongs to next.
    Click(sheet, CPoint(ClassDataLayout::kNext.right, ClassDataLayout::kNext.top + 5));
    // A CRect does not count its right coordinate as inside, so the view's hit test has to accept
    // one column more than PtInRect would.
    EXPECT_EQ(sheet->m_pClass, second);

    // Held down, next repeats every 500 ms until the button goes up.
    const CPoint next = ClassDataLayout::kNext.CenterPoint();
    app.H().MoveMouse(sheet, next);
    app.H().ButtonDown(app.H().ToScreen(sheet, next));
    // The press itself steps at once, from the second class to the last; the repeat comes on top
    // of that and wraps to the first after 500 ms.
    EXPECT_EQ(sheet->m_pClass, last);
    app.H().AdvanceTime(500);
    EXPECT_EQ(sheet->m_pClass, first);
    app.H().ButtonUp(app.H().ToScreen(sheet, next));
    EXPECT_FALSE(sheet->IsRepeating());
    // Were the repeat still running, 1000 ms would bring two more steps, from the first class to
    // the last, and the check below would fail.
    app.H().AdvanceTime(1000);
    EXPECT_EQ(sheet->m_pClass, first);

    // Opening it again on another class keeps the frame and shows that class.
    CFrameWnd* popup = frame->m_pClassDataFrame;
    frame->ShowClassData(last);
    app.H().PumpUntilIdle();
    // Because the frame is kept, the sheet pointer fetched at the start stays valid for the checks
    // that follow.
    EXPECT_EQ(frame->m_pClassDataFrame, popup);
    EXPECT_EQ(sheet->m_pClass, last);

    // A foreign class's list of ships is disabled; its history opens.
    Click(sheet, ClassDataLayout::kSameClass.CenterPoint());
    EXPECT_TRUE(GetRunStepStandIns().empty());
    EXPECT_EQ(frame->m_pClassPositionListFrame, nullptr);
    Click(sheet, ClassDataLayout::kHistory.CenterPoint());
    auto* spec = SheetIn<CClassSpecView>(frame->m_pClassSpecFrame);
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->m_pClass, last);
    // Click left the pointer on the history button, yet the button must no longer count as hovered
    // once the history has opened.
    EXPECT_FALSE(sheet->IsHovered(CClassDataView::History));
}

TEST_F(TypeDataSheetViewTest, CorpsButtonsPassOverSecretTypesAndTheSharedColumnStepsBack) {
    CCorps* a = AddCorps("歩兵");
    CCorps* secret = AddCorps("ﾃｨｰｹﾞﾙII", 1, 1);
    CCorps* b = AddCorps("九七式中戦車");
    frame->ShowCorpsData(a);
    app.H().PumpUntilIdle();
    CCorpsDataView* sheet = CorpsSheet();
    ASSERT_NE(sheet, nullptr);
    CString title;
    frame->m_pCorpsDataFrame->GetWindowText(title);
    EXPECT_EQ(title, CString("陸上兵力データ"));
    EXPECT_NE(sheet->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_NE(frame->m_pCorpsDataFrame->GetStyle() & WS_MAXIMIZEBOX, 0u);

    // The order is a, secret, b: the first step jumps from a to b, the second wraps round to a.
    sheet->ShowNext();
    EXPECT_EQ(sheet->m_pCorps, b) << "the secret type is passed over";
    sheet->ShowNext();
    EXPECT_EQ(sheet->m_pCorps, a);
    // x = 350 lies in previous and next: previous answers.
    Click(sheet, CPoint(350, CorpsDataLayout::kPrevious.top + 10));
    EXPECT_EQ(sheet->m_pCorps, b);
    {
        // The flag holds until the closing brace. With it, previous goes from b to the secret type
        // in between; without it, the step would reach a.
        ScopedCheckFlag dataFree(CFDATAFREE);
        sheet->ShowPrevious();
        EXPECT_EQ(sheet->m_pCorps, secret) << "data-free shows every type";
        EXPECT_EQ(sheet->GetTexts().developmentStatus, CString("未開発"));
    }
    // Every other type secret: the step stays on the type shown.
    b->m_bSecret = 1;
    // The sheet still shows the secret type from the block above, so a is set directly. With b
    // secret as well, a step in either direction must go round once and end on a instead of
    // searching on forever.
    sheet->SetCorps(a);
    sheet->ShowNext();
    EXPECT_EQ(sheet->m_pCorps, a);
    sheet->ShowPrevious();
    EXPECT_EQ(sheet->m_pCorps, a);

    Click(sheet, CorpsDataLayout::kHistory.CenterPoint());
    auto* spec = SheetIn<CTankSpecView>(frame->m_pTankSpecFrame);
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->m_pCorps, a);
}

TEST_F(TypeDataSheetViewTest, CorpsPositionListAndInfantryLabelFollowTheType) {
    WriteCodedPicture(CorpsDataLayout::kSheetPicture, CorpsDataLayout::kPictureSize);
    CCorps* infantry = AddCorps("歩兵");
    infantry->m_nKind = 0;
    CCorps* american = AddCorps("M4", 0, 1);
    frame->ShowCorpsData(infantry);
    app.H().PumpUntilIdle();
    CCorpsDataView* sheet = CorpsSheet();
    ASSERT_NE(sheet, nullptr);
    // Both points lie 5 pixels inside their areas, and the expected colours are taken at the same
    // offset within the source faces.
    const CPoint label = CorpsDataLayout::kManHoursLabel + CSize(5, 5);
    const CPoint list = CorpsDataLayout::kPositionList.TopLeft() + CSize(5, 5);
    // For infantry the label is covered by another face, copied from elsewhere in the sheet
    // picture.
    EXPECT_EQ(app.H().ClientPixel(sheet, label) & 0xFFFFFF,
              PictureColor(CorpsDataLayout::kInfantryLabelFace.TopLeft() + CSize(5, 5)));
    EXPECT_EQ(app.H().ClientPixel(sheet, list) & 0xFFFFFF, PictureColor(list)) << "enabled, not hovered";
    Click(sheet, CorpsDataLayout::kPositionList.CenterPoint());
    auto* places = SheetIn<CCorpsPositionListView>(frame->m_pCorpsPositionListFrame);
    ASSERT_NE(places, nullptr) << "the list of where the type is";
    EXPECT_EQ(places->m_pCorps, infantry);
    // Closed, or it would lie over the sheet and take the clicks.
    frame->m_pCorpsPositionListFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    ASSERT_EQ(frame->m_pCorpsPositionListFrame, nullptr);

    ClearRunStepStandIns();
    sheet->ShowNext();
    EXPECT_EQ(sheet->m_pCorps, american);
    EXPECT_EQ(app.H().ClientPixel(sheet, label) & 0xFFFFFF, PictureColor(label)) << "a vehicle keeps the sheet's label";
    // The pointer still rests on the list button from the earlier click; it is moved away so that
    // hovering cannot affect the face being compared.
    app.H().MoveMouse(sheet, CPoint(10, 10));
    EXPECT_EQ(app.H().ClientPixel(sheet, list) & 0xFFFFFF,
              PictureColor(CorpsDataLayout::kPositionListDisabledFace + CSize(5, 5)));
    Click(sheet, CorpsDataLayout::kPositionList.CenterPoint());
    EXPECT_TRUE(GetRunStepStandIns().empty());
    EXPECT_EQ(frame->m_pCorpsPositionListFrame, nullptr) << "a foreign type's list is disabled";
}

} // namespace type_data_sheet_view_test
