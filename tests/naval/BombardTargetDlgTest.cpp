// The bombardment target dialog on the program started headless: the first choice and the lamps,
// a refused target answering with its text under the button's words, the buttons' hit rows, a
// base with nothing left to shell (only Cancel ends it), the mount list toggling mounts down to
// none (OK still ends with IDOK: the caller drops the group), the target remembered for the next
// dialog, and the ship menu of a mount row.
#include "naval/BombardTargetDlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "naval/BombardTargetLayout.h"
#include "naval/ShipFireList.h"
#include "platform/Cursor.h"
#include "platform/WindowDefs.h"
#include "shell/HoverListBox.h"
#include "shell/StepStandIns.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/OwnedFleet.h"
#include "tests/support/Printers.h"

namespace {

using namespace BombardTargetLayout;
using T = CBombardTarget;
using Dlg = CBombardTargetDlg;

constexpr int kHeavyCruiser = 7;
constexpr int kGun20 = 8;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kCyan = 0x00FFFF;
constexpr std::uint32_t kRed = 0xFF0000;

// The message box puts the cursor on its OK button, as the program's own does.
class CursorMovingNotices : public NoticeRecorder {
public:
    int ShowNotice(const Notice& notice) override {
        SetCursorPos(1, 1);
        return NoticeRecorder::ShowNotice(notice);
    }
};

class BombardTargetDlgTest : public DialogFixture<Dlg> {
protected:
    void SetUp() override {
        WriteCodedPicture(kPicture, kPictureSize);
        ASSERT_TRUE(app.Start());
        notices.emplace();
        T::SetLastTarget(-1);
        fleet.Add(kHeavyCruiser, kGun20, 4, 5);
        fleet.Add(kHeavyCruiser, kGun20, 2, 0); // spent
        fleet.Add(kHeavyCruiser, kGun20, 3, 5);
        fire.Build(kGun20, fleet.List());
        fire.SelectUsable();
        SetBase(2, 150, 20, 30);
    }
    void TearDown() override {
        notices.reset();
        T::SetLastTarget(-1);
        DialogFixture<Dlg>::TearDown();
    }
    void SetBase(int factory, int factoryScale, int fortification, int airfield) {
        base.m_nFactory = factory;
        base.m_nFactoryScale = factoryScale;
        base.m_nFortification = fortification;
        base.m_nAirfield = airfield;
    }

    int Run(const std::vector<Step>& steps, int* result = nullptr) {
        QueueSteps(steps, "BombardTargetDlg", "no target dialog is waiting");
        int target = -5;
        const int answer = RunBombardTargetDialog(app.Frame(), &base, kGun20, 11, fire, target);
        ExpectEveryStepMade();
        if (result) *result = target;
        return answer;
    }
    // Whether the button shows the face at face of the picture (a point clear of the lamp).
    bool ShowsFace(Dlg& dlg, const CRect& button, CPoint face) {
        const CSize inside(40, 12);
        return Pixel(dlg, button.TopLeft() + inside) == PictureColor(face + inside);
    }
    std::vector<bool> Lamps(Dlg& dlg) {
        std::vector<bool> lit;
        for (int button = 0; button < kTargetButtonCount; ++button)
            lit.push_back(Pixel(dlg, TargetLamp(button).CenterPoint()) == kGreen);
        return lit;
    }
    CRect RowRect(Dlg& dlg, int row) { return MountRowRect(dlg, kMountList, row); }
    CPoint RowPoint(Dlg& dlg, int row) { return MountRowPoint(dlg, kMountList, row); }

