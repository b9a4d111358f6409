// The base air-mission dialog in the running program over a base of the opening scenario: what
// its screen shows from its pictures (coded ones, so a pixel tells which picture and where it
// came from), the maximum key, loadout switching by click and double click, the ammunition
// refusal, re-opening a mission and the patrol button's question.
#include "airops/AirOrganizeBaseDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/PatrolArray.h"
#include "air/ResponseLevel.h"
#include "airops/AirCargoDlg.h"
#include "airops/AirMissionFinishSeams.h"
#include "airops/AirMissionPainter.h"
#include "airops/AirOrganizeBaseLayout.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/CarryList.h"
#include "model/CorpsList.h"
#include "model/Materials.h"
#include "model/Weather.h"
#include "shell/CalcWnd.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "shell/NumberEdit.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/OpeningScenario.h"
#include "tests/support/Printers.h"

namespace {

using namespace AirOrganizeBaseLayout;

constexpr CSize kOrgTitleSheet{265, 556};
// The weather tiles lie side by side, each 47 wide: weather n starts at x = 47 * n, and a width of
// 423 has room for nine.
constexpr CSize kOrgWeatherSheet{423, 29};
constexpr CSize kOrgHeaderSheet{63, 17};
// Tiles of 124 x 29 in two rows of five. Level 7 starts at (124, 29), so the lower row begins with
// level 6.
constexpr CSize kOrgLevelSheet{620, 58};
// Holds the small bomb's icon, 19 x 5, from (0, 22), and below it the tile of a loadout without
// bombs, from (0, 27) to (70, 52).
constexpr CSize kOrgMarkerSheet{71, 53};

// The coded colour of a point of the strip picture shown over a face at a screen region: the
// same offset from the face's top-left corner.
std::uint32_t OrgFaceColor(const CRect& face, const CRect& region, CPoint at) {
    // Just the top-left corners of the two rectangles matter: a point 2 right of the region's left
    // edge has the colour coded for 2 right of the face's left edge.
    return PictureColor(CPoint(face.left + at.x - region.left, face.top + at.y - region.top));
}

// The troops and cargo dialogs as the test answers them, with what the mission dialog asked.
struct OrgFinishRecorder {
    // The state is static because the seams take plain functions, which have no object to keep it
    // in. The values describe the latest call, so a test checks calls before it trusts fuel,
    // aircraft or garrison.
    static inline int calls = 0;
    static inline int fuel = -1;
    static inline int aircraft = -1;
    static inline const CCorpsList* garrison = nullptr;
    // The next answer: OK with a fresh list, or Cancel.
    static inline bool ok = false;
    // An address to compare with, never followed. It is untyped because it may be that of a troop
    // list or of a cargo list.
    static inline const void* handedOver = nullptr;

    // A null result stands for Cancel; otherwise the list passes to the caller. An aircraft count
    // of -1 tells a missing list from one with no aircraft in it.
    static std::unique_ptr<CCorpsList> Troops(CWnd*, const CCorpsList* from, const CAirList* assigned) {
        ++calls;
        garrison = from;
        aircraft = assigned ? assigned->GetTotal(CAirList::kNotMoved) : -1;
        if (!ok) return nullptr;
        auto troops = std::make_unique<CCorpsList>();
        handedOver = troops.get();
        return troops;
    }
    // Unlike the troops dialog, this one answers by its return code, and the caller's cargo is
    // left untouched unless the answer is IDOK.
    static int Cargo(CWnd*, const CBase*, const CAirList* assigned, int missionFuel,
                     std::unique_ptr<CCarryList>& cargo) {
        ++calls;
        fuel = missionFuel;
        aircraft = assigned ? assigned->GetTotal(CAirList::kNotMoved) : -1;
        if (!ok) return IDCANCEL;
        cargo = std::make_unique<CCarryList>();
        handedOver = cargo.get();
        return IDOK;
    }
};

class AirOrganizeBaseDlgTest : public ModalDialogTest {
protected:
    // The coded pictures are written before the program starts, and the scenario is loaded
    // afterwards into its document. The tests then replace the chosen base's aircraft, so what
    // they need from the scenario is a real base with a position, a garrison and weather.
    void SetUp() override {
        WriteCodedPicture(kPicture, kPictureSize);
        WriteCodedPicture(AirMissionSheets::kTitles, kOrgTitleSheet);
        WriteCodedPicture(AirMissionSheets::kWeather, kOrgWeatherSheet);
        WriteCodedPicture(AirMissionSheets::kFlagHeaders, kOrgHeaderSheet);
        WriteCodedPicture(AirMissionSheets::kInterceptLevels, kOrgLevelSheet);
        WriteCodedPicture(AirMissionSheets::kMarkers, kOrgMarkerSheet);
        app.LinkBuiltFiles({"kvrsnr1.snr", "calc1.bmp"});
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(LoadOpeningScenario(*doc));
        // The Japanese base with the most ready aircraft, on a field any type may use.
        int most = 0;
        for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i) {
            CBase* b = doc->m_BaseArray.GetAtOrNull(i);
            if (!b || b->GetSide() != kSideJapan || b->GetAirfield() < 100) continue;
            const int ready = b->m_AirList.GetTotal(CAirList::kNotMoved);
            // Since most starts at 0, a base with no ready aircraft is never taken, and on a tie
            // the earlier base stays.
            if (ready > most) {
                most = ready;
                base = b;
            }
        }
        ASSERT_NE(base, nullptr);
        // Stock this large keeps fuel and ammunition from limiting anything. A test about one of
        // these limits lowers that stock itself.
        base->m_nStock[kMaterialFuel][0] = 50000;
        base->m_nStock[kMaterialAmmunition][0] = 50000;
    }
    // The seams are static and would reach into later tests, so they are put back even after a
    // test that did not replace them.
    void TearDown() override {
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        AirMissionFinishSeams::s_airborneTroops = savedTroops;
        AirMissionFinishSeams::s_cargo = savedCargo;
        app.Exit();
    }
    // Answers start as Cancel; a step sets ok to true when it wants the next call to succeed. The
    // counter is reset too, because the recorder outlives a single test.
    void RecordFinishDialogs() {
        AirMissionFinishSeams::s_airborneTroops = OrgFinishRecorder::Troops;
        AirMissionFinishSeams::s_cargo = OrgFinishRecorder::Cargo;
        OrgFinishRecorder::calls = 0;
        OrgFinishRecorder::ok = false;
        OrgFinishRecorder::handedOver = nullptr;
    }
    // Saved while the fixture is being constructed, which is before a test body can install the
    // recorder.
    AirMissionFinishSeams::AirborneTroops savedTroops = AirMissionFinishSeams::s_airborneTroops;
    AirMissionFinishSeams::Cargo savedCargo = AirMissionFinishSeams::s_cargo;

