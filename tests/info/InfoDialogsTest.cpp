// The small information dialogs in the running game: the turn information and the armament table
// opened from the Information menu, the climate of a map cell and the ship-name choice as the map
// and the ship screens open them. Each reads a test picture whose every pixel tells where it came
// from, so a pixel of the dialog shows which part of the picture (or which face) is there.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/ArmamentListDlg.h"
#include "info/ArmamentListLayout.h"
#include "info/ClimateInfoDlg.h"
#include "info/ClimateInfoLayout.h"
#include "info/ShipRenameDlg.h"
#include "info/ShipRenameLayout.h"
#include "info/TurnInfoDlg.h"
#include "info/TurnInfoLayout.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipNameArray.h"
#include "platform/Edit.h"
#include "resources/ResourceIds.h"
#include "shell/MessageDlg.h"
#include "shell/OperationState.h"
#include "shell/TextInputDlg.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace info_dialogs_test {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kGreen = 0x00FF00;

// The coded pictures are never white, yellow or green: the colours the dialogs write their texts in.
class InfoDialogsTest : public ModalDialogTest {
protected:
    void SetUp() override {
        WriteCodedPicture(TurnInfoLayout::kPicture, TurnInfoLayout::kPictureSize);
        WriteCodedPicture(ArmamentListLayout::kPicture, ArmamentListLayout::kClientSize);
        WriteCodedPicture(ClimateInfoLayout::kPicture, ClimateInfoLayout::kPictureSize);
        WriteCodedPicture(ShipRenameLayout::kPicture, ShipRenameLayout::kPictureSize);
        // The title music, so that no box about a missing file comes first.
        app.folder.WriteFile("kvrmsc1.MID", "MThd");
        m_bPoolOwned = GetShipNamePool().m_bOwnsElements;
        GetShipNamePool().m_bOwnsElements = 1;
        GetShipNamePool().DeleteOwnedElements();
    }
    void TearDown() override {
        GetShipNamePool().DeleteOwnedElements();
        GetShipNamePool().m_bOwnsElements = m_bPoolOwned;
    }
    void Start() {
        // The developer's title bar carries the Information menu.
        ASSERT_TRUE(app.Start("-qelt"));
        doc = app.Frame()->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
    }

    // Alt+I opens the Information menu of the bar, then the keys choose in it. All of them are
    // queued before the program looks at any, as a quick typist's would be.
    void ChooseFromInfoMenu(std::initializer_list<UINT> keys) {
        app.H().Backend().InjectKey(VK_MENU, true);
        PressKey(app.H().Backend(), 'I');
        app.H().Backend().InjectKey(VK_MENU, false);
        for (UINT vk : keys)
            Press(vk);
        app.H().PumpUntilIdle();
    }
    void Finish() {
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }

    CTamrelDoc* doc = nullptr;
    int m_bPoolOwned = 0;
};

// ---- turn information