    std::optional<CursorMovingNotices> notices;
    OwnedFleet fleet{"重巡%d"};
    CShipFireList fire;
    CBase base;
};

// No factory, positions destroyed, an airfield: the airfield is chosen and lit; the factory and the
// positions show their refused faces and answer with their texts under their own words.
TEST_F(BombardTargetDlgTest, TheAirfieldComesFirstAndARefusedTargetTellsWhy) {
    SetBase(-1, 0, 0, 30);
    int result = 0;
    const int answer =
        Run({[&](Dlg& dlg) {
                 CString caption;
                 dlg.GetWindowText(caption);
                 EXPECT_EQ(caption, "");
                 CRect client;
                 dlg.GetClientRect(&client);
                 EXPECT_EQ(client.Size(), kCompactSize);
                 EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr) << "the painted buttons stand for the template's";
                 EXPECT_EQ(dlg.GetDlgItem(IDCANCEL), nullptr);
                 EXPECT_EQ(dlg.GetDlgItem(static_cast<int>(kMountListId)), nullptr) << "made only when asked for";
                 EXPECT_EQ(dlg.GetTarget().GetSelected(), T::kAirfield);
                 EXPECT_EQ(Lamps(dlg), (std::vector<bool>{false, false, true}));
                 EXPECT_EQ(Pixel(dlg, TargetLamp(0).CenterPoint()), 0u) << "an unchosen lamp is black";
                 EXPECT_TRUE(ShowsFace(dlg, kTargetButtons[0], TargetRefusedFace(0)));
                 EXPECT_TRUE(ShowsFace(dlg, kTargetButtons[1], TargetRefusedFace(1)));
                 EXPECT_TRUE(ShowsFace(dlg, kTargetButtons[2], kTargetButtons[2].TopLeft())) << "the picture's own";
                 // The distance, the plain-width weapon name and the chosen mounts (4 + 3) in white.
                 EXPECT_EQ(dlg.GetWeaponText(), "20cm砲");
                 EXPECT_EQ(dlg.GetMountsText(), "7門");
                 for (const CRect& text : {kDistanceText, kWeaponText, kMountsText})
                     EXPECT_GT(PixelsOf(dlg, text, kWhite), 5) << text.left << "," << text.top;
                 MoveTo(dlg, kTargetButtons[0].CenterPoint());
             },
             [&](Dlg& dlg) {
                 EXPECT_EQ(dlg.GetHoverButton(), Dlg::kFactoryButton);
                 EXPECT_TRUE(ShowsFace(dlg, kTargetButtons[0], TargetRefusedLitFace(0)));
                 ClickAt(dlg, kTargetButtons[0].CenterPoint());
             },
             [&](Dlg& dlg) {
                 ASSERT_EQ(notices->Count(), 1u);
                 EXPECT_EQ(notices->Notices()[0].caption, "工場砲撃");
                 EXPECT_EQ(notices->Notices()[0].text, "工場なし");
                 EXPECT_EQ(dlg.GetHoverButton(), Dlg::kNoButton) << "the mark goes when the refusal shows";
                 EXPECT_EQ(dlg.GetTarget().GetSelected(), T::kAirfield);
                 ClickAt(dlg, kTargetButtons[1].CenterPoint());
             },
             [&](Dlg& dlg) {
                 ASSERT_EQ(notices->Count(), 2u);
                 EXPECT_EQ(notices->Notices()[1].caption, "陣地砲撃");
                 EXPECT_EQ(notices->Notices()[1].text, "陣地は壊滅");
                 EXPECT_EQ(Lamps(dlg), (std::vector<bool>{false, false, true}));
                 ClickAt(dlg, kOkButton.CenterPoint());
             }},
            &result);
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(result, T::kAirfield);
    EXPECT_EQ(T::GetLastTarget(), T::kAirfield);
}

// Each button is hit from its own rows: where two meet, the shared row belongs to the upper one;
// a lit button shows its lit face.
TEST_F(BombardTargetDlgTest, ButtonsAreHitFromTheirOwnRows) {
    struct Case {
        CPoint at;
        int button;
    };
    const std::vector<Case> cases{
        {{18, 90}, Dlg::kFactoryButton},
        {{111, 110}, Dlg::kFactoryButton},
        {{18, 111}, Dlg::kPositionsButton},
        {{50, 130}, Dlg::kPositionsButton},
        {{50, 131}, Dlg::kAirfieldButton},
        {{111, 150}, Dlg::kAirfieldButton},
        {{50, 151}, Dlg::kNoButton},
        {{112, 100}, Dlg::kNoButton},
        {{17, 100}, Dlg::kNoButton},
        {{160, 78}, Dlg::kCancel},
        {{200, 102}, Dlg::kCancel},
        {{200, 103}, Dlg::kMountListBtn},
        {{266, 126}, Dlg::kMountListBtn},
        {{200, 127}, Dlg::kOk},
        {{266, 150}, Dlg::kOk},
        {{267, 140}, Dlg::kNoButton},
        {{200, 77}, Dlg::kNoButton},
    };
    std::vector<Step> steps;
    for (const Case& c : cases) {
        steps.push_back([&, c](Dlg& dlg) { MoveTo(dlg, c.at); });
        steps.push_back([&, c](Dlg& dlg) { EXPECT_EQ(dlg.GetHoverButton(), c.button) << c.at.x << "," << c.at.y; });
    }
    const struct {
        CRect button;
        CPoint face;
    } lit[] = {{kTargetButtons[1], TargetLitFace(1)},
               {kCancelButton, kCancelLitFace},
               {kMountListButton, kMountListLitFace},
               {kOkButton, kOkLitFace}};
    for (const auto& l : lit) {
        steps.push_back([&, l](Dlg& dlg) { MoveTo(dlg, l.button.CenterPoint()); });
        steps.push_back([&, l](Dlg& dlg) { EXPECT_TRUE(ShowsFace(dlg, l.button, l.face)) << l.button.top; });
    }
    steps.push_back([&](Dlg&) { Press(VK_ESCAPE); });
    EXPECT_EQ(Run(steps), IDCANCEL);
    EXPECT_EQ(T::GetLastTarget(), -1) << "a cancelled dialog remembers nothing";
}

