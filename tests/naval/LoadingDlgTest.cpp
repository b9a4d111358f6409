// The loading dialog on the program started headless: its size and list, the disabled OK until a
// ship is handled, the mode lamps, the bulk buttons, a ship row opening its mode's dialog, the
// refusal of the row under the pointer, the ship menu's undo, and OK and Esc.
#include "naval/LoadingDlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "naval/LoadingLayout.h"
#include "platform/WindowDefs.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/SheetOpenRecorder.h"

namespace {

using namespace LoadingLayout;

constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlack = 0x000000;
constexpr int kTypeDestroyer = 16;

// The test's own picture: every pixel tells where in the picture it came from, never green or black.
std::uint32_t PictureColor(CPoint at) {
    return (static_cast<std::uint32_t>(at.x) << 12) | (static_cast<std::uint32_t>(at.y) + 1);
}

// The port's dialog answers of the test: a cargo dialog the player cancels, a supply that fills
// the ship.
int s_cargoCalls = 0;
bool CancelCargo(CWnd*, CShip&, CBase&, bool) {
    ++s_cargoCalls;
    return false;
}
int s_supplyCalls = 0;
bool FillShip(CWnd*, CShip& ship, CBase&, bool) {
    ++s_supplyCalls;
    ship.PushSnapshot();
    ship.m_nFuel = ship.m_pClass->m_nMaxFuel;
    ship.m_nState = kShipStateMoved;
    return true;
}

class LoadingDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.folder.WriteFile(kPicture, MakeBmp24(kPictureSize.cx, kPictureSize.cy,
                                                 [](int x, int y) { return PictureColor(CPoint(x, y)); }));
        ASSERT_TRUE(app.Start());
        // After the start, which installs the program's message box.
        notices.emplace();
        CTamrelDoc& doc = *app.Frame()->GetTamrelDoc();
        kure.m_strName = "呉";
        kure.m_nArea = 1;
        kure.AddStock(kMaterialFuel, CBase::kNotMoved, 1000);
        auto* destroyers = new CClass;
        destroyers->m_strName = "陽炎型";
        destroyers->m_nType = kTypeDestroyer;
        destroyers->m_nUpperSteps = 10;
        destroyers->m_nHullId = -1;
        destroyers->m_nMaxFuel = 500;
        destroyers->m_nMaxCargoKinds = 2; // a cargo list, so cargo loading is not refused
        destroyers->m_nMaxCargo = 100;
        doc.m_ClassArray.Add(destroyers);
        for (int i = 0; i < 2; ++i) {
            auto* ship = new CShip;
            ship->m_pClass = destroyers;
            ship->InitFromClass();
            ship->m_pLocation = &kure;
            ship->m_nState = kShipStateNotMoved;
            ship->m_nFuel = 100;
            doc.m_ShipArray.Add(ship);
            ships.push_back(ship);
        }
        ships[1]->m_nState = kShipStateMoved;
        m_previousCargo = CLoadingDlg::s_pfnCarryLoadDlg;
        CLoadingDlg::s_pfnPortSupplyDlg.Reset();
        CLoadingDlg::s_pfnCarryLoadDlg = CancelCargo;
        s_supplyCalls = 0;
        s_cargoCalls = 0;
    }
    void TearDown() override {
        CLoadingDlg::s_pfnPortSupplyDlg.Reset();
        CLoadingDlg::s_pfnCarryLoadDlg = m_previousCargo;
        CTamrelDoc& doc = *app.Frame()->GetTamrelDoc();
        for (CShip* ship : ships)
            doc.m_ShipArray.RemoveAndDelete(ship);
    }

    using Step = std::function<void(CLoadingDlg&)>;
    // A step taken while a menu of the dialog is open (a menu does not take the activation).
    Step InMenu(std::function<void()> step) {
        return [this, step](CLoadingDlg&) { step(); };
    }
    // Runs the dialog as the order does; the last step has to end it. A step made by InMenu runs
    // whatever window waits; the others expect the dialog.
    int Run(const std::vector<Step>& steps, const std::vector<bool>& inMenu = {}) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step step = steps[i];
            const bool menu = i < inMenu.size() && inMenu[i];
            app.H().AddStep([this, step, menu] {
                auto* dlg = dynamic_cast<CLoadingDlg*>(CWnd::GetActiveWindow());
                if (menu) return step(*m_pDialog);
                ASSERT_NE(dlg, nullptr) << "no loading dialog is waiting";
                const bool failedBefore = HasFailure();
                step(*dlg);
                if (!failedBefore && HasFailure())
                    app.H().SaveCanvasPng("LoadingDlg-" +
                                          std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
            });
        }
        CLoadingDlg dlg(app.Frame());
        dlg.m_pPlace = &kure;
        m_pDialog = &dlg;
        const int answer = dlg.DoModal();
        m_pDialog = nullptr;
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        return answer;
    }

    CPoint Screen(CWnd& wnd, CPoint client) {
        wnd.ClientToScreen(&client);
        return client;
    }
    void ClickAt(CWnd& wnd, CPoint client, int button = 0) {
        const CPoint pt = Screen(wnd, client);
        ClickScreenPoint(app.H().Backend(), pt, button);
    }
    void MoveTo(CWnd& wnd, CPoint client) { app.H().Backend().InjectMouseMove(Screen(wnd, client)); }
    // The middle of a ship row, in the dialog's client area.
    CPoint RowPoint(CLoadingDlg& dlg, int row) {
        CRect item;
        dlg.GetShipList().GetItemRect(row, &item);
        CPoint pt = item.CenterPoint();
        dlg.GetShipList().ClientToScreen(&pt);
        dlg.ScreenToClient(&pt);
        return pt;
    }
    void Key(UINT vk) { PressKey(app.H().Backend(), vk); }
    std::uint32_t Pixel(CLoadingDlg& dlg, CPoint client) { return app.H().ClientPixel(&dlg, client); }
    std::uint32_t FaceAt(CPoint face, const CRect& button, CPoint inButton) {
        return PictureColor(face + (inButton - button.TopLeft()));
    }

    AppStart app;
    CLoadingDlg* m_pDialog = nullptr;
    CLoadingDlg::ShipDialogRunner m_previousCargo = nullptr;
    CBase kure;
    std::vector<CShip*> ships;
    std::optional<NoticeRecorder> notices;
};

