#pragma once
// System window classes: the behaviour and state that a named class ("BUTTON", "LISTBOX", …)
// gives each of its windows, as the system's own window procedures do. A window of such a class
// routes every message its object does not handle (CWnd::Default, or all of them when the
// window has no object) to its class procedure; what the procedure leaves goes on to the
// system's default handling (SystemDefWindowProc).
//
// That is what lets a wrapper such as CListBox stay a thin class of messages (LB_ADDSTRING …),
// lets a dialog template create controls that have no C++ object, and lets the game subclass one
// of them later (CWnd::SubclassDlgItem) with a class of its own that overrides a few handlers.
#include <memory>

#include "platform/Cursor.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

class CClassProc {
public:
    virtual ~CClassProc() = default;
    virtual LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

using ClassProcFactory = std::unique_ptr<CClassProc> (*)();
class CWnd;
// The wrapper a window of the class is seen through when it has no object of its own (CEdit for
// "Edit" …), so that the game's casts of GetDlgItem to the wrapper type name a real object.
using WrapperFactory = std::unique_ptr<CWnd> (*)();

struct SystemClassInfo {
    UINT classStyle = 0;
    HCURSOR cursor = nullptr;   // null: the arrow
    bool hasBackground = false; // erase with background, else leave erasing to the window
    COLORREF background = 0;
    ClassProcFactory factory = nullptr;
    WrapperFactory wrapper = nullptr; // null: a plain CWnd
};

// Registers a class under a name (compared ignoring ASCII case, like the system's class names).
// Registering a name again replaces it. Process-wide: every window manager sees it.
void RegisterSystemClass(const char* name, const SystemClassInfo& info);
const SystemClassInfo* FindSystemClass(const char* name);

// The class procedure of a window, null when its class has none.
CClassProc* GetClassProc(HWND hwnd);

// The handling every window gets when neither its object nor its class takes a message.
LRESULT SystemDefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
