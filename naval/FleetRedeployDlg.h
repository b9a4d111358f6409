#pragma once
// The fleet redeployment "艦隊再配置", shown before a game of the opening scenario type begins:
// five drop-down lists on the picture "iniset1.bmp", one for each of the first five task forces,
// each offering "洋上" (the fleet stays as it is) and eight home ports. The painted OK button (or
// Enter) sends each fleet to its chosen port (FleetRedeploy); Cancel changes nothing.
//
//     CFleetRedeployDlg dlg(frame);
//     dlg.DoModal();
#include <array>
#include <memory>

#include "naval/FleetRedeploy.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/TabComboBox.h"

class CFleetRedeployDlg : public CDialog {
    DECLARE_DYNAMIC(CFleetRedeployDlg)
public:
    explicit CFleetRedeployDlg(CWnd* parent = nullptr);
    ~CFleetRedeployDlg() override;

    BOOL OnInitDialog() override;

    // For tests: the list of a fleet, 0-4.
    CTabComboBox* GetList(int list) const;
    BOOL IsOkLit() const { return m_bOkLit; }

protected:
    void OnOK() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;

private:
    CTabComboBox* ListOfId(int id) const;

    CBitmap m_picture;
    std::array<std::unique_ptr<CTabComboBox>, FleetRedeploy::kFleetCount> m_lists;
    BOOL m_bOkLit = FALSE;
};