// Nothing left to shell: OK and the mount list are grey and do nothing, nor does Enter; only
// Cancel ends the dialog.
TEST_F(BombardTargetDlgTest, WithEveryTargetRefusedOnlyCancelEnds) {
    SetBase(-1, 0, 0, 0);
    T::SetLastTarget(T::kPositions);
    int result = -1;
    const int answer = Run({[&](Dlg& dlg) {
                                EXPECT_FALSE(dlg.IsOkEnabled());
                                EXPECT_FALSE(dlg.IsListEnabled());
                                EXPECT_EQ(Lamps(dlg), (std::vector<bool>{false, false, false}));
                                EXPECT_TRUE(ShowsFace(dlg, kOkButton, kOkDisabledFace));
                                EXPECT_TRUE(ShowsFace(dlg, kMountListButton, kMountListDisabledFace));
                                EXPECT_TRUE(ShowsFace(dlg, kTargetButtons[2], TargetRefusedFace(2)));
                                Press(VK_RETURN);
                            },
                            [&](Dlg& dlg) {
                                EXPECT_TRUE(dlg.IsWindowVisible());
                                ClickAt(dlg, kOkButton.CenterPoint());
                            },
                            [&](Dlg& dlg) {
                                EXPECT_TRUE(dlg.IsWindowVisible());
                                EXPECT_TRUE(ShowsFace(dlg, kOkButton, kOkDisabledFace)) << "a grey button never lights";
                                ClickAt(dlg, kMountListButton.CenterPoint());
                            },
                            [&](Dlg& dlg) {
                                EXPECT_EQ(dlg.GetMountList(), nullptr);
                                CRect client;
                                dlg.GetClientRect(&client);
                                EXPECT_EQ(client.Size(), kCompactSize);
                                ClickAt(dlg, kTargetButtons[2].CenterPoint());
                            },
                            [&](Dlg& dlg) {
                                ASSERT_EQ(notices->Count(), 1u);
                                EXPECT_EQ(notices->Notices()[0].caption, "飛行場砲撃");
                                EXPECT_EQ(notices->Notices()[0].text, "飛行場は壊滅");
                                ClickAt(dlg, kCancelButton.CenterPoint());
                            }},
                           &result);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(result, -5) << "no target handed back";
    EXPECT_EQ(T::GetLastTarget(), T::kPositions);
}

