#pragma once
// The land move dialog (template 199, no caption): the player moves land units, fuel and
// ammunition from a base to its road neighbour. Both garrisons and stocks show as they would stand
// after the move, with the destination's capacity, each base's facts, the road grade (red on a
// grade-5 road) and whether a railway links them. OK carries out the move (CLandMoveRules);
// Cancel, Esc and a right click (with RIGHTCLICK) change nothing.
//
//     CLandMoveDlg dlg(frame);
//     dlg.m_pSource = base;
//     dlg.m_pDestination = neighbour;
//     if (dlg.DoModal() == IDOK) ... the units have moved
#include <array>
#include <memory>

#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"
#include "shell/LoadFields.h"

class CBase;
class CLandMoveRules;
class CTamrelDoc;

class CLandMoveDlg : public CDialog {
    DECLARE_DYNAMIC(CLandMoveDlg)
public:
    explicit CLandMoveDlg(CWnd* parent = nullptr);
    ~CLandMoveDlg() override;

    // Set by the caller before DoModal; the bases are the document's.
    CBase* m_pSource = nullptr;
    CBase* m_pDestination = nullptr;
    // Whose railways are shown; the main frame's document when null.
    CTamrelDoc* m_pDoc = nullptr;

    BOOL OnInitDialog() override;

    // The move (OK): true when it was carried out and the dialog ended.
    bool ExecuteMove();

    // For tests.
    CLandMoveRules* GetRules() const { return m_pRules.get(); }
    CLoadFields& GetFields() { return m_fields; }
    bool IsOkLit() const { return m_bOkLit != 0; }

    static constexpr COLORREF kTextColor = RGB(255, 255, 255);
    static constexpr COLORREF kFieldGround = RGB(0, 0, 0);
    static constexpr COLORREF kLossRoadColor = RGB(255, 0, 0);

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillFacts();
    void ApplyRequest(int id, int value);
    void UpdateFields();
    void Cancel();
    int EntryOfField(int id) const;

    CBitmap m_picture;
    CLoadFields m_fields;
    std::unique_ptr<CLandMoveRules> m_pRules;
    // Each base's facts in the layout's order, then its name.
    std::array<CString, 8> m_sourceFacts;
    std::array<CString, 8> m_destinationFacts;
    CString m_strSourceName;
    CString m_strDestinationName;
    CString m_strRoadGrade;
    CString m_strRailway;
    int m_bRedRoad = 0;
    BOOL m_bOkLit = FALSE;
    BOOL m_bCancelLit = FALSE;
    BOOL m_bSourceLit = FALSE;
    BOOL m_bDestinationLit = FALSE;
    int m_nLeftRowLit = -1;
    int m_nRightRowLit = -1;
};
