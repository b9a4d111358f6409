#pragma once
// The fleet encounter order: when a Japanese fleet and an Allied fleet meet on the main map, the
// player gives his fleet one of three orders, 0, 1 or 2 from left to right (the buttons' pictures
// carry their names). Both fleets are shown with their ships by kind and the weather of the place.
// In a restricted meeting (the Allied carriers strike) only order 1 is offered and its answer is
// not read.
//
//     CAttackOrderDlg dlg(view);
//     dlg.m_pJapaneseFleet = japanese; dlg.m_pAlliedFleet = allied; dlg.m_nWeather = weather;
//     dlg.DoModal();                   // always IDOK
//     fleet->m_nEncounterChoice = dlg.m_nOrder;
#include "naval/EncounterShipRows.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"

class CTF;

class CAttackOrderDlg : public CDialog {
    DECLARE_DYNAMIC(CAttackOrderDlg)
public:
    static constexpr int kOrderCount = 3;
    // Enter gives the first order, Esc the last.
    static constexpr int kOrderOnEnter = 0;
    static constexpr int kOrderOnEsc = 2;
    static constexpr int kRestrictedOrder = 1;

    explicit CAttackOrderDlg(CWnd* parent = nullptr);
    ~CAttackOrderDlg() override;

    // The main map's meeting of two fleets: the order chosen; airStrike 1 makes it a restricted
    // meeting.
    static int Run(CWnd* parent, CTF* japanese, CTF* allied, int weather, int airStrike);

    CTF* m_pJapaneseFleet = nullptr;
    CTF* m_pAlliedFleet = nullptr;
    int m_nOrder = kOrderOnEnter;
    int m_nWeather = 0; // 0-8
    // 1: a restricted meeting, where only order 1 is offered.
    int m_bOrder1Only = 0;

    BOOL OnInitDialog() override;

    // For tests: the texts drawn and the buttons lit.
    const CString& GetJapaneseName() const { return m_strJapaneseName; }
    const CString& GetAlliedName() const { return m_strAlliedName; }
    const CString& GetJapaneseCount(int row) const { return m_strJapaneseCounts[row]; }
    const CString& GetAlliedCount(int row) const { return m_strAlliedCounts[row]; }
    BOOL IsOrderLit(int order) const { return m_bOrderLit[order]; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    bool IsOffered(int order) const { return !m_bOrder1Only || order == kRestrictedOrder; }
    void Answer(int order);
    void ReleaseMouse();
    void PreparePicture();
    void FillTexts();
    BOOL AnyLit() const;

    CBitmap m_picture; // with the emblem, the weather and a restricted meeting's buttons drawn in
    BOOL m_bOrderLit[kOrderCount] = {};
    BOOL m_bJapaneseNameLit = FALSE;
    BOOL m_bAlliedNameLit = FALSE;
    CString m_strJapaneseName;
    CString m_strAlliedName;
    CString m_strJapaneseCounts[kEncounterShipRows];
    CString m_strAlliedCounts[kEncounterShipRows];
};
