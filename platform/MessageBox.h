#pragma once
// The system-style message box: the text (wrapped), an icon drawn for MB_ICON…, and a centred row
// of buttons for MB_OK, MB_OKCANCEL, MB_YESNOCANCEL, MB_YESNO, MB_ABORTRETRYIGNORE or
// MB_RETRYCANCEL, MB_DEFBUTTON1-3 choosing the default. Modal over its owner; the answer is IDOK,
// IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY or IDIGNORE. Esc and the close box answer IDCANCEL
// (IDOK for a box with only OK) and do nothing in Yes/No and Abort/Retry/Ignore boxes.
//
// Tests script the answers: while answers are queued, a box takes the next one at once instead
// of waiting for the user. Every box is recorded either way.
#include <initializer_list>
#include <vector>

#include "platform/String.h"
#include "platform/Wnd.h"

// Through the application's DoMessageBox (owner and caption from there).
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// The text of string resource textId.
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

// The box itself. owner: the window it is modal over (its top-level window is used); null gives
// an unowned box. caption null: the application's name.
int ShowMessageBox(CWnd* owner, const char* text, const char* caption, UINT type);

struct MessageBoxRecord {
    CString text;
    CString caption;
    UINT type = 0;
    HWND owner = nullptr;
    int answer = 0;
};

// Appends answers for the next boxes.
void ScriptMessageBoxAnswers(std::initializer_list<int> answers);
void ClearMessageBoxScript();
int ScriptedMessageBoxAnswersLeft();
// The boxes shown since the last clear, oldest first.
const std::vector<MessageBoxRecord>& ShownMessageBoxes();
void ClearShownMessageBoxes();
