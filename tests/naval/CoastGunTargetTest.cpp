// The coastal guns' aim: the type entries with the fleet's counts and refusals, the number of
// targets held between 1 and the most the guns, the ships and the scenario allow, "任意" leaving
// the number to the plan, and the full-width weapon name; then the dialog on the program started
// headless, which cannot be cancelled and keeps a refused type open.
#include "naval/CoastGunTarget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "naval/CoastGunTargetDlg.h"
#include "naval/CoastGunTargetLayout.h"
#include "platform/WindowDefs.h"
#include "shell/NumberEdit.h"
#include "shell/TabComboBox.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/OwnedFleet.h"

namespace {

using namespace CoastGunTargetLayout;

// The first three are ship class types handed to OwnedFleet::AddMany, while kGun30 is a weapon
// number. That kHeavyCruiser and kGun30 are both 7 means nothing: one counts in the type table,
// the other in the weapon table, so they change independently.
constexpr int kBattleship = 4;
constexpr int kHeavyCruiser = 7;
constexpr int kDestroyer = 16;
constexpr int kGun30 = 7;

// Collects the entry texts in type order, so one comparison checks wording and order together. The
// position in the vector is the type number, and the loop bound means that a type added to
// CCoastGunTarget makes the expected vector too short and fails the test.
std::vector<std::string> Texts(const CCoastGunTarget& target) {
    std::vector<std::string> texts;
    for (int type = 0; type < CCoastGunTarget::kTypeCount; ++type)
        texts.push_back(target.GetTypeText(type).GetString());
    return texts;
}

// Collects the notice number that refuses each type, 0 meaning that the type may be aimed at. The
// positions match those of Texts, and Confirm returns the same number for the selected type.
std::vector<int> Refusals(const CCoastGunTarget& target) {
    std::vector<int> refusals;
    for (int type = 0; type < CCoastGunTarget::kTypeCount; ++type)
        refusals.push_back(target.GetRefusal(type));
    return refusals;
}

// Cruisers and destroyers only: no battleship, so that entry is refused; it opens on "任意" with
// the number disabled.
TEST(CoastGunTargetTest, EntriesCarryTheFleetsCountsAndOpenOnAny) {
    OwnedFleet fleet;
    fleet.AddMany(2, kHeavyCruiser);
    fleet.AddMany(4, kDestroyer);
    CCoastGunTarget target;
    // Ships, then guns, then the scenario's limit. With six ships, three guns and a limit of ten
    // the most is 3, and the guns are what holds it there.
    target.Build(fleet.List(), 3, 10);
    // The counts are padded to two places, hence the blank in "( 2)", and a full-width blank
    // brings "戦艦" to the width of the three-character names.
    EXPECT_EQ(Texts(target), (std::vector<std::string>{"戦艦　( 0)", "巡洋艦( 2)", "小型艦( 4)", "無指定", "任意"}));
    EXPECT_EQ(Refusals(target), (std::vector<int>{139, 0, 0, 0, 0}));
    EXPECT_EQ(target.GetSelectedType(), CCoastGunTarget::kAny);
    // The most is worked out even while "任意" is selected. Only what the user sees is hidden: the
    // range reads dashes and the number field reads "任意".
    EXPECT_EQ(target.GetMaxCount(), 3);
    EXPECT_EQ(target.GetRangeText(), "------");
    EXPECT_FALSE(target.IsCountEnabled());
    EXPECT_EQ(target.GetCountText(), "任意");
    // 2 lies inside the range of 1 to 3, so the answer 1 cannot come from limiting the value: it
    // shows that the call is ignored while the number is disabled.
    EXPECT_EQ(target.SetCount(2), 1) << "the number is not asked while the plan aims";
    EXPECT_EQ(target.Confirm(), 0);
    // A refused type can be selected; the refusal comes at Confirm. Selecting the cruisers next
    // gives 0 again, so a refusal belongs to the current selection and does not stick.
    target.SelectType(CCoastGunTarget::kBattleships);
    EXPECT_EQ(target.Confirm(), 139);
    target.SelectType(CCoastGunTarget::kCruisers);
    EXPECT_EQ(target.Confirm(), 0);
}

// 3 guns against 12 ships with 10 targets at most: 1 to 3. Typing 8 gives 3, Space (the maximum)
// 3, 0 gives 1.
TEST(CoastGunTargetTest, TheNumberStaysBetweenOneAndTheMost) {
    OwnedFleet fleet;
    fleet.AddMany(12, kDestroyer);
    CCoastGunTarget target;
    target.Build(fleet.List(), 3, 10);
    // Build leaves "任意" selected, where SetCount changes nothing, so another type has to be
    // selected before the number can be tried.
    target.SelectType(CCoastGunTarget::kUnspecified);
    EXPECT_EQ(target.GetRangeText(), "1～3");
    EXPECT_TRUE(target.IsCountEnabled());
    EXPECT_EQ(target.GetCountText(), "1");
    struct Case {
        int value;
        int count;
    };
    // The cases share one target, and neighbouring cases expect different counts (3, 2, 1, 3, 1,
    // 3), so a call that left the old number standing would fail. -1 is a request for the maximum
    // and gives 3, whereas -5 is an ordinary value below the range and gives 1.
    for (const Case& c : {Case{8, 3}, Case{2, 2}, Case{0, 1}, Case{-1, 3}, Case{-5, 1}, Case{3, 3}}) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(target.SetCount(c.value), c.count);
        EXPECT_EQ(target.GetTargetCount(), c.count);
        EXPECT_EQ(target.GetCountText(), std::to_string(c.count));
    }
}

