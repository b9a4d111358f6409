// The invasion force dialog on the program started headless: the garrison view of an unscouted
// target with its lamp, rows without a type hidden, a vehicle row refused on a grade-3 road with
// its reason in the message line under the pointer, a typed amount cut to the stock, OK greyed
// until units and ammunition are entered and saying so when pressed, the force view, and the
// force OK hands over; the caption plate of a reinforcement and of a co-operative attack; Esc and
// a right click give no force.
#include "land/InvasionOrganizeDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "land/InvasionOrganizeLayout.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "model/Weather.h"
#include "platform/WindowDefs.h"
#include "shell/StepStandIns.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SheetOpenRecorder.h"

namespace {

namespace InvLayout = InvasionOrganizeLayout;

// Compared with the one pixel at a lamp's centre to tell which of the two views is lit.
constexpr std::uint32_t kInvasionLampGreen = 0x00FF00;
// Written with red first. A COLORREF has red in its low byte, where yellow would be 0x00FFFF.
// Pixels of this colour are counted in the message line to tell whether a text is shown.
constexpr std::uint32_t kInvasionMessageYellow = 0xFFFF00;

// Run opens the dialog on source and target, lets the queued steps work in it and collects the
// force it gives. The bases are members, so a second Run in the same test meets what the first one
// and the test itself left in them.
class InvasionOrganizeDlgTest : public DialogFixture<CInvasionOrganizeDlg>, public CorpsListFixture {
protected:
    void SetUp() override {
        // The pictures are written before the program starts. Their pixels are coded by position,
        // so a pixel read from the window tells which part of the picture was drawn there.
        WriteCodedPicture(InvLayout::kPicture, InvLayout::kPictureSize);
        WriteCodedPicture(InvLayout::kCaptionPicture, InvLayout::kCaptionPictureSize);
        ASSERT_TRUE(app.Start());
        source.m_strName = "ﾗｴ";
        target.m_strName = "ﾌﾞﾅ";
        source.SetOwner(kSideJapan);
        target.SetOwner(kSideAllied);
        source.m_nArea = 2;
        target.m_nArea = 2;
        // The bases are neighbours in both directions. A road's grade stands under the same index
        // as the neighbour it leads to, so slot 0 is filled in both arrays of both bases.
        source.m_pNeighbour[0] = &target;
        source.m_nRoadGrade[0] = 3;
        target.m_pNeighbour[0] = &source;
        target.m_nRoadGrade[0] = 3;
        ClearRunStepStandIns();
    }
    void TearDown() override {
        // Cleared before the base class takes the program down, so that no entry is carried into
        // the next test.
        ClearRunStepStandIns();
        DialogFixture<CInvasionOrganizeDlg>::TearDown();
    }

