#pragma once
// The material move dialog (template 216, "物資移動"): the seven materials between two bases a
// railway joins, with the stocks as the move would leave them. Execute moves the amounts at once,
// register makes them a regular transport; in edit mode the dialog rewrites an existing order's
// amounts instead (OK, and Esc as well). Painted on "moveback2.bmp" (MaterialMoveLayout.h); the
// sums are CMaterialTransfer's.
#include <array>
#include <memory>

#include "industry/MaterialTransfer.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"
#include "shell/LoadFields.h"

class CBase;
class CMoveStock;
class CTamrelDoc;

class CMaterialMoveDlg : public CDialog {
    DECLARE_DYNAMIC(CMaterialMoveDlg)
public:
    enum Button { kSourceBase, kDestinationBase, kRegister, kCancel, kExecute, kOk, kButtonCount };

    explicit CMaterialMoveDlg(CWnd* parent = nullptr);
    ~CMaterialMoveDlg() override;

    BOOL OnInitDialog() override;

    // Set by the caller before the dialog runs; an order makes it edit mode. Without a document
    // the main frame's is used.
    CBase* m_pSource = nullptr;
    CBase* m_pDest = nullptr;
    CMoveStock* m_pOrder = nullptr;
    CTamrelDoc* m_pDoc = nullptr;

    // For tests.
    const CMaterialTransfer* GetTransfer() const { return m_pTransfer.get(); }
    CString GetFieldText(int material) const;
    bool IsLit(int button) const { return m_bLit[static_cast<size_t>(button)] != 0; }
    CLoadFields& GetFields() { return m_fields; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool IsEditMode() const { return m_pOrder != nullptr; }
    bool IsShown(int button) const;
    void ApplyValue(int id, int value);
    void ReadFacts();
    void Execute();
    void Register();
    void SaveEdits();
    void DrawTexts(CDC& dc) const;

    CTamrelDoc* m_pDocument = nullptr;
    std::unique_ptr<CMaterialTransfer> m_pTransfer;
    CLoadFields m_fields;
    CBitmap m_picture;
    CString m_names[2];
    std::array<std::array<CString, 10>, 2> m_facts;
    std::array<BOOL, kButtonCount> m_bLit{};
};