    // A new type flying every row 600 km on 1 fuel, each row carrying the bombs given.
    CAir* AddType(const char* name, int bombType = kBombNone, int bombs = 0) {
        auto* type = new CAir;
        type->m_strName = name;
        type->m_strShortName = name;
        // The rows are made alike so that switching loadouts changes nothing by itself; a test
        // that needs a difference overwrites one row.
        for (AirMissionRow& row : type->m_missions)
            row = {5, bombType, bombs, 600};
        // With one fuel a sortie, the fuel needed equals the number of aircraft, which makes fuel
        // limits easy to read: 25 fuel lets 25 fly.
        type->m_nFuel = 1;
        doc->m_AirArray.Add(type);
        return type;
    }
    // The base's aircraft become the types given, n ready aircraft each, from slot 0.
    void OnlyTypes(std::initializer_list<CAir*> list, int n) {
        // Starting from a new list lets a test with several cases call this again without adding
        // to the counts of the case before.
        base->m_AirList = CAirList();
        for (CAir* type : list) {
            const int slot = base->m_AirList.FindOrAddSlot(type);
            base->m_AirList.AddCount(slot, CAirList::kNotMoved, n);
        }
    }
    // Does not return until the dialog has closed, so the steps have to be queued before the call.
    // The result is the organised mission after OK and null after Cancel.
    std::unique_ptr<CAirOrganizeBase> Run(int mission, std::unique_ptr<CAirOrganizeBase> reopen = nullptr,
                                          CAirForce* raid = nullptr) {
        return RunAirOrganizeBaseDialog(frame, base, mission, std::move(reopen), raid);
    }
    void CloseWithCancel() {
        Step<CAirOrganizeBaseDlg>([this](CAirOrganizeBaseDlg& dlg) { ClickAt(dlg, kCancelButton.CenterPoint()); });
    }
    // Reads what the edit field shows, which is kept apart from the number in the rules; a test
    // can thus check that the two agree.
    static std::string FieldText(CAirOrganizeBaseDlg& dlg, int slot) {
        CString text;
        dlg.GetCountEdit(slot)->GetWindowText(text);
        return text.GetString();
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CBase* base = nullptr;
};

TEST_F(AirOrganizeBaseDlgTest, TheScreenIsComposedFromItsPictures) {
    CAir* plain = AddType("零戦");
    OnlyTypes({plain}, 10);
    // Taken from the document for the base's own position, so the expected weather tile follows
    // the scenario and is not fixed here.
    const int weather = doc->m_Weather.AtUnit(*base);
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(WindowText(dlg), "編成");
        // The reconnaissance title strip, 149 wide, with its bottom-left corner at (14, 42).
        const CRect title = AirMissionSheets::TitleCell(kAirMissionReconnaissance);
        // The title covers x from 14 to 162 and y from 4 to 41, right and bottom edges being
        // exclusive: 14 + 149 = 163 is the first column beside it, where the dialog's own picture
        // shows at its own coordinates.
        EXPECT_EQ(Pixel(dlg, CPoint(14, 41)), PictureColor(CPoint(0, title.bottom - 1)));
        EXPECT_EQ(Pixel(dlg, CPoint(14, 4)), PictureColor(CPoint(0, title.top)));
        EXPECT_EQ(Pixel(dlg, CPoint(162, 41)), PictureColor(CPoint(148, title.bottom - 1)));
        EXPECT_EQ(Pixel(dlg, CPoint(163, 41)), PictureColor(CPoint(163, 41))) << "the face beside the title";
        EXPECT_EQ(Pixel(dlg, kWeatherPicture.TopLeft()), PictureColor(CPoint(47 * weather, 0)));
        EXPECT_EQ(Pixel(dlg, kFlagHeader.TopLeft()), PictureColor(CPoint(42, 0)));
        // No raid: the panel is filled; outside the patrol the patrol button is covered.
        EXPECT_EQ(Pixel(dlg, CPoint(10, 389)), 0x003848u);
        EXPECT_EQ(Pixel(dlg, kPatrolButton.CenterPoint()), 0x0D4F5Fu);
        // No aircraft is assigned yet, so OK is drawn from its disabled face.
        EXPECT_EQ(Pixel(dlg, kOkButton.TopLeft()), OrgFaceColor(kOkDisabledFace, kOkButton, kOkButton.TopLeft()));
        // Row 0: a locked reconnaissance loadout and the tile of a loadout without bombs.
        const CRect button = RowCell(0, kColumnLoadoutButton);
        EXPECT_EQ(Pixel(dlg, button.TopLeft()),
                  OrgFaceColor(LoadoutFace(kMissionRecon, kLoadoutLocked), button, button.TopLeft()));
        const CRect cell = RowCell(0, kColumnLoadout);
        EXPECT_EQ(Pixel(dlg, cell.TopLeft()), PictureColor(CPoint(0, 27)));
        // Together with the corner above, this fixes both the place and the size of the tile: from
        // (0, 27) to (70, 52) is 71 x 26 pixels, so a shifted or cut tile would show another
        // colour.
        EXPECT_EQ(Pixel(dlg, CPoint(cell.right - 1, cell.bottom - 1)), PictureColor(CPoint(70, 52)));
        EXPECT_TRUE(dlg.GetCountEdit(0)->IsWindowVisible());
        // Text is checked by the white it leaves in the cell and not by its shape, which depends
        // on the font.
        EXPECT_GT(WhitePixels(dlg, RowCell(0, kColumnType)), 0) << "the type's name";
        EXPECT_GT(WhitePixels(dlg, RowCell(0, kColumnFlag)), 0) << "\"--\"";
        // Row 1 is empty: black loadout button and cell, the blank data button, no field.
        const CRect empty = RowCell(1, kColumnLoadoutButton);
        // The count has to equal the whole area, so a single pixel left over from a picture or a
        // text fails the check.
        EXPECT_EQ(PixelsOf(dlg, empty, 0x000000u), empty.Width() * empty.Height());
        const CRect emptyCell = RowCell(1, kColumnLoadout);
        EXPECT_EQ(PixelsOf(dlg, emptyCell, 0x000000u), emptyCell.Width() * emptyCell.Height());
        const CRect data = RowCell(1, kColumnDataButton);
        EXPECT_EQ(Pixel(dlg, data.CenterPoint()), OrgFaceColor(kDataBlankFace, data, data.CenterPoint()));
        EXPECT_FALSE(dlg.GetCountEdit(1)->IsWindowVisible());
        // The mouse over the locked loadout shows its note in yellow.
        MoveNow(dlg, button.CenterPoint());
        EXPECT_GT(PixelsOf(dlg, kHintLine, 0xFFFF00u), 0);
        MoveNow(dlg, kCancelButton.CenterPoint());
        // Moving to a button without a note has to wipe the line as well as light the new button.
        EXPECT_EQ(PixelsOf(dlg, kHintLine, 0xFFFF00u), 0);
        EXPECT_EQ(Pixel(dlg, kCancelButton.CenterPoint()),
                  OrgFaceColor(kCancelLitFace, kCancelButton, kCancelButton.CenterPoint()));
        ClickAt(dlg, kCancelButton.CenterPoint());
    });
    EXPECT_EQ(Run(kAirMissionReconnaissance), nullptr);
}