    int Run(const std::vector<Step>& steps, const CCorpsList* paratroops = nullptr) {
        // Queued before DoModal, which does not return until a step has closed the dialog.
        QueueSteps(steps, "InvasionOrganizeDlg", "no invasion force dialog is waiting");
        CInvasionOrganizeDlg dlg(app.Frame());
        dlg.m_pSource = &source;
        dlg.m_pTarget = &target;
        dlg.m_pWeather = &weather;
        // The paratroops are given together with the base they started from, here the source
        // itself.
        if (paratroops) dlg.SetAirborne(paratroops, &source);
        const int answer = static_cast<int>(dlg.DoModal());
        ExpectEveryStepMade();
        // Detaching hands over ownership, and reset frees the force of an earlier Run. The second
        // call checks that a force can be taken once: it must give null.
        force.reset(dlg.DetachForce());
        secondForce.reset(dlg.DetachForce());
        return answer;
    }
    // Sets the focus first, because the text goes to the focused field, and pumps so that the
    // field already shows the corrected value when the step reads it.
    void Type(CInvasionOrganizeDlg& dlg, int id, const char* text) {
        CWnd* field = dlg.GetDlgItem(id);
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    static std::string FieldText(CInvasionOrganizeDlg& dlg, int id) { return WindowText(*dlg.GetDlgItem(id)); }
    // Pumps after the click, so the next line of a step sees its effect. The pointer stays on the
    // button, which is why some steps move it away before they look at button faces.
    void ClickButton(CInvasionOrganizeDlg& dlg, const CRect& button) {
        ClickNow(dlg, button.CenterPoint());
        app.H().PumpUntilIdle();
    }
    // Compares one pixel, 9 right and 7 down from the corner, with the same point of the face in
    // the picture. For a face at (100, 200) the colour expected is that of picture point (109,
    // 207).
    bool Shows(CInvasionOrganizeDlg& dlg, const CRect& at, CPoint face) {
        return Pixel(dlg, at.TopLeft() + CSize(9, 7)) == PictureColor(face + CSize(9, 7));
    }
    // The same point in window and picture: true where the background is drawn in place and
    // nothing covers it.
    bool PictureShows(CInvasionOrganizeDlg& dlg, CPoint at) { return Pixel(dlg, at) == PictureColor(at); }

    CBase source;
    CBase target;
    CWeather weather;
    std::unique_ptr<CCorpsListPlus> force;
    std::unique_ptr<CCorpsListPlus> secondForce;
};

TEST_F(InvasionOrganizeDlgTest, OrganisesUnitsAndAmmunitionAgainstAnUnscoutedTarget) {
    // The second number of a row counts units that have moved. These 3 can't be entered, so 10 is
    // the most for row 0.
    Load(source.m_CorpsList, {{attack, 10, 3}, {tankA, 5, 0}});
    Load(target.m_CorpsList, {{guard, 40, 0}});
    source.AddStock(kMaterialAmmunition, CBase::kNotMoved, 80);
    SheetOpenRecorder sheets;
    const int answer = Run({[&](CInvasionOrganizeDlg& dlg) {
        EXPECT_EQ(WindowText(dlg), "侵攻部隊編成");
        EXPECT_EQ(ClientSize(dlg), InvLayout::kClientSize);
        // OK has no child control. It is painted, so the steps click its rectangle and judge its
        // state by the face drawn.
        EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr);
        // Unit fields are numbered from 1000 by row, and the ammunition field is 1100.
        EXPECT_TRUE(dlg.GetDlgItem(1000)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(1001)->IsWindowEnabled()) << "vehicles on a grade-3 road";
        EXPECT_FALSE(dlg.GetDlgItem(1002)->IsWindowVisible()) << "a row without a type";
        EXPECT_TRUE(dlg.GetDlgItem(1100)->IsWindowVisible());
        EXPECT_EQ(dlg.GetCaptionPlate(), -1);
        EXPECT_TRUE(PictureShows(dlg, InvLayout::kCaptionPlate.TopLeft() + CSize(9, 9))) << "the face's own plate";
        // The garrison view: its lamp lit, the unknown garrison without data buttons.
        EXPECT_TRUE(dlg.IsGarrisonShown());
        EXPECT_EQ(Pixel(dlg, InvLayout::kGarrisonLamp.CenterPoint()), kInvasionLampGreen);
        EXPECT_NE(Pixel(dlg, InvLayout::kForceLamp.CenterPoint()), kInvasionLampGreen);
        // The garrison of 40 guards is unknown to the player: its name row shows marks, and the
        // missing data button gives no hint of the type.
        EXPECT_GT(WhitePixels(dlg, InvLayout::RightName(0)), 0) << "question marks";
        EXPECT_FALSE(Shows(dlg, InvLayout::RightDataButton(0), InvLayout::kDataPlainFace));
        // A refused row still has its data button, as the type is known. Row 2 has no type and
        // therefore none.
        EXPECT_TRUE(Shows(dlg, InvLayout::LeftDataButton(1), InvLayout::kDataPlainFace));
        EXPECT_FALSE(Shows(dlg, InvLayout::LeftDataButton(2), InvLayout::kDataPlainFace));
        EXPECT_TRUE(Shows(dlg, InvLayout::kOkButton, InvLayout::kOkDisabledFace));

        // Over the refused row the message line gives its reason.
        MoveNow(dlg, InvLayout::LeftEdit(1).CenterPoint());
        app.H().PumpUntilIdle();
        // The same pointer position is used for field and reason: over row 1 the message is 159,
        // and on the empty spot (5, 150) it goes back to 0.
        EXPECT_EQ(dlg.GetMessage(), 159);
        EXPECT_GT(PixelsOf(dlg, InvLayout::kMessageLine, kInvasionMessageYellow), 0);
        MoveNow(dlg, CPoint(5, 150));
        app.H().PumpUntilIdle();
        EXPECT_EQ(dlg.GetMessage(), 0);
        EXPECT_EQ(PixelsOf(dlg, InvLayout::kMessageLine, kInvasionMessageYellow), 0);

        Type(dlg, 1000, "99");
        // 99 is cut to 10: the row holds 10 not moved and 3 moved, and the moved ones don't count.
        EXPECT_EQ(FieldText(dlg, 1000), "10") << "no more than the row's not-moved units";
        EXPECT_TRUE(Shows(dlg, InvLayout::kOkButton, InvLayout::kOkDisabledFace)) << "no ammunition yet";
        Type(dlg, 1100, "50");
        EXPECT_EQ(FieldText(dlg, 1100), "50");
        EXPECT_FALSE(Shows(dlg, InvLayout::kOkButton, InvLayout::kOkDisabledFace));

        // The force view shows the force with data buttons.
        ClickButton(dlg, InvLayout::kForceButton);
        EXPECT_FALSE(dlg.IsGarrisonShown());
        EXPECT_EQ(Pixel(dlg, InvLayout::kForceLamp.CenterPoint()), kInvasionLampGreen);
        EXPECT_NE(Pixel(dlg, InvLayout::kGarrisonLamp.CenterPoint()), kInvasionLampGreen);
        // Moves the pointer off the force button to a spot without a button before the faces are
        // compared.
        MoveNow(dlg, CPoint(5, 150));
        app.H().PumpUntilIdle();
        // The force so far has one type with units, so row 0 has a data button and row 1 has none.
        EXPECT_TRUE(Shows(dlg, InvLayout::RightDataButton(0), InvLayout::kDataPlainFace));
        EXPECT_FALSE(Shows(dlg, InvLayout::RightDataButton(1), InvLayout::kDataPlainFace));
        // A data button opens its row's type sheet, a name button its base's.
        for (const CRect& button : {InvLayout::RightDataButton(0), InvLayout::LeftDataButton(1),
                                    InvLayout::kSourceButton, InvLayout::kTargetButton}) {
            ClickButton(dlg, button);
            // Closed before the next button is clicked, so that each click is made on the dialog
            // again.
            sheets.CloseOpen();
        }
        EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::CorpsData, attack},
                                                           {PopupKind::CorpsData, tankA},
                                                           {PopupKind::BaseData, &source},
                                                           {PopupKind::BaseData, &target}}));
        EXPECT_TRUE(GetRunStepStandIns().empty());
        // Back to the garrison view before OK: the force handed over does not depend on the view
        // shown.
        ClickButton(dlg, InvLayout::kGarrisonButton);
        EXPECT_TRUE(dlg.IsGarrisonShown());
        ClickButton(dlg, InvLayout::kOkButton);
    }});
    EXPECT_EQ(answer, IDOK);
    ASSERT_NE(force, nullptr);
    // The tanks keep their slot with 0 units, so the force's slots line up with the source's.
    EXPECT_EQ(Contents(*force), (std::vector<CorpsSlot>{{attack, 10, 0}, {tankA, 0, 0}}));
    EXPECT_EQ(force->GetAmmo(), 50);
    EXPECT_EQ(secondForce, nullptr) << "the force is handed over once";
    // The dialog changed no base.
    EXPECT_EQ(Contents(source.m_CorpsList), (std::vector<CorpsSlot>{{attack, 10, 3}, {tankA, 5, 0}}));
    // Still 80 although the force carries 50: the dialog leaves the deduction to whoever takes the
    // force.
    EXPECT_EQ(source.GetStock(kMaterialAmmunition, CBase::kNotMoved), 80);
}