TEST_F(LoadingDlgTest, OpensOverThePortsShipsWithOkDisabledAndEscCancels) {
    const int answer = Run({[this](CLoadingDlg& dlg) {
                                CRect client;
                                dlg.GetClientRect(&client);
                                EXPECT_EQ(client.Size(), kClientSize);
                                // Taller than the shown part of the screen, the dialog keeps its title
                                // bar on view and its buttons within reach.
                                app.H().PumpUntilIdle();
                                CRect window;
                                dlg.GetWindowRect(&window);
                                const CRect shown = app.H().Backend().LastVisible();
                                EXPECT_GE(window.top, shown.top);
                                EXPECT_LT(Screen(dlg, kOk.CenterPoint()).y, shown.bottom);
                                EXPECT_EQ(dlg.GetShipList().GetCount(), 2);
                                const CPoint inOk = kOk.TopLeft() + CSize(10, 5);
                                EXPECT_EQ(Pixel(dlg, inOk), FaceAt(kOkDisabledFace, kOk, inOk));
                                // The supply lamp is the lit one.
                                EXPECT_EQ(Pixel(dlg, LampRect(kModeButtons[0]).TopLeft()), kGreen);
                                EXPECT_EQ(Pixel(dlg, LampRect(kModeButtons[2]).TopLeft()), kBlack);
                                ClickAt(dlg, kOk.CenterPoint()); // does nothing: no ship handled
                            },
                            [this](CLoadingDlg& dlg) {
                                EXPECT_TRUE(dlg.IsWindowVisible());
                                Key(VK_ESCAPE);
                            }});
    EXPECT_EQ(answer, IDCANCEL);
}

// A grey OK pressed, by a click or by Enter (the ship list holding the keys, as after a click on a
// row), says on the refusal line how to handle a ship and the dialog stays; the line goes when the
// pointer moves on to another button.
TEST_F(LoadingDlgTest, AGreyOkPressedSaysHowToHandleAShip) {
    const auto yellowOnTheLine = [this](CLoadingDlg& dlg) {
        int n = 0;
        for (int x = kRefusalLine.left; x < kRefusalLine.right; ++x)
            for (int y = kRefusalLine.top; y < kRefusalLine.bottom; ++y)
                n += Pixel(dlg, CPoint(x, y)) == 0xFFFF00u ? 1 : 0;
        return n;
    };
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "clicked");
        const int answer = Run({[&](CLoadingDlg& dlg) {
                                    MoveTo(dlg, CPoint(5, 5));
                                    if (enter) {
                                        dlg.GetShipList().SetFocus();
                                        Key(VK_RETURN);
                                    } else {
                                        ClickAt(dlg, kOk.CenterPoint());
                                    }
                                },
                                [&](CLoadingDlg& dlg) {
                                    EXPECT_TRUE(dlg.IsWindowVisible());
                                    ASSERT_NE(dlg.GetGreyOkText(), nullptr);
                                    EXPECT_STREQ(dlg.GetGreyOkText(), "揚搭する艦を一覧から選んでください");
                                    EXPECT_GT(yellowOnTheLine(dlg), 0);
                                    MoveTo(dlg, kBaseData.CenterPoint());
                                },
                                [&](CLoadingDlg& dlg) {
                                    EXPECT_EQ(dlg.GetGreyOkText(), nullptr);
                                    EXPECT_EQ(yellowOnTheLine(dlg), 0);
                                    Key(VK_ESCAPE);
                                }});
        EXPECT_EQ(answer, IDCANCEL);
    }
}

