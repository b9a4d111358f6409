// What a click on the map selects: the 6-cell square around the point, the order of the list, the
// forces the player may not know of, the modifier lists, the panel kinds, the line-scale shortcut
// and the default display of each phase.
#include <gtest/gtest.h>

#include <vector>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/Country.h"
#include "model/SF.h"
#include "model/TF.h"
#include "shell/MapSelection.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

using namespace MapSelection;

// Checks the selection rules of the map without a window, on a bare document filled by the
// helpers. A test adds bases and forces, asks for the objects at a point or for a set of modifier
// keys, and compares the resulting list by identity and order. The order in which objects are
// added matters, because the lists partly follow the document's arrays. The rules that need no
// document, such as panel kinds, click outcomes and the display of a phase, are checked as tables
// of plain values.
class MapSelectionTest : public ::testing::Test {
protected:
    // The base is handed to the document's array and the test deletes nothing. The returned
    // pointer serves to name the base in the expected lists.
    CBase* AddBase(CPoint at, int side = kSideJapan) {
        auto* base = new CBase;
        base->m_nSide = side;
        base->m_ptPosition = at;
        doc.m_BaseArray.Add(base);
        return base;
    }
    // A fleet without a port is at sea. The port may be a base or a country, and the modifier
    // lists treat the two differently.
    CTF* AddFleet(CPoint at, int side, CBasePoint* port = nullptr) {
        auto* fleet = new CTF;
        fleet->m_nSide = side;
        fleet->m_ptPosition = at;
        fleet->m_pPortBase = port;
        doc.m_TFArray.Add(fleet);
        return fleet;
    }
    CSF* AddSub(CPoint at, int side, CBasePoint* port = nullptr) {
        auto* force = new CSF;
        force->m_nSide = side;
        force->m_ptPosition = at;
        force->m_pPortBase = port;
        doc.m_SFArray.Add(force);
        return force;
    }
    // Here the data-free view is passed as an argument, unlike in Modifier, where it is read from
    // a check flag.
    std::vector<const CObject*> At(CPoint point, bool dataFree = false) {
        CBasePointArray list;
        CollectAtPoint(doc, point, dataFree, list);
        // Being in the helper, this check runs for each point asked about: the list must remember
        // the click it was made for.
        EXPECT_EQ(list.m_ptReference, point);
        // Bases, fleets and submarine forces are compared through their common base class, so one
        // list can hold them in their exact order.
        std::vector<const CObject*> objects;
        for (int i = 0; i < list.GetSize(); ++i)
            objects.push_back(list.GetAtOrNull(i));
        return objects;
    }
    std::vector<const CObject*> Modifier(int keys, bool dataFree = false) {
        // The flag must be set before the list is collected and holds until the helper returns, so
        // one call does not colour the next.
        const ScopedCheckFlag flag(CFDATAFREE, dataFree ? 1 : 0);
        CBasePointArray list;
        CollectForModifiers(doc, keys, list);
        std::vector<const CObject*> objects;
        for (int i = 0; i < list.GetSize(); ++i)
            objects.push_back(list.GetAtOrNull(i));
        return objects;
    }
    CTamrelDoc doc;
};

TEST_F(MapSelectionTest, ABaseIsSelectedWithinSixCellsOfTheClickInBothAxes) {
    const CBase* base = AddBase({200, 200});
    struct Case {
        CPoint click;
        bool listed;
    };
    // The limit counts per axis, not as a distance: (206, 206) is listed though it lies about 8.5
    // cells away, while (207, 200) is 7 cells off in x and is not. (193, 194) fails by x alone.
    const Case cases[] = {
        {{200, 200}, true},  {{206, 206}, true},  {{194, 206}, true},  {{206, 194}, true},
        {{207, 200}, false}, {{200, 193}, false}, {{206, 207}, false}, {{193, 194}, false},
    };
    for (const Case& c : cases) {
        const std::vector<const CObject*> expected =
            c.listed ? std::vector<const CObject*>{base} : std::vector<const CObject*>{};
        EXPECT_EQ(At(c.click), expected) << c.click.x << "," << c.click.y;
    }
}

TEST_F(MapSelectionTest, TwoBasesTenCellsApartAreBothListedOnlyWhenEachIsInTheSquare) {
    const CBase* west = AddBase({100, 100});
    const CBase* east = AddBase({110, 100});
    // The point lies 5 cells from both bases. At (103, 100) the distances are 3 and 7, so just the
    // western one is left, and at (105, 107) both fail in y.
    EXPECT_EQ(At({105, 100}), (std::vector<const CObject*>{west, east}));
    EXPECT_EQ(At({104, 106}), (std::vector<const CObject*>{west, east}));
    EXPECT_EQ(At({103, 100}), (std::vector<const CObject*>{west}));
    EXPECT_EQ(At({105, 107}), (std::vector<const CObject*>{}));
}