TEST_F(InfoDialogsTest, TurnInformationFromTheMenuShowsTheDocumentAndClosesWithItsOkButton) {
    Start();
    CSinarioHeader& header = doc->m_SinarioHeader;
    header.m_strSinarioName = "ミッドウェー作戦";
    header.m_nTurn = 30; // March 1942
    header.m_nLastTurn = 120;
    header.m_nEndingBaseReference = 7;
    header.m_anAircrewSkill[0] = 81;
    header.m_anAircrewSkill[9] = 33; // the Soviet bombers, the last row

    bool shown = false;
    Step<CTurnInfoDlg>([&](CTurnInfoDlg& dlg) {
        shown = true;
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "ターン情報");
        EXPECT_EQ(ClientSize(dlg), TurnInfoLayout::kClientSize);
        const TurnInfoTexts& texts = dlg.GetTexts();
        EXPECT_EQ(texts.scenarioName, "ミッドウェー作戦");
        EXPECT_EQ(texts.currentDate, "1942年 3月第 1ターン");
        EXPECT_EQ(texts.lastDate, "1942年12月第 1ターン");
        EXPECT_EQ(texts.season, "春");
        EXPECT_EQ(texts.basesAtStart, "7");
        EXPECT_EQ(texts.skills[0][0], "81");
        EXPECT_EQ(texts.skills[4][1], "33");
        // The picture, with the texts written over it in white.
        EXPECT_EQ(Pixel(dlg, CPoint(5, 5)), PictureColor(CPoint(5, 5)));
        EXPECT_TRUE(HasColor(dlg, TurnInfoLayout::kScenarioName, kWhite));
        EXPECT_TRUE(HasColor(dlg, TurnInfoLayout::SkillRect(4, 1), kWhite));
        EXPECT_FALSE(HasColor(dlg, CRect(20, 240, 300, 290), kWhite)) << "nothing written below the counts";
        // The OK button is lit under the pointer from the face below the shown part.
        const CPoint probe(380, 305);
        EXPECT_EQ(Pixel(dlg, probe), PictureColor(probe));
        MoveNow(dlg, probe);
        EXPECT_TRUE(dlg.IsOkLit());
        EXPECT_EQ(Pixel(dlg, probe), PictureColor(TurnInfoLayout::kOkLitFace + CSize(8, 6)));
        MoveNow(dlg, CPoint(300, 305));
        EXPECT_FALSE(dlg.IsOkLit());
        EXPECT_EQ(Pixel(dlg, probe), PictureColor(probe));
        ClickAt(dlg, probe);
    });
    // From the bottom of the menu, whatever it selects first: 戦闘履歴, then ターン情報.
    ChooseFromInfoMenu({VK_UP, VK_UP, VK_RETURN});
    EXPECT_TRUE(shown);
    EXPECT_EQ(dynamic_cast<CTurnInfoDlg*>(CWnd::GetActiveWindow()), nullptr);
    Finish();
}

TEST_F(InfoDialogsTest, BothCommandsAreOfferedOnEveryScreenAndInEveryPhase) {
    Start();
    for (int phase : {0, 300, 400, 500, 900}) {
        doc->m_SinarioHeader.m_nPhase = phase;
        if (phase == 500)
            OperationStateOf(*app.Frame()).BeginStep();
        else
            OperationStateOf(*app.Frame()).EndStep();
        EXPECT_TRUE(AfxIsCommandEnabled(app.Frame(), ID_TURN_INFO)) << phase;
        EXPECT_TRUE(AfxIsCommandEnabled(app.Frame(), ID_ARMAMENT_LIST)) << phase;
    }
    OperationStateOf(*app.Frame()).EndStep();
    Finish();
}

// ---- armament table

TEST_F(InfoDialogsTest, TheArmamentTableFromTheListsMenuShowsItsPictureAndEscClosesIt) {
    Start();
    bool shown = false;
    Step<CArmamentListDlg>([&](CArmamentListDlg& dlg) {
        shown = true;
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "武装一覧");
        EXPECT_EQ(ClientSize(dlg), ArmamentListLayout::kClientSize);
        const CSize size = ArmamentListLayout::kClientSize;
        for (CPoint at : {CPoint(0, 0), CPoint(size.cx / 2, size.cy / 2), CPoint(size.cx - 1, size.cy - 1)})
            EXPECT_EQ(Pixel(dlg, at), PictureColor(at)) << at.x << "," << at.y;
        // The whole box, caption and frame included, lies in what the game's window shows: the
        // menu bar and the screen under it.
        CRect box;
        dlg.GetWindowRect(&box);
        const CRect shown = app.H().Wm().VisibleRect();
        CRect inside;
        inside.IntersectRect(box, shown);
        EXPECT_EQ(inside, box) << "the box reaches past the game's window";
        Press(VK_ESCAPE);
    });
    // Up from the bottom to 一覧 (separators are passed over), into it, and up to 武装一覧.
    ChooseFromInfoMenu({VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_RIGHT, VK_UP, VK_UP, VK_RETURN});
    EXPECT_TRUE(shown);
    EXPECT_EQ(dynamic_cast<CArmamentListDlg*>(CWnd::GetActiveWindow()), nullptr);
    Finish();
}