// The base-data button opens the port's sheet; the dialog stays.
TEST_F(LoadingDlgTest, TheBaseDataButtonOpensThePortsSheet) {
    SheetOpenRecorder sheets;
    const int answer = Run({[this](CLoadingDlg& dlg) {
                                MoveTo(dlg, kBaseData.CenterPoint());
                                ClickAt(dlg, kBaseData.CenterPoint());
                            },
                            // The sheet took the activation: the dialog is told directly.
                            [this, &sheets](CLoadingDlg& dlg) {
                                EXPECT_EQ(sheets.Opened(), (std::vector<SheetOpen>{{PopupKind::BaseData, &kure}}));
                                dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
                            }},
                           {false, true});
    EXPECT_EQ(answer, IDCANCEL);
}

TEST_F(LoadingDlgTest, ModeButtonsMoveTheLampAndTheRowUnderThePointerShowsItsRefusal) {
    Run({[this](CLoadingDlg& dlg) {
             MoveTo(dlg, kModeButtons[2].CenterPoint());
             ClickAt(dlg, kModeButtons[2].CenterPoint());
         },
         [this](CLoadingDlg& dlg) {
             EXPECT_EQ(dlg.GetSession()->GetMode(), kLoadingCargoLoad);
             EXPECT_EQ(Pixel(dlg, LampRect(kModeButtons[2]).TopLeft()), kGreen);
             EXPECT_EQ(Pixel(dlg, LampRect(kModeButtons[0]).TopLeft()), kBlack);
             // Over the moved destroyer: "移動済みです".
             MoveTo(dlg, RowPoint(dlg, 1));
         },
         [this](CLoadingDlg& dlg) {
             EXPECT_EQ(dlg.GetShownRefusal(), 95);
             MoveTo(dlg, CPoint(5, 5));
         },
         [this](CLoadingDlg& dlg) {
             EXPECT_EQ(dlg.GetShownRefusal(), 0);
             Key(VK_ESCAPE);
         }});
}

TEST_F(LoadingDlgTest, ARowOpensItsModesDialogAndOkKeepsTheSupply) {
    const int answer = Run({[this](CLoadingDlg& dlg) {
                                // The cargo dialog is cancelled: nothing changes.
                                ClickAt(dlg, kModeButtons[kLoadingCargoLoad].CenterPoint());
                                ClickAt(dlg, RowPoint(dlg, 0));
                            },
                            [this](CLoadingDlg& dlg) {
                                EXPECT_EQ(s_cargoCalls, 1);
                                EXPECT_FALSE(dlg.GetSession()->IsHandled(0));
                                ClickAt(dlg, kModeButtons[kLoadingSupply].CenterPoint());
                                CLoadingDlg::s_pfnPortSupplyDlg = FillShip;
                                ClickAt(dlg, RowPoint(dlg, 1)); // refused: moved
                                ClickAt(dlg, RowPoint(dlg, 0));
                            },
                            [this](CLoadingDlg& dlg) {
                                EXPECT_EQ(s_supplyCalls, 1);
                                EXPECT_TRUE(dlg.GetSession()->IsHandled(0));
                                const CPoint inOk = kOk.TopLeft() + CSize(10, 5);
                                EXPECT_NE(Pixel(dlg, inOk), FaceAt(kOkDisabledFace, kOk, inOk));
                                ClickAt(dlg, kOk.CenterPoint());
                            }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(ships[0]->m_nFuel, 500);
    EXPECT_EQ(ships[0]->GetNewestSnapshot(), nullptr);
}

TEST_F(LoadingDlgTest, TheShipMenuUndoesASupplyAndEscPutsTheBaseBack) {
    const int answer = Run({[this](CLoadingDlg& dlg) { ClickAt(dlg, kSupplyAll.CenterPoint()); },
                            [this](CLoadingDlg& dlg) {
                                EXPECT_EQ(ships[0]->m_nFuel, 500);
                                EXPECT_EQ(kure.GetStock(kMaterialFuel, CBase::kNotMoved), 600);
                                // The ship's menu: its data, then the undo ("C").
                                ClickAt(dlg, RowPoint(dlg, 0), 1);
                            },
                            InMenu([this] { app.H().Backend().InjectText("c"); }),
                            [this](CLoadingDlg& dlg) {
                                EXPECT_EQ(ships[0]->m_nFuel, 100);
                                EXPECT_EQ(kure.GetStock(kMaterialFuel, CBase::kNotMoved), 1000);
                                EXPECT_FALSE(dlg.GetSession()->AnyHandled());
                                ClickAt(dlg, kSupplyAll.CenterPoint());
                            },
                            [this](CLoadingDlg&) { Key(VK_ESCAPE); }},
                           {false, false, true, false, false});
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(ships[0]->m_nFuel, 100);
    EXPECT_EQ(ships[0]->m_nState, kShipStateNotMoved);
    EXPECT_EQ(kure.GetStock(kMaterialFuel, CBase::kNotMoved), 1000);
}

} // namespace