// The rows differ just in the number of bombs, eight and six, so the two ways of drawing them can
// be compared on one screen.
TEST_F(AirOrganizeBaseDlgTest, ManySmallBombsShowOneIconAndTheirNumberFewShowEach) {
    OnlyTypes({AddType("九九艦爆", kBombSmall, 8), AddType("九七艦攻", kBombSmall, 6)}, 10);
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        // Eight: one small bomb (19 x 5) centred in the left half, "×8" in the right half.
        const CRect eight = RowCell(0, kColumnLoadout);
        EXPECT_EQ(Pixel(dlg, CPoint(366, 116)), PictureColor(CPoint(0, 22)));
        EXPECT_EQ(Pixel(dlg, CPoint(366, 107)), 0x000000u) << "no second icon";
        EXPECT_GT(WhitePixels(dlg, CRect(kLoadoutTextLeft, eight.top, eight.right, eight.bottom)), 0);
        // Six: two columns of three, and no text.
        const CRect six = RowCell(1, kColumnLoadout);
        // The points are written for row 0, like those above; rows are 28 apart, so (366, 116)
        // becomes (366, 144) in row 1. Each is the top-left corner of an icon, whose colour is the
        // one coded for (0, 22).
        for (const CPoint at : {CPoint(366, 107), CPoint(366, 116), CPoint(366, 125), CPoint(401, 107),
                                CPoint(401, 116), CPoint(401, 125)})
            EXPECT_EQ(Pixel(dlg, CPoint(at.x, at.y + 28)), PictureColor(CPoint(0, 22))) << at.x << "," << at.y;
        EXPECT_EQ(WhitePixels(dlg, six), 0);
        ClickAt(dlg, kCancelButton.CenterPoint());
    });
    EXPECT_EQ(Run(kAirMissionDayBombing), nullptr);
}

TEST_F(AirOrganizeBaseDlgTest, TheMaximumKeyTakesAsManyAsTheBaseCanSupplyAndOkHandsThemOver) {
    CAir* type = AddType("零戦");
    OnlyTypes({type}, 40);
    // 25 fuel at 1 a sortie: 25 of the 40 may fly.
    base->m_nStock[kMaterialFuel][0] = 25;
    // The space is the maximum key. Its effect is read in a step of its own, after the dialog has
    // had its turn to handle the key.
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        dlg.GetCountEdit(0)->SetFocus();
        app.H().Backend().InjectText(" ");
    });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        EXPECT_EQ(FieldText(dlg, 0), "25");
        EXPECT_EQ(dlg.GetRules()->Organiser().GetAssigned(0), 25);
        // The enabled OK button is part of the dialog's own picture, so its pixel has the colour
        // of its own place and not that of a separate face.
        EXPECT_EQ(Pixel(dlg, kOkButton.TopLeft()), PictureColor(kOkButton.TopLeft())) << "OK enabled";
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    const std::unique_ptr<CAirOrganizeBase> mission = Run(kAirMissionReconnaissance);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->GetAssigned(0), 25);
    EXPECT_EQ(mission->m_nMission, kAirMissionReconnaissance);
    // The mission holds 25 aircraft while the base still lists 40 as ready. Taking them off the
    // base is left to whoever receives the mission.
    EXPECT_EQ(base->m_AirList.GetCount(0, CAirList::kNotMoved), 40) << "the dialog leaves the base alone";
}