TEST_F(InvasionOrganizeDlgTest, EnterWaitsForOkAndEscOrARightClickGiveNoForce) {
    Load(source.m_CorpsList, {{attack, 10, 0}});
    source.AddStock(kMaterialAmmunition, CBase::kNotMoved, 80);
    EXPECT_EQ(Run({[&](CInvasionOrganizeDlg& dlg) {
                  Type(dlg, 1000, "4");
                  // Enter with 4 units and no ammunition is refused. The dialog is still visible,
                  // and Escape then closes it.
                  Press(VK_RETURN);
                  app.H().PumpUntilIdle();
                  EXPECT_TRUE(dlg.IsWindowVisible()) << "Enter without ammunition";
                  Press(VK_ESCAPE);
              }}),
              IDCANCEL);
    EXPECT_EQ(force, nullptr);

    // Set after the first Run and held to the end of the test, so it applies to the right click
    // alone.
    const ScopedCheckFlag rightClick(RIGHTCLICK);
    EXPECT_EQ(Run({[&](CInvasionOrganizeDlg& dlg) {
                  Type(dlg, 1000, "4");
                  Type(dlg, 1100, "9");
                  // Button 1 is the right one. Both entries are filled in, so OK would have been
                  // possible and the null force is due to the click.
                  ClickAt(dlg, CPoint(5, 150), 1);
              }}),
              IDCANCEL);
    EXPECT_EQ(force, nullptr);
    EXPECT_EQ(Contents(source.m_CorpsList), (std::vector<CorpsSlot>{{attack, 10, 0}}));
}

