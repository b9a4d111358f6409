#pragma once
// The fixture of a battle screen's test on the program started headless: a hull table of the
// test's own, the wipes off, the screen and the main map it returns to registered as the test's
// classes, the main map on show and the ship-damage animation skipped; all of it as it was
// afterwards. A failing test leaves the canvas.
#include <gtest/gtest.h>

#include <memory>
#include <span>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/HullTable.h"
#include "model/Ship.h"
#include "shell/MainFrame.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/TamrelApp.h"
#include "tests/shell/AppStart.h"
#include "tests/support/ModalStep.h"
#include "tests/support/ScopedCheckFlag.h"

class BattleScreenTest : public ::testing::Test {
protected:
    // The program started with the hulls; the wipes are off from then on.
    void StartProgram(std::span<const HullSpec> hulls) {
        m_previousHulls = SetHullTable(hulls);
        m_hullsSet = true;
        ASSERT_TRUE(app.Start());
        // Set after the start, which reads the flags from the settings.
        noWipe = std::make_unique<ScopedCheckFlag>(NOEFFECT);
    }
    // The screen of the kind as its class, over the main map of the map class, which is shown.
    void ShowMainMap(ScreenKind kind, const CRuntimeClass* screen, const CRuntimeClass* map) {
        m_kind = kind;
        m_previousView = RegisterScreenView(kind, screen);
        m_previousMap = RegisterScreenView(ScreenKind::MainMap, map);
        m_registered = true;
        ASSERT_TRUE(app.Frame()->SwitchToMainMap());
        m_skipBitmap = OptionAnimationSkipBitmap;
        m_skipDamage = OptionAnimationSkipShipDamage;
        m_optionsSaved = true;
        OptionAnimationSkipShipDamage = 1;
        doc = app.Frame()->GetTamrelDoc();
    }
    void TearDown() override {
        if (HasFailure()) SaveTestCanvas(app.H());
        if (m_optionsSaved) {
            OptionAnimationSkipBitmap = m_skipBitmap;
            OptionAnimationSkipShipDamage = m_skipDamage;
        }
        if (m_registered) {
            RegisterScreenView(m_kind, m_previousView);
            RegisterScreenView(ScreenKind::MainMap, m_previousMap);
        }
        noWipe.reset();
        if (AfxGetMainWnd()) app.Exit();
        if (m_hullsSet) SetHullTable(m_previousHulls);
    }

    // A ship of a class of its own, in the force, of the side: one weapon of `mounts` mounts with
    // `uses` uses each.
    CShip* AddShipOfItsOwnClass(CBasePoint* force, int side, const char* name, int type, int hull, int upper,
                                int weapon, int mounts, int uses) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = type;
        shipClass->m_nHullId = hull;
        shipClass->m_nUpperSteps = upper;
        shipClass->m_nWeapon[0] = weapon;
        shipClass->m_nCount[0] = mounts;
        shipClass->m_nUses[0] = uses;
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = shipClass.get();
        ship->InitFromClass();
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_pLocation = force;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nAllegiance = side;
        CShip* made = ship.get();
        doc->m_ClassArray.Add(shipClass.release());
        doc->m_ShipArray.Add(ship.release());
        return made;
    }

    AppStart app;
    CTamrelDoc* doc = nullptr;
    std::unique_ptr<ScopedCheckFlag> noWipe;

private:
    std::span<const HullSpec> m_previousHulls;
    bool m_hullsSet = false;
    ScreenKind m_kind = ScreenKind::MainMap;
    const CRuntimeClass* m_previousView = nullptr;
    const CRuntimeClass* m_previousMap = nullptr;
    bool m_registered = false;
    int m_skipBitmap = 0;
    int m_skipDamage = 0;
    bool m_optionsSaved = false;
};