TEST_F(AirOrganizeBaseDlgTest, AClickSwitchesALoadoutAndADoubleClickSwitchesItBack) {
    CAir* type = AddType("九九艦爆", kBombSmall, 2);
    OnlyTypes({type}, 10);
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        const CRect button = RowCell(0, kColumnLoadoutButton);
        // A reference to the live organiser, so each later check sees the loadout as it is after
        // the click before it.
        const CAirOrganizeBase& organiser = dlg.GetRules()->Organiser();
        ASSERT_EQ(organiser.GetLoadout(0), kMissionBomb1);
        MoveNow(dlg, button.CenterPoint());
        EXPECT_EQ(Pixel(dlg, button.TopLeft()),
                  OrgFaceColor(LoadoutFace(kMissionBomb1, kLoadoutLit), button, button.TopLeft()));
        app.H().Click(&dlg, button.CenterPoint());
        EXPECT_EQ(organiser.GetLoadout(0), kMissionBomb2);
        EXPECT_EQ(Pixel(dlg, button.TopLeft()),
                  OrgFaceColor(LoadoutFace(kMissionBomb2, kLoadoutLit), button, button.TopLeft()));
        // Later, a fast double click: both of its clicks switch.
        app.H().Backend().VirtualClock().Advance(2000);
        app.H().DoubleClick(&dlg, button.CenterPoint());
        // The loadout goes from the second to the first and back to the second. Windows reports
        // the second press of a pair as a double-click message, not as another button-down; if
        // that message were ignored, the first loadout would remain.
        EXPECT_EQ(organiser.GetLoadout(0), kMissionBomb2) << "switched twice";
        ClickAt(dlg, kCancelButton.CenterPoint());
    });
    EXPECT_EQ(Run(kAirMissionDayBombing), nullptr);
}

TEST_F(AirOrganizeBaseDlgTest, ALoadoutNeedingMoreAmmunitionThanTheBaseHoldsIsSwitchedBack) {
    CAir* type = AddType("九九艦爆", kBombSmall, 2);
    // The second loadout is made heavier than the first, so that the stock of 10 lies between what
    // the two need: 5 is allowed, 16 is refused.
    type->m_missions[kMissionBomb2] = {4, kBombLarge, 2, 400};
    OnlyTypes({type}, 10);
    // Ten aircraft take 5 units on two small bombs each, 16 on two large ones.
    base->m_nStock[kMaterialAmmunition][0] = 10;
    std::string said;
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        // The aircraft are assigned first, because the ammunition needed depends on their number.
        // RequestCount returns how many were granted, here all ten.
        ASSERT_EQ(dlg.GetRules()->RequestCount(0, 10), 10);
        ClickAt(dlg, RowCell(0, kColumnLoadoutButton).CenterPoint());
    });
    // The message box opens inside the handling of the click, so its step stands between the two
    // steps of the dialog beneath it.
    Step<CMessageDlg>([&](CMessageDlg& box) {
        said = box.m_strText.GetString();
        ClickAt(box, box.GetOkRect().CenterPoint());
    });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        EXPECT_EQ(dlg.GetRules()->Organiser().GetLoadout(0), kMissionBomb1);
        // The need is back at the figure of the small bombs, which shows that the loadout was
        // really restored and not just redrawn.
        EXPECT_EQ(dlg.GetRules()->AmmunitionNeededText(), "5");
        ClickAt(dlg, kCancelButton.CenterPoint());
    });
    EXPECT_EQ(Run(kAirMissionDayBombing), nullptr);
    EXPECT_EQ(said, "消費弾薬量が根拠地弾薬量を超えるため\n装備変更は出来ません");
}

