// The target dialog of a ship battle on the program started headless: the type entries of each
// mode with the enemy's counts and refusals, "任意" leaving the number to the plan, a refused type
// keeping the dialog open, the number of targets held between 1 and the largest allowed, the
// mount list toggling mounts, the calculator, and depth charges with neither types nor a number.
#include "naval/TargetTypeDlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "naval/ShipFireList.h"
#include "naval/TargetTypeLayout.h"
#include "platform/WindowDefs.h"
#include "shell/CalcWnd.h"
#include "shell/HoverListBox.h"
#include "shell/NumberEdit.h"
#include "shell/StepStandIns.h"
#include "shell/TabComboBox.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/OwnedFleet.h"
#include "tests/support/Printers.h"

namespace {

using namespace TargetTypeLayout;

// Class numbers handed to the fleets. The expected entries show how the dialog files them: 7
// counts under 巡洋艦, 16 under 小型艦, 1 under 空母, and both 14 and 25 under その他.
constexpr int kBattleship = 4;
constexpr int kHeavyCruiser = 7;
constexpr int kDestroyer = 16;
constexpr int kCarrier = 1;
constexpr int kTransport = 25;
constexpr int kSeaplaneTender = 14;

// A test gives the same weapon number to the ships and to fire.Build, so that the group is built
// from the mounts just added.
constexpr int kGun127 = 14;
constexpr int kTorpedo53 = 26;
constexpr int kDepthCharge = 28;

// A test fills both fleets, builds the group from its own ships and hands Run the steps to make.
// The steps run inside the modal dialog; input given in one step is judged in the next, once the
// dialog has handled it. The last step has to end the dialog, or DoModal does not return.
class TargetTypeDlgTest : public DialogFixture<CTargetTypeDlg> {
protected:
    // A failed start ends SetUp with a fatal failure: the test body is then skipped, but TearDown
    // still runs and finds the recorder empty, which reset() accepts.
    void SetUp() override {
        // The colour of a coded picture depends on the point in it, and PictureColor gives the
        // colour for a point. One pixel of the dialog thus tells which part of the picture was
        // painted there.
        for (const char* picture : kPictures)
            WriteCodedPicture(picture, kPictureSize);
        ASSERT_TRUE(app.Start());
        // Ten targets at most a group.
        app.Frame()->GetTamrelDoc()->m_SinarioHeader.m_nAttackCountLimit = 0;
        // Recording starts only once the program is up, so the counts in the tests begin at zero
        // with the dialog's own notices.
        notices.emplace();
    }
    void TearDown() override {
        // The recorder goes before the base class takes its part down, the reverse of the order in
        // SetUp.
        notices.reset();
        DialogFixture<CTargetTypeDlg>::TearDown();
    }