TEST_F(MapSelectionTest, BasesThenTheirFleetsThenFleetsAtSeaThenSubmarines) {
    CBase* base = AddBase({100, 100});
    // Forces in port stand on their base's cell: they are listed once, after their base.
    CSF* subInPort = AddSub({100, 100}, kSideJapan, base);
    CTF* alliedHidden = AddFleet({102, 100}, kSideAllied);
    CTF* alliedSeen = AddFleet({103, 101}, kSideAllied);
    // Detection is what lets the player see an Allied force; alliedHidden and alliedSub lack it
    // and appear in the data-free list alone.
    alliedSeen->m_bDetected = 1;
    // Added after the Allied fleets, yet expected right behind the base, so the place in the list
    // comes from the port and not from the order of adding.
    CTF* fleetInPort = AddFleet({100, 100}, kSideJapan, base);
    // Added after alliedSeen but listed before it in the normal view: the player's own fleets at
    // sea precede the detected Allied ones. With every force shown, the order of adding decides.
    CTF* ownAtSea = AddFleet({98, 104}, kSideJapan);
    CSF* ownSubAtSea = AddSub({101, 99}, kSideJapan);
    CSF* alliedSub = AddSub({101, 101}, kSideAllied);
    AddFleet({120, 100}, kSideJapan); // outside the square

    EXPECT_EQ(At({100, 100}),
              (std::vector<const CObject*>{base, fleetInPort, ownAtSea, alliedSeen, subInPort, ownSubAtSea}));
    // データフリー shows every force, in the order of the game's lists.
    EXPECT_EQ(At({100, 100}, true), (std::vector<const CObject*>{base, fleetInPort, alliedHidden, alliedSeen, ownAtSea,
                                                                 subInPort, ownSubAtSea, alliedSub}));
}

TEST_F(MapSelectionTest, ModifierListsByKeys) {
    CBase* own = AddBase({100, 100});
    AddBase({300, 100}, kSideAllied);
    CBase* ownFar = AddBase({500, 400});
    auto* country = new CCountry;
    doc.m_CountryArray.Add(country);
    // A fleet whose port is a country is left out of the list for Ctrl, while inPort, at the same
    // position (-1, -1) but in a base, is in it.
    CTF* home = AddFleet({-1, -1}, kSideJapan, country);
    CTF* atSea = AddFleet({50, 50}, kSideJapan);
    CTF* inPort = AddFleet({-1, -1}, kSideJapan, own);
    CSF* sub = AddSub({60, 60}, kSideJapan);
    CTF* seen = AddFleet({400, 100}, kSideAllied);
    seen->m_bDetected = 1;
    CTF* hidden = AddFleet({410, 100}, kSideAllied);
    CSF* alliedSub = AddSub({420, 100}, kSideAllied);
    (void)home;

    // Ctrl lists the player's fleets and submarines, Shift the known Allied forces, and both
    // together the player's bases; the Allied base appears in none of them.
    EXPECT_EQ(Modifier(kCtrl), (std::vector<const CObject*>{atSea, inPort, sub}));
    EXPECT_EQ(Modifier(kShift), (std::vector<const CObject*>{seen}));
    EXPECT_EQ(Modifier(kShift, true), (std::vector<const CObject*>{seen, hidden, alliedSub}));
    EXPECT_EQ(Modifier(kShift | kCtrl), (std::vector<const CObject*>{own, ownFar}));
    // Without a modifier key the list is empty.
    EXPECT_EQ(Modifier(0), (std::vector<const CObject*>{}));
}

TEST(MapSelectionRulesTest, PanelKindsByCommandAndScale) {
    struct Case {
        int command;
        ScaleMode scale;
        bool startChosen;
        int kind;
    };
    // The scale rows use command -1, which gives kind 0 when no scale is active. The line scale
    // gives 11 until its start is chosen and 12 afterwards.
    const Case cases[] = {
        {0, kNoScale, false, 1},       {1, kNoScale, false, 2},     {2, kNoScale, false, 5},
        {3, kNoScale, false, 3},       {5, kNoScale, false, 3},     {9, kNoScale, false, 4},
        {17, kNoScale, false, 4},      {13, kNoScale, false, 0},    {-1, kNoScale, false, 0},
        {-1, kCircleScale, false, 10}, {-1, kLineScale, false, 11}, {-1, kLineScale, true, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelKind(c.command, c.scale, c.startChosen), c.kind) << c.command;
}

TEST(MapSelectionRulesTest, LineScaleMeasuresASingleObjectAndListsTwo) {
    // One object under the click is measured at once, but with two the player has to pick from the
    // panel first. The circle scale has no such shortcut.
    EXPECT_EQ(OutcomeOf(1, kLineScale), ClickOutcome::MeasureScale);
    EXPECT_EQ(OutcomeOf(2, kLineScale), ClickOutcome::ShowPanel);
    EXPECT_EQ(OutcomeOf(1, kCircleScale), ClickOutcome::ShowPanel);
    EXPECT_EQ(OutcomeOf(1, kNoScale), ClickOutcome::ShowPanel);
    // A click on nothing closes the panels, even while the line scale is active.
    EXPECT_EQ(OutcomeOf(0, kLineScale), ClickOutcome::ClosePanels);
    EXPECT_EQ(LineScaleStep(false), TurnStep::ScaleStart);
    EXPECT_EQ(LineScaleStep(true), TurnStep::ScaleEnd);
}

TEST(MapSelectionRulesTest, DisplayEndBringsBackThePhasesDisplay) {
    struct Case {
        int phase;
        bool applies;
        int special, patrol, mode;
    };
    // Among the phases with a default, 600 switches the map to the railway mode and 300 turns the
    // patrol display on; the others return to the plain map.
    const Case cases[] = {
        {600, true, 0, 0, kMapModeRailway},
        {300, true, 0, 1, kMapModeNormal},
        {400, true, 0, 0, kMapModeNormal},
        {700, true, 0, 0, kMapModeNormal},
        {900, true, 0, 0, kMapModeNormal},
        {500, false, 0, 0, 0},
        {800, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const DisplayDefaults d = DisplayEndDefaults(c.phase);
        EXPECT_EQ(d.applies, c.applies) << c.phase;
        // Where no default applies, the remaining values carry no meaning, so the zeros in those
        // rows are placeholders that are not compared.
        if (!c.applies) continue;
        EXPECT_EQ(d.specialAreas, c.special) << c.phase;
        EXPECT_EQ(d.patrol, c.patrol) << c.phase;
        EXPECT_EQ(d.mapMode, c.mode) << c.phase;
    }
}

} // namespace