TEST_F(AirOrganizeBaseDlgTest, AReopenedMissionShowsItsCountsAndCancelLetsItGo) {
    CAir* a = AddType("零戦");
    CAir* b = AddType("九七艦攻", kBombTorpedo, 1);
    OnlyTypes({a, b}, 20);
    auto organiser = std::make_unique<CAirOrganizeBase>(base);
    organiser->m_nMission = kAirMissionDayBombing;
    // The defaults are set first, since they would overwrite the second loadout chosen for slot 1
    // below.
    organiser->SetDefaultLoadouts(kAirMissionDayBombing);
    organiser->CheckTypesForMission(kAirMissionDayBombing);
    organiser->SetAssigned(0, 6);
    organiser->SetLoadout(1, kMissionBomb2);
    organiser->SetAssigned(1, 3);
    // Put in so that the step can see it gone: a reopened mission starts without its former cargo.
    organiser->m_pCargo = std::make_unique<CCarryList>();
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        EXPECT_EQ(FieldText(dlg, 0), "6");
        EXPECT_EQ(FieldText(dlg, 1), "3");
        EXPECT_EQ(dlg.GetRules()->Organiser().GetLoadout(1), kMissionBomb2);
        EXPECT_EQ(dlg.GetRules()->Organiser().m_pCargo, nullptr);
        // The day-bombing title, though a transfer was asked for.
        const CRect title = AirMissionSheets::TitleCell(kAirMissionDayBombing);
        EXPECT_EQ(Pixel(dlg, CPoint(14, 41)), PictureColor(CPoint(0, title.bottom - 1)));
        Press(VK_ESCAPE);
    });
    // Cancel gives null for a reopened mission too. The organiser was moved into the call, so the
    // caller has nothing left of it afterwards.
    EXPECT_EQ(Run(kAirMissionTransfer, std::move(organiser)), nullptr);

    auto again = std::make_unique<CAirOrganizeBase>(base);
    again->m_nMission = kAirMissionDayBombing;
    again->SetDefaultLoadouts(kAirMissionDayBombing);
    again->SetAssigned(0, 4);
    // Kept for comparing after ownership has been moved into the dialog.
    CAirOrganizeBase* handedIn = again.get();
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg&) { Press(VK_RETURN); });
    // The frame's entry, which holds any organiser, gives the same one back.
    const std::unique_ptr<CAirOrganize> kept =
        RunAirOrganizeBaseDialog(frame, base, kAirMissionTransfer, std::unique_ptr<CAirOrganize>(std::move(again)));
    // An ASSERT, because handedIn may be read below just when it is the object that kept still
    // owns.
    ASSERT_EQ(kept.get(), handedIn);
    EXPECT_EQ(handedIn->GetAssigned(0), 4);
    EXPECT_EQ(handedIn->m_nMission, kAirMissionDayBombing);
}

TEST_F(AirOrganizeBaseDlgTest, ThePatrolButtonAsksBeforeReplacingAnotherTypesPatrol) {
    CAir* zero = AddType("零戦");
    CAir* other = AddType("九七艦攻");
    OnlyTypes({zero, other}, 10);
    // The scenario's own patrol is removed first, so the base has exactly the one patrol, by the
    // first type, that the question will name.
    doc->m_PatrolArray.RemoveByBase(base);
    doc->m_PatrolArray.Add(base, zero);
    std::string question;
    const auto eightOfTheSecond = [&](CAirOrganizeBaseDlg& dlg) {
        // The badge of a base that already patrols.
        EXPECT_EQ(Pixel(dlg, kPatrolBadge.TopLeft()),
                  OrgFaceColor(kPatrolBadgeFace, kPatrolBadge, kPatrolBadge.TopLeft()));
        EXPECT_EQ(Pixel(dlg, kPatrolButton.TopLeft()),
                  OrgFaceColor(kPatrolDisabledFace, kPatrolButton, kPatrolButton.TopLeft()));
        // Eight is the number a patrol needs. The count is set through the rules and not typed
        // into the field, so the step itself asks for a repaint before it reads the button's
        // pixels.
        dlg.GetRules()->RequestCount(1, 8);
        dlg.Invalidate(FALSE);
        MoveNow(dlg, kPatrolButton.CenterPoint());
        EXPECT_EQ(Pixel(dlg, kPatrolButton.TopLeft()),
                  OrgFaceColor(kPatrolLitFace, kPatrolButton, kPatrolButton.TopLeft()));
        ClickAt(dlg, kPatrolButton.CenterPoint());
    };
    Step<CAirOrganizeBaseDlg>(eightOfTheSecond);
    Step<CMessageDlg>([&](CMessageDlg& box) {
        question = box.m_strText.GetString();
        // With No as the default, an Enter pressed without reading leaves the existing patrol in
        // place.
        EXPECT_EQ(box.m_nDefaultButton, IDNO);
        ClickAt(box, box.GetNoRect().CenterPoint());
    });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        ASSERT_EQ(doc->m_PatrolArray.GetSize(), 1);
        EXPECT_EQ(doc->m_PatrolArray.GetAtOrNull(0)->m_pAir, zero) << "No keeps the patrol and the dialog";
        // After No, the button may be pressed again and asks the same question again; the next
        // message box step answers Yes.
        ClickAt(dlg, kPatrolButton.CenterPoint());
    });
    Step<CMessageDlg>([&](CMessageDlg& box) { ClickAt(box, box.GetYesRect().CenterPoint()); });
    // The patrol is written to the document by the button itself, so there is no mission to hand
    // back and the result is null although the patrol was changed.
    EXPECT_EQ(Run(kAirMissionPatrol), nullptr) << "the patrol button ends with Cancel";
    EXPECT_EQ(question, "この根拠地は零戦８機による定期哨戒が設定されています\n変更しますか？");
    // Looked up anew by base and not taken as entry 0, since replacing a patrol may change its
    // place in the array.
    const int index = doc->m_PatrolArray.FindByBase(base);
    ASSERT_GE(index, 0);
    EXPECT_EQ(doc->m_PatrolArray.GetAtOrNull(index)->m_pAir, other);
}