    // Shows one dialog and returns its answer. The round is 7 and the range 12 in all tests; the
    // mode comes from the caller and is not derived from the group's weapon.
    int Run(int mode, const std::vector<Step>& steps, bool longRange = false) {
        // The steps have to be queued first: DoModal keeps control until the dialog ends, so
        // nothing after it could drive the dialog.
        QueueSteps(steps, "TargetTypeDlg", "no target dialog is waiting");
        CTargetTypeDlg dlg(app.Frame());
        dlg.m_nMode = mode;
        dlg.m_nRound = 7;
        dlg.m_nRange = 12;
        dlg.m_bLongRange = longRange ? 1 : 0;
        // The dialog gets pointers to members of the fixture. It writes type, count and mount
        // selection into fire, which outlives it, so a test can still read them after Run.
        dlg.m_pTargets = &enemy.List();
        dlg.m_pFireList = &fire;
        const int answer = dlg.DoModal();
        // A dialog that ended too early would leave steps unmade, and their expectations would be
        // skipped in silence without this check.
        ExpectEveryStepMade();
        return answer;
    }
    std::vector<std::string> Entries(CTargetTypeDlg& dlg) {
        std::vector<std::string> entries;
        for (int i = 0; i < dlg.GetTypeCombo()->GetCount(); ++i) {
            CString text;
            dlg.GetTypeCombo()->GetLBText(i, text);
            entries.push_back(text.GetString());
        }
        return entries;
    }
    // One number per entry, in the order of the box. 0 lets the entry through; an empty category
    // carries its own number, as 139 for 戦艦, 141 for 巡洋艦 and 143 for 小型艦.
    std::vector<int> Refusals(CTargetTypeDlg& dlg) {
        std::vector<int> refusals;
        for (int i = 0; i < dlg.GetTypeEntryCount(); ++i)
            refusals.push_back(dlg.GetTypeRefusal(i));
        return refusals;
    }
    // Needs a mode with a number field: for depth charges GetNumberEdit() is null and must not be
    // dereferenced.
    std::string EditText(CTargetTypeDlg& dlg) { return WindowText(*dlg.GetNumberEdit()); }
    // Pixels of one colour in a row of the mount list.
    int RowPixels(CTargetTypeDlg& dlg, int row, std::uint32_t color) {
        // Colours are written as 0xRRGGBB, so 0xFF0000 is red; a COLORREF would have the bytes the
        // other way round. Rows count from 0.
        return PixelsOf(dlg, MountRowRect(dlg, kMountList, row), color);
    }