// A grey OK pressed, by a click or by Enter, says in the message line what it waits for and the
// dialog stays; the line goes when the pointer moves on to another button.
TEST_F(InvasionOrganizeDlgTest, AGreyOkPressedSaysWhatItWaitsFor) {
    // A null in units or ammunition leaves that field untouched.
    struct Case {
        const char* what;
        bool battle;
        const char* units;
        const char* ammunition;
        bool enter;
        const char* hint;
    };
    // Without a battle both units and ammunition are required, and the hint names what is lacking.
    // With a battle going on either one will do, so the last text joins them with "or".
    const Case cases[] = {
        {"nothing entered, clicked", false, nullptr, nullptr, false, "部隊と弾薬を割り当ててください"},
        {"units without ammunition, Enter", false, "4", nullptr, true, "攻撃には弾薬の割り当てが必要です"},
        {"units without ammunition, clicked", false, "4", nullptr, false, "攻撃には弾薬の割り当てが必要です"},
        {"ammunition without units, Enter", false, nullptr, "9", true, "部隊を割り当ててください"},
        // Last: the battle stays at the target.
        {"a battle going on, nothing entered", true, nullptr, nullptr, true, "部隊か弾薬を割り当ててください"},
    };
    Load(source.m_CorpsList, {{attack, 10, 0}});
    source.AddStock(kMaterialAmmunition, CBase::kNotMoved, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.battle) {
            // Changes the target held by the fixture, and nothing here takes the battle away
            // again.
            target.EnsureBattleAttacker();
            Load(*target.GetBattleAttacker(), {{attack, 3, 0}});
        }
        EXPECT_EQ(Run({[&](CInvasionOrganizeDlg& dlg) {
                      // The pointer starts on the empty spot, so the message line is empty until
                      // OK is pressed and the text counted below can only be the hint.
                      MoveNow(dlg, CPoint(5, 150));
                      if (c.units) Type(dlg, 1000, c.units);
                      if (c.ammunition) Type(dlg, 1100, c.ammunition);
                      EXPECT_TRUE(Shows(dlg, InvLayout::kOkButton, InvLayout::kOkDisabledFace));
                      EXPECT_EQ(PixelsOf(dlg, InvLayout::kMessageLine, kInvasionMessageYellow), 0);
                      if (c.enter) {
                          Press(VK_RETURN);
                          app.H().PumpUntilIdle();
                      } else {
                          ClickButton(dlg, InvLayout::kOkButton);
                      }
                      EXPECT_TRUE(dlg.IsWindowVisible());
                      ASSERT_NE(dlg.GetOkHint(), nullptr);
                      EXPECT_STREQ(dlg.GetOkHint(), c.hint);
                      EXPECT_GT(PixelsOf(dlg, InvLayout::kMessageLine, kInvasionMessageYellow), 0);
                      // Leaving for another button clears both the stored hint and the yellow
                      // text, without a click.
                      MoveNow(dlg, InvLayout::kForceButton.CenterPoint());
                      app.H().PumpUntilIdle();
                      EXPECT_EQ(dlg.GetOkHint(), nullptr);
                      EXPECT_EQ(PixelsOf(dlg, InvLayout::kMessageLine, kInvasionMessageYellow), 0);
                      Press(VK_ESCAPE);
                  }}),
                  IDCANCEL);
        EXPECT_EQ(force, nullptr);
    }
}

