#pragma once
// The land battle screen: one battle for one base over "btlbg5.bmp". It reveals itself from the
// top, shows the base's circumstances, both sides' unit tables, morale and ammunition and the
// player's command (the computer's stays hidden), opens the command pop-up from its command
// button and the round window from its execute button. Every rule is CLandBattleRules; the screen
// only shows what they hold, collects the player's commands and at the end posts
// TurnStep::LandBattleOver with the owner-changed flag.
#include <memory>

#include "land/LandBattleRetreatDialogs.h"
#include "model/CorpsList.h"
#include "model/LandBattleRules.h"
#include "model/ObjectChangedNotice.h"
#include "model/Picture24.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenWipe.h"

class CLandBattleRoundWnd;
class CTamrelDoc;

class CLandBattleView : public CView, public ILandBattleScreen {
    DECLARE_DYNCREATE(CLandBattleView)
public:
    CLandBattleView();
    ~CLandBattleView() override;

    void SetBattle(CBasePoint* source, CBase* target, CCorpsListPlus* attackers, CCorpsListPlus* defenders,
                   CCorpsList* airborne) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // For tests.
    const CLandBattleRules& Rules() const { return m_rules; }
    CLandBattleRoundWnd* GetRoundWnd() const { return m_pRound.get(); }
    bool IsRevealing() const { return m_wipe.IsRunning(); }
    bool IsEnded() const { return m_bEnded != 0; }
    int GetHoverText() const { return m_nHoverText; }
    bool IsCommandButtonLit() const { return m_bCommandHover != 0; }
    bool IsExecuteButtonLit() const { return m_bExecuteHover != 0; }
    // The texts of a side's table row (0 attacker, 1 defender): short name, anti-personnel,
    // anti-tank, durability and count.
    struct TableRow {
        CString name, unitAttack, tankAttack, durability, count;
    };
    const TableRow& GetTableRow(int side, int row) const { return m_table[side][row]; }
    const CString& GetMoraleText(int side) const { return m_morale[side]; }
    const CString& GetAmmunitionText(int side) const { return m_ammunition[side]; }
    const CString& GetModifierText() const { return m_strModifier; }
    // The part of the enlarged map the map panel shows.
    const CRect& GetZoomRect() const { return m_zoomRect; }

    // The player's side of the screen: 0 attacker, 1 defender.
    int PlayerSide() const;

    // An object taken out of the game: the battle lets go of it. Without its base the battle is
    // over at once: the record closes, nothing is handed back, and the screen hands back to the
    // main map. The removal notices of ships and forces reach it while the screen lives.
    void ForgetObject(const CObject* object);

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTamrelDoc* Doc() const;
    void PrepareZoomMap();
    void ComposeScene();
    void FormatBattleTexts();
    void FormatTable(int side);
    void FormatModifier();
    void BeginBattle();
    void OpenCommandPopup();
    void OnCommandChosen(int command);
    void StartRound();
    void OnFirstExchangeShown();
    void EndOfRound();
    void CloseRoundWindow();
    void CloseCommandPopup();
    // The ending's owner-changed flag, or -1 while the battle goes on.
    void Settle(int result);
    bool IsBusy() const;

    CLandBattleRules m_rules;
    // What the battle was given beside the rules' source and base; the forces are owned and the
    // airborne troops read until set-up has used them.
    std::unique_ptr<CCorpsListPlus> m_pAttackers;
    std::unique_ptr<CCorpsListPlus> m_pDefenders;
    CCorpsList* m_pAirborne = nullptr;
    // The attack came from ships: the landing mark shows, even after the fleet has gone.
    int m_bLanding = 0;
    CCorpsList m_drowned;
    // The player's answer when the battle sends units away.
    CLandBattleRetreatDialogs m_retreat{this};

    CPicture24 m_background;
    CPicture24 m_commands;
    CPicture24 m_flags;
    CBitmap m_sceneBitmap;
    // What each paint puts the frame together in, kept between paints.
    CBitmap m_frameBitmap;
    CRect m_zoomRect;
    CScreenWipe m_wipe;
    std::unique_ptr<CLandBattleRoundWnd> m_pRound;
    int m_bCommandHover = 0;
    int m_bExecuteHover = 0;
    int m_nHoverText = 0;
    int m_bEnded = 0;

    TableRow m_table[2][8];
    CString m_morale[2];
    CString m_ammunition[2];
    CString m_strBaseName;
    CString m_strSourceName;
    CString m_strRatio;
    CString m_strModifier;
    CString m_strApproach;
    CString m_strWeather;
    CString m_strTerrain;
    CString m_strScale;
    // Last, so that it stops first.
    CObjectChangedWatch m_removals;
};