// The base has 40 ready aircraft and ample fuel, so the raid's level is what limits the defenders:
// its maximum of 9 is what the maximum key enters.
TEST_F(AirOrganizeBaseDlgTest, AnInterceptionShowsTheRaidsLevelAndCapsTheDefenders) {
    CAir* type = AddType("零戦");
    OnlyTypes({type}, 40);
    CAirForce raid;
    raid.m_nMission = kAirMissionDayBombing;
    auto* level = new CResponseLevel;
    level->m_nLevel = 7;
    level->m_nMaximum = 9;
    raid.SetResponseLevel(level);
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        // Level 7: the second tile of the lower row.
        EXPECT_EQ(Pixel(dlg, kLevelPicture.TopLeft()), PictureColor(CPoint(124, 29)));
        EXPECT_NE(Pixel(dlg, CPoint(10, 389)), 0x003848u) << "the panel is not filled over a raid";
        EXPECT_GT(WhitePixels(dlg, kRangeText), 0) << "----km";
        dlg.GetCountEdit(0)->SetFocus();
        app.H().Backend().InjectText(" ");
    });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        EXPECT_EQ(FieldText(dlg, 0), "9");
        // The range of an interception has no number, even now that nine aircraft are assigned.
        EXPECT_EQ(dlg.GetRules()->RangeText(), "----km");
        Press(VK_RETURN);
    });
    const std::unique_ptr<CAirOrganizeBase> defenders = Run(kAirMissionInterceptDay, nullptr, &raid);
    ASSERT_NE(defenders, nullptr);
    EXPECT_EQ(defenders->GetAssigned(0), 9);
    // The defenders point to the raid's own level object and not to a copy. The raid is still
    // alive here, so the pointer is valid.
    EXPECT_EQ(defenders->m_pResponseLevel, level);
}

// An interception that no aircraft can fly (the level allows none, or the base has no fuel for
// them) can only be closed: Enter closes it as Cancel does. With aircraft able to fly, Enter
// waits for them to be assigned.
TEST_F(AirOrganizeBaseDlgTest, EnterClosesAnInterceptionNoAircraftCanFly) {
    struct Case {
        int maximum;
        int fuel;
        bool closes;
    };
    // The first case is stopped by the level, the second by the fuel; in the third, neither stands
    // in the way and aircraft could still be assigned.
    const Case cases[] = {{0, 50000, true}, {9, 0, true}, {9, 50000, false}};
    CAir* type = AddType("零戦");
    for (const Case& c : cases) {
        OnlyTypes({type}, 40);
        base->m_nStock[kMaterialFuel][0] = c.fuel;
        CAirForce raid;
        raid.m_nMission = kAirMissionDayBombing;
        auto* level = new CResponseLevel;
        level->m_nLevel = 3;
        level->m_nMaximum = c.maximum;
        raid.SetResponseLevel(level);
        Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
            EXPECT_FALSE(dlg.GetRules()->IsOkEnabled());
            EXPECT_EQ(dlg.GetRules()->CanFlyAny(), !c.closes) << c.maximum << " " << c.fuel;
            Press(VK_RETURN);
        });
        // Where Enter leaves the dialog open, a second step is needed to close it. In the other
        // two cases such a step would stay behind for the next dialog.
        if (!c.closes) Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg&) { Press(VK_ESCAPE); });
        EXPECT_EQ(Run(kAirMissionInterceptDay, nullptr, &raid), nullptr);
        // Checked after each case and not just in TearDown, so a failure names the case and a
        // leftover step is not blamed on the one after it.
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << c.maximum << " " << c.fuel;
    }
}

// A grey OK pressed, by a click or by Enter, says in the hint line what it waits for and the
// dialog stays; the line goes when the pointer moves on to another button.
TEST_F(AirOrganizeBaseDlgTest, AGreyOkPressedSaysWhatItWaitsFor) {
    struct Case {
        const char* what;
        int mission;
        int fighters;
        int interceptMaximum; // -1: no raid
        bool enter;
        const char* hint;
    };
    // Each case misses one thing: a count, a transport, the eighth aircraft of a patrol, or
    // permission to fly at all. The first two differ in how OK is pressed and expect the same
    // hint.
    const Case cases[] = {
        {"reconnaissance, none assigned, Enter", kAirMissionReconnaissance, 0, -1, true,
         "飛ばす機数を入力してください"},
        {"reconnaissance, none assigned, clicked", kAirMissionReconnaissance, 0, -1, false,
         "飛ばす機数を入力してください"},
        {"airborne, fighters only, Enter", kAirMissionAirborne, 5, -1, true,
         "空挺作戦には輸送機か輸送飛行艇が必要です"},
        {"patrol, seven, Enter", kAirMissionPatrol, 7, -1, true, "哨戒には８機必要です"},
        {"interception none may fly, clicked", kAirMissionInterceptDay, 0, 0, false, "飛べる機がありません"},
    };
    CAir* fighter = AddType("零戦");
    CAir* transport = AddType("九六輸送機");
    transport->m_nKind = kAirKindTransport;
    doc->m_PatrolArray.RemoveByBase(base);
    // A point off the buttons. The case before leaves the pointer on Cancel, and the hint line has
    // to be empty before OK is pressed.
    const CPoint away(5, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlyTypes({fighter, transport}, 10);
        CAirForce raid;
        if (c.interceptMaximum >= 0) {
            raid.m_nMission = kAirMissionDayBombing;
            auto* level = new CResponseLevel;
            level->m_nLevel = 3;
            level->m_nMaximum = c.interceptMaximum;
            raid.SetResponseLevel(level);
        }
        Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
            MoveNow(dlg, away);
            if (c.fighters != 0) dlg.GetRules()->RequestCount(0, c.fighters);
            dlg.Invalidate(FALSE);
            EXPECT_FALSE(dlg.GetRules()->IsOkEnabled());
            EXPECT_EQ(PixelsOf(dlg, kHintLine, 0xFFFF00u), 0);
            if (c.enter)
                Press(VK_RETURN);
            else
                ClickAt(dlg, kOkButton.CenterPoint());
        });
        Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
            // The pointer is checked first because null is the normal value when no grey OK has
            // been pressed.
            ASSERT_NE(dlg.GetRules()->GreyOkText(), nullptr);
            EXPECT_STREQ(dlg.GetRules()->GreyOkText(), c.hint);
            EXPECT_GT(PixelsOf(dlg, kHintLine, 0xFFFF00u), 0);
            // The pointer is moved to the clear button without pressing it, so the hint goes
            // because of the movement and not because the counts were cleared.
            MoveNow(dlg, kClearButton.CenterPoint());
            EXPECT_EQ(dlg.GetRules()->GreyOkText(), nullptr);
            EXPECT_EQ(PixelsOf(dlg, kHintLine, 0xFFFF00u), 0);
            ClickAt(dlg, kCancelButton.CenterPoint());
        });
        EXPECT_EQ(Run(c.mission, nullptr, c.interceptMaximum >= 0 ? &raid : nullptr), nullptr);
    }
}