// ---- climate information

TEST_F(InfoDialogsTest, TheClimateOfACellInTheSeasonOfTheTurnClosedByItsButtonOrARightClick) {
    Start();
    doc->m_SinarioHeader.m_nTurn = 100; // October 1942: autumn
    struct Case {
        const char* what;
        bool rightClick;
        int rightClickFlag;
    };
    const Case kCases[] = {
        {"close button", false, 0},
        {"right click, flag off", true, 0},
        {"right click, flag on", true, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ScopedCheckFlag flag(RIGHTCLICK, c.rightClickFlag);
        bool shown = false;
        Step<CClimateInfoDlg>([&](CClimateInfoDlg& dlg) {
            shown = true;
            EXPECT_EQ(ClientSize(dlg), ClimateInfoLayout::kClientSize);
            EXPECT_EQ(dlg.GetInfo().zone, 36);
            EXPECT_EQ(dlg.GetInfo().climateText, "南西太平洋気候帯");
            EXPECT_EQ(dlg.GetSeasonText(), "秋");
            EXPECT_EQ(dlg.GetInfo().chanceTexts[8], "9%");
            EXPECT_TRUE(HasColor(dlg, ClimateInfoLayout::kClimate, kYellow));
            EXPECT_TRUE(HasColor(dlg, ClimateInfoLayout::kSeason, kWhite));
            EXPECT_TRUE(HasColor(dlg, ClimateInfoLayout::ChanceRect(8), kWhite));
            EXPECT_FALSE(HasColor(dlg, ClimateInfoLayout::ChanceRect(4), kYellow));
            const CPoint probe = ClimateInfoLayout::kCloseButton.TopLeft() + CSize(10, 20);
            if (c.rightClick) {
                const CPoint pt = app.H().ToScreen(&dlg, CPoint(60, 200));
                app.H().Backend().InjectButton(1, true, pt);
                app.H().Backend().InjectButton(1, false, pt);
                return;
            }
            MoveNow(dlg, probe);
            EXPECT_TRUE(dlg.IsCloseLit());
            EXPECT_EQ(Pixel(dlg, probe), PictureColor(ClimateInfoLayout::kCloseLitFace + CSize(10, 20)));
            ClickAt(dlg, probe);
        });
        CClimateInfoDlg dlg(app.Frame());
        dlg.m_ptCell = CPoint(450, 300);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(shown);
    }
    Finish();
}

// ---- ship-name choice

class ShipRenameDlgTest : public InfoDialogsTest {
protected:
    void SetUp() override {
        InfoDialogsTest::SetUp();
        const struct {
            const char* name;
            int type;
        } kPool[] = {
            {"大和", kShipNameTypeJapaneseBattleship}, {"吹雪", kShipNameTypeJapaneseDestroyer},
            {"白雪", kShipNameTypeJapaneseDestroyer},  {"ﾌﾞﾙｰｸﾘﾝ", kShipNameTypeAlliedCruiser},
            {"初雪", kShipNameTypeJapaneseDestroyer},  {"宗谷", kShipNameTypeJapaneseOther},
        };
        for (const auto& entry : kPool) {
            auto* name = new CShipName;
            name->m_strName = entry.name;
            name->m_nNameType = entry.type;
            GetShipNamePool().Add(name);
        }
        destroyer.m_nType = kShipTypeDestroyer;
    }
    void StartWithShips() {
        Start();
        AddShip(2); // 白雪 is borne
    }
    CShip* AddShip(int nameId) {
        auto* ship = new CShip;
        ship->m_nNameId = nameId;
        doc->m_ShipArray.Add(ship);
        return ship;
    }
    static std::string Rows(CShipRenameDlg& dlg) {
        std::string rows;
        for (int i = 0; i < dlg.GetList().GetCount(); ++i) {
            CString text;
            dlg.GetList().GetText(i, text);
            rows += (i ? "," : "") + std::string(text.GetString());
        }
        return rows;
    }
    CClass destroyer;
};

TEST_F(ShipRenameDlgTest, TheFilterButtonsSwitchBetweenTheClassNamesAndAllNames) {
    StartWithShips();
    using namespace ShipRenameLayout;
    const CSize probe(30, 12);
    Step<CShipRenameDlg>([&](CShipRenameDlg& dlg) {
        EXPECT_EQ(ClientSize(dlg), kClientSize);
        EXPECT_EQ(Rows(dlg), "吹雪,初雪");
        EXPECT_EQ(dlg.GetList().GetCurSel(), 0);
        // The category button is pressed and does not light; the all-names button lights.
        EXPECT_EQ(Pixel(dlg, kCategoryButton.TopLeft() + probe), PictureColor(kCategoryPressedFace + probe));
        MoveNow(dlg, kCategoryButton.TopLeft() + probe);
        EXPECT_EQ(Pixel(dlg, kCategoryButton.TopLeft() + probe), PictureColor(kCategoryPressedFace + probe));
        MoveNow(dlg, kAllButton.TopLeft() + probe);
        EXPECT_EQ(Pixel(dlg, kAllButton.TopLeft() + probe), PictureColor(kAllLitFace + probe));
        ClickNow(dlg, kAllButton.TopLeft() + probe);
        EXPECT_EQ(dlg.GetCategoryFilter(), 0);
        EXPECT_EQ(Rows(dlg), "大和,吹雪,初雪,宗谷");
        EXPECT_EQ(Pixel(dlg, kAllButton.TopLeft() + probe), PictureColor(kAllPressedFace + probe));
        EXPECT_EQ(Pixel(dlg, kCategoryButton.TopLeft() + probe), PictureColor(kCategoryButton.TopLeft() + probe));
        ClickNow(dlg, kCategoryButton.TopLeft() + probe);
        EXPECT_EQ(Rows(dlg), "吹雪,初雪");
        // The rows: black, the selected one in green.
        CRect row;
        dlg.GetList().GetItemRect(0, &row);
        EXPECT_TRUE(HasColor(dlg.GetList(), row, kGreen));
        dlg.GetList().GetItemRect(1, &row);
        EXPECT_TRUE(HasColor(dlg.GetList(), row, kWhite));
        ClickAt(dlg, kCancelButton.CenterPoint());
    });
    CShipRenameDlg dlg(app.Frame());
    dlg.m_pClass = &destroyer;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    Finish();
}

TEST_F(ShipRenameDlgTest, AClickedRowIsTheNameAndANumberedClassListsItsNumbers) {
    StartWithShips();
    Step<CShipRenameDlg>([&](CShipRenameDlg& dlg) {
        CRect row;
        dlg.GetList().GetItemRect(1, &row);
        ClickAt(dlg.GetList(), row.CenterPoint());
    });
    CShipRenameDlg dlg(app.Frame());
    dlg.m_pClass = &destroyer;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nNameId, 4);
    EXPECT_TRUE(dlg.m_strName.IsEmpty());

    // Enter takes the selected row.
    Step<CShipRenameDlg>([&](CShipRenameDlg& dlg) {
        ClickNow(dlg, ShipRenameLayout::kAllButton.CenterPoint());
        dlg.GetList().SetCurSel(3);
        Press(VK_RETURN);
    });
    CShipRenameDlg entered(app.Frame());
    entered.m_pClass = &destroyer;
    EXPECT_EQ(entered.DoModal(), IDOK);
    EXPECT_EQ(entered.m_nNameId, 5) << "大和, 吹雪, 初雪, 宗谷: the fourth is pool entry 5";

    // A coast-defence class names from its numbers, the filter notwithstanding.
    AddShip(12001);
    CClass escort;
    escort.m_nType = 17;
    escort.m_nBaseShipNameId = 12000;
    Step<CShipRenameDlg>([&](CShipRenameDlg& dlg) {
        EXPECT_EQ(dlg.GetList().GetCount(), 100);
        CString first;
        dlg.GetList().GetText(0, first);
        EXPECT_EQ(first, "海防艦2号");
        Press(VK_RETURN);
    });
    CShipRenameDlg numbered(app.Frame());
    numbered.m_pClass = &escort;
    EXPECT_EQ(numbered.DoModal(), IDOK);
    EXPECT_EQ(numbered.m_nNameId, 12002);
    Finish();
}

