#pragma once
// The landing force dialog (template 213, "上陸編成"), painted on "orgback9.bmp"
// (LandingOrganizeLayout.h): the player unloads land units and ammunition from the first two cargo
// slots of a fleet's ships onto a base within reach. The current ship's two rows have a number field
// each; the force as it would stand at the target (or the target's garrison) is on the right, the
// fleet's ships below (a click makes one current). The counts, limits, refusals and take-all are
// CLandingOrganizeRules'. Nothing changes until the caller, after IDOK, takes the force (which
// unloads the ships) or the plan (which an air mission lands later).
//
//     CLandingOrganizeDlg dlg(parent);
//     dlg.m_pTarget = base; dlg.m_pFleet = fleet;     // dlg.m_pParatroops in a co-operative attack
//     if (dlg.DoModal() == IDOK) force = dlg.TakeLandingForce();
#include <array>
#include <memory>

#include "land/LandingOrganizeRules.h"
#include "land/ShipCargoDlg.h"
#include "platform/String.h"

class CBase;
class CCorpsList;
class CTamrelDoc;
class CTF;

class CLandingOrganizeDlg : public CShipCargoDlg {
    DECLARE_DYNAMIC(CLandingOrganizeDlg)
public:
    static constexpr UINT kTemplateId = 213;

    explicit CLandingOrganizeDlg(CWnd* parent = nullptr);
    ~CLandingOrganizeDlg() override;

    // Set by the caller before DoModal; none is owned.
    CBase* m_pTarget = nullptr;
    CTF* m_pFleet = nullptr;
    // The air mission's airborne units in a co-operative attack, else null.
    const CCorpsList* m_pParatroops = nullptr;
    // Whose ships and weather are used; the main frame's document when null.
    CTamrelDoc* m_pDoc = nullptr;
    // Where the fleet's ships are found; the document's ships when null.
    const CShipArray* m_pAllShips = nullptr;

    BOOL OnInitDialog() override;

    // After IDOK, once: the landed units (not moved) and ammunition as a new force; the ships lose
    // them. Null without a run that ended with OK.
    std::unique_ptr<CCorpsListPlus> TakeLandingForce();
    // After IDOK: the ships with their entries for a later landing; the ships keep their cargo.
    std::unique_ptr<LandingPlan> TakeLandingPlan() const;

    // A field's or the calculator's request for the current ship's row (field kFirstEditId + row;
    // -1 for the most it may take).
    void ApplyValue(int id, int value) override;
    // A ship of the list becomes the current one.
    void SelectShip(int index) override;
    void TakeAll();

    // For tests.
    const CLandingOrganizeRules* GetRules() const { return m_pRules.get(); }
    bool IsGarrisonShown() const { return m_bGarrisonShown; }
    int GetMessageCode() const { return m_nMessage; }
    // What the grey OK lacks, said after the player tried it; empty otherwise.
    const CString& GetOkLackText() const { return m_strOkLack; }
    int GetCaptionPlate() const { return m_nCaptionPlate; }
    // The right table's texts of row i as drawn: name and count; and the ammunition.
    const CString& GetRightName(int row) const { return m_rightName[static_cast<size_t>(row)]; }
    const CString& GetRightCount(int row) const { return m_rightCount[static_cast<size_t>(row)]; }
    const CString& GetRightAmmo() const { return m_strRightAmmo; }
    // The target's region, weather, approach, terrain, area and fortification.
    const CString& GetTargetFact(int index) const { return m_facts[static_cast<size_t>(index)]; }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    enum Hovered {
        kHoverNone,
        kHoverFleet,
        kHoverTarget,
        kHoverTakeAll,
        kHoverForceView,
        kHoverGarrisonView,
        kHoverOk,
        kHoverCancel
    };

    void PastePlates();
    void FillFacts();
    void FillRightTable();
    // The current ship's two fields: their entries, shown by the slots and enabled by the reasons.
    void ShowEntries();
    void Accept() override;
    void Cancel() override;
    void AfterChange();
    void DrawShipRow(CDC& dc, const CRect& rect, int row) const override;
    bool CargoRowIsUnit(int row) const;
    bool ForceRowHasType(int row) const;

    std::unique_ptr<CLandingOrganizeRules> m_pRules;
    bool m_bGarrisonShown = false;
    bool m_bAccepted = false;
    bool m_bTaken = false;
    int m_nMessage = 0;
    int m_nCaptionPlate = -1;
    int m_nCargoHover = -1;
    int m_nForceHover = -1;
    int m_nButtonHover = kHoverNone;
    CString m_strFleetName;
    CString m_strTargetName;
    std::array<CString, 6> m_facts;
    std::array<CString, 8> m_rightName;
    std::array<CString, 8> m_rightCount;
    CString m_strRightAmmo;
    CString m_strOkLack;
};
