#pragma once
// The ship-class choice "艦型変更" of scenario 7: sixteen combo boxes on the picture
// "iniset2.bmp" (ShipClassChoiceLayout.h), one for each ship the player may complete as another
// class, each opening on its first class. The painted OK button (or Enter) applies every box
// (CShipClassChoice); the close box leaves the ships as they are. Esc belongs to the box that has
// the focus, which reports it to the dialog, and the dialog lets it pass.
//
//     CShipClassChoiceDlg dlg(frame);
//     dlg.DoModal();
#include <array>
#include <memory>

#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "politics/ShipClassChoiceLayout.h"
#include "shell/TabComboBox.h"

class CTamrelDoc;

class CShipClassChoiceDlg : public CDialog {
    DECLARE_DYNAMIC(CShipClassChoiceDlg)
public:
    explicit CShipClassChoiceDlg(CWnd* parent = nullptr);
    ~CShipClassChoiceDlg() override;

    BOOL OnInitDialog() override;

    // For tests: the box of a row, 0-15.
    CTabComboBox* GetBox(int box) const;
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
    CTamrelDoc* Document() const;
    CTabComboBox* BoxOfId(int id) const;

    CBitmap m_picture; // converted from the file once; not created while the file is missing
    std::array<std::unique_ptr<CTabComboBox>, ShipClassChoiceLayout::kBoxCount> m_boxes;
    BOOL m_bOkLit = FALSE;
};