TEST_F(ShipRenameDlgTest, ANameAlreadyBorneIsGivenOnlyAfterTheConfirmation) {
    StartWithShips();
    auto answer = [this](bool yes) {
        Step<CMessageDlg>([this, yes](CMessageDlg& box) {
            EXPECT_EQ(box.m_strText, "同一の艦名が既に使われています。\nこの艦名でよろしいですか？");
            ClickAt(box, (yes ? box.GetYesRect() : box.GetNoRect()).CenterPoint());
        });
    };
    auto type = [this](const char* name) {
        Step<CShipRenameDlg>(
            [this](CShipRenameDlg& dlg) { ClickAt(dlg, ShipRenameLayout::kTypedButton.CenterPoint()); });
        Step<CTextInputDlg>([name](CTextInputDlg& input) {
            input.GetDlgItem(IDC_TEXT_INPUT_EDIT)->SetWindowText(name);
            input.SendMessage(WM_COMMAND, IDOK, 0);
        });
    };
    CString caption;
    // A typed name some Japanese ship bears: No keeps the dialog open, Yes takes it.
    type("白雪");
    Step<CMessageDlg>([&](CMessageDlg& box) {
        box.GetWindowText(caption);
        ClickAt(box, box.GetNoRect().CenterPoint());
    });
    Step<CShipRenameDlg>([](CShipRenameDlg& dlg) { EXPECT_EQ(dlg.m_nNameId, -1); });
    type("白雪");
    answer(true);
    CShipRenameDlg dlg(app.Frame());
    dlg.m_pClass = &destroyer;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(caption, "白雪");
    EXPECT_EQ(dlg.m_nNameId, -1);
    EXPECT_EQ(dlg.m_strName, "白雪");

    // A listed name that a ship took meanwhile asks too: Enter chooses the selected row.
    Step<CShipRenameDlg>([this](CShipRenameDlg& dlg) {
        AddShip(dlg.GetRows()[0].nameId);
        Press(VK_RETURN);
    });
    answer(false);
    Step<CShipRenameDlg>([this](CShipRenameDlg&) { Press(VK_RETURN); });
    answer(true);
    CShipRenameDlg again(app.Frame());
    again.m_pClass = &destroyer;
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(again.m_nNameId, 1);
    for (const MessageBoxRecord& box : ShownMessageBoxes())
        ADD_FAILURE() << "a system box: " << box.text.GetString();

    // A free typed name needs no question.
    type("信濃");
    CShipRenameDlg free(app.Frame());
    free.m_pClass = &destroyer;
    EXPECT_EQ(free.DoModal(), IDOK);
    EXPECT_EQ(free.m_strName, "信濃");
    Finish();
}

TEST_F(ShipRenameDlgTest, AClassWithoutFreeNamesShowsAnEmptyListAndEnterDoesNothing) {
    StartWithShips();
    ScopedCheckFlag flag(RIGHTCLICK, 0);
    AddShip(1);
    AddShip(4);
    Step<CShipRenameDlg>([this](CShipRenameDlg& dlg) {
        EXPECT_EQ(dlg.GetList().GetCount(), 0);
        Press(VK_RETURN);
    });
    Step<CShipRenameDlg>([this](CShipRenameDlg& dlg) {
        CheckFlags[RIGHTCLICK] = 1;
        const CPoint pt = app.H().ToScreen(&dlg, CPoint(200, 300));
        app.H().Backend().InjectButton(1, true, pt);
        app.H().Backend().InjectButton(1, false, pt);
    });
    CShipRenameDlg dlg(app.Frame());
    dlg.m_pClass = &destroyer;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    Finish();
}

} // namespace info_dialogs_test
