#pragma once
// Landing a returning air group on the ships of a Japanese task force (template 166, no caption):
// the returning types with what is left of each, a count field per type for the ship chosen in the
// list, that ship's air group as it will be, and three automatic distributions. OK, Enter, Esc and
// the close box ask before aircraft are left unlanded; then the ships take their new air groups.
// Painted on "orgback3.bmp" (CarrierAirLayout.h); the rules are CCarrierLandingRules.
#include <memory>

#include "airops/CarrierLandingRules.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"
#include "shell/LoadFields.h"

class CAirForce;
class CPictureCanvas;
class CTF;

class CCarrierAirDlg : public CDialog {
    DECLARE_DYNAMIC(CCarrierAirDlg)
public:
    static constexpr COLORREF kTextColor = RGB(255, 255, 255);
    static constexpr COLORREF kTextGround = RGB(0, 0, 0);
    static constexpr COLORREF kFleetNameColor = RGB(255, 255, 0);
    static constexpr COLORREF kFleetNameGround = RGB(0, 0, 255);
    static constexpr COLORREF kHelpColor = RGB(255, 255, 0);
    static constexpr const char* kUnlandedQuestion = "未着艦機があります\n着艦を終了しますか？";

    explicit CCarrierAirDlg(CWnd* parent = nullptr);
    ~CCarrierAirDlg() override;

    BOOL OnInitDialog() override;

    // Set by the caller before DoModal: the returning group and the fleet it flew from.
    CAirForce* m_pAirForce = nullptr; // not owned
    CTF* m_pFleet = nullptr;          // not owned

    // For tests.
    CCarrierLandingRules* GetRules() const { return m_pRules.get(); }
    CHoverListBox& GetShipList() { return m_list; }
    CLoadFields& GetFields() { return m_fields; }
    int GetSelectedShip() const { return m_nSelected; }
    int GetHelpCode() const { return m_nHelpCode; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The question when aircraft are left; on Yes (or with none left) the ships take their new air
    // groups and the dialog ends with IDOK.
    void FinishLanding();
    void SetLanding(int slot, int value);
    void SelectShip(int ship);
    void UpdateEdits();
    void RunButton(int button);
    void PaintReturningRows(CDC& canvas, CPictureCanvas& paint);
    void PaintShipPanel(CDC& canvas, CPictureCanvas& paint);

    std::unique_ptr<CCarrierLandingRules> m_pRules;
    CHoverListBox m_list;
    CLoadFields m_fields;
    CBitmap m_picture;
    CString m_strFleetName;
    int m_nSelected = 0;
    int m_nReturnDataHover = -1;
    int m_nShipDataHover = -1;
    int m_nButtonHover = -1;
    int m_nHelpCode = 0;
};
