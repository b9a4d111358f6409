#pragma once
// CWinApp: the program object and its message loop. One exists at a time (the game's global
// application object); AfxWinMain starts it with the chosen back end.
//
// The loop, once per message: fire due timers, take the next message by the classic priorities
// (posted, input, quit, paint, timer), let PreTranslateMessage see it, dispatch it. While the
// queue is empty, OnIdle(0), OnIdle(1) … run until one answers FALSE; then the desktop is
// presented and the loop sleeps in the back end until input or the next timer.
#include <memory>
#include <vector>

#include "platform/CmdTarget.h"
#include "platform/Cursor.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/WindowDefs.h"

class CWnd;
class CDocTemplate;

// What the command line asks for; an empty line asks for a new document.
class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FileNothing };
    int m_nShellCommand = FileNew;
    CString m_strFileName;
};

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    CWnd* m_pMainWnd = nullptr;
    CString m_pszAppName;
    // The command line after the program name, arguments joined by single blanks (CP932).
    CString m_lpCmdLine;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // count: 0, 1, 2 … within one quiet spell. TRUE asks for more idle time.
    virtual BOOL OnIdle(LONG count);
    // The main loop; returns ExitInstance's code once WM_QUIT arrives.
    virtual int Run();
    // Walks from the message's window up to its top-level window; then, for a message of another
    // top-level window, the main window gets its turn too (its accelerators work everywhere).
    // TRUE when someone ate it.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Messages after which idle processing starts again from count 0.
    virtual BOOL IsIdleMessage(MSG* msg);

    // Waits for one message and dispatches it. FALSE when it was WM_QUIT (its code in
    // m_msgCur.wParam) or when nothing can ever come (headless).
    BOOL PumpMessage();
    // True when a message (posted, input, paint or timer) is there to be pumped now.
    BOOL IsMessageWaiting();
    // Presents what changed and sleeps until input or the next timer may have come. FALSE when
    // nothing can ever happen (headless, nothing scripted).
    BOOL WaitForWork();
    // The nested pump for a modal animation: pump the waiting messages, run idle until it answers
    // FALSE, stop when the flag is set (1). When the program is quitting, the quit request is
    // posted again and the answer is 0; when nothing can ever set the flag (headless), -1.
    int PumpUntilSet(const volatile int& flag);
    MSG m_msgCur;

    // Documents.
    void AddDocTemplate(CDocTemplate* docTemplate); // the application owns it
    CDocTemplate* GetFirstDocTemplate() const;
    virtual void OnFileNew();
    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);

    HCURSOR LoadStandardCursor(StandardCursor id) const { return LoadCursor(nullptr, id); }
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // Every framework message box (AfxMessageBox, data exchange) comes here: the box is owned by
    // m_pMsgBoxOwner when set (it is cleared after each box), else by the active window or the
    // main window, and captioned with m_pszAppName. Without an icon, OK, OK/Cancel, Yes/No/Cancel
    // and Yes/No boxes get the exclamation mark.
    virtual int DoMessageBox(const char* prompt, UINT type, UINT helpId);
    CWnd* m_pMsgBoxOwner = nullptr;

    // Sets m_lpCmdLine from main's arguments (argv[0] is the program).
    void SetCommandLine(int argc, char** argv);

protected:
    // ID_APP_EXIT: closes the main window the way its system menu does.
    afx_msg void OnAppExit();
    DECLARE_COMMAND_MAP()

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    CPoint m_lastMovePt;
    UINT m_lastMoveMessage = 0;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Runs the application object: picks the back end (TAMREL_VIDEO=headless or --headless, which is
// not passed on to the command line), makes the window manager, then InitInstance and Run.
int AfxWinMain(int argc, char** argv);

// The one deferred message the game's idle processing posts: kept until the program is next
// idle, posted then if its window still exists, dropped if it died. A second one while one waits
// is refused.
class CDeferredPost {
public:
    // FALSE when one is already waiting.
    BOOL Set(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL IsPending() const { return m_pending; }
    // Posts (or drops) the waiting message; TRUE when there was one.
    BOOL Flush();

private:
    bool m_pending = false;
    MSG m_msg;
};
