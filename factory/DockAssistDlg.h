#pragma once
// The assist dock choice of a ship's emergency work: in request mode ("支援要請ドック選択") the
// yard's other docks, those that assist already or whose ship has emergency work of its own red
// and refused; in release mode ("支援解除ドック選択") the assisting docks. A dock whose ship is
// working is taken only when the player agrees to stop it. Painted on "shppro7.bmp"
// (DockDialogsLayout.h); the list comes from ListAssistDocks.
//
//     CDockAssistDlg dlg(this);
//     dlg.m_nMode = kAssistRequest;
//     dlg.m_pTable = &table;                  // the yard's, with its dock count and assist flags
//     dlg.m_nDock = dock;
//     if (dlg.DoModal() == IDOK) helper = dlg.m_nDock;
#include <vector>

#include "document/DockChoices.h"
#include "shell/PictureListDlg.h"

class CDockAssistDlg : public CPictureListDlg {
    DECLARE_DYNAMIC(CDockAssistDlg)
public:
    explicit CDockAssistDlg(CWnd* parent = nullptr);
    ~CDockAssistDlg() override;

    // Set by the caller (the yard's table, not owned); m_nDock is the ship's dock in, the chosen
    // dock out.
    int m_nMode = kAssistRequest;
    const DockTable* m_pTable = nullptr;
    int m_nDock = -1;

    BOOL OnInitDialog() override;
    // A refused dock says why; a working ship's dock is asked for; else the dock is the result.
    void ChooseRow(int row) override;

    // For tests.
    const std::vector<AssistChoice>& GetRows() const { return m_rows; }

protected:
    void OnPaint() override;
    void DrawRow(CDC& dc, const CRect& rect, int row, bool selected) override;

private:
    CShip* ShipIn(int dock) const;
    bool IsAssisting(int dock) const;

    std::vector<AssistChoice> m_rows;
};