// The finishing dialogs are replaced by the recorder, so the test sees what the mission dialog
// asks for without running the real cargo screen.
TEST_F(AirOrganizeBaseDlgTest, ATransferAsksForCargoOnlyWhenItsAircraftCarryLoads) {
    RecordFinishDialogs();
    CAir* fighter = AddType("零戦");
    CAir* transport = AddType("九六輸送機");
    transport->m_nKind = kAirKindTransport;
    transport->m_nTransportCapacity = 3;
    OnlyTypes({fighter, transport}, 10);
    // Fighters alone carry nothing: OK ends at once.
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        dlg.GetRules()->RequestCount(0, 4);
        Press(VK_RETURN);
    });
    std::unique_ptr<CAirOrganizeBase> plain = Run(kAirMissionTransfer);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(OrgFinishRecorder::calls, 0);
    EXPECT_EQ(plain->m_pCargo, nullptr);

    // With transports the cargo dialog opens; its Cancel keeps the mission dialog open.
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        dlg.GetRules()->RequestCount(0, 4);
        dlg.GetRules()->RequestCount(1, 2);
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg&) {
        EXPECT_EQ(OrgFinishRecorder::calls, 1);
        // The cargo dialog is given the fighters as well as the transports: 4 + 2 = 6 aircraft,
        // and 6 fuel for the mission.
        EXPECT_EQ(OrgFinishRecorder::aircraft, 6);
        EXPECT_EQ(OrgFinishRecorder::fuel, 6) << "one fuel a sortie";
        // The first call was answered with Cancel, which is why this step runs at all. From here
        // the recorder answers OK, and Enter makes the second call.
        OrgFinishRecorder::ok = true;
        Press(VK_RETURN);
    });
    std::unique_ptr<CAirOrganizeBase> loaded = Run(kAirMissionTransfer);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(OrgFinishRecorder::calls, 2);
    // The very list the cargo dialog made ends up in the mission; it is moved there, not copied.
    EXPECT_EQ(loaded->m_pCargo.get(), OrgFinishRecorder::handedOver);
}

TEST_F(AirOrganizeBaseDlgTest, AnAirborneMissionNeedsTransportsAndAsksForTheTroops) {
    RecordFinishDialogs();
    CAir* fighter = AddType("零戦");
    CAir* transport = AddType("九六輸送機");
    transport->m_nKind = kAirKindTransport;
    OnlyTypes({fighter, transport}, 10);
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        // Five fighters would be enough for other missions, so the grey OK comes from the missing
        // transport and not from a missing count.
        dlg.GetRules()->RequestCount(0, 5);
        dlg.Invalidate(FALSE);
        EXPECT_EQ(Pixel(dlg, kOkButton.TopLeft()), OrgFaceColor(kOkDisabledFace, kOkButton, kOkButton.TopLeft()))
            << "fighters alone drop no troops";
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        EXPECT_EQ(OrgFinishRecorder::calls, 0);
        // One type of transport is enough. The fighters stay assigned, so the troops dialog is
        // later told of 5 + 3 = 8 aircraft.
        dlg.GetRules()->RequestCount(1, 3);
        ClickAt(dlg, kOkButton.CenterPoint());
    });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg&) {
        EXPECT_EQ(OrgFinishRecorder::calls, 1) << "the troops dialog's Cancel keeps the mission open";
        // The troops are chosen from the base's own garrison list, passed by address.
        EXPECT_EQ(OrgFinishRecorder::garrison, &base->m_CorpsList);
        EXPECT_EQ(OrgFinishRecorder::aircraft, 8);
        OrgFinishRecorder::ok = true;
        Press(VK_RETURN);
    });
    std::unique_ptr<CAirOrganizeBase> drop = Run(kAirMissionAirborne);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->m_pAirborneTroops.get(), OrgFinishRecorder::handedOver);
}

TEST_F(AirOrganizeBaseDlgTest, TheCalculatorEntersAtMostWhatTheSlotHasAndCloses) {
    OnlyTypes({AddType("零戦")}, 12);
    // Keys are sent straight to the calculator as characters, with Enter last to hand the number
    // over. SendMessage handles each one before the next is sent.
    const auto type = [](CCalcWnd* calc, const char* keys) {
        for (const char* key = keys; *key; ++key)
            calc->SendMessage(WM_CHAR, static_cast<WPARAM>(*key), 0);
        calc->SendMessage(WM_CHAR, VK_RETURN, 0);
    };
    // A calculator step is given just the calculator, so the dialog beneath it is reached through
    // this pointer. It stays valid because the dialog is open until the last step.
    CAirOrganizeBaseDlg* open = nullptr;
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        open = &dlg;
        ClickAt(dlg, RowCell(0, kColumnAssigned).CenterPoint());
    });
    // The calculator comes up in front of the dialog.
    Step<CCalcWnd>([&](CCalcWnd& calc) {
        ASSERT_EQ(open->GetCalculator(), &calc);
        EXPECT_TRUE(open->GetCountEdit(0)->GetHighlight());
        type(&calc, "30");
    });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        EXPECT_EQ(dlg.GetCalculator(), nullptr);
        EXPECT_FALSE(dlg.GetCountEdit(0)->GetHighlight());
        // Of the 30 entered, the 12 aircraft in the slot are taken: too large a number is cut down
        // to the most possible, not refused.
        EXPECT_EQ(FieldText(dlg, 0), "12");
        EXPECT_EQ(dlg.GetRules()->AssignedTotalText(), "12");
        Press(VK_ESCAPE);
    });
    EXPECT_EQ(Run(kAirMissionReconnaissance), nullptr);
}

