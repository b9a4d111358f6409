/*
 * Puts the retreat questions of a land battle to the player through modal dialogs. Each method
 * fills a dialog's fields before DoModal and reads the answer afterwards, while the dialog object
 * still exists. Anything but IDOK counts as no answer.
 */
#include "land/LandBattleRetreatDialogs.h"

#include "land/BaseSelectDlg.h"
#include "land/RetreatDlg.h"
#include "land/RetreatToFleetDlg.h"
#include "model/BasePointArray.h"

CBasePoint* CLandBattleRetreatDialogs::PickDestination(const CString& title, const CBasePointArray& choices,
                                                       bool cancelAllowed) {
    // The picker only reads its candidates.
    CBasePointArray candidates;
    for (int i = 0; i < choices.GetSize(); ++i)
        candidates.Add(choices.GetAtOrNull(i));
    CBaseSelectDlg dlg(m_pParent);
    dlg.m_pCandidates = &candidates;
    dlg.m_nMode = BaseSelectMode::kRetreat;
    dlg.m_strTitle = title;
    dlg.m_bCancelAllowed = cancelAllowed ? 1 : 0;
    // Null means that no base was picked, so the caller has to handle it even when cancelling was
    // not allowed.
    return dlg.DoModal() == IDOK ? dlg.m_pChosen : nullptr;
}

bool CLandBattleRetreatDialogs::ChooseOverland(CBase& battleBase, CBase& destination, const CCorpsList& units,
                                               int ammunition, int fuel, CCorpsList& chosen) {
    CRetreatDlg dlg(m_pParent);
    dlg.m_pSource = &battleBase;
    dlg.m_pDestination = &destination;
    dlg.m_pUnits = &units;
    dlg.m_nAmmo = ammunition;
    dlg.m_nFuel = fuel;
    // On a cancel the caller's list is left as it was; it is filled only after OK.
    if (dlg.DoModal() != IDOK) return false;
    dlg.GetRetreatList(chosen);
    return true;
}

bool CLandBattleRetreatDialogs::BoardFleet(CBase& battleBase, CTF& fleet, const CCorpsListPlus& units) {
    CRetreatToFleetDlg dlg(m_pParent);
    dlg.m_pUnits = &units;
    dlg.m_pBase = &battleBase;
    dlg.m_pFleet = &fleet;
    // Returns just the yes or no; the dialog is given the fleet and the base themselves to work
    // on.
    return dlg.DoModal() == IDOK;
}
