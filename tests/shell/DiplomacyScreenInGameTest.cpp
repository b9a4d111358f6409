// The diplomacy screen in a game of scenario 1: every turn passes through it after the turn's
// events, its pages are read with their OK buttons, a country's command is used once a phase, the
// menu's diplomacy map only looks and returns, and a peace the United States accepts ends the
// game on the ending screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/TurnPhases.h"
#include "document/DiplomacyRules.h"
#include "document/EndingChoice.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/SinarioTables.h"
#include "model/TurnDate.h"
#include "platform/Cursor.h"
#include "politics/DiplomacyCommandDlg.h"
#include "politics/DiplomacyDialogLayout.h"
#include "politics/DiplomacyLayout.h"
#include "politics/DiplomacyView.h"
#include "politics/EndingView.h"
#include "politics/EventView.h"
#include "politics/PeaceTalkDlg.h"
#include "tests/support/ModalStep.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/StepScreenGame.h"

namespace {

// Buttons in the screen's order.
constexpr int kDiplomacyThaiButton = 4;
constexpr int kDiplomacyUsButton = 8;

class DiplomacyScreenInGameTest : public StepScreenGameTest {
protected:
    CDiplomacyView* Shown() { return dynamic_cast<CDiplomacyView*>(app.Frame()->GetActiveView()); }