// The mount list: the dialog grows, the list takes the focus on its first row; a spent mount is
// refused with its text (the cursor comes back afterwards); the others toggle until none is
// chosen, and OK still ends with IDOK.
TEST_F(BombardTargetDlgTest, DeselectingEveryMountStillConfirms) {
    CPoint before;
    const int answer = Run({[&](Dlg& dlg) { ClickAt(dlg, kMountListButton.CenterPoint()); },
                            [&](Dlg& dlg) {
                                ASSERT_NE(dlg.GetMountList(), nullptr);
                                EXPECT_EQ(dlg.GetDlgItem(static_cast<int>(kMountListId)), dlg.GetMountList());
                                CRect client;
                                dlg.GetClientRect(&client);
                                EXPECT_EQ(client.Size(), kExpandedSize);
                                CRect list;
                                dlg.GetMountList()->GetWindowRect(&list);
                                dlg.ScreenToClient(&list);
                                EXPECT_EQ(list, kMountList);
                                EXPECT_EQ(dlg.GetMountList()->GetCount(), 3);
                                EXPECT_EQ(dlg.GetMountList()->GetCurSel(), 0);
                                EXPECT_EQ(CWnd::GetFocus(), dlg.GetMountList());
                                EXPECT_FALSE(dlg.IsListEnabled());
                                EXPECT_TRUE(ShowsFace(dlg, kMountListButton, kMountListDisabledFace));
                                EXPECT_GT(PixelsOf(dlg, RowRect(dlg, 0), kCyan), 10);
                                EXPECT_GT(PixelsOf(dlg, RowRect(dlg, 1), kRed), 10);
                                EXPECT_GT(PixelsOf(dlg, RowRect(dlg, 2), kCyan), 10);
                                before = RowPoint(dlg, 1);
                                dlg.ClientToScreen(&before);
                                ClickAt(dlg, RowPoint(dlg, 1));
                            },
                            [&](Dlg& dlg) {
                                ASSERT_EQ(notices->Count(), 1u);
                                EXPECT_EQ(notices->Notices()[0].caption, "");
                                EXPECT_EQ(notices->Notices()[0].text, "残回数なし");
                                EXPECT_EQ(notices->Notices()[0].defaultButton, kNoticeOk);
                                CPoint after;
                                GetCursorPos(&after);
                                EXPECT_EQ(after, before) << "the cursor is back on the row";
                                EXPECT_FALSE(fire.IsSelected(1));
                                EXPECT_EQ(dlg.GetMountsText(), "7門");
                                ClickAt(dlg, RowPoint(dlg, 0));
                            },
                            [&](Dlg& dlg) {
                                EXPECT_FALSE(fire.IsSelected(0));
                                EXPECT_EQ(dlg.GetMountsText(), "3門");
                                EXPECT_EQ(PixelsOf(dlg, RowRect(dlg, 0), kCyan), 0);
                                EXPECT_GT(PixelsOf(dlg, RowRect(dlg, 0), kWhite), 10);
                                ClickAt(dlg, RowPoint(dlg, 2));
                            },
                            [&](Dlg& dlg) {
                                EXPECT_EQ(dlg.GetMountsText(), "0門");
                                EXPECT_GT(PixelsOf(dlg, kMountsText, kWhite), 5);
                                // The list button stays grey: the list cannot be opened twice.
                                ClickAt(dlg, kMountListButton.CenterPoint());
                            },
                            [&](Dlg& dlg) {
                                EXPECT_EQ(dlg.GetMountList()->GetCount(), 3);
                                ClickAt(dlg, kOkButton.CenterPoint());
                            }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(fire.GetSelectedMounts(), 0) << "the caller drops the group";
}

// After "陣地砲撃" is confirmed, the next dialog of the run opens on the positions; a base whose
// positions are gone opens on the first allowed target instead. Enter confirms from the list too.
TEST_F(BombardTargetDlgTest, TheNextDialogOpensOnTheLastConfirmedTarget) {
    int result = 0;
    EXPECT_EQ(Run({[&](Dlg& dlg) {
                       EXPECT_EQ(dlg.GetTarget().GetSelected(), T::kFactory);
                       EXPECT_EQ(Lamps(dlg), (std::vector<bool>{true, false, false}));
                       ClickAt(dlg, kTargetButtons[1].CenterPoint());
                   },
                   [&](Dlg& dlg) {
                       EXPECT_EQ(Lamps(dlg), (std::vector<bool>{false, true, false}));
                       Press(VK_RETURN);
                   }},
                  &result),
              IDOK);
    EXPECT_EQ(result, T::kPositions);
    EXPECT_EQ(Run({[&](Dlg& dlg) {
                       EXPECT_EQ(dlg.GetTarget().GetSelected(), T::kPositions);
                       EXPECT_EQ(Lamps(dlg), (std::vector<bool>{false, true, false}));
                       ClickAt(dlg, kMountListButton.CenterPoint());
                   },
                   [&](Dlg&) { Press(VK_RETURN); }},
                  &result),
              IDOK);
    EXPECT_EQ(result, T::kPositions);
    SetBase(2, 150, 0, 30);
    EXPECT_EQ(Run({[&](Dlg& dlg) {
                  EXPECT_EQ(dlg.GetTarget().GetSelected(), T::kFactory);
                  Press(VK_ESCAPE);
              }}),
              IDCANCEL);
    EXPECT_EQ(T::GetLastTarget(), T::kPositions);
}

// A right click on a mount row opens the ship menu: its first item asks for the ship's data sheet
// (not built yet: the stand-in records it); with the check flag RIGHTCLICK a right click beside
// the list closes the dialog.
TEST_F(BombardTargetDlgTest, AMountRowsMenuAsksForTheShipsData) {
    const int savedFlag = CheckFlags[RIGHTCLICK];
    CheckFlags[RIGHTCLICK] = 1;
    ClearRunStepStandIns();
    const int answer =
        Run({[&](Dlg& dlg) { ClickAt(dlg, kMountListButton.CenterPoint()); },
             [&](Dlg& dlg) { ClickAt(dlg, RowPoint(dlg, 2), true); }, [&](Dlg&) { app.H().Backend().InjectText("i"); },
             [&](Dlg& dlg) {
                 EXPECT_EQ(GetRunStepStandIns(), std::vector<StepStandIn>{StepStandIn::ScreenWithoutView});
                 EXPECT_TRUE(dlg.IsWindowVisible());
                 ClickAt(dlg, CPoint(140, 20), true);
             }});
    CheckFlags[RIGHTCLICK] = savedFlag;
    EXPECT_EQ(answer, IDCANCEL);
}

} // namespace
