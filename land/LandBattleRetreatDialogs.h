#pragma once
// The player's answer to a land battle that sends units away: the base picker in its retreat
// mode, then the overland retreat dialog for a base or the boarding dialog for a fleet. The land
// battle screen installs one as its battle's retreat answer.
#include "model/LandBattleRules.h"

class CWnd;

class CLandBattleRetreatDialogs : public ILandBattleRetreat {
public:
    // parent: the window the dialogs open over (the battle screen); not owned.
    explicit CLandBattleRetreatDialogs(CWnd* parent = nullptr) : m_pParent(parent) {}
    void SetParent(CWnd* parent) { m_pParent = parent; }

    CBasePoint* PickDestination(const CString& title, const CBasePointArray& choices, bool cancelAllowed) override;
    bool ChooseOverland(CBase& battleBase, CBase& destination, const CCorpsList& units, int ammunition, int fuel,
                        CCorpsList& chosen) override;
    bool BoardFleet(CBase& battleBase, CTF& fleet, const CCorpsListPlus& units) override;

private:
    CWnd* m_pParent = nullptr;
};
