#pragma once
// The airborne troops dialog (template 235, no caption): the player chooses which airborne units
// of the base's garrison an airborne mission carries, up to what its aircraft lift. OK hands the
// chosen troops back; Cancel returns to the mission dialog. Painted on "orgback12.bmp"
// (AirborneCorpsLayout.h).
//
//     std::unique_ptr<CCorpsList> troops = RunAirborneCorpsDialog(parent, &base->m_CorpsList, &assigned);
//     if (!troops) ... the player went back to the mission
#include <memory>

#include "airops/AirborneCorpsRules.h"
#include "airops/FlightLoadDlg.h"

class CAirList;
class CCorpsList;

class CAirborneCorpsDlg : public CFlightLoadDlg {
    DECLARE_DYNAMIC(CAirborneCorpsDlg)
public:
    explicit CAirborneCorpsDlg(CWnd* parent = nullptr);
    ~CAirborneCorpsDlg() override;

    // Set by the caller before DoModal; read, never changed.
    const CCorpsList* m_pGarrison = nullptr;
    const CAirList* m_pAircraft = nullptr;

    BOOL OnInitDialog() override;
    // Enter: the chosen troops, once some are chosen; before, what OK waits for in the hint line.
    void OnOK() override;
    void OnCancel() override;

    // After IDOK: a new list of the chosen units, each as not-moved units of its type.
    std::unique_ptr<CCorpsList> TakeTroops() const;

    // For tests.
    const CAirborneCorpsRules* GetRules() const { return m_pRules.get(); }
    // What a pressed grey OK said in the hint line, null when nothing.
    const char* GetGreyOkText() const { return m_pGreyOkText; }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void SetAmount(int id, int requested) override;
    void UpdateHover(CPoint point);
    void PressGreyOk();
    void DrawTexts(CDC& canvas) const;

    std::unique_ptr<CAirborneCorpsRules> m_pRules;
    // Shown in the hint line after a grey OK was pressed, until the pointer or a count moves on.
    const char* m_pGreyOkText = nullptr;
};

// Runs the dialog over parent for the garrison and the aircraft flying the mission; the chosen
// troops on OK, null on Cancel.
std::unique_ptr<CCorpsList> RunAirborneCorpsDialog(CWnd* parent, const CCorpsList* garrison, const CAirList* aircraft);