TEST_F(InvasionOrganizeDlgTest, AReinforcementAndACooperativeAttackWearTheirCaptionPlates) {
    // The source holds 20 airborne units, of which 6 are flying. Its copy in the dialog shows 20 -
    // 6 = 14 not moved.
    Load(source.m_CorpsList, {{attack, 10, 0}, {airborne, 20, 0}});
    const CCorpsList paratroops = Stack({{airborne, 6, 0}});
    // One point inside the plate, compared with the same offset in a cell of the caption picture:
    // cell 2 for the co-operative attack, cell 1 for the reinforcement.
    const CPoint inPlate = InvLayout::kCaptionPlate.TopLeft() + CSize(9, 9);
    Run({[&](CInvasionOrganizeDlg& dlg) {
            EXPECT_EQ(dlg.GetCaptionPlate(), InvLayout::kPlateCooperative);
            EXPECT_EQ(Pixel(dlg, inPlate), PictureColor(InvLayout::CaptionPlateCell(2).TopLeft() + CSize(9, 9)));
            EXPECT_EQ(dlg.GetRules()->GetSourceCopy().GetCount(1, CCorpsList::kNotMoved), 14);
            // The force view starts with the paratroops.
            ClickButton(dlg, InvLayout::kForceButton);
            // Nothing has been entered yet, so the button in row 0 comes from the paratroops
            // alone.
            EXPECT_TRUE(Shows(dlg, InvLayout::RightDataButton(0), InvLayout::kDataPlainFace));
            Press(VK_ESCAPE);
        }},
        &paratroops);
    // The second Run has a battle at the target and no paratroops, so the plate changes because of
    // the battle.
    target.EnsureBattleAttacker();
    Load(*target.GetBattleAttacker(), {{attack, 3, 0}});
    Run({[&](CInvasionOrganizeDlg& dlg) {
        EXPECT_EQ(dlg.GetCaptionPlate(), InvLayout::kPlateReinforcement);
        EXPECT_EQ(Pixel(dlg, inPlate), PictureColor(InvLayout::CaptionPlateCell(1).TopLeft() + CSize(9, 9)));
        Press(VK_ESCAPE);
    }});
}

} // namespace
