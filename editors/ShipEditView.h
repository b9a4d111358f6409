#pragma once
// The ship editor's form (template 139): every field of one ship of the running game, each stored
// into the ship at once as its control changes, and the ship array itself: ＵＰ / ＤＯＷＮ move the
// ship shown, 追加 appends a ship with an own name, 削除 removes the ship shown through the
// document (never the last one). A ship takes its name from the pool through the pick dialog or
// its own name; 満タン and クリア fill or empty its strength from its class; 開く / 閉じる give it
// or take away its aircraft and cargo lists, whose rows are disabled while it has none. A change of
// where a ship lies, what it is or what it carries counts the forces' totals again. Ctrl+PgUp shows
// the next ship and Ctrl+PgDn the previous one, both coming round at the ends.
#include <array>

#include "editors/EditorFormView.h"
#include "editors/ShipEditRules.h"
#include "platform/String.h"
#include "platform/Types.h"

class CAirList;
class CCarryList;
class CObject;
class CShip;

class CShipEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CShipEditView)
public:
    static constexpr UINT kTemplateId = 139;

    CShipEditView();

    void ShowShip(int index) { ShowElement(index); }
    // Shows the ship when the document holds it; nothing otherwise.
    void SelectShip(const CObject* ship);

    // Every exchange of the form's controls goes through here, marked busy meanwhile: a message
    // box of a refused value deactivates and activates the frame, which then leaves the form alone.
    BOOL ExchangeData(BOOL saveAndValidate);
    BOOL UpdateData(BOOL saveAndValidate = TRUE) override { return ExchangeData(saveAndValidate); }
    bool IsExchanging() const { return m_bBusy; }

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    CString GetElementName(int index) const override;
    void FillLists() override;
    void OnCtrlPageUp() override;
    void OnCtrlPageDown() override;
    BOOL SwapElements(int first, int second) override;
    bool StaysEnabledWithoutElement(UINT id) const override;
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnFieldChange(UINT id);
    afx_msg void OnPickName();
    afx_msg void OnUseOwnName();
    afx_msg void OnFill();
    afx_msg void OnClear();
    afx_msg void OnOpenAir();
    afx_msg void OnCloseAir();
    afx_msg void OnOpenCargo();
    afx_msg void OnCloseCargo();
    afx_msg void OnAppend();
    afx_msg void OnDelete();
    DECLARE_COMMAND_MAP()

private:
    using Rules = CShipEditRules;

    CShip* GetShip(int index) const;
    // The ship shown, when there is one and the form is set up.
    CShip* GetShownShip() const;
    // The repair list: every ship's name, then "なし".
    void FillRepairList();
    // A name changed: the lists of names filled again and the ship shown again.
    void ShowRenamed(int index);
    // A button's change to the ship shown: the forces counted again when recount, the ship shown.
    void ShowChanged(bool recount);
    // The aircraft and cargo rows enabled with their lists; without one, blank and disabled.
    void ShowLoadRows();
    // Writes the member of control id into the ship; true when the forces' totals count the field.
    bool StoreField(CShip& ship, UINT id);
    void StoreAirField(CAirList& aircraft, UINT id);
    void StoreCargoField(CCarryList& cargo, UINT id);

    bool m_bBusy = false;
    int m_nLocation = -1;
    int m_nAllegiance = 0;
    int m_nState = 0;
    int m_nDockNumber = 0;
    int m_nNameId = 0;
    CString m_strOwnName;
    int m_nClass = -1;
    int m_nLowerSteps = 0;
    int m_nUpperSteps = 0;
    int m_nFuel = 0;
    std::array<int, CShip::kSlotCount> m_anWeaponUses = {};
    bool m_bHasAir = false;
    std::array<int, Rules::kAirRows> m_anAirType = {};
    std::array<int, Rules::kAirRows> m_anAirNotMoved = {};
    std::array<int, Rules::kAirRows> m_anAirMoved = {};
    int m_nAirSlots = 0;
    bool m_bHasCargo = false;
    std::array<int, Rules::kCargoRows> m_anCargoKind = {};
    std::array<int, Rules::kCargoRows> m_anCargoFirst = {};
    std::array<int, Rules::kCargoRows> m_anCargoSecond = {};
    int m_nCargoKinds = 0;
    int m_nRefitYear = 0;
    int m_nRefitMonth = 0;
    int m_nRefitPeriod = 0;
    int m_nDockWork = -1;
    int m_nEmergencyWork = -1;
    int m_bWorkStopped = 0;
    int m_nRepairShip = -1;
};