// The most is the smallest of the scenario's limit, the ships and the guns; none of them leaves
// nothing to aim at.
TEST(CoastGunTargetTest, TheMostIsTheSmallestLimit) {
    struct Case {
        int ships;
        int guns;
        int limit;
        int most;
        const char* range;
    };
    // Another term is the smallest in each row: the guns (3 of 12, 3, 10), the ships (2 of 2, 8,
    // 10), the limit (10 of 12, 20, 10) and at last no guns at all, which gives 0.
    const Case cases[] = {
        {12, 3, 10, 3, "1～3"},
        {2, 8, 10, 2, "1～2"},
        {12, 20, 10, 10, "1～10"},
        {5, 0, 10, 0, "不可"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ships << " ships, " << c.guns << " guns");
        OwnedFleet fleet;
        // The fleet is made of the type selected below, so that no refusal for a missing type
        // mixes with the limits under test.
        fleet.AddMany(c.ships, kBattleship);
        CCoastGunTarget target;
        target.Build(fleet.List(), c.guns, c.limit);
        target.SelectType(CCoastGunTarget::kBattleships);
        EXPECT_EQ(target.GetMaxCount(), c.most);
        EXPECT_EQ(target.GetRangeText(), c.range);
        // With a most of 0 the number is disabled although the type is not "任意", and asking for
        // the maximum gives 0. This is the one case here in which the count goes below 1.
        EXPECT_EQ(target.IsCountEnabled(), c.most > 0);
        EXPECT_EQ(target.SetCount(-1), c.most);
    }
}

TEST(CoastGunTargetTest, FullWidthWeaponNames) {
    struct Case {
        int weapon;
        const char* name;
    };
    // Digits, the decimal point and the letter L become full-width while "cm" stays as it is. The
    // numbers -1 and 29 name no weapon and must give an empty string.
    for (const Case& c :
         {Case{kGun30, "３０cm砲"}, Case{13, "１３．３cm高角砲"}, Case{2, "４０cmＬ砲"}, Case{-1, ""}, Case{29, ""}}) {
        EXPECT_EQ(CCoastGunTarget::FullWidthWeaponName(c.weapon), c.name) << c.weapon;
    }
}

// Runs the aim dialog inside the started program. A test fills fleet first, then gives Run a list
// of steps that are carried out while DoModal waits; Run copies the dialog's answer into type and
// count, which the test reads after the dialog is gone.
class CoastGunTargetDlgTest : public DialogFixture<CCoastGunTargetDlg> {
protected:
    void SetUp() override {
        WriteCodedPicture(kPicture, kPictureSize);
        ASSERT_TRUE(app.Start());
        // Ten targets at most.
        app.Frame()->GetTamrelDoc()->m_SinarioHeader.m_nAttackCountLimit = 0;
        notices.emplace();
    }
    // The recorder is an optional so that it can begin after the program has started and end
    // before the base class takes the program down. If SetUp stops at its ASSERT the optional is
    // empty, and reset does nothing.
    void TearDown() override {
        notices.reset();
        DialogFixture<CCoastGunTargetDlg>::TearDown();
    }

