#pragma once
// What the target dialogs of a Japanese air raid on a base and on a fleet share: the picture with
// the chosen aircraft composed into it, the aircraft list whose second click on a row chooses it,
// the ship-count field with its calculator, the ship-kind combo, the raid's kind, the question
// that ends the bombing, and Enter, Esc and the close box doing nothing.
#include <memory>

#include "airops/ShipCountField.h"
#include "model/Picture24.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"

class CAirForce;
class CCalcWnd;
class CNumberEdit;
class CTabComboBox;
class CTamrelDoc;

class CRaidTargetDlg : public CDialog {
    DECLARE_DYNAMIC(CRaidTargetDlg)
public:
    static constexpr const char* kEndCaption = "爆撃終了";
    static constexpr const char* kEndQuestion = "まだ爆撃を実行していない航空機がいます。\n爆撃を終了しますか？";

    ~CRaidTargetDlg() override;

    // Set by the caller before DoModal; not owned.
    CAirForce* m_pAirForce = nullptr;

    // For tests.
    CNumberEdit* GetCountEdit() const { return m_count.Edit(); }
    CCalcWnd* GetCalculator() const { return m_count.GetCalculator(); }
    const CString& GetRaidKind() const { return m_strRaidKind; }

protected:
    // The list's rows are "0" in their font plus rowExtraHeight.
    CRaidTargetDlg(const DialogTemplate& dialog, CWnd* parent, UINT listId, UINT comboId, int rowExtraHeight);

    // The list's row clicked a second time.
    virtual void OnRowConfirmed(int row) = 0;
    // The count the field or the calculator asked for.
    virtual void SetCount(int v) = 0;
    // Whether a click on the count field opens the calculator.
    virtual bool CountOpensCalculator() const { return true; }
    virtual void DrawListRow(DRAWITEMSTRUCT& drawItem) const = 0;
    virtual void DrawComboItem(DRAWITEMSTRUCT& drawItem) const = 0;

    // The game of the main frame; null without one.
    static CTamrelDoc* FrameDocument();
    // The aircraft list, the count field and the ship-kind combo at their places.
    void CreateControls(const CRect& list, UINT countId, const CRect& count, const CRect& combo);
    // Asks whether to end the bombing; true on yes.
    bool ConfirmEnd();

    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    CHoverListBox m_list;
    CShipCountField m_count;
    std::unique_ptr<CTabComboBox> m_pCombo;
    // The face as read, the face with the chosen aircraft, and its bitmap the paint copies from.
    CPicture24 m_plainFace;
    CPicture24 m_face;
    CBitmap m_picture;
    CString m_strRaidKind;

private:
    UINT m_nListId;
    UINT m_nComboId;
    int m_nRowExtraHeight;
};
