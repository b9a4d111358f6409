#pragma once
// The air cargo dialog (template 236, no caption): the player chooses what a transfer flight
// carries besides its aircraft, one kind only, a material of the base or a land-unit type of its
// garrison. OK hands the load back (or nothing when nothing was chosen); Cancel returns to the
// mission dialog. Painted on "orgback13.bmp" (AirCargoLayout.h).
//
//     std::unique_ptr<CCarryList> cargo;
//     if (RunAirCargoDialog(parent, base, &assigned, fuelNeeded, cargo) == IDOK) ... cargo, or null
#include <memory>

#include "airops/AirCargoRules.h"
#include "airops/FlightLoadDlg.h"

class CAirList;
class CBase;
class CCarryList;

class CAirCargoDlg : public CFlightLoadDlg {
    DECLARE_DYNAMIC(CAirCargoDlg)
public:
    explicit CAirCargoDlg(CWnd* parent = nullptr);
    ~CAirCargoDlg() override;

    // Set by the caller before DoModal; the base is read, never changed.
    const CBase* m_pBase = nullptr;
    const CAirList* m_pAircraft = nullptr;
    int m_nMissionFuel = 0;

    BOOL OnInitDialog() override;

    // Some material amount or unit count is chosen.
    bool HasCargo() const;
    // After IDOK: a new list whose first slot holds the load; null when nothing was chosen.
    std::unique_ptr<CCarryList> TakeCargo() const;

    // For tests.
    const CAirCargoRules* GetRules() const { return m_pRules.get(); }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void SetAmount(int id, int requested) override;
    // Every field with a row is enabled exactly when its row may be chosen.
    void SetRefusals();
    void UpdateHover(CPoint point);
    void DrawTexts(CDC& canvas) const;

    std::unique_ptr<CAirCargoRules> m_pRules;
};

// Runs the dialog over parent for the base, the aircraft flying the transfer and the fuel it
// burns. IDOK or IDCANCEL; on IDOK cargo is the load, or null when nothing was chosen.
int RunAirCargoDialog(CWnd* parent, const CBase* base, const CAirList* aircraft, int missionFuel,
                      std::unique_ptr<CCarryList>& cargo);