    // Optional so that SetUp and TearDown decide how long it records, not the life of the fixture
    // object.
    std::optional<NoticeRecorder> notices;
    OwnedFleet own{"艦%d"};
    OwnedFleet enemy{"艦%d"};
    CShipFireList fire;
};

// The gunfire entries carry the enemy's counts and refuse the categories it lacks; the dialog opens
// on "任意", which leaves the number to the plan.
TEST_F(TargetTypeDlgTest, GunfireListsTheEnemyByCategoryAndOpensOnAny) {
    // Three ships with four mounts each make 12 mounts; the last number is the uses left.
    own.AddMany(3, kDestroyer, kGun127, 4, 5);
    enemy.AddMany(2, kHeavyCruiser);
    enemy.AddMany(5, kDestroyer);
    fire.Build(kGun127, own.List());
    // Without a different value here, the check for kGunTargetAny below could pass on a value the
    // dialog never wrote.
    fire.m_nTargetType = kGunTargetCruisers; // a plan's choice, given up for "任意"
    const int answer =
        Run(kModeGunfire, {[&](CTargetTypeDlg& dlg) {
                CString caption;
                dlg.GetWindowText(caption);
                EXPECT_EQ(caption, "ﾀﾞｲｱﾛｸﾞ");
                CRect client;
                dlg.GetClientRect(&client);
                // The dialog opens small and takes kExpandedSize only when the mount list is
                // opened.
                EXPECT_EQ(client.Size(), kCompactSize);
                EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr) << "the painted button stands for OK";
                // A failed ASSERT leaves only this lambda, not the test, and the Enter at its end
                // is then not pressed.
                ASSERT_NE(dlg.GetTypeCombo(), nullptr);
                EXPECT_EQ(dlg.GetDlgItem(1401), dlg.GetTypeCombo());
                EXPECT_EQ(Entries(dlg),
                          (std::vector<std::string>{"戦艦　( 0)", "巡洋艦( 2)", "小型艦( 5)", "無指定", "任意"}));
                // Only the battleships, with a count of 0, are refused; "無指定" and "任意" stand for
                // no category and pass.
                EXPECT_EQ(Refusals(dlg), (std::vector<int>{139, 0, 0, 0, 0}));
                EXPECT_EQ(dlg.GetTypeCombo()->GetCurSel(), 4);
                EXPECT_EQ(fire.m_nTargetType, kGunTargetAny);
                // 12 mounts, 7 enemies, 10 at most a group.
                EXPECT_EQ(dlg.GetMaxTargets(), 7);
                // Dashes take the place of "1～7" while the plan decides the number, although the
                // largest number is already worked out.
                EXPECT_EQ(dlg.GetRangeText(), "------");
                EXPECT_FALSE(dlg.GetNumberEdit()->IsWindowEnabled());
                EXPECT_EQ(EditText(dlg), "任意");
                EXPECT_EQ(dlg.GetMountList(), nullptr);
                // The picture behind, and the round, range, weapon and total in white.
                EXPECT_EQ(Pixel(dlg, CPoint(5, 5)), PictureColor(CPoint(5, 5)));
                // The exact shape of the letters depends on the font, so more than five white
                // pixels count as text. The corner in the message tells which of the five places
                // failed.
                for (const CRect& text : {kRoundText, kRangeText, kWeaponText, kMountTotalText, kTargetRangeText})
                    EXPECT_GT(WhitePixels(dlg, text), 5) << text.left << "," << text.top;
                // The cursor waits on OK.
                CPoint cursor;
                GetCursorPos(&cursor);
                // GetCursorPos answers in screen coordinates, while the layout rectangles are
                // relative to the client area.
                dlg.ScreenToClient(&cursor);
                EXPECT_EQ(cursor, kOkButton.CenterPoint());
                // Enter has to end the dialog with IDOK even though no control with that id
                // exists.
                Press(VK_RETURN);
            }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(fire.m_nTargetType, kGunTargetAny);
    // "任意" passes without a notice although one category of the enemy is empty.
    EXPECT_EQ(notices->Count(), 0u);
}

TEST_F(TargetTypeDlgTest, TorpedoesListCarriersAndTheOthersToo) {
    own.Add(kDestroyer, kTorpedo53, 8, 2);
    // Five ships in all: one carrier, then one tender and three transports, which together make
    // the 4 of "その他".
    enemy.Add(kCarrier);
    enemy.Add(kSeaplaneTender);
    enemy.AddMany(3, kTransport);
    fire.Build(kTorpedo53, own.List());
    const int answer =
        Run(kModeTorpedoes, {[&](CTargetTypeDlg& dlg) {
                                 EXPECT_EQ(Entries(dlg),
                                           (std::vector<std::string>{"空母　( 1)", "戦艦　( 0)", "巡洋艦( 0)",
                                                                     "小型艦( 0)", "その他( 4)", "無指定", "任意"}));
                                 // The three empty categories are refused, each with its own
                                 // number; carriers and others have ships and pass.
                                 EXPECT_EQ(Refusals(dlg), (std::vector<int>{0, 139, 141, 143, 0, 0, 0}));
                                 EXPECT_EQ(dlg.GetTypeCombo()->GetCurSel(), 6);
                                 EXPECT_EQ(fire.m_nTargetType, kTorpedoTargetAny);
                                 // No round and range in this mode.
                                 EXPECT_EQ(WhitePixels(dlg, kRoundText), 0);
                                 EXPECT_EQ(WhitePixels(dlg, kRangeText), 0);
                                 ChooseType(dlg, kTorpedoTargetOthers);
                             },
                             [&](CTargetTypeDlg& dlg) {
                                 EXPECT_EQ(fire.m_nTargetType, kTorpedoTargetOthers);
                                 // The limit comes from the whole fleet, not from the chosen
                                 // category: 8 mounts, 5 enemies and at most 10 a group give 5,
                                 // though only 4 ships are "その他".
                                 EXPECT_EQ(dlg.GetRangeText(), "1～5");
                                 EXPECT_TRUE(dlg.GetNumberEdit()->IsWindowEnabled());
                                 // Leaving "任意" enables the field and starts the number at 1, not
                                 // at the largest.
                                 EXPECT_EQ(EditText(dlg), "1");
                                 EXPECT_EQ(fire.m_nTargetCount, 1);
                                 // The focus is put on the box so that Esc reaches the dialog by
                                 // way of it; the box must not swallow the key.
                                 dlg.GetTypeCombo()->SetFocus();
                                 Press(VK_ESCAPE);
                             }});
    EXPECT_EQ(answer, IDCANCEL) << "Esc in the box drops the group";
}

// "戦艦" against a fleet without battleships: OK tells "戦艦なし" under "目標艦種" and the dialog
// stays; a type the enemy has then goes through.
TEST_F(TargetTypeDlgTest, ARefusedTypeKeepsTheDialogOpen) {
    own.AddMany(2, kDestroyer, kGun127, 4, 5);
    // Cruisers only, so the battleship entry counts 0 and is the one refused.
    enemy.AddMany(3, kHeavyCruiser);
    fire.Build(kGun127, own.List());
    const int answer = Run(kModeGunfire, {[&](CTargetTypeDlg& dlg) { ChooseType(dlg, kGunTargetBattleships); },
                                          [&](CTargetTypeDlg& dlg) {
                                              // The refused type is stored at once all the same;
                                              // the refusal comes only with OK. A caller must not
                                              // take the stored type as valid before the dialog
                                              // has answered IDOK.
                                              EXPECT_EQ(fire.m_nTargetType, kGunTargetBattleships);
                                              // The refused type stands in red in the box.
                                              EXPECT_GT(ComboPixels(dlg, 0xFF0000), 10);
                                              // OK is painted and not a control, so the click goes
                                              // to its place in the client area.
                                              ClickAt(dlg, kOkButton.CenterPoint());
                                          },
                                          [&](CTargetTypeDlg& dlg) {
                                              // Fatal on purpose: the lines below read entry 0,
                                              // which would not exist without a notice.
                                              ASSERT_EQ(notices->Count(), 1u);
                                              EXPECT_EQ(notices->Notices()[0].caption, "目標艦種");
                                              EXPECT_EQ(notices->Notices()[0].text, "戦艦なし");
                                              EXPECT_TRUE(dlg.IsWindowVisible());
                                              ChooseType(dlg, kGunTargetCruisers);
                                          },
                                          [&](CTargetTypeDlg& dlg) {
                                              EXPECT_EQ(ComboPixels(dlg, 0xFF0000), 0);
                                              EXPECT_GT(ComboPixels(dlg, 0xFFFFFF), 10);
                                              ClickAt(dlg, kOkButton.CenterPoint());
                                          }});
    EXPECT_EQ(answer, IDOK);
    // Still the one notice from the first OK: the second OK, on cruisers, raised none.
    EXPECT_EQ(notices->Count(), 1u);
    EXPECT_EQ(fire.m_nTargetType, kGunTargetCruisers);
    // The largest number would be 3 (8 mounts, 3 enemies), but nobody entered one, so it stays at
    // the starting 1.
    EXPECT_EQ(fire.m_nTargetCount, 1);
}

// Seven mounts against ten ships: at most 7 targets. 50 typed shows 7, 0 shows 1, Space gives 7.
TEST_F(TargetTypeDlgTest, TheNumberOfTargetsStaysBetweenOneAndTheLargest) {
    // The mounts are spread over two ships, 3 and 4, so the limit of 7 shows that they are summed
    // over the group. With ten enemies and ten allowed, the mounts are the tightest bound.
    own.Add(kDestroyer, kGun127, 3, 5);
    own.Add(kDestroyer, kGun127, 4, 5);
    enemy.AddMany(10, kDestroyer);
    fire.Build(kGun127, own.List());
    // One input, with the text and the number that have to stand after it.
    struct Typing {
        std::function<void(CTargetTypeDlg&)> act;
        const char* shows;
        int count;
    };
    // The order matters, as each input starts from the number left by the one before: 50 is cut to
    // 7, 0 is raised to 1, Space jumps to 7, minus gives 6, plus gives 7, and a second plus stays
    // at 7.
    const std::vector<Typing> typings{
        {[&](CTargetTypeDlg& dlg) {
             // Selecting the whole text makes the typed digits replace it; otherwise they would
             // join the number already there.
             dlg.GetNumberEdit()->SetSel(0, -1);
             app.H().Backend().InjectText("50");
         },
         "7", 7},
        {[&](CTargetTypeDlg& dlg) {
             dlg.GetNumberEdit()->SetSel(0, -1);
             app.H().Backend().InjectText("0");
         },
         "1", 1},
        {[&](CTargetTypeDlg&) { app.H().Backend().InjectText(" "); }, "7", 7},
        {[&](CTargetTypeDlg&) { app.H().Backend().InjectText("-"); }, "6", 6},
        {[&](CTargetTypeDlg&) { app.H().Backend().InjectText("+"); }, "7", 7},
        {[&](CTargetTypeDlg&) { app.H().Backend().InjectText("+"); }, "7", 7},
    };
    // The field is disabled under "任意", so a type has to be chosen before anything can be typed.
    std::vector<Step> steps{[&](CTargetTypeDlg& dlg) { ChooseType(dlg, kGunTargetUnspecified); }};
    steps.push_back([&](CTargetTypeDlg& dlg) {
        EXPECT_EQ(dlg.GetMaxTargets(), 7);
        EXPECT_EQ(dlg.GetRangeText(), "1～7");
        EXPECT_EQ(EditText(dlg), "1");
        // Injected keys go to the window with the focus, so the field needs it before the first
        // typing.
        dlg.GetNumberEdit()->SetFocus();
    });
    for (size_t i = 0; i < typings.size(); ++i) {
        // The index is captured by value because the loop is over by the time the steps run. The
        // list of typings may go by reference, as Run is called before this function returns.
        steps.push_back([&, i](CTargetTypeDlg& dlg) { typings[i].act(dlg); });
        steps.push_back([&, i](CTargetTypeDlg& dlg) {
            // The same check runs six times; the trace names the input that failed.
            SCOPED_TRACE(testing::Message() << "typing " << i);
            EXPECT_EQ(EditText(dlg), typings[i].shows);
            // The text, the dialog's own number and the one in the group have to agree after each
            // input, not only at OK.
            EXPECT_EQ(dlg.GetChosenCount(), typings[i].count);
            EXPECT_EQ(fire.m_nTargetCount, typings[i].count);
        });
    }
    steps.push_back([&](CTargetTypeDlg&) { Press(VK_RETURN); });
    EXPECT_EQ(Run(kModeGunfire, steps), IDOK);
    EXPECT_EQ(fire.m_nTargetCount, 7);
    EXPECT_EQ(fire.m_nTargetType, kGunTargetUnspecified);
}

// The calculator opens on a click on the field; its value enters at most the largest and closes it.
TEST_F(TargetTypeDlgTest, TheCalculatorEntersItsValueAndCloses) {
    // One ship with five mounts, so the largest number is 5 and the 30 entered below has to be
    // cut.
    own.Add(kDestroyer, kGun127, 5, 5);
    enemy.AddMany(10, kDestroyer);
    fire.Build(kGun127, own.List());
    const int answer = Run(kModeGunfire, {[&](CTargetTypeDlg& dlg) { ChooseType(dlg, kGunTargetSmallShips); },
                                          [&](CTargetTypeDlg& dlg) { ClickAt(dlg, kNumberEdit.CenterPoint()); },
                                          [&](CTargetTypeDlg& dlg) {
                                              ASSERT_NE(dlg.GetCalculator(), nullptr);
                                              // The field stays highlighted as long as the
                                              // calculator works for it.
                                              EXPECT_TRUE(dlg.GetNumberEdit()->GetHighlight());
                                              CCalcWnd* calc = dlg.GetCalculator();
                                              // SendMessage returns only after the calculator has
                                              // handled the character, so 3, 0 and Enter arrive in
                                              // order and within this step.
                                              for (char digit : {'3', '0'})
                                                  calc->SendMessage(WM_CHAR, static_cast<WPARAM>(digit), 0);
                                              calc->SendMessage(WM_CHAR, VK_RETURN, 0);
                                          },
                                          [&](CTargetTypeDlg& dlg) {
                                              // Enter closed the calculator, so the pointer taken
                                              // in the step before must not be used any more; the
                                              // dialog answers null now.
                                              EXPECT_EQ(dlg.GetCalculator(), nullptr);
                                              EXPECT_FALSE(dlg.GetNumberEdit()->GetHighlight());
                                              EXPECT_EQ(EditText(dlg), "5");
                                              EXPECT_EQ(fire.m_nTargetCount, 5);
                                              // With the calculator gone, Esc reaches the dialog
                                              // again and cancels it.
                                              Press(VK_ESCAPE);
                                          }});
    EXPECT_EQ(answer, IDCANCEL);
}

// The mount list: its button grows the dialog and goes grey; a click toggles a mount, a spent one
// is refused with its text, and with no mount chosen nothing may fire.
TEST_F(TargetTypeDlgTest, TheMountListTogglesMountsAndRefusesSpentOnes) {
    own.Add(kDestroyer, kGun127, 4, 5);
    own.Add(kDestroyer, kGun127, 2, 0); // no uses left
    own.Add(kDestroyer, kGun127, 3, 5);
    enemy.AddMany(10, kDestroyer);
    fire.Build(kGun127, own.List());
    // Chooses the mounts with uses left, rows 0 and 2. That makes 4 + 3 = 7 mounts; the spent row
    // 1 with its 2 stays out.
    fire.SelectUsable();
    const auto rowPoint = [this](CTargetTypeDlg& dlg, int row) { return MountRowPoint(dlg, kMountList, row); };
    const int answer = Run(
        kModeGunfire,
        {[&](CTargetTypeDlg& dlg) { ChooseType(dlg, kGunTargetUnspecified); },
         [&](CTargetTypeDlg& dlg) {
             EXPECT_EQ(dlg.GetMaxTargets(), 7);
             // The mouse is moved in screen coordinates, hence the conversion. The lit face is
             // checked a step later, after the dialog has seen the move.
             app.H().Backend().InjectMouseMove([&] {
                 CPoint at = kMountListButton.CenterPoint();
                 dlg.ClientToScreen(&at);
                 return at;
             }());
         },
         [&](CTargetTypeDlg& dlg) {
             // The button's middle has to show the point at the same offset inside the lit face of
             // the picture, which proves both the face and its position.
             EXPECT_EQ(Pixel(dlg, kMountListButton.CenterPoint()),
                       PictureColor(kMountListLitFace + (kMountListButton.CenterPoint() - kMountListButton.TopLeft())));
             ClickAt(dlg, kMountListButton.CenterPoint());
         },
         [&](CTargetTypeDlg& dlg) {
             ASSERT_TRUE(dlg.IsMountListOpen());
             CRect client;
             dlg.GetClientRect(&client);
             EXPECT_EQ(client.Size(), kExpandedSize);
             ASSERT_NE(dlg.GetMountList(), nullptr);
             EXPECT_EQ(dlg.GetMountList()->GetCount(), 3);
             EXPECT_EQ(dlg.GetMountList()->GetCurSel(), 0);
             // The same offset as for the lit face, now applied to the disabled one.
             const CSize inButton = kMountListButton.CenterPoint() - kMountListButton.TopLeft();
             EXPECT_EQ(Pixel(dlg, kMountListButton.CenterPoint()), PictureColor(kMountListDisabledFace + inButton));
             // A chosen mount in cyan, a spent one in red.
             EXPECT_GT(RowPixels(dlg, 0, 0x00FFFF), 10);
             EXPECT_GT(RowPixels(dlg, 1, 0xFF0000), 10);
             EXPECT_EQ(RowPixels(dlg, 1, 0x00FFFF), 0);
             ClickAt(dlg, rowPoint(dlg, 1));
         },
         [&](CTargetTypeDlg& dlg) {
             ASSERT_EQ(notices->Count(), 1u);
             EXPECT_EQ(notices->Notices()[0].text, "残回数なし");
             // The refusal leaves the selection as it was, so the spent mount cannot slip into the
             // count.
             EXPECT_FALSE(fire.IsSelected(1));
             ClickAt(dlg, rowPoint(dlg, 0));
         },
         [&](CTargetTypeDlg& dlg) {
             EXPECT_FALSE(fire.IsSelected(0));
             EXPECT_EQ(RowPixels(dlg, 0, 0x00FFFF), 0) << "no longer chosen";
             EXPECT_GT(RowPixels(dlg, 0, 0xFFFFFF), 10);
             // Without the 4 mounts of row 0 only the 3 of row 2 are left, and the limit follows
             // at once.
             EXPECT_EQ(dlg.GetMaxTargets(), 3);
             EXPECT_EQ(dlg.GetRangeText(), "1～3");
             ClickAt(dlg, rowPoint(dlg, 2));
         },
         [&](CTargetTypeDlg& dlg) {
             // With no mount left the range turns to "不可", the field is disabled and the number
             // drops to 0, below the usual least of 1.
             EXPECT_EQ(dlg.GetMaxTargets(), 0);
             EXPECT_EQ(dlg.GetRangeText(), "不可");
             EXPECT_FALSE(dlg.GetNumberEdit()->IsWindowEnabled());
             EXPECT_EQ(fire.m_nTargetCount, 0);
             // The button stays grey: the list cannot be closed again.
             ClickAt(dlg, kMountListButton.CenterPoint());
         },
         [&](CTargetTypeDlg& dlg) {
             EXPECT_TRUE(dlg.IsMountListOpen());
             ClickAt(dlg, kOkButton.CenterPoint());
         }});
    // IDOK does not mean that something fires: the dialog accepts an empty choice, so the caller
    // has to look at the selected mounts too.
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(fire.GetSelectedMounts(), 0) << "the caller drops the group";
    EXPECT_EQ(fire.m_nTargetCount, 0);
}

// Depth charges: no types and no number; OK ends the dialog whatever the targets.
TEST_F(TargetTypeDlgTest, DepthChargesHaveNeitherTypesNorANumber) {
    // The enemy fleet stays empty in this test, so OK must not ask for a target.
    own.Add(kDestroyer, kDepthCharge, 6, 3);
    fire.Build(kDepthCharge, own.List());
    const int answer = Run(kModeDepthCharges, {[&](CTargetTypeDlg& dlg) {
                               // Both getters answer null in this mode, so code shared between the
                               // modes has to check them first.
                               EXPECT_EQ(dlg.GetTypeCombo(), nullptr);
                               EXPECT_EQ(dlg.GetNumberEdit(), nullptr);
                               EXPECT_EQ(dlg.GetDlgItem(1401), nullptr);
                               EXPECT_EQ(WhitePixels(dlg, kTargetRangeText), 0);
                               // The weapon line stands ten pixels higher.
                               CRect weapon = kWeaponText;
                               weapon.OffsetRect(0, -kNoRoundLift);
                               EXPECT_GT(WhitePixels(dlg, weapon), 5);
                               ClickAt(dlg, kOkButton.CenterPoint());
                           }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(notices->Count(), 0u);
}

// The long-range marker comes from below the shown part; the cancel button ends the dialog.
TEST_F(TargetTypeDlgTest, TheLongRangeMarkerShowsAndCancelDropsTheGroup) {
    own.Add(kDestroyer, kTorpedo53, 8, 2);
    enemy.AddMany(2, kDestroyer);
    fire.Build(kTorpedo53, own.List());
    // Used both inside the marker on the dialog and inside its face in the picture, so that the
    // two pixels have to match.
    const CPoint inMarker(20, 10);
    const int answer =
        Run(kModeGunfire, {[&](CTargetTypeDlg& dlg) {
                EXPECT_EQ(Pixel(dlg, kLongRangeMarker.TopLeft() + inMarker), PictureColor(kLongRangeFace + inMarker));
                ClickAt(dlg, kCancelButton.CenterPoint());
            }},
            true);
    EXPECT_EQ(answer, IDCANCEL);
}

// A right click on a mount row opens the ship menu: its first item asks for the ship's data sheet
// (not built yet: the stand-in records it); with the check flag RIGHTCLICK the menu also closes
// the dialog.
TEST_F(TargetTypeDlgTest, AMountRowsMenuAsksForTheShipsDataAndMayCloseTheDialog) {
    own.Add(kDestroyer, kGun127, 4, 5);
    own.Add(kDestroyer, kGun127, 3, 5);
    enemy.AddMany(4, kDestroyer);
    fire.Build(kGun127, own.List());
    // CheckFlags is global and outlives the test, so the old value is kept and put back after Run;
    // otherwise later tests would run with the flag set.
    const int savedFlag = CheckFlags[RIGHTCLICK];
    CheckFlags[RIGHTCLICK] = 1;
    // The records are global too; calls left by an earlier test would spoil the exact comparison
    // below.
    ClearRunStepStandIns();
    const auto rowPoint = [this](CTargetTypeDlg& dlg, int row) { return MountRowPoint(dlg, kMountList, row); };
    // The list opens here with "任意" still standing: it needs no type to be chosen first.
    const int answer =
        Run(kModeGunfire, {[&](CTargetTypeDlg& dlg) { ClickAt(dlg, kMountListButton.CenterPoint()); },
                           [&](CTargetTypeDlg& dlg) { ClickAt(dlg, rowPoint(dlg, 1), true); },
                           // The menu waits: its first item by its key.
                           [&](CTargetTypeDlg&) { app.H().Backend().InjectText("i"); },
                           [&](CTargetTypeDlg& dlg) {
                               // The data sheet was asked for exactly once, and the dialog is
                               // still there for the second menu.
                               EXPECT_EQ(GetRunStepStandIns(), std::vector<StepStandIn>{StepStandIn::ScreenWithoutView});
                               EXPECT_TRUE(dlg.IsWindowVisible());
                               ClickAt(dlg, rowPoint(dlg, 0), true);
                           },
                           [&](CTargetTypeDlg&) { app.H().Backend().InjectText("x"); }});
    CheckFlags[RIGHTCLICK] = savedFlag;
    EXPECT_EQ(answer, IDCANCEL);
    // Closing by the menu adds no record: the one left is from the first item.
    EXPECT_EQ(GetRunStepStandIns().size(), 1u);
}

// Cancelled while the calculator is open: the calculator goes with the dialog.
TEST_F(TargetTypeDlgTest, TheCalculatorGoesWithTheDialog) {
    own.Add(kDestroyer, kGun127, 5, 5);
    enemy.AddMany(10, kDestroyer);
    fire.Build(kGun127, own.List());
    // Kept outside the steps because dialog and calculator objects are gone after Run; a plain
    // handle can still be asked about.
    HWND calc = nullptr;
    const int answer = Run(kModeGunfire, {[&](CTargetTypeDlg& dlg) { ChooseType(dlg, kGunTargetSmallShips); },
                                          [&](CTargetTypeDlg& dlg) { ClickAt(dlg, kNumberEdit.CenterPoint()); },
                                          [&](CTargetTypeDlg& dlg) {
                                              ASSERT_NE(dlg.GetCalculator(), nullptr);
                                              calc = dlg.GetCalculator()->GetSafeHwnd();
                                              // The calculator covers the buttons: the dialog is cancelled
                                              // as Esc in it would.
                                              dlg.PostMessage(WM_COMMAND, IDCANCEL, 0);
                                          }});
    EXPECT_EQ(answer, IDCANCEL);
    // IsWindow(nullptr) is false as well, so without this check the test would pass even if the
    // calculator had never opened.
    ASSERT_NE(calc, nullptr);
    EXPECT_FALSE(::IsWindow(calc));
    // The 1 was set when the type was chosen; closing the calculator this way must not change it.
    EXPECT_EQ(fire.m_nTargetCount, 1) << "nothing entered";
}

} // namespace