TEST_F(AirOrganizeBaseDlgTest, ACalculatorLeftOpenOnAFieldTheTypeLimitClosedEntersNothing) {
    OnlyTypes({AddType("零戦"), AddType("九六艦戦"), AddType("九七艦攻"), AddType("九九艦爆"), AddType("一式陸攻")},
              12);
    CAirOrganizeBaseDlg* open = nullptr;
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        open = &dlg;
        // The calculator is opened on the fifth type while its field is still open, so the limit
        // is reached after it has appeared.
        ClickAt(dlg, RowCell(4, kColumnAssigned).CenterPoint());
    });
    Step<CCalcWnd>([&](CCalcWnd& calc) {
        ASSERT_EQ(open->GetCalculator(), &calc);
        // Meanwhile the four types a group has room for are taken by the rows above.
        for (int slot = 0; slot < 4; ++slot)
            open->GetRules()->RequestCount(slot, 2);
        // The number arrives when the four types allowed are already taken, so the limit has to be
        // applied as it is entered and not just when the calculator opens. The total stays at 4 *
        // 2 = 8.
        calc.SendMessage(WM_CHAR, static_cast<WPARAM>('5'), 0);
        calc.SendMessage(WM_CHAR, VK_RETURN, 0);
    });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        EXPECT_EQ(dlg.GetCalculator(), nullptr);
        EXPECT_EQ(dlg.GetRules()->Organiser().GetAssigned(4), 0) << "no fifth type";
        EXPECT_EQ(dlg.GetRules()->AssignedTotalText(), "8");
        Press(VK_ESCAPE);
    });
    EXPECT_EQ(Run(kAirMissionReconnaissance), nullptr);
}

// The recorder is not installed here, so the real cargo dialog opens. The first Escape closes that
// one, the second the mission dialog, whose two aircraft are still assigned.
TEST_F(AirOrganizeBaseDlgTest, OkOnATransferWithTransportsOpensTheCargoDialogWhoseCancelReturns) {
    CAir* transport = AddType("九六輸送機");
    transport->m_nKind = kAirKindTransport;
    transport->m_nTransportCapacity = 3;
    OnlyTypes({transport}, 10);
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        dlg.GetRules()->RequestCount(0, 2);
        Press(VK_RETURN);
    });
    Step<CAirCargoDlg>([&](CAirCargoDlg&) { Press(VK_ESCAPE); });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        EXPECT_EQ(dlg.GetRules()->Organiser().GetAssigned(0), 2) << "everything kept";
        Press(VK_ESCAPE);
    });
    EXPECT_EQ(Run(kAirMissionTransfer), nullptr);
}

TEST_F(AirOrganizeBaseDlgTest, AFifthTypesFieldClosesShowsWhyUnderTheMouseAndClearOpensIt) {
    OnlyTypes({AddType("零戦"), AddType("九六艦戦"), AddType("九七艦攻"), AddType("九九艦爆"), AddType("一式陸攻")}, 6);
    // Each field has a step of its own, so one space is handled before the focus moves on. The
    // slot is captured by value because the steps run after this loop has ended.
    for (int slot = 0; slot < 4; ++slot)
        Step<CAirOrganizeBaseDlg>([slot, this](CAirOrganizeBaseDlg& dlg) {
            dlg.GetCountEdit(slot)->SetFocus();
            app.H().Backend().InjectText(" ");
        });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        EXPECT_EQ(FieldText(dlg, 3), "6");
        // Four types of 6 aircraft make 24. The fifth field is closed because of the number of
        // types, while the four already in use stay open for changes.
        EXPECT_EQ(dlg.GetRules()->AssignedTotalText(), "24");
        EXPECT_FALSE(dlg.GetCountEdit(4)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetCountEdit(3)->IsWindowEnabled());
        // The disabled field lets the mouse through: the hint line tells why.
        MoveNow(dlg, RowCell(4, kColumnAssigned).CenterPoint());
        EXPECT_EQ(dlg.GetRules()->GetHover().hint, CAirOrganizeBaseRules::kRefuseTypeLimit);
        EXPECT_GT(PixelsOf(dlg, kHintLine, 0xFFFF00u), 0);
        ClickAt(dlg, kClearButton.CenterPoint());
    });
    Step<CAirOrganizeBaseDlg>([&](CAirOrganizeBaseDlg& dlg) {
        // Clear sets the counts of the four types back to 0, which frees their places, so the
        // fifth field opens again and OK turns grey.
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(FieldText(dlg, slot), "0") << slot;
        EXPECT_TRUE(dlg.GetCountEdit(4)->IsWindowEnabled());
        EXPECT_EQ(Pixel(dlg, kOkButton.TopLeft()), OrgFaceColor(kOkDisabledFace, kOkButton, kOkButton.TopLeft()));
        Press(VK_ESCAPE);
    });
    EXPECT_EQ(Run(kAirMissionReconnaissance), nullptr);
}

} // namespace