    // The opening pages read, each with its OK; the map is active afterwards.
    void ReadPages(CDiplomacyView* view) {
        for (int page = 0; page < 30 && view->Page().IsOkVisible(); ++page)
            ClickAt(view, view->Page().GetOkRect().CenterPoint());
        ASSERT_EQ(Shown(), view);
        ASSERT_TRUE(view->IsMapActive());
    }
    CPoint CursorInView(CWnd* view) {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        view->ScreenToClient(&cursor);
        return cursor;
    }
};

TEST_F(DiplomacyScreenInGameTest, TheTurnsEventsLeadToTheDiplomacyScreenWhoseEndLeadsToResearch) {
    ASSERT_TRUE(StartOpeningGame());
    auto* view = PlayUntilScreen<CDiplomacyView>(RUNTIME_CLASS(CDiplomacyView));
    ASSERT_NE(view, nullptr);
    CTamrelDoc& doc = Doc();
    EXPECT_EQ(doc.m_SinarioHeader.m_nPhase, TurnPhase::Diplomacy);
    EXPECT_FALSE(view->IsViewOnly());
    ASSERT_NE(view->Rules(), nullptr);
    CString date;
    FormatTurn(doc.m_SinarioHeader.m_nTurn, date);
    EXPECT_EQ(view->GetDateText(), date);
    // Scenario 1 opens with Thailand neutral and Manchukuo an ally of Japan.
    EXPECT_EQ(view->GetStateText(kCountryThailand), CString("中立国"));
    EXPECT_EQ(view->GetRelationText(kCountryThailand), CString("--"));
    EXPECT_EQ(view->GetStateText(kCountryManchukuo), CString("同盟国"));
    CString relation;
    relation.Format("%d", doc.m_SinarioHeader.m_anProJapan[kCountryManchukuo]);
    EXPECT_EQ(view->GetRelationText(kCountryManchukuo), relation) << "an ally shows its relation";
    ReadPages(view);
    ClickAt(view, DiplomacyLayout::kEndButton.CenterPoint());
    for (int page = 0; page < 30 && Shown() == view && view->Page().IsOkVisible(); ++page)
        ClickAt(view, view->Page().GetOkRect().CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_NE(Shown(), view) << "the closing events end the phase";
    EXPECT_NE(doc.m_SinarioHeader.m_nPhase, TurnPhase::Diplomacy);
}

// A page shown over the map stays on top of the country buttons under it: where their colour
// boxes lie inside the window, the window's black shows.
TEST_F(DiplomacyScreenInGameTest, APageStaysOverTheCountryButtonsUnderIt) {
    ASSERT_TRUE(StartOpeningGame());
    auto* view = PlayUntilScreen<CDiplomacyView>(RUNTIME_CLASS(CDiplomacyView));
    ASSERT_NE(view, nullptr);
    ReadPages(view);
    // Thailand's answer to the alliance comes on a page.
    AddModalStep<CDiplomacyCommandDlg>(app.H(), [&](CDiplomacyCommandDlg& menu) {
        CPoint row = DiplomacyCommandLayout::RowRect(4).CenterPoint();
        menu.ClientToScreen(&row);
        app.H().Backend().InjectMouseMove(row);
        app.H().Backend().InjectButton(0, true, row);
        app.H().Backend().InjectButton(0, false, row);
    });
    ClickAt(view, DiplomacyLayout::kButtons[kDiplomacyThaiButton].rect.CenterPoint());
    app.H().PumpUntilIdle();
    ASSERT_TRUE(view->Page().IsOkVisible());
    const CRect page = view->Page().GetRect();
    int covered = 0;
    for (const DiplomacyLayout::CountryButton& button : DiplomacyLayout::kButtons) {
        CRect inside;
        if (!inside.IntersectRect(button.colourBox, page)) continue;
        ++covered;
        EXPECT_EQ(app.H().ClientPixel(view, inside.CenterPoint()) & 0xFFFFFF, 0u) << button.country;
    }
    EXPECT_GE(covered, 2);
}

// A phase without opening events: the map is active at once, with the cursor on the end button.
TEST_F(DiplomacyScreenInGameTest, APhaseWithoutOpeningEventsOpensActiveWithTheCursorOnTheEndButton) {
    ASSERT_TRUE(StartOpeningGame());
    auto* view = PlayUntilScreen<CDiplomacyView>(RUNTIME_CLASS(CDiplomacyView));
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->Rules()->OpeningEventShown()) << "scenario 1's second turn has no opening event";
    EXPECT_TRUE(view->IsMapActive());
    EXPECT_FALSE(view->Page().IsOkVisible());
    EXPECT_TRUE(DiplomacyLayout::kEndButton.PtInRect(CursorInView(view)));
    EXPECT_TRUE(view->GetButton(CDiplomacyView::kEndButtonIndex).hover);
}

// Thailand takes the alliance; the answer waits for its OK, then the Thai button is used up for
// the phase (259) and the status line tells why while the pointer is over it.
TEST_F(DiplomacyScreenInGameTest, ACountryTakesOneCommandAPhase) {
    ASSERT_TRUE(StartOpeningGame());
    auto* view = PlayUntilScreen<CDiplomacyView>(RUNTIME_CLASS(CDiplomacyView));
    ASSERT_NE(view, nullptr);
    ReadPages(view);
    ASSERT_EQ(Doc().m_SinarioHeader.m_anCountryState[kCountryThailand], kStateNeutral);
    ASSERT_TRUE(view->GetButton(kDiplomacyThaiButton).enabled);
    // Steps another part of the play may have left queued are not the menu's.
    const size_t queued = app.H().Backend().PendingSteps();
    AddModalStep<CDiplomacyCommandDlg>(app.H(), [&](CDiplomacyCommandDlg& menu) {
        EXPECT_EQ(menu.GetRowCount(), 6);
        CPoint row = DiplomacyCommandLayout::RowRect(4).CenterPoint();
        menu.ClientToScreen(&row);
        app.H().Backend().InjectMouseMove(row);
        app.H().Backend().InjectButton(0, true, row);
        app.H().Backend().InjectButton(0, false, row);
    });
    ClickAt(view, DiplomacyLayout::kButtons[kDiplomacyThaiButton].rect.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(Doc().m_SinarioHeader.m_anCountryState[kCountryThailand], 0) << "the alliance";
    ASSERT_TRUE(view->Page().IsOkVisible());
    EXPECT_FALSE(view->IsMapActive());
    EXPECT_EQ(view->GetStateText(kCountryThailand), CString("同盟国"));
    ClickAt(view, view->Page().GetOkRect().CenterPoint());
    EXPECT_TRUE(view->IsMapActive());
    EXPECT_FALSE(view->GetButton(kDiplomacyThaiButton).enabled);
    EXPECT_EQ(view->GetButton(kDiplomacyThaiButton).refusal, DiplomacyReason::kUsed);
    app.H().MoveMouse(view, DiplomacyLayout::kButtons[kDiplomacyThaiButton].rect.CenterPoint());
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetNoticeCode(), DiplomacyReason::kUsed);
    EXPECT_EQ(app.H().Backend().PendingSteps(), queued) << "the menu's step was taken";
    // A click on the used button opens no menu.
    ClickAt(view, DiplomacyLayout::kButtons[kDiplomacyThaiButton].rect.CenterPoint());
    EXPECT_EQ(app.H().Backend().PendingSteps(), queued);
    EXPECT_TRUE(view->IsMapActive());
}

// Enter while the map uncovers after the turn's events is not lost: the whole screen is there at
// once, down to the end button's row, and the phase (which has no opening event) is active with
// the cursor on the end button, with no time passed.
TEST_F(DiplomacyScreenInGameTest, EnterDuringTheUncoveringShowsTheWholeScreenAtOnce) {
    ASSERT_TRUE(StartOpeningGame());
    auto* events = PlayUntilScreen<CEventView>(RUNTIME_CLASS(CEventView));
    ASSERT_NE(events, nullptr);
    EndScreen(events);
    CDiplomacyView* view = nullptr;
    for (int tick = 0; tick < 200 && !view; ++tick) {
        app.H().PumpUntilIdle();
        view = Shown();
        if (!view) app.H().AdvanceTime(10);
    }
    ASSERT_NE(view, nullptr) << "the diplomacy screen follows the events";
    ASSERT_TRUE(view->IsRevealing());
    ASSERT_FALSE(view->Rules()->OpeningEventShown());
    // The row through the end button, near the bottom.
    const int bottom = DiplomacyLayout::kEndButton.CenterPoint().y;
    auto bottomRow = [&] {
        std::vector<std::uint32_t> row;
        for (int x = 0; x < DiplomacyLayout::kMapSize.cx; ++x)
            row.push_back(app.H().ClientPixel(view, CPoint(x, bottom)));
        return row;
    };
    const std::vector<std::uint32_t> covered = bottomRow();
    EXPECT_FALSE(view->IsMapActive());

    view->SetFocus();
    app.H().Key(VK_RETURN);
    EXPECT_FALSE(view->IsRevealing());
    EXPECT_TRUE(view->IsMapActive());
    EXPECT_TRUE(DiplomacyLayout::kEndButton.PtInRect(CursorInView(view)));
    const std::vector<std::uint32_t> shown = bottomRow();
    EXPECT_NE(shown, covered) << "the row is uncovered";
    // The ticks of the ended band change nothing.
    app.H().AdvanceTime(1000);
    EXPECT_EQ(Shown(), view);
    EXPECT_EQ(bottomRow(), shown);
}

// A page's OK takes Enter too: Thailand's answer is read with the keyboard and the map is active again.
TEST_F(DiplomacyScreenInGameTest, EnterTakesAPagesOk) {
    ASSERT_TRUE(StartOpeningGame());
    auto* view = PlayUntilScreen<CDiplomacyView>(RUNTIME_CLASS(CDiplomacyView));
    ASSERT_NE(view, nullptr);
    ReadPages(view);
    AddModalStep<CDiplomacyCommandDlg>(app.H(), [&](CDiplomacyCommandDlg& menu) {
        CPoint row = DiplomacyCommandLayout::RowRect(4).CenterPoint();
        menu.ClientToScreen(&row);
        app.H().Backend().InjectMouseMove(row);
        app.H().Backend().InjectButton(0, true, row);
        app.H().Backend().InjectButton(0, false, row);
    });
    ClickAt(view, DiplomacyLayout::kButtons[kDiplomacyThaiButton].rect.CenterPoint());
    app.H().PumpUntilIdle();
    ASSERT_TRUE(view->Page().IsOkVisible());
    ASSERT_FALSE(view->IsMapActive());
    view->SetFocus();
    app.H().Key(VK_RETURN);
    EXPECT_FALSE(view->Page().IsOkVisible());
    EXPECT_TRUE(view->IsMapActive());
    EXPECT_EQ(Shown(), view);
}

// The menu's diplomacy map: every country button disabled without a reason, and its end button
// returns to the main map in the same phase (TRIGGER 14), never on to research (13).
TEST_F(DiplomacyScreenInGameTest, TheMenusMapOnlyLooksAndReturns) {
    ASSERT_TRUE(StartOpeningGame());
    const int phase = Doc().m_SinarioHeader.m_nPhase;
    const int turn = Doc().m_SinarioHeader.m_nTurn;
    ASSERT_TRUE(app.Frame()->IsMainMapActive());
    app.Frame()->SendMessage(WM_COMMAND, ID_DIPLOMACY_MAP, 0);
    app.H().PumpUntilIdle();
    app.H().AdvanceTime(1000);
    CDiplomacyView* view = Shown();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsViewOnly());
    EXPECT_EQ(view->Rules(), nullptr);
    EXPECT_FALSE(view->IsMapActive());
    for (int i = 0; i < DiplomacyLayout::kCountryButtons; ++i) {
        EXPECT_FALSE(view->GetButton(i).enabled) << i;
        EXPECT_EQ(view->GetButton(i).refusal, 0) << i;
        app.H().MoveMouse(view, DiplomacyLayout::kButtons[static_cast<size_t>(i)].rect.CenterPoint());
        app.H().PumpUntilIdle();
        EXPECT_EQ(view->GetNoticeCode(), 0) << "no reason in view-only mode";
    }
    ClickAt(view, DiplomacyLayout::kButtons[kDiplomacyThaiButton].rect.CenterPoint());
    EXPECT_EQ(Shown(), view) << "a country button does nothing";
    ClickAt(view, DiplomacyLayout::kEndButton.CenterPoint());
    app.H().PumpUntilIdle();
    app.H().AdvanceTime(1000);
    EXPECT_TRUE(app.Frame()->IsMainMapActive());
    EXPECT_EQ(Doc().m_SinarioHeader.m_nPhase, phase);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nTurn, turn);
    EXPECT_EQ(app.Frame()->m_pTechnologyDevelopmentView, nullptr) << "research never opened";
}