    // The steps are queued before DoModal because that call does not return until the dialog
    // closes. The last step therefore has to close it, and ExpectEveryStepMade catches a dialog
    // that closed too early and left steps over.
    int Run(const std::vector<Step>& steps) {
        QueueSteps(steps, "CoastGunTargetDlg", "no aim dialog is waiting");
        CCoastGunTargetDlg dlg(app.Frame());
        // The dialog gets a pointer to the fixture's list, so ships have to be added before Run is
        // called.
        dlg.m_pShips = &fleet.List();
        dlg.m_nWeapon = kGun30;
        dlg.m_nGuns = 3;
        dlg.m_nDistance = 12;
        const int answer = dlg.DoModal();
        // The dialog is local to Run, so its results are copied out here. Both members start at
        // -1, which no completed aim in these tests gives.
        type = dlg.GetTargetType();
        count = dlg.GetTargetCount();
        ExpectEveryStepMade();
        return answer;
    }
    std::string EditText(CCoastGunTargetDlg& dlg) { return WindowText(dlg.GetCountEdit()); }

    std::optional<NoticeRecorder> notices;
    OwnedFleet fleet;
    int type = -1;
    int count = -1;
};

// It opens on "任意" with the field disabled and the cursor on OK; Esc does nothing; Enter
// hands the aim to the plan.
TEST_F(CoastGunTargetDlgTest, OpensOnAnyAndCannotBeCancelled) {
    fleet.AddMany(2, kHeavyCruiser);
    fleet.AddMany(4, kDestroyer);
    const int answer = Run({[&](CCoastGunTargetDlg& dlg) {
                                EXPECT_EQ(dlg.GetStyle() & WS_CAPTION, 0u) << "no caption";
                                CRect client;
                                dlg.GetClientRect(&client);
                                EXPECT_EQ(client.Size(), kClientSize);
                                // OK is no child window but a part of the picture, so the tests
                                // reach it by clicking at kOkButton in the dialog's own
                                // coordinates.
                                EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr);
                                EXPECT_EQ(dlg.GetDlgItem(1401), dlg.GetTypeCombo());
                                EXPECT_EQ(dlg.GetDlgItem(1000), &dlg.GetCountEdit());
                                EXPECT_EQ(dlg.GetTypeCombo()->GetCount(), 5);
                                EXPECT_EQ(dlg.GetTypeCombo()->GetCurSel(), 4);
                                EXPECT_FALSE(dlg.GetCountEdit().IsWindowEnabled());
                                EXPECT_EQ(EditText(dlg), "任意");
                                EXPECT_EQ(dlg.GetTarget().GetRangeText(), "------");
                                EXPECT_EQ(Pixel(dlg, CPoint(5, 5)), PictureColor(CPoint(5, 5)));
                                // Counting white pixels shows that a text is drawn in each area
                                // without tying the test to the shapes of the letters.
                                for (const CRect& text : {kDistanceText, kWeaponText, kGunsText, kRangeText})
                                    EXPECT_GT(PixelsOf(dlg, text, 0xFFFFFF), 5) << text.left << "," << text.top;
                                CPoint cursor;
                                GetCursorPos(&cursor);
                                // GetCursorPos answers in screen coordinates, while kOkButton is
                                // given in those of the dialog's client area.
                                dlg.ScreenToClient(&cursor);
                                EXPECT_EQ(cursor, kOkButton.CenterPoint());
                                // Esc in the type box, then the cancel command Esc gives in the dialog.
                                Press(VK_ESCAPE);
                                dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
                            },
                            [&](CCoastGunTargetDlg& dlg) {
                                EXPECT_TRUE(dlg.IsWindowVisible()) << "Esc must not close the aim";
                                Press(VK_RETURN);
                            }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(type, CCoastGunTarget::kAny);
    // The fleet has no battleship, yet "任意" is accepted without a notice.
    EXPECT_EQ(notices->Count(), 0u);
}

// "戦艦" against cruisers and destroyers stands in red; OK and Enter tell "戦艦なし" under
// "目標艦種" and keep the dialog; "無指定" then takes a number: 8 typed gives 3, Space 3.
TEST_F(CoastGunTargetDlgTest, ARefusedTypeKeepsItOpenAndTheNumberIsHeldToTheGuns) {
    fleet.AddMany(4, kHeavyCruiser);
    fleet.AddMany(8, kDestroyer);
    const int answer = Run({[&](CCoastGunTargetDlg& dlg) { ChooseType(dlg, CCoastGunTarget::kBattleships); },
                            [&](CCoastGunTargetDlg& dlg) {
                                EXPECT_GT(ComboPixels(dlg, 0xFF0000), 10) << "the refused type in red";
                                // The range is that of the guns, the ships and the limit, 3 of 3,
                                // 12 and 10; the refused type does not change it.
                                EXPECT_EQ(dlg.GetTarget().GetRangeText(), "1～3");
                                ClickAt(dlg, kOkButton.CenterPoint());
                            },
                            [&](CCoastGunTargetDlg& dlg) {
                                // ASSERT and not EXPECT, since the next lines read the first
                                // notice and must not run when there is none.
                                ASSERT_EQ(notices->Count(), 1u);
                                EXPECT_EQ(notices->Notices()[0].caption, "目標艦種");
                                EXPECT_EQ(notices->Notices()[0].text, "戦艦なし");
                                EXPECT_TRUE(dlg.IsWindowVisible());
                                Press(VK_RETURN);
                            },
                            [&](CCoastGunTargetDlg& dlg) {
                                // The second notice comes from Enter, which has to go through the
                                // same check as the click on OK.
                                EXPECT_EQ(notices->Count(), 2u);
                                EXPECT_TRUE(dlg.IsWindowVisible());
                                ChooseType(dlg, CCoastGunTarget::kUnspecified);
                            },
                            [&](CCoastGunTargetDlg& dlg) {
                                EXPECT_EQ(ComboPixels(dlg, 0xFF0000), 0);
                                EXPECT_TRUE(dlg.GetCountEdit().IsWindowEnabled());
                                EXPECT_EQ(EditText(dlg), "1");
                                dlg.GetCountEdit().SetFocus();
                                // Selecting the whole text makes the typed digit replace it. 8
                                // lies above the most of 3, and the next step finds the field
                                // already rewritten to "3".
                                dlg.GetCountEdit().SetSel(0, -1);
                                app.H().Backend().InjectText("8");
                            },
                            [&](CCoastGunTargetDlg& dlg) {
                                EXPECT_EQ(EditText(dlg), "3");
                                // Without selecting again the 0 would be added to the "3" and not
                                // replace it.
                                dlg.GetCountEdit().SetSel(0, -1);
                                app.H().Backend().InjectText("0");
                            },
                            [&](CCoastGunTargetDlg& dlg) {
                                EXPECT_EQ(EditText(dlg), "1");
                                // No selection is made here: Space is a request for the maximum
                                // and not a character for the field, so "1" becomes "3".
                                app.H().Backend().InjectText(" ");
                            },
                            [&](CCoastGunTargetDlg& dlg) {
                                EXPECT_EQ(EditText(dlg), "3");
                                CPoint ok = kOkButton.CenterPoint();
                                dlg.ClientToScreen(&ok);
                                // The pointer is only moved in this step, so that the next one
                                // sees the button after it has been redrawn.
                                app.H().Backend().InjectMouseMove(ok);
                            },
                            [&](CCoastGunTargetDlg& dlg) {
                                // The same offset of 5 is taken from the button in the dialog and
                                // from the lit face in the picture, so equal colours prove that
                                // this face is drawn there.
                                const CPoint inside(kOkButton.left + 5, kOkButton.top + 5);
                                EXPECT_EQ(Pixel(dlg, inside), PictureColor(CPoint(kOkLitFace.x + 5, kOkLitFace.y + 5)))
                                    << "OK lit under the mouse";
                                ClickAt(dlg, kOkButton.CenterPoint());
                            }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(type, CCoastGunTarget::kUnspecified);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(notices->Count(), 2u);
}

} // namespace
