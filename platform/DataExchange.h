#pragma once
// Data exchange between a window's controls and the members it binds in DoDataExchange:
//
//     void CShipPage::DoDataExchange(CDataExchange* dx) {
//         DDX_Text(dx, IDC_SPEED, m_speed);
//         DDX_Text(dx, IDC_NAME, m_name);
//         DDV_MaxChars(dx, m_name, 16);
//         DDX_Check(dx, IDC_ESCORT, m_escort);
//     }
//
// UpdateData(TRUE) reads the controls in binding order; a value that is refused shows its message
// box, puts the focus on that control and stops the exchange there (members bound before it keep
// their new values). UpdateData(FALSE) fills the controls.
//
// While an exchange runs, the notifications that the window's controls send (EN_CHANGE,
// BN_CLICKED, CBN_SELCHANGE …) do not reach the window: filling a control is not the user's doing.
#include "platform/Exceptions.h"
#include "platform/String.h"
#include "platform/Wnd.h"

// Thrown by CDataExchange::Fail; UpdateData catches it.
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

class CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control that the following DDV_ checks and Fail refer to.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Focuses the last prepared control (selecting an edit's text) and ends the exchange.
    [[noreturn]] void Fail();

    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
};

// The framework's texts for refused values; %1 is the limit.
constexpr UINT AFX_IDP_PARSE_INT = 61712;
constexpr UINT AFX_IDP_PARSE_STRING_SIZE = 61718;

// An int edit: written in decimal; read as an optional sign and digits between blanks, anything
// else refused with AFX_IDP_PARSE_INT.
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, CString& value);
// Limits a text edit to maxChars bytes on load (EM_LIMITTEXT); refuses longer text on save.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
// A check box: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* dx, int id, int& value);
// A radio group from its first button (WS_GROUP): the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// The selected index, -1 for none.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
// Attaches a member wrapper to the control once (subclassing it).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// The window whose control notifications are held back while it exchanges data; returns the
// previous one so that nested exchanges can put it back.
HWND SetNotifyLockout(HWND hwnd);
bool IsNotifyLockedOut(HWND hwnd);

// Builds the AFX_IDP_ texts with their argument, as the framework's formatter does ("%1").
CString FormatResourceString(UINT id, const char* arg1 = nullptr);