// A mediation that succeeded brings the United States to talks in the next phase; with no
// Allied base left in the Pacific and a low war will the mildest terms are accepted, and the game
// ends with the first peace ending.
TEST_F(DiplomacyScreenInGameTest, APeaceTheUnitedStatesAcceptsEndsTheGame) {
    ASSERT_TRUE(StartOpeningGame());
    CSinarioHeader& h = Doc().m_SinarioHeader;
    h.m_bJapanUsPeace = 1;
    h.m_nMediatingCountry = kCountryBritain;
    auto* view = PlayUntilScreen<CDiplomacyView>(RUNTIME_CLASS(CDiplomacyView));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Page().IsOkVisible());
    int pages = 0;
    bool usOffer = false;
    for (; pages < 30 && view->Page().IsOkVisible(); ++pages) {
        usOffer = usOffer || view->GetScene() == kSceneUsOffer;
        ClickAt(view, view->Page().GetOkRect().CenterPoint());
    }
    EXPECT_TRUE(usOffer) << "遂に米国が和平交渉に応じてまいりました";
    ASSERT_TRUE(view->IsMapActive());
    // No Allied base in the four Pacific regions, a war will below 60: level 5.
    for (int i = 0; i < Doc().m_BaseArray.GetSize(); ++i) {
        CBase* base = Doc().m_BaseArray.GetAtOrNull(i);
        if (base && base->GetOwner() == kSideAllied &&
            (base->m_nRegion == 5 || base->m_nRegion == 6 || base->m_nRegion == 14 || base->m_nRegion == 15))
            base->m_nSide = kSideJapan;
    }
    h.m_nUsWarWill = 50;
    ASSERT_EQ(view->Rules()->UsAcceptanceLevel(), 5);
    const size_t queued = app.H().Backend().PendingSteps();
    AddModalStep<CDiplomacyCommandDlg>(app.H(), [&](CDiplomacyCommandDlg& menu) {
        EXPECT_EQ(menu.m_aReason.front(), 0) << "the talks are offered";
        CPoint row = DiplomacyCommandLayout::RowRect(0).CenterPoint();
        menu.ClientToScreen(&row);
        app.H().Backend().InjectMouseMove(row);
        app.H().Backend().InjectButton(0, true, row);
        app.H().Backend().InjectButton(0, false, row);
    });
    AddModalStep<CPeaceTalkDlg>(app.H(), [&](CPeaceTalkDlg& talks) {
        EXPECT_EQ(talks.GetOptionCount(), 6);
        CPoint decide = PeaceTalkLayout::DecideButton(0).CenterPoint();
        talks.ClientToScreen(&decide);
        app.H().Backend().InjectMouseMove(decide);
        app.H().Backend().InjectButton(0, true, decide);
        app.H().Backend().InjectButton(0, false, decide);
    });
    ClickAt(view, DiplomacyLayout::kButtons[kDiplomacyUsButton].rect.CenterPoint());
    app.H().PumpUntilIdle();
    app.H().AdvanceTime(1000);
    EXPECT_EQ(app.H().Backend().PendingSteps(), queued) << "the menu and the terms were shown";
    auto* ending = dynamic_cast<CEndingView*>(app.Frame()->GetActiveView());
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->GetEndingKind(), EndingKind::kPeace);
    EXPECT_EQ(ending->GetEndingNumber(), kFirstPeaceEnding);
    EXPECT_EQ(h.m_nJapanUsValue, 1) << "the US peace type";
}

} // namespace
