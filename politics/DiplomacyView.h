#pragma once
// The diplomacy map of the turn's diplomacy phase, and the same map opened from the menu to look
// at. In turn mode the screen wipes in, plays the opening diplomatic events in its message window
// (each waits for its OK), then lets the player give each of the nine countries one command a
// phase through its button's menu; the end button plays the closing events and hands on to the
// development phase (TRIGGER 13). A peace the United States accepts, or a surrender, ends the game
// (TRIGGER 48). The rules are CDiplomacyRules'; the screen shows what they answer.
//
// In view-only mode (the menu's diplomacy map) every country button shows its disabled cell, the
// end button reads as a return button, and it posts TRIGGER 14, never 13.
//
// Enter or Space while the map wipes in shows it whole at once. Esc, the player's keyboard end of
// a step screen, passes through every page left, opening and closing, without showing them, and
// ends the phase; in view-only mode it returns.
#include <array>
#include <memory>

#include "document/DiplomacyRules.h"
#include "model/RandomSource.h"
#include "platform/String.h"
#include "politics/DiplomacyLayout.h"
#include "shell/PageWindow.h"
#include "shell/ScreenInputs.h"
#include "shell/StepScreenView.h"

class CDiplomacyView : public CStepScreenView, public IDiplomacyScreen {
    DECLARE_DYNCREATE(CDiplomacyView)
public:
    // The index of the end button among the screen's buttons, after the nine countries.
    static constexpr int kEndButtonIndex = DiplomacyLayout::kCountryButtons;

    CDiplomacyView();
    ~CDiplomacyView() override;

    // Non-zero: the view-only map of the menu. Set before the initial update.
    void SetReturnFlag(int flag) override { m_bViewOnly = flag != 0 ? TRUE : FALSE; }

    void OnInitialUpdate() override;

    // For tests.
    BOOL IsViewOnly() const { return m_bViewOnly; }
    BOOL IsMapActive() const { return m_bMapActive; }
    int GetScene() const { return m_nScene; }
    const CPageWindow& Page() const { return m_page; }
    // The button of the screen's table order (DiplomacyLayout::kButtons; kEndButtonIndex the end).
    const StepButton& GetButton(int index) const { return Buttons()[index]; }
    // The rules of this phase; null in view-only mode.
    CDiplomacyRules* Rules() const { return m_pRules.get(); }
    const CString& GetDateText() const { return m_strDate; }
    const CString& GetStateText(int country) const { return m_astrState[static_cast<size_t>(country)]; }
    const CString& GetRelationText(int country) const { return m_astrRelation[static_cast<size_t>(country)]; }
    const CString& GetWarWillText() const { return m_strWarWill; }

protected:
    void DrawScreen(CDC& canvas, const CSurface& picture) override;
    void UpdateHover(CPoint point) override;
    void OnClick(int button, CPoint point) override;
    void EndStep() override;
    bool PressOk() override;
    bool KeyEndsReveal() const override { return true; }
    void OnRevealed() override;

private:
    // The state names, relations, US war will and date from the header.
    void UpdateStatusTexts();
    // Each country button enabled or disabled with its reason by the rules (all disabled without a
    // reason in view-only mode).
    void EnableCountryButtons();
    void BeginEvents();
    // Carries out what the rules answered.
    void Handle(const DiplomacyResult& result);
    void ShowText(const CString& text, int wrapWidth, int windowWidth);
    void HideText();
    void OnOk();
    void OnEndButton();
    void OnReturnButton();
    void RunCountryCommand(int button);
    void RunMenuCommand(int country, DiplomacyCommand command);
    void EndPhase(TurnStep step, LPARAM lParam);
    void MoveCursorTo(const CRect& rect);

    BOOL m_bViewOnly = FALSE;
    CGameRandom m_random;
    std::unique_ptr<CDiplomacyRules> m_pRules;
    int m_nScene = -1;
    BOOL m_bMapActive = FALSE;
    CPageWindow m_page;
    CString m_strDate;
    std::array<CString, DiplomacyLayout::kCountryButtons> m_astrState;
    std::array<CString, DiplomacyLayout::kCountryButtons> m_astrRelation;
    CString m_strWarWill;
    bool m_bStarted = false;
    bool m_bFinished = false;
    // Passing through to the end without pages (Esc).
    bool m_bPassing = false;
    // The end button was pressed (or the pass reached the closing events).
    bool m_bClosingChain = false;
};
