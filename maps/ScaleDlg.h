#pragma once
// The developer's simple scale: a modal dialog with two drop-down lists of the main bases and the
// distance between the two chosen ones in kilometres. OK measures and keeps the dialog open, so
// further pairs can be measured; Cancel closes it.
//
//     CScaleDlg dialog(frame);
//     dialog.DoModal();
#include "platform/Dialog.h"
#include "platform/String.h"

class CBase;
class CTamrelDoc;

class CScaleDlg : public CDialog {
    DECLARE_DYNAMIC(CScaleDlg)
public:
    static constexpr UINT kTemplateId = 212;
    static constexpr int kFirstList = 1361;
    static constexpr int kSecondList = 1362;
    static constexpr int kDistanceEdit = 1363;

    explicit CScaleDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    // "%dkm" of the map distance between the two bases (cells, rounded half up) times 16.
    static CString FormatDistance(const CBase& from, const CBase& to);

    // The selected rows, -1 before the dialog fills its lists.
    int m_nFirst = -1;
    int m_nSecond = -1;
    // The document whose bases are listed; null: the active one.
    CTamrelDoc* m_pDoc = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // Measures; the dialog stays open.
    void OnOK() override;

private:
    CTamrelDoc* Doc() const;
};
